# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the AT-SPI tree of one application: role, name and description,
indented by depth. Used by tools/accessibility_tree.sh."""
import sys

import pyatspi


def walk(node, depth):
    try:
        role = node.getRoleName()
        name = node.name or ""
        description = node.description or ""
    except Exception as error:  # a node that went away meanwhile
        print("  " * depth + f"? {error}")
        return
    line = "  " * depth + f"{role}: {name!r}"
    if description:
        line += f" ({description!r})"
    print(line)
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else "mevrano"
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [app for app in desktop if app is not None and wanted in (app.name or "").lower()]
    if not apps:
        names = [app.name for app in desktop if app is not None]
        sys.exit(f"no application named like {wanted!r} on the bus; found {names}")
    for app in apps:
        walk(app, 0)


main()
