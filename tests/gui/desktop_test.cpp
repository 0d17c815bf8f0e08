// SPDX-License-Identifier: MIT
// The real program on an X screen with a window manager, as a user and a screen
// reader meet it: keys are typed through the X server (xdotool), and the window
// is read through the accessibility bus (AT-SPI over D-Bus), as Orca reads it.
// Nothing here calls the program's code. tests/gui/desktop_test.sh gives it the
// screen, the window manager and the session bus.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

QString program() { return qEnvironmentVariable("ZODAVAVI_PROGRAM"); }

constexpr char kAccessible[] = "org.a11y.atspi.Accessible";
constexpr uint kRoleLabel = 29;        // ATSPI_ROLE_LABEL
constexpr uint kStateFocused = 12;     // ATSPI_STATE_FOCUSED
constexpr uint kStateSensitive = 24;   // ATSPI_STATE_SENSITIVE
constexpr uint kRelationLabelledBy = 2; // ATSPI_RELATION_LABELLED_BY
constexpr uint kBoundaryLineStart = 5; // ATSPI_TEXT_BOUNDARY_LINE_START

bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// The accessibility bus of this session, whose address the session bus tells.
QDBusConnection accessibilityBus()
{
    static const QDBusConnection bus = [] {
        QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                          QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(ask);
        const QString address = reply.arguments().value(0).toString();
        return QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
    }();
    return bus;
}

// One object on the accessibility bus.
struct Node {
    QString service;
    QDBusObjectPath path;

    bool valid() const { return !service.isEmpty(); }

    QDBusMessage call(const char* interface, const char* method, const QVariantList& arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path.path(), QString::fromLatin1(interface),
                                                              QString::fromLatin1(method));
        message.setArguments(arguments);
        return accessibilityBus().call(message, QDBus::Block, 5000);
    }
    QVariant property(const char* interface, const char* name) const
    {
        const QDBusMessage reply = call("org.freedesktop.DBus.Properties", "Get",
                                        {QString::fromLatin1(interface), QString::fromLatin1(name)});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    QString name() const { return property(kAccessible, "Name").toString(); }
    QString description() const { return property(kAccessible, "Description").toString(); }
    uint role() const { return call(kAccessible, "GetRole").arguments().value(0).toUInt(); }

    QList<Node> children() const
    {
        QList<Node> nodes;
        if (!valid())
            return nodes;
        const QDBusMessage reply = call(kAccessible, "GetChildren");
        const auto argument = reply.arguments().value(0).value<QDBusArgument>();
        argument.beginArray();
        while (!argument.atEnd()) {
            Node node;
            argument.beginStructure();
            argument >> node.service >> node.path;
            argument.endStructure();
            nodes << node;
        }
        argument.endArray();
        return nodes;
    }

    bool hasState(uint state) const
    {
        const QDBusMessage reply = call(kAccessible, "GetState");
        const auto argument = reply.arguments().value(0).value<QDBusArgument>();
        QList<uint> words;
        argument.beginArray();
        while (!argument.atEnd()) {
            uint word = 0;
            argument >> word;
            words << word;
        }
        argument.endArray();
        return state / 32 < static_cast<uint>(words.size()) && (words[static_cast<qsizetype>(state / 32)] >> (state % 32)) & 1;
    }

    // The targets of one kind of relation.
    QList<Node> related(uint type) const
    {
        QList<Node> nodes;
        const QDBusMessage reply = call(kAccessible, "GetRelationSet");
        const auto argument = reply.arguments().value(0).value<QDBusArgument>();
        argument.beginArray();
        while (!argument.atEnd()) {
            uint kind = 0;
            argument.beginStructure();
            argument >> kind;
            argument.beginArray();
            while (!argument.atEnd()) {
                Node node;
                argument.beginStructure();
                argument >> node.service >> node.path;
                argument.endStructure();
                if (kind == type)
                    nodes << node;
            }
            argument.endArray();
            argument.endStructure();
        }
        argument.endArray();
        return nodes;
    }

    QString text() const
    {
        return call("org.a11y.atspi.Text", "GetText", {0, -1}).arguments().value(0).toString();
    }

    // The lines of a text as the control lays it out.
    QStringList lines() const
    {
        QStringList found;
        const int length = property("org.a11y.atspi.Text", "CharacterCount").toInt();
        for (int offset = 0; offset < length;) {
            const QDBusMessage reply = call("org.a11y.atspi.Text", "GetTextAtOffset", {offset, kBoundaryLineStart});
            const QString line = reply.arguments().value(0).toString();
            const int end = reply.arguments().value(2).toInt();
            if (line.isEmpty() || end <= offset)
                break;
            found << line;
            offset = end;
        }
        return found;
    }

    bool press() const { return call("org.a11y.atspi.Action", "DoAction", {0}).arguments().value(0).toBool(); }
    bool grabFocus() const
    {
        return call("org.a11y.atspi.Component", "GrabFocus").arguments().value(0).toBool();
    }
};

