// SPDX-License-Identifier: MIT
// A reference for the start-up measurement: the minimal window plus one label of
// Japanese text in the form's gothic. Beside minimal_window it shows what drawing
// any text at all costs (font configuration, one font file, shaping), which no
// window with text avoids.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("one label"));
    QLabel label(QString::fromUtf8("VIN（17digit）: 不明"), &window);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    label.setFont(font);
    label.move(10, 10);
    window.show();
    return app.exec();
}
