// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mevrano: start-up and shutdown of the window program.
#include <cstdio>
#include <cstring>
#include <memory>

#include <QApplication>
#include <QFileInfo>

#include "core/number_marks.h"
#include "core/out_of_memory.h"
#include "core/program_version.h"
#include "ui/Unit1.h"
#include "ui/app_shell.h"
#include "ui/fonts.h"
#include "ui/form_services.h"
#include "ui/icons/glyphs.h"

namespace {

// The folder of the running program as the kernel knows it, links resolved;
// the same answer QCoreApplication gives, but available before it exists.
QString ProgramFolder(const char* argv0) {
    // Gives an empty string when the link cannot be resolved; argv[0] then stands in, taken
    // relative to the current folder if it has no absolute path.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(program.isEmpty() ? QString::fromLocal8Bit(argv0) : program).absolutePath();
}

QString HelpFile(const char* argv0) {
    // The macros must expand to string literals, since QStringLiteral builds its data at compile
    // time.
    return mevrano::HelpFilePath(ProgramFolder(argv0), QStringLiteral(MEVRANO_BUILD_OUTPUT_DIR),
                                 QStringLiteral(MEVRANO_HELP_FILE_BUILD), QStringLiteral(MEVRANO_HELP_FILE_FROM_BIN));
}

void PrintUsage(const QString& helpFile) {
    std::printf(
        "Usage: mevrano [--category CODE] [--query PHRASE... | PHRASE...]\n"
        "       mevrano --help | --version\n"
        "\n"
        "Opens the window of Mevrano, the unit converter (단위 환산기): pick a quantity,\n"
        "a unit to convert from and one to convert to, and type a number.\n"
        "\n"
        "  -q, --query PHRASE...  open the window on a typed conversion (\"3평 m²\",\n"
        "                         \"350F to C\"), as if done by hand; words that are\n"
        "                         no option are read the same way\n"
        "      --category CODE    where the units belong to several quantities, open\n"
        "                         the reading of the quantity with that code (1-39)\n"
        "  -h, --help             print this text and exit\n"
        "      --version          print the version and exit\n"
        "Any other option is ignored.\n"
        "\n"
        "Help file: %s\n"
        "mevrano-convert(1) gives the same conversions to scripts.\n",
        helpFile.toLocal8Bit().constData());
}

// Runs in a fixed order: options that only print, the display check, the application object, then
// the window. The locals are destroyed in reverse, so the form goes before the services, watcher,
// application and marks it may still use.
int RunWindow(int argc, char* argv[]) {
    using namespace mevrano;
    // Answered before anything needs a display, so they work from any shell.
    for (int i = 1; i < argc; ++i) {
        // Every argument is looked at, even those after --query, and the first match from the left
        // wins: "--query 3 --help" prints the usage.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintUsage(HelpFile(argv[0]));
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("mevrano %s\n%s", kProgramVersion, kVersionNotice);
            return 0;
        }
    }
    // Checked before QApplication is constructed, because Qt ends the program with a fatal message
    // when it cannot open a display.
    if (!DisplayAvailable()) {
        ReportNoDisplay(QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set"));
        return 1;
    }
    // The watcher holds a reference to this object and the services a pointer, so it must outlive
    // both; a locale change is written into it in place.
    NumberMarks marks = LoadNumberMarks();

    auto displayFailure = std::make_unique<DisplayFailureExit>();
    QApplication app(argc, argv);
    // Puts the previous message handler back and passes on the messages held meanwhile. Left in
    // place, the guard would report any later fatal message as a missing display.
    displayFailure.reset();
    QApplication::setApplicationName(ApplicationTitle(QString::fromLocal8Bit(argv[0])));
    // Task bars and Wayland compositors match the window to its desktop entry
    // and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(MEVRANO_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setFont(WindowFont(QStringLiteral("굴림"), 13));
    LocaleWatcher localeWatcher(marks);
    // Installed on the application itself, since the watcher reacts only to events whose receiver
    // is the application object.
    app.installEventFilter(&localeWatcher);

    FormServices services = DefaultServices(HelpFile(argv[0]));
    services.marks = &marks;
    TForm1 Form1(services);
    // Read from Qt rather than argv, so options Qt has taken for itself are gone; mid(1) drops the
    // program's name. "--category 3 5 m" then yields the phrase "5 m" and the code 3.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    Form1.SetStartPhrase(PhraseFromArguments(arguments), PhraseCategoryFromArguments(arguments));
    Form1.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    // The whole run sits inside the lambda, so building and destroying the application and the
    // window happen within this call too.
    return mevrano::RunEndingOnOutOfMemory("mevrano", [&] { return RunWindow(argc, argv); });
}
