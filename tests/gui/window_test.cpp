// SPDX-License-Identifier: MIT
// The real window's widgets, driven as a user would: clicks, typed keys, paste,
// Tab and Return. Every test opens a window of its own.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "fallback_copy_text.h"
#include "input_rule_cases.h"
#include "layout.h"
#include "window.h"

using namespace zodavavi;

namespace {

const QString kTaggedFile = QStringLiteral(GUI_FIXTURES "/tagged.ini");
const QString kSampleShown = QStringLiteral("1G1JS52MXW8904713");

struct CaughtMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
    bool buttonIcons;
    bool commandWaiting; // the command that raised the box had not yet returned
};

// Runs `action` and dismisses with OK every message box it raises, recording each.
std::vector<CaughtMessage> catchMessages(const std::function<void()>& action)
{
    std::vector<CaughtMessage> caught;
    bool returned = false;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QStringList buttons;
        bool buttonIcons = false;
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text().remove(QLatin1Char('&'));
            buttonIcons = buttonIcons || !button->icon().isNull();
        }
        caught.push_back({box->windowTitle(), box->text(), box->icon(), buttons, buttonIcons, !returned});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(0);
    });
    timer.start();
    action();
    returned = true;
    return caught;
}

std::unique_ptr<MainWindow> openWindow(const QString& lookupFile)
{
    const std::filesystem::path path = lookupFile.toStdString();
    auto window = std::make_unique<MainWindow>([path] { return path; });
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

template <typename T = QWidget>
T* child(const MainWindow& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QString labelText(const MainWindow& window, const char* name)
{
    return child<QLabel>(window, name)->text();
}

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Types each character as a key press that carries it, as a keyboard layout does;
// unlike QTest::keyClicks it also types characters outside ASCII.
void typeText(QWidget* widget, const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, one, Qt::NoModifier);
    }
}

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void startState()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Zubo's VIN Zodavavi"));
        QCOMPARE(window->size(), QSize(498, 417));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->font().pixelSize(), 12);

        int controls = 0;
        for (QObject* object : window->children())
            controls += qobject_cast<QWidget*>(object) ? 1 : 0;
        QCOMPARE(controls, 50);

        for (const Field field : allFields()) {
            const char* name = fieldName(field).data();
            QWidget* widget = child(*window, name);
            QVERIFY2(widget, name);
            const QString expected = QString::fromUtf8(initialText(field).data(),
                                                       static_cast<qsizetype>(initialText(field).size()));
            if (auto* label = qobject_cast<QLabel*>(widget))
                QCOMPARE(label->text(), expected);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
                QCOMPARE(memo->toPlainText(), expected);
            else
                QCOMPARE(qobject_cast<QLineEdit*>(widget)->text(), expected);
        }
        QCOMPARE(labelText(*window, "Label_6"), QStringLiteral("BODY(GM) STYLE"));
        QCOMPARE(labelText(*window, "Label13"),
                 QStringLiteral("Zubo's GM Vehicle Identification Number Zodavavi V1.1"));
        QVERIFY(child<QLabel>(*window, "Label13")->alignment() & Qt::AlignHCenter);

        // Text from the lookup file is never markup, and labels never wrap.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->wordWrap());
        }
        for (const char* memo : {"LabelVinSystem", "Label_7C"})
            QVERIFY(child<QPlainTextEdit>(*window, memo)->isReadOnly());

        QVERIFY(!child(*window, "ButClip")->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("EditVIN"));
        QVERIFY(!child(*window, "EditVIN")->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(child(*window, "Button2")->toolTip(),
                 QStringLiteral("ここ押すと、Zuboのカマロ君のVINが入力されます(^_^;"));
        QCOMPARE(child(*window, "ButClip")->toolTip(), QStringLiteral("VIN内容をクリップボードにコピーします"));
    }

    // Each frame lies 4 px left of and 3 px above what it frames, and below it.
    void framesSurroundTheirValues()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        const std::pair<const char*, const char*> framed[] = {
            {"Bevel1", "Label_45C"},  {"Bevel2", "LabelCountry"}, {"Bevel3", "LabelMANUFACTUER"},
            {"Bevel4", "LabelMAKE"},  {"Bevel5", "Label_6C"},     {"Bevel6", "Label_8_1C"},
            {"Bevel7", "Label_8_2C"}, {"Bevel8", "Label_8_3C"},   {"Bevel9", "Label_8_4C"},
            {"Bevel10", "Label_8_6C"}, {"Bevel11", "Label_10C"},  {"Bevel12", "Label_11C"},
            {"Bevel13", "Label_12C"},
        };
        const QObjectList order = window->children();
        for (const auto& [frameName, valueName] : framed) {
            auto* frame = child<QFrame>(*window, frameName);
            QWidget* value = child(*window, valueName);
            QVERIFY2(frame && value, frameName);
            QCOMPARE(frame->pos(), value->pos() - QPoint(4, 3));
            QCOMPARE(frame->frameShadow(), QFrame::Sunken);
            QCOMPARE(frame->lineWidth(), 1);
            QVERIFY2(order.indexOf(frame) < order.indexOf(value), frameName);
        }
    }

    // Each value label shows its font's lines whole (descenders too), inside its
    // frame; the title fits its label in a cell no taller than its font's.
    void textIsDrawnWhole()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        for (const ControlDescription& item : mainFormDescription().controls) {
            const ControlDescription* frame = frameOf(item);
            if (item.kind != ControlKind::Label || !frame)
                continue;
            QWidget* label = child(*window, item.name.data());
            const QRect inside = child(*window, frame->name.data())->geometry().adjusted(1, 1, -1, -1);
            QVERIFY2(label->height() >= designLines(item) * QFontMetrics(label->font()).height(), item.name.data());
            QVERIFY2(inside.contains(label->geometry()), item.name.data());
        }
        auto* title = child<QLabel>(*window, "Label13");
        const QFontMetrics metrics(title->font());
        QVERIFY(metrics.horizontalAdvance(title->text()) <= title->width());
        QVERIFY(metrics.height() <= 21);
        QVERIFY2(title->font().pixelSize() >= 13, "no smaller than it takes");
    }

    // Screen readers find every control but the frames, each value labelled by its
    // caption, and the input field and memos named by theirs.
    void screenReadersSeeTheControlsByTheirCaptions()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.get());
        QVERIFY(face);
        QCOMPARE(face->childCount(), 37);
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* item = face->child(i);
            QVERIFY(item);
            const QByteArray name = item->object()->objectName().toUtf8();
            QVERIFY2(!name.startsWith("Bevel"), name.constData());
            QCOMPARE(face->indexOfChild(item), i);
        }
        for (const CaptionedField& row : captionedFields()) {
            QAccessibleInterface* value = QAccessible::queryAccessibleInterface(child(*window, fieldName(row.value).data()));
            QAccessibleInterface* caption =
                QAccessible::queryAccessibleInterface(child(*window, fieldName(row.caption).data()));
            const auto labels = value->relations(QAccessible::Label);
            QVERIFY2(std::any_of(labels.begin(), labels.end(), [&](const auto& relation) { return relation.first == caption; }),
                     fieldName(row.value).data());
        }
        for (const auto& [control, name] : {std::pair{"EditVIN", "VIN（17digit）:"}, std::pair{"LabelVinSystem", "VIN SYSTEM:"},
                                            std::pair{"Label_7C", "RESTRAINT SYSTEM:"}})
            QCOMPARE(QAccessible::queryAccessibleInterface(child(*window, control))->text(QAccessible::Name),
                     QString::fromUtf8(name));
    }

    // The window opens at 165, 101, moved only as far as it takes to lie inside the
    // screen's available area; where it is larger, at the area's top-left corner.
    void opensInsideTheAvailableArea()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const auto expected = [](int at, int size, int start, int length) {
            return size >= length ? start : std::clamp(at, start, start + length - size);
        };
        QCOMPARE(frame.x(), expected(165, frame.width(), area.x(), area.width()));
        QCOMPARE(frame.y(), expected(101, frame.height(), area.y(), area.height()));
    }

    void enterOnEmptyInputOnlyMovesTheFocus()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        auto* enter = child<QPushButton>(*window, "ButInput");
        enter->setFocus();
        const auto messages = catchMessages([&] { QTest::mouseClick(enter, Qt::LeftButton); });
        QCOMPARE(messages.size(), std::size_t{0});
        QCOMPARE(focusName(), QStringLiteral("EditVIN"));
        QCOMPARE(labelText(*window, "LabelCountry"), QString());
        QVERIFY(!child(*window, "ButClip")->isEnabled());
    }

    void testFillsTheFieldsAsPlainText()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        const QSize countrySize = child(*window, "LabelCountry")->size();
        const auto messages = catchMessages([&] { QTest::mouseClick(child(*window, "Button2"), Qt::LeftButton); });
        QCOMPARE(messages.size(), std::size_t{0});
        QCOMPARE(child<QLineEdit>(*window, "EditVIN")->text(), kSampleShown);
        QCOMPARE(focusName(), QStringLiteral("ButInput"));
        QVERIFY(child(*window, "ButClip")->isEnabled());

        // Markup and "&" from the lookup file are shown as they are.
        QCOMPARE(labelText(*window, "LabelCountry"), QStringLiteral("<b>1</b> & <img src=\"x\">"));
        QCOMPARE(labelText(*window, "LabelMANUFACTUER"), QStringLiteral("2/G"));
        QCOMPARE(labelText(*window, "Label_45C"), QStringLiteral("45/JS"));
        QCOMPARE(labelText(*window, "Label_6"), QStringLiteral("BODY(GM) STYLE:"));
        QCOMPARE(labelText(*window, "Label_8_6C"), QStringLiteral("8_6/M"));
        QCOMPARE(labelText(*window, "Label_12C"), QStringLiteral("904713"));
        QCOMPARE(child<QPlainTextEdit>(*window, "LabelVinSystem")->toPlainText(), QStringLiteral("VS/1"));
        QCOMPARE(child<QPlainTextEdit>(*window, "Label_7C")->toPlainText(), QStringLiteral("7/2"));
        // A fixed label keeps its size whatever it shows.
        QCOMPARE(child(*window, "LabelCountry")->size(), countrySize);
    }

    void wrongVinAfterSuccessClearsTheResults()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        QTest::mouseClick(child(*window, "Button2"), Qt::LeftButton);
        auto* edit = child<QLineEdit>(*window, "EditVIN");
        typeInto(edit, QStringLiteral("1G1JS52M1W8904713"));

        const auto messages = catchMessages([&] { QTest::keyClick(edit, Qt::Key_Return); });
        QCOMPARE(messages.size(), std::size_t{1});
        const CaughtMessage& message = messages.front();
        QCOMPARE(message.title, QStringLiteral("VIN Zodavavi"));
        QCOMPARE(message.text, QStringLiteral("VINが間違っています。下記を参考にもう一度入力してください。\n"
                                              "\n"
                                              "・桁数は17桁ですか？\n"
                                              "・VINで使用されるアルファベットに\"I\"と\"Q\"は存在しません。\n"
                                              "・アルファベットの\"O\"と数字の\"0\"を間違ってませんか？"));
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QCOMPARE(message.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(!message.buttonIcons);
        QVERIFY(message.commandWaiting);

        QCOMPARE(edit->text(), QStringLiteral("1G1JS52M1W8904713"));
        // The earlier VIN's meanings are gone from the window and from the copy.
        QCOMPARE(labelText(*window, "LabelMANUFACTUER"), QString());
        QCOMPARE(labelText(*window, "Label_6"), QStringLiteral("BODY(GM) STYLE"));
        QVERIFY(child(*window, "ButClip")->isEnabled());
        QTest::mouseClick(child(*window, "ButClip"), Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.value(0), QStringLiteral("VIN（17digit）:1G1JS52M1W8904713"));
        QCOMPARE(lines.value(3), QStringLiteral("MANUFACTUER:"));
    }

    void missingLookupFileIsReported()
    {
        QTemporaryDir dir;
        const auto window = openWindow(dir.filePath(QStringLiteral("zodavavi.ini")));
        QVERIFY(window);
        const auto messages = catchMessages([&] { QTest::mouseClick(child(*window, "Button2"), Qt::LeftButton); });
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages.front().text, QStringLiteral("Iniファイルがありません"));
        QCOMPARE(messages.front().title, QStringLiteral("VIN Zodavavi"));
        QVERIFY(child(*window, "ButClip")->isEnabled());
        QCOMPARE(labelText(*window, "LabelCountry"), QString());
    }

    void vinSystem2SwitchesCaptionsAndBack()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        auto* caption = child<QLabel>(*window, "Label_45");
        const int oneLine = caption->height();

        std::string truck = "1GCEK14T0XE100001";
        truck[8] = expectedCheckCharacter(truck);
        auto* edit = child<QLineEdit>(*window, "EditVIN");
        typeInto(edit, QString::fromStdString(truck).toLower());
        QCOMPARE(edit->text(), QString::fromStdString(truck));
        const auto messages = catchMessages([&] { QTest::keyClick(edit, Qt::Key_Return); });
        QCOMPARE(messages.size(), std::size_t{0});

        QCOMPARE(caption->text(), QStringLiteral("GVWR RANGE ON lbs.:\nBRAKE SYSTEM:\nLINE and CHASSIS:"));
        QVERIFY2(caption->height() >= 3 * oneLine, "the caption grows to three lines");
        QCOMPARE(labelText(*window, "Label_45C"), QStringLiteral("4_1/E\n4_2/E\n5/K"));
        QCOMPARE(labelText(*window, "Label_6"), QStringLiteral("SERIES:"));
        QCOMPARE(labelText(*window, "Label_7"), QStringLiteral("BODY TYPE:"));
        QCOMPARE(child<QPlainTextEdit>(*window, "Label_7C")->toPlainText(), QStringLiteral("7B/4"));
        QCOMPARE(child<QPlainTextEdit>(*window, "LabelVinSystem")->toPlainText(), QStringLiteral("VS/2"));

        // Screen readers hear which caption a value belongs to.
        QCOMPARE(child(*window, "Label_7C")->accessibleName(), QStringLiteral("BODY TYPE:"));
        QCOMPARE(child(*window, "Label_45C")->accessibleDescription(),
                 QStringLiteral("GVWR RANGE ON lbs.: BRAKE SYSTEM: LINE and CHASSIS:"));
        QCOMPARE(child(*window, "EditVIN")->accessibleName(), QStringLiteral("VIN（17digit）:"));
        QCOMPARE(child(*window, "LabelCountry")->accessibleDescription(), QStringLiteral("COUNTRY:"));

        QTest::mouseClick(child(*window, "ButClip"), Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.value(5), QStringLiteral("GVWR RANGE ON lbs.:\nBRAKE SYSTEM:\nLINE and CHASSIS:"
                                                "4_1/E\n4_2/E\n5/K"));

        QTest::mouseClick(child(*window, "Button2"), Qt::LeftButton);
        QCOMPARE(caption->text(), QStringLiteral("CAR LINE/SERIES:"));
        QCOMPARE(caption->height(), oneLine);
        QCOMPARE(labelText(*window, "Label_6"), QStringLiteral("BODY(GM) STYLE:"));
        QCOMPARE(labelText(*window, "Label_7"), QStringLiteral("RESTRAINT SYSTEM:"));
        QCOMPARE(child(*window, "Label_7C")->accessibleName(), QStringLiteral("RESTRAINT SYSTEM:"));
    }

    void copyPutsTheFifteenLinesOnTheClipboard()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zodavavi.ini"));
        QFile empty(path);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        const auto window = openWindow(path);
        QVERIFY(window);
        QGuiApplication::clipboard()->setText(QStringLiteral("left over"));

        QTest::mouseClick(child(*window, "Button2"), Qt::LeftButton);
        QTest::mouseClick(child(*window, "ButClip"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromUtf8(cases::kSampleFallbackCopyText.data(),
                                   static_cast<qsizetype>(cases::kSampleFallbackCopyText.size())));
    }

    void tabOrderAndKeys()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        const auto tabThrough = [](int steps) {
            QStringList visited{focusName()};
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << focusName();
            }
            return visited;
        };
        // ButClip takes no focus while it is disabled.
        QCOMPARE(tabThrough(5), (QStringList{"EditVIN", "ButInput", "LabelVinSystem", "Label_7C", "Button2",
                                             "EditVIN"}));

        // Return in a read-only memo does nothing: the VIN in the field is not decoded.
        typeInto(child<QLineEdit>(*window, "EditVIN"), kSampleShown);
        for (const char* memo : {"LabelVinSystem", "Label_7C"}) {
            child(*window, memo)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(focusName(), QString::fromLatin1(memo));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(focusName(), QString::fromLatin1(memo));
        }
        QCOMPARE(labelText(*window, "LabelMANUFACTUER"), QString());
        QVERIFY(!child(*window, "ButClip")->isEnabled());

        // Return on a focused button presses it.
        child(*window, "Button2")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(*window, "EditVIN")->text(), kSampleShown);
        QCOMPARE(labelText(*window, "LabelMANUFACTUER"), QStringLiteral("2/G"));

        child(*window, "Button2")->setFocus();
        QCOMPARE(tabThrough(2), (QStringList{"Button2", "ButClip", "EditVIN"}));

        // Space on a focused button presses it.
        QGuiApplication::clipboard()->clear();
        child(*window, "ButClip")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("VIN（17digit）:1G1JS52MXW8904713\r\n")));

        // Return in the input field runs Enter.
        std::string truck = "1GCEK14T0XE100001";
        truck[8] = expectedCheckCharacter(truck);
        typeInto(child<QLineEdit>(*window, "EditVIN"), QString::fromStdString(truck));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(labelText(*window, "Label_6"), QStringLiteral("SERIES:"));

        // Escape closes nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
    }

    void inputRules_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCursor");

        const QString full = QStringLiteral("1G1JS52MXW8904713");
        QTest::newRow("lower case typed") << "" << 0 << "1g1js" << "" << "1G1JS" << 5;
        QTest::newRow("full-width lower case") << "" << 0 << QStringLiteral("ａｂ") << "" << QStringLiteral("AB") << 2;
        QTest::newRow("a blank typed is dropped") << "1G1J" << 3 << " " << "" << "1G1J" << 3;
        QTest::newRow("a paste with a line break") << "AB" << 1 << "" << "12\r\n3" << "A123B" << 4;
        QTest::newRow("an 18th character at the end") << full << 17 << "Z" << "" << full << 17;
        QTest::newRow("typing into a full field") << full << 5 << "Z" << "" << full << 5;
        QTest::newRow("paste of a long text") << "ABC" << 3 << "" << "defghijklmnopqrstuvwxyz"
                                              << "ABCDEFGHIJKLMNOPQ" << 17;
        QTest::newRow("paste keeps what follows the cursor") << "ABCXYZ" << 3 << "" << "1234567890123456"
                                                             << "ABC12345678901XYZ" << 14;
        QString emoji;
        for (int i = 0; i < 18; ++i)
            emoji += QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
        QTest::newRow("characters, not UTF-16 units") << "" << 0 << "" << emoji << emoji.left(34) << 34;
    }

    void inputRules()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        QFETCH(int, expectedCursor);

        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        auto* edit = child<QLineEdit>(*window, "EditVIN");
        typeText(edit, start);
        edit->setCursorPosition(cursor);
        typeText(edit, typed);
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit->text(), expected);
        QCOMPARE(edit->cursorPosition(), expectedCursor);
        QCOMPARE(QString::fromStdString(window->form().text(Field::EditVIN)), expected);
    }

    // The input rule's table, pasted into the empty field.
    void pasteKeepsWhatTheInputRuleKeeps()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        auto* edit = child<QLineEdit>(*window, "EditVIN");
        edit->setFocus();
        for (const cases::InputRuleCase& c : cases::kInputRuleCases) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size())));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            const QString expected = QString::fromUtf8(c.expected.data(), static_cast<qsizetype>(c.expected.size()));
            QVERIFY2(edit->text() == expected, c.what);
            QVERIFY2(QString::fromStdString(window->form().text(Field::EditVIN)) == expected, c.what);
        }
    }

    // Captions size themselves to their text; at any scale they must end before the
    // frame or field to their right, and the three-line caption above the next row.
    void captionsStayClearOfTheirValues()
    {
        const auto window = openWindow(kTaggedFile);
        QVERIFY(window);
        const std::pair<const char*, const char*> rows[] = {
            {"LabelVin", "EditVIN"},       {"LabelTVinSystem", "LabelVinSystem"}, {"LabelTCountry", "Bevel2"},
            {"LabelTMANUFACTUER", "Bevel3"}, {"LabelTMake", "Bevel4"},            {"Label_45", "Bevel1"},
            {"Label_6", "Bevel5"},         {"Label_7", "Label_7C"},               {"Label_8", "Label_8_1"},
            {"Label_8_1", "Bevel6"},       {"Label_8_2", "Bevel7"},               {"Label_8_3", "Bevel8"},
            {"Label_8_4", "Bevel9"},       {"Label_8_6", "Bevel10"},              {"Label_10", "Bevel11"},
            {"Label_11", "Bevel12"},       {"Label_12", "Bevel13"},
        };
        const auto check = [&] {
            for (const auto& [captionName, rightName] : rows) {
                const QRect caption = child(*window, captionName)->geometry();
                QVERIFY2(caption.right() < child(*window, rightName)->x(), captionName);
            }
            QVERIFY(child(*window, "Label_45")->geometry().bottom() < child(*window, "Label_6")->y());
        };
        check();
        QTest::mouseClick(child(*window, "Button2"), Qt::LeftButton);
        check();
        std::string truck = "1GCEK14T0XE100001";
        truck[8] = expectedCheckCharacter(truck);
        typeInto(child<QLineEdit>(*window, "EditVIN"), QString::fromStdString(truck));
        QTest::keyClick(child(*window, "EditVIN"), Qt::Key_Return);
        QCOMPARE(labelText(*window, "Label_6"), QStringLiteral("SERIES:"));
        check();
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
