// SPDX-License-Identifier: MIT
#include "window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QFont>
#include <QFrame>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringView>
#include <QTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QValidator>
#include <QtGlobal>
#include <QtMath>

#include <unordered_map>
#include <utility>

#include "form.h"
#include "layout.h"
#include "memo_wrap.h"
#include "utf16.h"

namespace zodavavi {

namespace {

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Free gothic families for "ＭＳ Ｐゴシック", the first installed of them taken.
const QStringList& gothicStandIns()
{
    static const QStringList families = {
        QStringLiteral("IPAPGothic"),   QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
        QStringLiteral("TakaoPGothic"), QStringLiteral("IPAGothic"),        QStringLiteral("Droid Sans Fallback")};
    return families;
}

bool isGothic(const FontDescription& font) { return font.family == mainFormDescription().font.family; }

QFont plainQFont(const FontDescription& description)
{
    QFont font;
    font.setFamilies({toQString(description.family)});
    font.setPixelSize(description.pixelSize);
    if (description.bold)
        font.setBold(true);
    // Set, not inherited: only the gothic is stretched (toQFont).
    font.setStretch(QFont::Unstretched);
    return font;
}

// The widest text of the gothic captions against its room, 1 where the widest
// just fits: with the stand-in `stretch`ed horizontally to `stretch` percent.
double gothicOverflow(int stretch)
{
    double worst = 0;
    for (const ControlDescription& control : mainFormDescription().controls) {
        const std::optional<Field> field = fieldOf(control);
        const FontDescription& description = control.font ? *control.font : mainFormDescription().font;
        if (control.kind != ControlKind::Label || !control.autoSize || !field || !isGothic(description))
            continue;
        QFont font = plainQFont(description);
        font.setStretch(stretch);
        const QFontMetrics metrics(font);
        for (const std::string_view text : captionTexts(*field)) {
            const double width = metrics.size(0, toQString(text)).width();
            worst = std::max(worst, width / captionRoom(control));
        }
    }
    return worst;
}

// The stand-in gothic has other widths than the font the layout was measured
// with (IPAPGothic runs about 6% wider), which would push captions into the
// frames beside them. The stretch is measured: the widest at which every
// caption, in each of its texts, fits its room.
int gothicStretch()
{
    static const int stretch = [] {
        int percent = 100;
        const double overflow = gothicOverflow(percent);
        if (overflow <= 1)
            return percent;
        percent = static_cast<int>(100 / overflow);
        while (percent > 50 && gothicOverflow(percent) > 1)
            --percent;
        return percent;
    }();
    return stretch;
}

// A font of the description, at its pixel size whatever the screen's logical dpi,
// while the device pixel ratio still scales the whole window.
QFont toQFont(const FontDescription& description)
{
    QFont font = plainQFont(description);
    if (isGothic(description))
        font.setStretch(gothicStretch());
    return font;
}

// The largest size, up to its font's, at which a label's fixed text fits its
// width; a cell height is the font's ascent plus descent. The search
// (largestFittingSize) starts where the answer usually is: at the font's size
// for a character height, which then fits, and at three quarters of it for a
// cell height, as a font's cell is about 1.2 to 1.4 times its character height.
QFont fittedFont(const ControlDescription& label)
{
    constexpr int kSmallest = 5;
    const int largest = label.font->pixelSize;
    const bool cell = label.font->height == FontHeight::Cell;
    QFont font = toQFont(*label.font);
    const QString text = toQString(label.text);
    const auto fits = [&](int size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(text) <= label.geometry.width && (!cell || metrics.height() <= largest);
    };
    font.setPixelSize(largestFittingSize(kSmallest, largest, cell ? largest * 3 / 4 : largest, fits));
    return font;
}

// The window's accessible face: its controls without the frames, which are
// decoration and would be unnamed objects to a screen reader.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // Asked for every child a screen reader walks, so kept cheap: the frames are
    // the window's only plain QFrames (labels and memos are QFrames of subclasses).
    QList<QWidget*> shown() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            if (!object->isWidgetType())
                continue;
            auto* child = static_cast<QWidget*>(object);
            if (!child->isWindow() && !child->isHidden() && child->metaObject() != &QFrame::staticMetaObject)
                children.push_back(child);
        }
        return children;
    }
};

