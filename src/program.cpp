// Start-up: the application object, its name and version, the main form, the
// message loop. The program reads no command line of its own and saves nothing.
#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The application name names the taskbar entry; no display name is set, since
    // some platforms append it to every window title.
    QCoreApplication::setApplicationName(QString::fromUtf8(zodavavi::kApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZODAVAVI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zodavavi.VinZodavavi"));
    zodavavi::installFontSubstitutions();

    zodavavi::MainWindow window;
    window.show();
    // Rendering the SVG icon loads the SVG module; it waits until the window is up.
    QTimer::singleShot(0, &window, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.zodavavi.VinZodavavi.svg")));
    });
    return QApplication::exec();
}
