// SPDX-License-Identifier: MIT
#include "window.h"

#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringView>
#include <QTextDocument>
#include <QValidator>
#include <QtGlobal>
#include <QtMath>

#include <utility>

#include "ui_MainForm.h"

namespace zodavavi {

namespace {

// The resolution the form was designed at: its point sizes become these whole pixels.
constexpr double kDesignDpi = 96.0;

// The form's Japanese gothic. Its outlines, as Linux renders them, run about 6%
// wider than the text the layout was measured with, which would push the engine
// captions into the frames beside them; a 94% stretch gives the measured widths.
constexpr char kGothicFamily[] = "ＭＳ Ｐゴシック";
constexpr int kGothicStretch = 94;

constexpr std::size_t index(Field field) { return static_cast<std::size_t>(field); }

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()))
            ++count;
    }
    return count;
}

// The UTF-16 offset of the first `characters` characters of `text`, or its size.
qsizetype offsetOfCharacter(QStringView text, qsizetype characters)
{
    qsizetype i = 0;
    for (; i < text.size() && characters > 0; ++i, --characters) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return i;
}

// Sees every edit of the input field before it is accepted. An edit that would take
// the text past kMaxVinLength characters keeps only as much of what it inserts as
// fits, so typing into a full field changes nothing and nothing after the cursor
// is pushed out; then the core's case rule applies.
class VinInputValidator : public QValidator {
public:
    VinInputValidator(const TMainForm& form, QObject* parent) : QValidator(parent), m_form(form) {}

    State validate(QString& input, int& pos) const override
    {
        const qsizetype limit = static_cast<qsizetype>(kMaxVinLength);
        if (characterCount(input) > limit) {
            const QString before = toQString(m_form.text(Field::EditVIN));
            qsizetype prefix = 0;
            while (prefix < before.size() && prefix < input.size() && before[prefix] == input[prefix])
                ++prefix;
            if (prefix > 0 && input[prefix - 1].isHighSurrogate())
                --prefix;
            qsizetype suffix = 0;
            while (suffix < before.size() - prefix && suffix < input.size() - prefix
                   && before[before.size() - 1 - suffix] == input[input.size() - 1 - suffix])
                ++suffix;
            if (suffix > 0 && input[input.size() - suffix].isLowSurrogate())
                --suffix;

            const QStringView inserted = QStringView(input).sliced(prefix, input.size() - prefix - suffix);
            const qsizetype kept = characterCount(QStringView(input).first(prefix))
                                   + characterCount(QStringView(input).last(suffix));
            const qsizetype room = limit - kept;
            if (room <= 0)
                return Invalid;
            const QStringView fitting = inserted.first(offsetOfCharacter(inserted, room));
            QString fitted = input.first(prefix);
            fitted += fitting;
            fitted += QStringView(input).last(suffix);
            pos = static_cast<int>(prefix + fitting.size());
            input = std::move(fitted);
        }
        input = toQString(normalizeVinInput(input.toStdString()));
        pos = qBound(0, pos, static_cast<int>(input.size()));
        return Acceptable;
    }

private:
    const TMainForm& m_form;
};

// The form's fonts are given in points at its design resolution; pinning them to
// whole pixels keeps them the size the layout was made for whatever the screen's
// logical dpi, while the device pixel ratio still scales the whole window.
void pinFontsToPixels(QWidget* root)
{
    const auto pin = [](QWidget* widget) {
        QFont font = widget->font();
        if (font.pointSizeF() > 0)
            font.setPixelSize(qRound(font.pointSizeF() * kDesignDpi / 72.0));
        if (font.family() == QString::fromUtf8(kGothicFamily))
            font.setStretch(kGothicStretch);
        widget->setFont(font);
    };
    pin(root);
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont))
            pin(child);
    }
}

