#!/usr/bin/python3
"""Checks that the technical manual's worked example quotes the report as
the program writes it today: runs `tarne run` on a copy of the example
project and looks for every quoted report line (the lines of the fenced
blocks that hold numbers) in the new report.

usage: check_worked_example.py TARNE WORKED_EXAMPLE.md EXAMPLE.tq7d
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def quoted_lines(markdown_text):
    lines, inside = [], False
    for line in markdown_text.splitlines():
        if line.startswith("```"):
            inside = not inside
        elif inside and re.search(r"\d", line):
            lines.append(line.rstrip())
    return lines


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: check_worked_example.py TARNE WORKED_EXAMPLE.md EXAMPLE.tq7d")
    tarne, manual, project = sys.argv[1:]
    quoted = quoted_lines(open(manual, encoding="utf-8").read())
    if not quoted:
        sys.exit("%s quotes no report lines" % manual)
    with tempfile.TemporaryDirectory() as work:
        base = os.path.splitext(project)[0]
        for ext in (".tq7d", ".cpt"):
            shutil.copy(base + ext, work)
        data = os.path.join(work, os.path.basename(project))
        subprocess.run([tarne, "run", data], check=True, stdout=subprocess.DEVNULL)
        report = open(os.path.splitext(data)[0] + ".tq7o", encoding="latin-1").read()
    written = {line.rstrip() for line in report.splitlines()}
    missing = [line for line in quoted if line not in written]
    for line in missing:
        print("not in the report: %r" % line)
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
