#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the manual pages and docs/usage.md quote of the dialogue is the
program's own text (tests/support/dialogue_texts.json), spelling, spaces
and all: each quoted text ("...", or \\(lq...\\(rq in a page) is part of one
of the program's texts, or one of the few names of other things that the
pages quote; and each line of an example session (a page's block after
"$ zelpomix", usage.md's first code block) is a line of the program's
output as a terminal shows it (tabs to every eighth column), with the
answer typed after a prompt and the figures as %g writes them.

usage: quoted_texts_test.py SOURCE_DIR
"""
import json
import pathlib
import re
import sys

source_dir = pathlib.Path(sys.argv[1])
texts = json.loads((source_dir / "tests/support/dialogue_texts.json").read_text(encoding="utf-8"))
# Quoted, and no text of the program's: the names of file formats that the
# pages explain.
OTHER_NAMES = {"UTF-8 con BOM", "UTF-8 with BOM", "CSV UTF-8", "Unicode"}

# Every text as written, a report's line with FIGURE where its figure goes.
FIGURE = "\0"
plain = [text for name, text in texts.items() if isinstance(text, str) and not name.startswith("_")]
lines = [texts["power_report"], *texts["full_report"]]
written = plain + [f"{before}{FIGURE}{after}" for before, after in lines]
# What standard error says begins with the program's name.
written = [f"zelpomix: {text}" if text.startswith(("la entrada", "no se pudo")) else text for text in written]
flat = [" ".join(text.split()) for text in written]

# Each line of the output, as a pattern for a line of a session: the figure
# as %g writes one, an answer after it where the program then reads.
FIGURE_PATTERN = r"(?:-?[0-9][0-9.e+-]*|-?Infinity|-NaN)"
patterns = [re.compile(re.escape(line.expandtabs(8)).replace(re.escape(FIGURE), FIGURE_PATTERN)
                       + r"(?:[-+0-9.,;e ]*)$")
            for text in written for line in text.split("\n") if line]


def quoted_in_page(text):
    """The page's \\(lq...\\(rq quotes, its escapes undone, its lines joined."""
    text = re.sub(r"\n(?=[^.])", " ", text).replace("\\%", "").replace("\\-", "-")
    return re.findall(r"\\\(lq(.*?)\\\(rq", text, re.S)


def quoted_in_markdown(text):
    return re.findall(r'"([^"`]*)"', re.sub(r"```.*?```", "", text, flags=re.S))


def session_in_page(text):
    block = re.search(r"\n\$ zelpomix\n(.*?)\n\.fi\n", text, re.S)
    return block.group(1).split("\n") if block else None


def session_in_markdown(text):
    block = re.search(r"```\n(.*?)```", text, re.S)
    return block.group(1).split("\n") if block else None


failures = []
documents = [("man/zelpomix.1", quoted_in_page, session_in_page),
             ("man/zelpomix.en.1", quoted_in_page, session_in_page),
             ("docs/usage.md", quoted_in_markdown, session_in_markdown)]
for name, quotes, session in documents:
    text = (source_dir / name).read_text(encoding="utf-8")
    for quote in quotes(text):
        quote = " ".join(quote.split())
        if quote not in OTHER_NAMES and not any(quote in line for line in flat):
            failures.append(f"{name} quotes \"{quote}\", which is no text of the program's")
    lines_shown = session(text)
    if lines_shown is None:
        failures.append(f"{name} shows no session")
        continue
    for line in lines_shown:
        if line and line != " ..." and not any(pattern.match(line) for pattern in patterns):
            failures.append(f"{name} shows the line \"{line}\", which the program does not write")

for failure in failures:
    print(failure)
print(f"{len(documents) - len({failure.split()[0] for failure in failures})} passed, "
      f"{len({failure.split()[0] for failure in failures})} failed")
sys.exit(1 if failures else 0)
