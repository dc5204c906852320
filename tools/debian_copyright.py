#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that debian/copyright says of every file what the REUSE data says.

Reads `reuse spdx` on standard input and debian/copyright (DEP-5) from the
path given; for each file of the tree, the last Files stanza whose pattern
matches it (as DEP-5 reads them: * also matches a slash) must name the same
licence, and holders the file's REUSE data names (which may quote more
"Copyright" lines, such as a program's --version text). Prints each disagreement; exit status 1 if any.
"""
import fnmatch
import re
import sys

# DEP-5 short names and the SPDX identifiers the headers use.
SPDX_OF = {"GPL-3+": "GPL-3.0-or-later", "CC0-1.0": "CC0-1.0"}


def stanzas(text):
    for block in re.split(r"\n\s*\n", text):
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith("#"):
                continue
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line.strip()
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        if "Files" in fields:
            yield fields


def reuse_files(spdx):
    files = {}
    for block in re.split(r"\n\s*\n", spdx):
        name = re.search(r"^FileName: (?:\./)?(.*)$", block, re.M)
        if not name:
            continue
        licences = set(re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M))
        text = re.search(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S)
        holders = set()
        for line in (text.group(1).splitlines() if text else []):
            line = re.sub(r"^(SPDX-FileCopyrightText:|Copyright)\s*", "", line.strip())
            if line:
                holders.add(line)
        files[name.group(1)] = {"licences": licences, "holders": holders}
    return files


def main():
    rules = list(stanzas(open(sys.argv[1], encoding="utf-8").read()))
    files = reuse_files(sys.stdin.read())
    if not files:
        print("reuse spdx listed no files")
        return 1
    wrong = 0
    for path, said in sorted(files.items()):
        rule = None
        for stanza in rules:
            if any(fnmatch.fnmatchcase(path, p) for p in stanza["Files"].split()):
                rule = stanza
        if rule is None:
            print(f"{path}: no Files stanza of debian/copyright matches it")
            wrong += 1
            continue
        licence = {SPDX_OF.get(rule["License"].split("\n")[0], rule["License"])}
        holders = set(rule["Copyright"].splitlines())
        if said["licences"] != licence or not holders <= said["holders"]:
            print(f"{path}: REUSE says {sorted(said['licences'])} {sorted(said['holders'])}, "
                  f"debian/copyright says {sorted(licence)} {sorted(holders)}")
            wrong += 1
    if wrong == 0:
        print(f"debian/copyright agrees with the REUSE data on all {len(files)} files")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