QString captionForScreenReaders(const std::string& caption)
{
    return toQString(caption).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

void installFontSubstitutions()
{
    const QStringList gothic = {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic"),
                                QStringLiteral("IPAGothic"), QStringLiteral("Droid Sans Fallback")};
    QFont::insertSubstitutions(QString::fromUtf8(kGothicFamily), gothic);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    // No free font matches Arial Black's metrics; DejaVu Sans Bold comes close in
    // weight and width, so the title fills its line as designed.
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

void installApplicationFont()
{
    // The form's own font, 9 pt at the design resolution, stretched like the form's.
    QFont font(QString::fromUtf8(kGothicFamily));
    font.setPixelSize(qRound(9 * kDesignDpi / 72.0));
    font.setStretch(kGothicStretch);
    QGuiApplication::setFont(font);
}

MainWindow::MainWindow(TMainForm::LookupPathSource lookupPath, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MainForm>()), m_form(*this, std::move(lookupPath))
{
    m_ui->setupUi(this);
    pinFontsToPixels(this);

    // A single fixed border: no maximize button, no resizing (the size limits come from the form).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    move(165, 101);

    for (const Field field : allFields()) {
        QWidget* widget = findChild<QWidget*>(toQString(fieldName(field)));
        Q_ASSERT_X(widget, "MainWindow", "every field has its control in MainForm.ui");
        m_widgets[index(field)] = widget;
    }

    for (QPlainTextEdit* memo : {m_ui->LabelVinSystem, m_ui->Label_7C}) {
        QPalette palette = memo->palette();
        palette.setBrush(QPalette::Base, palette.brush(QPalette::Button));
        memo->setPalette(palette);
        // Two lines of the window font fit inside the sunken border; the view ends
        // below the second, so no sliver of a third line peeks in under it.
        constexpr int margin = 1;
        memo->document()->setDocumentMargin(margin);
        memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const int twoLines = qCeil(margin + 2 * QFontMetricsF(memo->font()).lineSpacing());
        memo->setContentsMargins(0, 0, 0, qMax(0, memo->contentsRect().height() - twoLines));
    }

    QLineEdit* edit = m_ui->EditVIN;
    edit->setValidator(new VinInputValidator(m_form, edit));
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText);
    connect(edit, &QLineEdit::textEdited, this, &MainWindow::inputEdited);

    connect(m_ui->ButInput, &QPushButton::clicked, this, [this] { m_form.ButInputClick(); });
    connect(m_ui->Button2, &QPushButton::clicked, this, [this] { m_form.Button2Click(); });
    connect(m_ui->ButClip, &QPushButton::clicked, this, [this] { m_form.ButClipClick(); });

    for (const Field field : allFields())
        showField(field);
    for (const CaptionedField& row : captionedFields())
        describeValueOf(row.caption);
    m_ui->ButClip->setEnabled(m_form.isButClipEnabled());
    edit->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Return that no control took runs the default button, as in a dialog. A focused
    // button takes Return itself (autoDefault), the input field passes it on.
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (returnKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && m_ui->ButInput->isEnabled()) {
        m_ui->ButInput->click();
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
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), message, QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    // No icon anywhere in the box, not even the one some styles put on its button.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void MainWindow::moveFocus(FocusTarget target)
{
    QWidget* widget = target == FocusTarget::EditVIN ? static_cast<QWidget*>(m_ui->EditVIN)
                                                     : static_cast<QWidget*>(m_ui->ButInput);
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
    m_ui->ButClip->setEnabled(true);
}

void MainWindow::showField(Field field)
{
    QWidget* widget = m_widgets[index(field)];
    const QString text = toQString(m_form.text(field));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
        if (label->property("autoSize").toBool())
            label->adjustSize();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        memo->setPlainText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() == text)
            return;
        // The cursor stays as many characters from the start as the new text allows.
        const qsizetype characters = characterCount(QStringView(edit->text()).first(edit->cursorPosition()));
        edit->setText(text);
        edit->setCursorPosition(static_cast<int>(offsetOfCharacter(text, characters)));
    }
}

// Gives the value field of a caption that caption as its accessible description; the
// input field and the memos, which show no name of their own, are named by it too.
void MainWindow::describeValueOf(Field caption)
{
    for (const auto& [captionField, valueField] : captionedFields()) {
        if (captionField != caption)
            continue;
        QWidget* value = m_widgets[index(valueField)];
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