// Keys and text typed through the X server into the focused window.
void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
}
void typeText(const QString& text) { xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}); }
void pressKeys(const QStringList& keys) { xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + keys); }

// The real program, started with its default lookup file beside it, with the
// accessibility bridge on; ended when this goes.
class Program {
public:
    Program()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(program());
        m_process.start();
        m_process.waitForStarted();
        waitFor([this] {
            m_window = findWindow();
            return m_window.valid() && control("Enter").valid();
        });
    }
    ~Program()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool running() const { return m_window.valid(); }
    const Node& window() const { return m_window; }

    // The application's other windows: its message boxes.
    QList<Node> otherWindows() const
    {
        QList<Node> found;
        for (const Node& window : application().children()) {
            if (window.path.path() != m_window.path.path())
                found << window;
        }
        return found;
    }

    // A control of the window by its accessible name; `label` picks the label of
    // that name, otherwise the other control of it (the input field, a memo).
    Node control(const QString& name, bool label = false) const
    {
        for (const Node& child : m_window.children()) {
            if (child.name() == name && (child.role() == kRoleLabel) == label)
                return child;
        }
        return {};
    }
    // A value label by the caption that describes it.
    Node valueOf(const QString& caption) const
    {
        for (const Node& child : m_window.children()) {
            if (child.role() == kRoleLabel && child.description() == caption)
                return child;
        }
        return {};
    }

    Node focused() const
    {
        for (const Node& child : m_window.children()) {
            if (child.hasState(kStateFocused))
                return child;
        }
        return {};
    }

private:
    Node application() const
    {
        const Node root{QStringLiteral("org.a11y.atspi.Registry"),
                        QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
        for (const Node& application : root.children()) {
            if (application.name() == QStringLiteral("VIN Zodavavi"))
                return application;
        }
        return {};
    }
    Node findWindow() const
    {
        for (const Node& window : application().children()) {
            if (window.name() == QStringLiteral("Zubo's VIN Zodavavi"))
                return window;
        }
        return {};
    }

    QProcess m_process;
    Node m_window;
};

