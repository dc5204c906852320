// Mevrano: start-up and shutdown of the window program.
#include <memory>

#include <QApplication>

#include "core/number_marks.h"
#include "ui/Unit1.h"
#include "ui/app_shell.h"
#include "ui/fonts.h"
#include "ui/form_services.h"
#include "ui/icons/glyphs.h"

int main(int argc, char* argv[]) {
    using namespace mevrano;
    if (!DisplayAvailable()) {
        ReportNoDisplay(QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set"));
        return 1;
    }
    LoadNumberMarks();

    auto displayFailure = std::make_unique<DisplayFailureExit>();
    QApplication app(argc, argv);
    displayFailure.reset();
    QApplication::setApplicationName(ApplicationTitle(QString::fromLocal8Bit(argv[0])));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setFont(WindowFont(QStringLiteral("굴림"), 13));
    LocaleWatcher localeWatcher;
    app.installEventFilter(&localeWatcher);

    const QString helpFile = HelpFilePath(
        QCoreApplication::applicationDirPath(), QStringLiteral(MEVRANO_BUILD_TREE),
        QStringLiteral(MEVRANO_HELP_FILE_BUILD), QStringLiteral(MEVRANO_HELP_FILE_INSTALLED));
    TForm1 Form1(DefaultServices(helpFile));
    Form1.show();
    return QApplication::exec();
}
