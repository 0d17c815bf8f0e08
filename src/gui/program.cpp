// SPDX-License-Identifier: MIT
// Start-up: the application object, its name and version, the main form, the
// message loop. The program reads no command line of its own and saves nothing.
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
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
    QCoreApplication::setApplicationName(QString::fromUtf8(zodavavi::kApplicationTitle.data(), static_cast<qsizetype>(zodavavi::kApplicationTitle.size())));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZODAVAVI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zodavavi.vinzodavavi"));
    zodavavi::installFontSubstitutions();
    // Joined before anything asks for a font (the application font is measured),
    // so the configuration is never read twice.
    fontConfiguration.join();
    zodavavi::installApplicationFont();

    zodavavi::MainWindow window;
    window.show();
    // The icon is read once the window is up: it is not part of the window's first
    // frame. Its PNG sizes are resources (packaging/icons). The reader is held to
    // Qt's built-in PNG reader: left to detect the format it would first load every
    // image-format plugin, the SVG module with one of them, to ask each about it.
    QTimer::singleShot(0, &window, [] {
        QIcon icon;
        for (const int size : {16, 32, 48, 64, 128}) {
            QImageReader reader(QStringLiteral(":/icons/org.zodavavi.vinzodavavi-%1.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        QApplication::setWindowIcon(icon);
    });
    return QApplication::exec();
}
