// Mevrano: start-up and shutdown of the window program.
#include <cstdio>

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
        std::fprintf(stderr,
                     "mevrano: no display to open the window on (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set).\nStart it from a desktop session, or set "
                     "QT_QPA_PLATFORM.\n");
        return 1;
    }
    NumberMarks marks = LoadNumberMarks();

    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle(QString::fromLocal8Bit(argv[0])));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setFont(WindowFont(QStringLiteral("굴림"), 13));
    LocaleWatcher localeWatcher(marks);
    app.installEventFilter(&localeWatcher);

    const QString helpFile = HelpFilePath(
        QCoreApplication::applicationDirPath(), QStringLiteral(MEVRANO_BUILD_TREE),
        QStringLiteral(MEVRANO_HELP_FILE_BUILD), QStringLiteral(MEVRANO_HELP_FILE_INSTALLED));
    FormServices services = DefaultServices(helpFile);
    services.marks = &marks;
    TForm1 Form1(services);
    Form1.show();
    return QApplication::exec();
}