// Marks the labels that show a value under a caption.
constexpr char kValueLabelProperty[] = "zodavaviValueLabel";

// A value label's accessible face: named by the value it shows, also while that
// is empty. Qt would name an empty label by the caption it is labelled by, and a
// screen reader would read the caption twice ("COUNTRY: COUNTRY:"). The caption
// stays its labelled-by relation (QAccessibleWidget finds it by its buddy).
class ValueLabelAccessible : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* formAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel")) {
        auto* label = qobject_cast<QLabel*>(object);
        return label && label->property(kValueLabelProperty).toBool() ? new ValueLabelAccessible(label) : nullptr;
    }
    auto* window = dynamic_cast<MainWindow*>(object);
    return window && className == QLatin1String("QWidget") ? new FormAccessible(window) : nullptr;
}

constexpr std::size_t index(Field field) { return static_cast<std::size_t>(field); }

std::u16string_view unitsOf(QStringView text) { return {text.utf16(), static_cast<std::size_t>(text.size())}; }

// A memo's lines, broken where the memos break them (memo_wrap.h) instead of at
// any character as Qt breaks Japanese text. Only the drawing changes: the text
// stays as it is, for the copy and for screen readers.
class MemoLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    // Lays out every paragraph again by the memo's rule, for a view `viewWidth` wide.
    void wrap(int viewWidth)
    {
        m_viewWidth = viewWidth;
        QTextDocument* document = this->document();
        const qreal margin = document->documentMargin();
        const qreal width = m_viewWidth - 2 * margin;
        if (width <= 0)
            return;
        const QFontMetricsF metrics(document->defaultFont());
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            const std::u16string_view units = unitsOf(text);
            const std::vector<std::size_t> starts = memoLineStarts(units, [&](std::size_t start, std::size_t end) {
                return metrics.horizontalAdvance(text.mid(static_cast<qsizetype>(start),
                                                          static_cast<qsizetype>(end - start))) <= width;
            });
            QTextLayout* layout = block.layout();
            layout->setTextOption(document->defaultTextOption());
            layout->beginLayout();
            qreal top = 0;
            for (std::size_t i = 0; i < starts.size(); ++i) {
                QTextLine line = layout->createLine();
                if (!line.isValid())
                    break;
                const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : units.size();
                line.setLeadingIncluded(true);
                line.setNumColumns(static_cast<int>(end - starts[i]), width);
                line.setPosition(QPointF(margin, top));
                top += line.height();
            }
            layout->endLayout();
            block.setLineCount(layout->lineCount());
        }
        emit update();
    }

protected:
    void documentChanged(int from, int removed, int added) override
    {
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        wrap(m_viewWidth);
    }

private:
    int m_viewWidth = 0;
};

// A read-only memo of the form: its lines break between words (MemoLayout), and
// Return does nothing in it, as in a memo that keeps its Return: the form's
// default button does not run.
class Memo : public QPlainTextEdit {
public:
    explicit Memo(QWidget* parent) : QPlainTextEdit(parent)
    {
        auto* document = new QTextDocument(this);
        m_layout = new MemoLayout(document);
        document->setDocumentLayout(m_layout);
        document->setDefaultFont(font());
        setDocument(document);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    // A new width or font lays the document out again, in Qt's way: then in the memo's.
    void resizeEvent(QResizeEvent* event) override
    {
        QPlainTextEdit::resizeEvent(event);
        m_layout->wrap(viewport()->width());
    }
    void changeEvent(QEvent* event) override
    {
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            m_layout->wrap(viewport()->width());
    }

private:
    MemoLayout* m_layout = nullptr;
};

// Characters in the first `units` UTF-16 units of a text.
qsizetype charactersIn(QStringView text, qsizetype units)
{
    return static_cast<qsizetype>(zodavavi::characterCount(unitsOf(text), static_cast<std::size_t>(units)));
}

// The UTF-16 offset of the first `characters` characters of `text`, or its size.
qsizetype unitsBefore(QStringView text, qsizetype characters)
{
    return static_cast<qsizetype>(zodavavi::offsetOfCharacter(unitsOf(text), static_cast<std::size_t>(characters)));
}

// Sees every edit of the input field before it is accepted and keeps what the
// core's input rule (fitInputEdit) keeps of it.
class VinInputValidator : public QValidator {
public:
    VinInputValidator(const TMainForm& form, QObject* parent) : QValidator(parent), m_form(form) {}

