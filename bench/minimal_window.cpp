// SPDX-License-Identifier: MIT
// The start-up baseline: a Qt Widgets program with one empty window, built like
// the program itself. scripts/measure-startup.sh compares the two.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.show();
    return app.exec();
}