const QString kEdit = QStringLiteral("VIN（17digit）:");

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!program().isEmpty(), "ZODAVAVI_PROGRAM names the program");
        QVERIFY2(accessibilityBus().isConnected(), "no accessibility bus in this session");
    }

    // An empty value label has an empty name; its caption labels it.
    void emptyValueLabelHasAnEmptyName()
    {
        Program program;
        QVERIFY(program.running());
        const Node country = program.valueOf(QStringLiteral("COUNTRY:"));
        QVERIFY(country.valid());
        QCOMPARE(country.name(), QString());
        const QList<Node> labels = country.related(kRelationLabelledBy);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().name(), QStringLiteral("COUNTRY:"));

        QVERIFY(program.control(QStringLiteral("Test")).press());
        QVERIFY(waitFor([&] { return !country.name().isEmpty(); }));
        QCOMPARE(country.name(), QStringLiteral("アメリカ合衆国"));
    }

    // After the wrong-VIN message the field has the keyboard again, and the next
    // key typed lands at the end of the VIN.
    void focusReturnsAfterTheMessage()
    {
        Program program;
        QVERIFY(program.running());
        const Node edit = program.control(kEdit);
        QVERIFY(edit.valid());
        QVERIFY(waitFor([&] { return edit.hasState(kStateFocused); }));
        typeText(QStringLiteral("1G1JS52MXW890471"));
        QVERIFY(waitFor([&] { return edit.text() == QStringLiteral("1G1JS52MXW890471"); }));
        pressKeys({QStringLiteral("Return")});
        QVERIFY2(waitFor([&] { return !program.otherWindows().isEmpty(); }), "no message box");
        QCOMPARE(program.otherWindows().front().name(), QStringLiteral("VIN Zodavavi"));
        pressKeys({QStringLiteral("Return")}); // OK
        QVERIFY2(waitFor([&] { return program.otherWindows().isEmpty(); }), "the box did not close");
        QVERIFY2(waitFor([&] { return edit.hasState(kStateFocused); }), "the field does not have the keyboard");
        typeText(QStringLiteral("3"));
        QVERIFY(waitFor([&] { return edit.text() == QStringLiteral("1G1JS52MXW8904713"); }));
    }

    // A VIN written in groups, pasted over the selected VIN, gives the VIN.
    void hyphenatedPasteOverTheSelectedVin()
    {
        Program program;
        QVERIFY(program.running());
        const Node edit = program.control(kEdit);
        QVERIFY(program.control(QStringLiteral("Test")).press());
        QVERIFY(waitFor([&] { return edit.text() == QStringLiteral("1G1JS52MXW8904713"); }));
        // Back to the field from the keyboard, which selects its text.
        QVERIFY(waitFor([&] { return program.control(QStringLiteral("Enter")).hasState(kStateFocused); }));
        pressKeys({QStringLiteral("shift+Tab")});
        QVERIFY(waitFor([&] { return edit.hasState(kStateFocused); }));
        QProcess clipboard;
        clipboard.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
        QVERIFY(clipboard.waitForStarted());
        clipboard.write("1GNSK-PKD4P-R477782");
        clipboard.closeWriteChannel();
        QVERIFY(clipboard.waitForFinished(5000)); // xclip serves the text from the background
        pressKeys({QStringLiteral("ctrl+v")});
        QVERIFY2(waitFor([&] { return edit.text() == QStringLiteral("1GNSKPKD4PR477782"); }),
                 qPrintable(edit.text()));
    }

    // Return in the VIN SYSTEM memo decodes nothing.
    void returnInAMemoDoesNothing()
    {
        Program program;
        QVERIFY(program.running());
        const Node edit = program.control(kEdit);
        QVERIFY(waitFor([&] { return edit.hasState(kStateFocused); }));
        typeText(QStringLiteral("1GNSKPKD4PR477782"));
        QVERIFY(waitFor([&] { return edit.text() == QStringLiteral("1GNSKPKD4PR477782"); }));
        pressKeys({QStringLiteral("Tab"), QStringLiteral("Tab")});
        const Node memo = program.control(QStringLiteral("VIN SYSTEM:"));
        QVERIFY(waitFor([&] { return memo.hasState(kStateFocused); }));
        // Then Tab: once it has moved the focus on to the next memo, the keys before
        // it have been handled, and the focus was still in the VIN SYSTEM memo.
        pressKeys({QStringLiteral("Return"), QStringLiteral("KP_Enter"), QStringLiteral("Tab")});
        const Node next = program.control(QStringLiteral("RESTRAINT SYSTEM:"));
        QVERIFY(waitFor([&] { return next.hasState(kStateFocused); }));
        QCOMPARE(program.valueOf(QStringLiteral("COUNTRY:")).name(), QString());
        QVERIFY(!program.control(QStringLiteral("ToClipBoard")).hasState(kStateSensitive));
        QVERIFY(program.otherWindows().isEmpty());
    }

    // The VIN SYSTEM memo of a truck VIN breaks after "・", not inside "シリーズ";
    // its text is the lookup file's.
    void memoBreaksBetweenWords()
    {
        Program program;
        QVERIFY(program.running());
        const Node edit = program.control(kEdit);
        QVERIFY(waitFor([&] { return edit.hasState(kStateFocused); }));
        typeText(QStringLiteral("1GNSKPKD4PR477782"));
        pressKeys({QStringLiteral("Return")});
        const Node memo = program.control(QStringLiteral("VIN SYSTEM:"));
        const QString text = QStringLiteral("トラック・MPV (2010年-): 4桁 GVWR とブレーキ, 5-6桁 車種・駆動・シリーズ, 7桁 乗員保護, 8桁 エンジン");
        QVERIFY(waitFor([&] { return memo.text() == text; }));
        QCOMPARE(memo.lines(), (QStringList{QStringLiteral("トラック・MPV (2010年-): 4桁 GVWR とブレーキ, 5-6桁 車種・駆動・"),
                                            QStringLiteral("シリーズ, 7桁 乗員保護, 8桁 エンジン")}));
    }
};

QTEST_GUILESS_MAIN(DesktopTest)
#include "desktop_test.moc"