    State validate(QString& input, int& pos) const override
    {
        const qsizetype cursor = charactersIn(input, qBound(0, pos, static_cast<int>(input.size())));
        const std::optional<InputEdit> kept =
            fitInputEdit(m_form.text(Field::EditVIN), input.toStdString(), static_cast<std::size_t>(cursor));
        if (!kept)
            return Invalid;
        input = toQString(kept->text);
        pos = static_cast<int>(unitsBefore(input, static_cast<qsizetype>(kept->cursor)));
        return Acceptable;
    }

private:
    const TMainForm& m_form;
};

QString captionForScreenReaders(const std::string& caption)
{
    return toQString(caption).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

void installFontSubstitutions()
{
    QFont::insertSubstitutions(toQString(mainFormDescription().font.family), gothicStandIns());
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothicStandIns());
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    // No free font matches Arial Black's metrics; DejaVu Sans Bold comes close in
    // weight and width, so the title fills its line as designed.
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

void installApplicationFont()
{
    // The form's own font, stretched like the form's.
    const FontDescription& form = mainFormDescription().font;
    QFont font(toQString(form.family));
    font.setPixelSize(form.pixelSize);
    font.setStretch(gothicStretch());
    QGuiApplication::setFont(font);
}

MainWindow::MainWindow(TMainForm::LookupPathSource lookupPath, QWidget* parent)
    : QWidget(parent), m_form(*this, std::move(lookupPath))
{
    buildControls();

    // A single fixed border: no maximize button, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const FormDescription& description = mainFormDescription();
    placeOnScreen();

    for (const Field field : allFields()) {
        QWidget* widget = control(fieldName(field));
        Q_ASSERT_X(widget, "MainWindow", "every field has its control in the form description");
        m_widgets[index(field)] = widget;
    }

    for (const Field field : {Field::LabelVinSystem, Field::Label_7C}) {
        auto* memo = static_cast<QPlainTextEdit*>(m_widgets[index(field)]);
        QPalette palette = memo->palette();
        palette.setBrush(QPalette::Base, palette.brush(QPalette::Button));
        memo->setPalette(palette);
        // Two lines of the window font fit inside the sunken border; the view ends
        // below the second, so no sliver of a third line peeks in under it.
        constexpr int margin = 1;
        memo->document()->setDocumentMargin(margin);
        const int twoLines = qCeil(margin + 2 * QFontMetricsF(memo->font()).lineSpacing());
        memo->setContentsMargins(0, 0, 0, qMax(0, memo->contentsRect().height() - twoLines));
    }

    // A value label is as tall as its font's lines, so no descender is cut, within its frame.
    for (const Field field : allFields()) {
        const ControlDescription& item = controlOf(field);
        const ControlDescription* frame = frameOf(item);
        if (item.kind != ControlKind::Label || item.autoSize || !frame)
            continue;
        QWidget* label = m_widgets[index(field)];
        const int line = qCeil(QFontMetricsF(label->font()).lineSpacing());
        label->resize(item.geometry.width,
                      valueLabelHeight(item.geometry, frame->geometry, designLines(item), line));
    }
    // Each value is labelled by its caption for screen readers.
    for (const CaptionedField& row : captionedFields()) {
        if (auto* caption = qobject_cast<QLabel*>(m_widgets[index(row.caption)]))
            caption->setBuddy(m_widgets[index(row.value)]);
        if (qobject_cast<QLabel*>(m_widgets[index(row.value)]))
            m_widgets[index(row.value)]->setProperty(kValueLabelProperty, true);
    }
    static const bool accessibleFaceInstalled = [] {
        QAccessible::installFactory(formAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFaceInstalled);

    auto* edit = static_cast<QLineEdit*>(m_widgets[index(Field::EditVIN)]);
    edit->setValidator(new VinInputValidator(m_form, edit));
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText);
    connect(edit, &QLineEdit::textEdited, this, &MainWindow::inputEdited);

    for (const ControlDescription& control : description.controls) {
        if (const std::optional<Button> which = control.button)
            connect(button(*which), &QPushButton::clicked, this, [this, which] { m_form.click(*which); });
    }

    for (const Field field : allFields())
        showField(field);
    for (const CaptionedField& row : captionedFields())
        describeValueOf(row.caption);
    button(Button::ButClip)->setEnabled(m_form.isButClipEnabled());
    control(description.initialFocus)->setFocus(Qt::OtherFocusReason);
}

// Makes every control of the form description, in its order, as children of this window.
void MainWindow::buildControls()
{
    const FormDescription& description = mainFormDescription();
    setObjectName(toQString(description.name));
    resize(description.clientWidth, description.clientHeight);
    setMinimumSize(description.clientWidth, description.clientHeight);
    setMaximumSize(description.clientWidth, description.clientHeight);
    setFont(toQFont(description.font));
    setWindowTitle(toQString(description.caption));

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlDescription& item : description.controls) {
        QWidget* widget = nullptr;
        switch (item.kind) {
        case ControlKind::Frame: {
            auto* frame = new QFrame(this);
            frame->setFrameShape(QFrame::Panel);
            frame->setFrameShadow(QFrame::Sunken);
            frame->setLineWidth(1);
            widget = frame;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(this);
            // Lookup values are text, never markup; "&" is no mnemonic.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(item.alignment == TextAlignment::Centre ? Qt::AlignHCenter | Qt::AlignTop
                                                                        : Qt::AlignLeading | Qt::AlignLeft
                                                                              | Qt::AlignTop);
            widget = label;
            break;
        }
        case ControlKind::Edit:
            widget = new QLineEdit(this);
            break;
        case ControlKind::Memo: {
            auto* memo = new Memo(this);
            memo->setFrameShape(QFrame::WinPanel);
            memo->setFrameShadow(QFrame::Sunken);
            memo->setLineWidth(2);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setTabChangesFocus(true);
            memo->setReadOnly(true);
            memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
            widget = memo;
            break;
        }
        case ControlKind::Button: {
            auto* push = new QPushButton(this);
            // A focused button takes Return itself, as on Windows.
            push->setAutoDefault(true);
            push->setDefault(item.isDefault);
            widget = push;
            break;
        }
        }
        widget->setObjectName(toQString(item.name));
        widget->setGeometry(item.geometry.left, item.geometry.top, item.geometry.width, item.geometry.height);
        if (item.font)
            widget->setFont(item.kind == ControlKind::Label && !item.text.empty() ? fittedFont(item)
                                                                                 : toQFont(*item.font));
        if (!item.enabled)
            widget->setEnabled(false);
        if (!item.hint.empty())
            widget->setToolTip(toQString(item.hint));
        if (!item.text.empty()) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setText(toQString(item.text));
            else if (auto* push = qobject_cast<QPushButton*>(widget))
                push->setText(toQString(item.text));
        }
        if (item.tabOrder >= 0)
            tabOrder.emplace_back(item.tabOrder, widget);
        m_controls.emplace(std::string(item.name), widget);
    }

    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

