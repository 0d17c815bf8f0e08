// Start-up: the application object, its name and version, the main form, the
// message loop. The program reads no command line of its own and saves nothing.
#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <thread>

#include <fontconfig/fontconfig.h>

#include "window.h"

int main(int argc, char* argv[])
{
    // The window's first text needs fontconfig's configuration: some 40 XML files
    // parsed and the font caches mapped, about 10 ms. Nothing else needs it before
    // then, so it is read on a thread of its own while the application object
    // connects to the display and loads its plugins. Creating the default
    // configuration is atomic in fontconfig; Qt's own FcInit() then finds it made.
    std::thread fontConfiguration([] { FcInit(); });

    QApplication app(argc, argv);
    // The application name names the taskbar entry; no display name is set, since
    // some platforms append it to every window title.
    QCoreApplication::setApplicationName(QString::fromUtf8(zodavavi::kApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZODAVAVI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zodavavi.VinZodavavi"));
    zodavavi::installFontSubstitutions();
    zodavavi::installApplicationFont();

    // Joined before the window asks for its fonts, so they are never read twice.
    fontConfiguration.join();
    zodavavi::MainWindow window;
    window.show();
    // Rendering the SVG icon loads the SVG module; it waits until the window is up.
    QTimer::singleShot(0, &window, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.zodavavi.VinZodavavi.svg")));
    });
    return QApplication::exec();
}
