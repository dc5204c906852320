#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's window texts, category grid and first category's unit
lists into the page, from the catalogue the module gives, so that the page
reads as the window before the module has loaded (and without it): the
controls come disabled, and the page's script enables them.

Usage: web_page.py TEMPLATE.html CATALOGUE.json ICON.svg OUT.html

The template holds {{NAME}} for each window text, {{title}} for the first
category's title, {{grid}} for the category buttons, {{units}} for the unit
lists' rows and {{icon}} for the icon as a data: address."""
import base64
import html
import json
import re
import sys


def grid_buttons(catalogue):
    start = catalogue["start"]
    return "\n".join(
        f'<button type="button" data-code="{c["code"]}" aria-pressed="{str(c["code"] == start).lower()}"'
        f' disabled>{html.escape(c["caption"])}</button>'
        for c in catalogue["grid"])


def unit_options(category):
    return "".join(
        f'<option value="{html.escape(name)}"{" selected" if i == 0 else ""}>{html.escape(name)}</option>'
        for i, name in enumerate(category["units"]))


def main():
    template_path, catalogue_path, icon_path, out = sys.argv[1:5]
    with open(catalogue_path, encoding="utf-8") as file:
        catalogue = json.load(file)
    start = next(c for c in catalogue["grid"] if c["code"] == catalogue["start"])
    fields = {name: html.escape(text) for name, text in catalogue["texts"].items()}
    fields.update(title=html.escape(start["title"]), grid=grid_buttons(catalogue),
                  units=unit_options(start))
    with open(icon_path, "rb") as file:
        fields["icon"] = "data:image/svg+xml;base64," + base64.b64encode(file.read()).decode("ascii")
    with open(template_path, encoding="utf-8") as file:
        page = file.read()

    def fill(match):
        return fields[match.group(1)]  # a name the catalogue lacks fails the build

    page = re.sub(r"\{\{(\w+)\}\}", fill, page)
    with open(out, "w", encoding="utf-8") as file:
        file.write(page)


if __name__ == "__main__":
    main()