// Opens at the form's place, moved only as far as it takes to lie inside the
// screen's available area. Before the window is shown its frame is not known: it
// is placed as if it had none, and moved again once the window manager has framed
// it (keepFrameOnScreen).
void MainWindow::placeOnScreen()
{
    const FormDescription& description = mainFormDescription();
    QScreen* screen = QGuiApplication::screenAt(QPoint(description.left, description.top));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        move(description.left, description.top);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    const Point place = placeWindow({area.x(), area.y(), area.width(), area.height()}, frame.width(),
                                    frame.height(), description.designDpi);
    move(place.x, place.y);
}

// The window manager's frame (its _NET_FRAME_EXTENTS, which Qt counts in the
// frame geometry once the window is framed) is known only after the window is
// shown. Once it is, and only then, the frame is placed by the same rule as at
// start, now with its true size: at the form's place on each axis where it fits
// there, else moved just far enough to lie inside the available area. A window
// the user moves later stays where the user puts it.
void MainWindow::keepFrameOnScreen()
{
    if (m_framePlaced || !isVisible() || !screen())
        return;
    const QRect frame = frameGeometry();
    if (frame == geometry())
        return; // not framed yet
    m_framePlaced = true;
    const QRect area = screen()->availableGeometry();
    const Point place = placeWindow({area.x(), area.y(), area.width(), area.height()}, frame.width(),
                                    frame.height(), mainFormDescription().designDpi);
    if (frame.topLeft() == QPoint(place.x, place.y))
        return;
    move(place.x, place.y); // a top-level widget's place is its frame's
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, &MainWindow::keepFrameOnScreen);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    keepFrameOnScreen();
}

