# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader reads of the window of one application: each
text box as "NAME=TEXT", each list's selected row as "NAME=ROW", and each
label as "label=TEXT". Used by test_search_window.sh."""
import sys

import pyatspi


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.name or ""


def walk(node, out):
    try:
        role = node.getRole()
    except Exception:  # a node that went away meanwhile
        return
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT):
        out.append(f"{node.name}={text_of(node)}")
    elif role == pyatspi.ROLE_LABEL:
        out.append(f"label={node.name}")
    elif role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE):
        for item in node:
            if item is not None and item.getState().contains(pyatspi.STATE_SELECTED):
                out.append(f"{node.name}={item.name}")
        return
    for child in node:
        if child is not None:
            walk(child, out)


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else "mevrano"
    desktop = pyatspi.Registry.getDesktop(0)
    out = []
    for app in desktop:
        if app is not None and wanted in (app.name or "").lower():
            walk(app, out)
    print("\n".join(out))


main()
