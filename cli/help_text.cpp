// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/help_text.h"

namespace mevrano::cli {
namespace {

// Builds the text shown for help from one fixed template and a documentation directory known only
// at run time. The template stays untouched in static storage; each call copies it, puts the
// directory in place of every mark, and hands the copy to the caller, so calls share no changing
// state. The template repeats by hand rules kept elsewhere, such as exit statuses 0 to 3, the
// codes 1 to 39 and the tab-separated batch fields, so a change to one of those has to be made
// here too.
constexpr std::string_view kUsage =
    "Usage: mevrano-convert CATEGORY FROM TO [VALUE...]\n"
    "       mevrano-convert [--] PHRASE...\n"
    "       mevrano-convert --query [PHRASE...]\n"
    "       mevrano-convert --batch\n"
    "       mevrano-convert --list [CATEGORY | extra]\n"
    "       mevrano-convert --help | --version\n"
    "\n"
    "Converts each VALUE from unit FROM to unit TO of CATEGORY and prints one line\n"
    "per value, as the window's output box shows it. Without VALUE, reads one value\n"
    "per line from standard input. CATEGORY is a code 1 to 39 or a caption (길이);\n"
    "FROM and TO are a unit name exactly as listed or a 0-based unit index.\n"
    "\n"
    "Mind the codes: \"1 mile km\" is CATEGORY 1 (length), FROM mile, TO km and no\n"
    "VALUE, so it waits for values on standard input (end with Ctrl-D). To convert\n"
    "the words as a phrase, say so: mevrano-convert -q 1 mile km\n"
    "\n"
    "-q, --query PHRASE...\n"
    "          answers a typed phrase: a number, a unit and optionally a unit to\n"
    "          convert to (\"3평 m²\", \"350F to C\", \"10 인치를 센티미터로\"), one line\n"
    "          per answer, best first: VALUE FROM = RESULT TO<TAB>CATEGORY.\n"
    "          Without PHRASE, reads one phrase a line from standard input and\n"
    "          ends each phrase's answers with an empty line. At most 256 bytes.\n"
    "PHRASE... without --query is read as a phrase when the words are not a call\n"
    "          of the first form: the first word is no category, or the first\n"
    "          three do not name a category and two of its units. A first word\n"
    "          that is a negative number (-40 C to F) is a value, not an option.\n"
    "--batch   reads lines CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE from standard input;\n"
    "          VALUE is everything after the third tab.\n"
    "--list    lists the categories (code, caption, unit count), or with CATEGORY\n"
    "          (also its English name: --list length) its units (index, name,\n"
    "          the other names a phrase may use), tab-separated. --list extra lists\n"
    "          the units phrases read that the 1998 lists lack (치, 컵, cup, stone),\n"
    "          each with its definition by a listed unit and its source. Every list\n"
    "          is in unit-names.txt in @DOCDIR@.\n"
    "--        ends the options: mevrano-convert -- -40 C to F\n"
    "Options that take a value also take it as --list=CATEGORY, --query=PHRASE.\n"
    "\n"
    "An empty value gives an empty line; a value that does not convert gives\n"
    "\"error: \" and the error's message. An empty or blank line of --batch or\n"
    "--query gives an empty line. The decimal mark is the locale's.\n"
    "Exit status: 0 all converted, 1 some value failed, 2 bad arguments or lines\n"
    "or a phrase not understood, 3 reading the input or writing the output failed\n"
    "(the run stops there).\n"
    "\n"
    "Some results differ from today's definitions on purpose: the factors are a\n"
    "fixed 1998 set, kept to the last digit (0 °C is 273 K, 1 해리 1851.999 m).\n"
    "Every unit that differs, with both figures: deliberate-values.md in\n"
    "@DOCDIR@ (an excerpt in NOTES of man mevrano-convert).\n";

// Must match the spelling in kUsage byte for byte, since the search is exact: a mark written
// differently there would be printed to the user as it stands.
constexpr std::string_view kDocumentationDirMark = "@DOCDIR@";

}  // namespace

// The directory goes in exactly as given, without escaping or rewrapping, so a long path makes its
// line longer.
std::string HelpText(std::string_view documentationDir) {
    std::string text(kUsage);
    // Each search resumes just past the inserted text: with a mark at 100 and a 16-byte directory,
    // at 116. Restarting at the mark itself would loop forever on a directory that contains the
    // mark. An empty directory simply removes the marks, as the text behind each one moves up to
    // where the search resumes.
    for (auto at = text.find(kDocumentationDirMark); at != std::string::npos;
         at = text.find(kDocumentationDirMark, at + documentationDir.size()))
        text.replace(at, kDocumentationDirMark.size(), documentationDir);
    // Already ends with a newline, carried over from the template.
    return text;
}

}  // namespace mevrano::cli