QWidget* MainWindow::control(std::string_view name) const
{
    const auto found = m_controls.find(std::string(name));
    return found == m_controls.end() ? nullptr : found->second;
}

QPushButton* MainWindow::button(Button which) const
{
    return static_cast<QPushButton*>(control(controlOf(which).name));
}

MainWindow::~MainWindow()
{
    // QWidget's destructor closes the window after m_form is gone, and the input
    // field losing the focus then asks its validator, which reads the form. Hide
    // the window while the form still exists.
    hide();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Return that no control took runs the default button, as in a dialog. A focused
    // button takes Return itself (autoDefault), the input field passes it on.
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (returnKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && button(Button::ButInput)->isEnabled()) {
        button(Button::ButInput)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::showMessage(std::string_view text)
{
    // The message's CR LF and bare LF are both line ends here.
    QString message = toQString(text);
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle.data(), static_cast<qsizetype>(kApplicationTitle.size())), message, QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    // No icon anywhere in the box, not even the one some styles put on its button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void MainWindow::moveFocus(FocusTarget target)
{
    QWidget* widget = target == FocusTarget::EditVIN ? m_widgets[index(Field::EditVIN)] : button(Button::ButInput);
    widget->setFocus(Qt::OtherFocusReason);
}

void MainWindow::setClipboardText(std::string_view text)
{
    QGuiApplication::clipboard()->setText(toQString(text));
}

void MainWindow::fieldChanged(Field field)
{
    showField(field);
    describeValueOf(field);
}

void MainWindow::copyButtonEnabled()
{
    button(Button::ButClip)->setEnabled(true);
}

void MainWindow::showField(Field field)
{
    QWidget* widget = m_widgets[index(field)];
    const QString text = toQString(m_form.text(field));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
        if (controlOf(field).autoSize)
            label->adjustSize();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        memo->setPlainText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() == text)
            return;
        // The cursor stays as many characters from the start as the new text allows.
        const qsizetype characters = charactersIn(edit->text(), edit->cursorPosition());
        edit->setText(text);
        edit->setCursorPosition(static_cast<int>(unitsBefore(text, characters)));
    }
}

// Gives the value field of a caption that caption as its accessible description; the
// input field and the memos, which show no name of their own, are named by it too.
void MainWindow::describeValueOf(Field caption)
{
    for (const CaptionedField& row : captionedFields()) {
        if (row.caption != caption)
            continue;
        QWidget* value = m_widgets[index(row.value)];
        const QString name = captionForScreenReaders(m_form.text(caption));
        value->setAccessibleDescription(name);
        if (!qobject_cast<QLabel*>(value))
            value->setAccessibleName(name);
    }
}

void MainWindow::inputEdited(const QString& text)
{
    m_form.setInputText(text.toStdString());
    // Shows the model's text should it differ from what the field was given.
    showField(Field::EditVIN);
}

} // namespace zodavavi
