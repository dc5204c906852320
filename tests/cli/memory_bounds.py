#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The converter's memory against what its input holds: peak memory that a
batch's names cannot grow, a long line that costs about its own size, and
the messages when memory runs out. Peak memory is the kernel's count for each
run (ru_maxrss), which counts this script's own memory too, the child
being forked from it: so the input is written piece by piece, never held,
and bounds are compared with a run of the same shape that cannot grow.

Usage: memory_bounds.py CONVERTER [CHECK...]"""

import os
import resource
import subprocess
import sys
import tempfile

MIB = 1024 * 1024


def run(converter, arguments, pieces, address_space=None):
    """Exit status, output, messages and peak memory in bytes of one run on
    the input made of `pieces`, standard input and output in files so that
    nothing waits on a pipe."""
    def limit():
        if address_space is not None:
            resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))
    with tempfile.TemporaryFile() as given, tempfile.TemporaryFile() as out, \
            tempfile.TemporaryFile() as err:
        for piece in pieces:
            given.write(piece)
        given.seek(0)
        child = subprocess.Popen([converter, *arguments], stdin=given, stdout=out, stderr=err,
                                 preexec_fn=limit, env={**os.environ, "LC_ALL": "C"})
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        return child.returncode, out.read(), err.read(), usage.ru_maxrss * 1024


def measured(converter, arguments, pieces):
    status, out, _, peak = run(converter, arguments, pieces)
    return status, out, peak


failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def padded_names(converter):
    """Names written with leading zeros resolve; a batch of ever other
    paddings must not be kept name by name."""
    lines, padding = 48, MIB
    alike = (b"1\t%s6\t%s3\t1\n" % (b"0" * padding, b"0" * padding) for _ in range(lines))
    padded = (b"1\t%s6\t%s3\t1\n" % (b"0" * (padding + i), b"0" * (padding + i)) for i in range(lines))
    status, out, flat = measured(converter, ["--batch"], alike)
    check(status == 0 and out == b"2.54\n" * lines, "names padded alike convert")
    status, out, peak = measured(converter, ["--batch"], padded)
    check(status == 0 and out == b"2.54\n" * lines, "names padded differently convert")
    check(peak <= flat + 8 * MIB,
          f"padded names keep memory flat: {peak // 1024} KiB against {flat // 1024} KiB")


def one_long_line(converter):
    """A value of 64 MiB: about its own size more than a short line, not
    the two or three times a doubling copy takes."""
    size = 64 * MIB
    status, out, short = measured(converter, ["--batch"], [b"1\tinch\tcm\tx\n"])
    value = (b"1" * MIB for _ in range(size // MIB))
    status, out, peak = measured(converter, ["--batch"], [b"1\tinch\tcm\t", *value, b"\n"])
    check(status == 1 and out == b"error: Format result longer than 4096 characters.\n",
          "a long value is refused")
    check(peak <= short + size * 5 // 4,
          f"a {size // MIB} MiB line costs about its size: {(peak - short) // 1024} KiB")


def one_long_bad_line(converter):
    """A malformed line and an unknown unit of 64 MiB are answered with the
    whole text, still at about the line's own size."""
    size = 64 * MIB
    _, _, short = measured(converter, ["--batch"], [b"x\n"])
    for name, head, tail, answer in [
            ("malformed line", b"", b"", b"error: malformed batch line '"),
            ("unknown unit", b"1\t", b"\tcm\t1", b"error: unknown unit '")]:
        text = (b"x" * MIB for _ in range(size // MIB))
        status, out, peak = measured(converter, ["--batch"], [head, *text, tail, b"\n"])
        check(status == 2 and out.startswith(answer + b"x" * size + b"'"), f"a long {name} is quoted whole")
        del out  # or the next child, forked from here, would count it
        check(peak <= short + size * 5 // 4,
              f"a {size // MIB} MiB {name} costs about its size: {(peak - short) // 1024} KiB")


def line_out_of_memory(converter):
    """A line longer than the address space allows: the run stops at that
    line, says so and which, after answering the lines before it."""
    value = (b"1" * MIB for _ in range(96))
    data = [b"1\tinch\tcm\t1\n1\tinch\tcm\t", *value, b"\n1\tinch\tcm\t2\n"]
    status, out, err, _ = run(converter, ["--batch"], data, address_space=64 * MIB)
    check(status == 4, f"a line that exhausts memory ends with status 4 (got {status})")
    check(out == b"2.54\n", "the lines before it are answered")
    check(err.startswith(b"mevrano-convert: line 2: out of memory (the line is "),
          f"the message names the line: {err!r}")


def little_address_space(converter):
    """With ever less address space the converter either answers or says
    that memory ran out; it never aborts."""
    answered = 0
    limit = 2 * MIB
    worst = None
    while answered < 8 and limit < 64 * MIB:
        status, out, err, _ = run(converter, ["--batch"], [b"1\tinch\tcm\t1\n"], address_space=limit)
        if status == 0 and out == b"2.54\n":
            answered += 1
        elif status == 127:
            pass  # not even started: the loader's own word
        elif not (status == 4 and err == b"mevrano-convert: out of memory\n"):
            worst = worst or f"{limit // 1024} KiB: status {status}, {err[:80]!r}"
        limit += 64 * 1024
    check(answered > 0, "the converter answers once it has the room")
    check(worst is None, f"short of memory it says so with status 4 ({worst or 'each time'})")


CHECKS = {f.__name__: f for f in (padded_names, one_long_line, one_long_bad_line, line_out_of_memory,
                                   little_address_space)}

if __name__ == "__main__":
    converter, *names = sys.argv[1:]
    for name in names or CHECKS:
        CHECKS[name](converter)
    print(f"{len(failures)} failed")
    sys.exit(1 if failures else 0)
