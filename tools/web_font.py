#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the web page's font: Debian's NanumGothic cut down to the
characters the page can show (every character in the core's, the tables'
and the page's sources, and printable ASCII), as WOFF2.

Usage: web_font.py SOURCE_ROOT OUT.woff2

The font licence reserves the original names for the unmodified font, so
the subset carries a name of its own."""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FONT = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"
FAMILY = "Mevrano Hangul"
SOURCES = ("core", "tables", "web")
SUFFIXES = {".cpp", ".h", ".inc", ".html", ".js"}


def page_characters(root):
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for folder in SOURCES:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SUFFIXES:
                characters.update(path.read_text(encoding="utf-8"))
    return "".join(sorted(c for c in characters if c.isprintable()))


def rename(font):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 4:
            names.setName(FAMILY, 4, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(FAMILY.replace(" ", ""), 6, record.platformID, record.platEncID,
                          record.langID)
        elif record.nameID in (3, 17, 18):
            names.removeNames(nameID=record.nameID)


def main():
    root, out = pathlib.Path(sys.argv[1]), sys.argv[2]
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    # Hinting sources of the font editor, which browsers never read.
    options.drop_tables += ["TSI0", "TSI1", "TSI2", "TSI3", "TSI5"]
    font = TTFont(FONT)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=page_characters(root))
    subsetter.subset(font)
    rename(font)
    font.flavor = "woff2"
    font.save(out)


if __name__ == "__main__":
    main()
