// SPDX-License-Identifier: MIT
// Every value of the shipped lookup file fits the field that shows it, measured
// with the window's font (12 px IPAPGothic at 96 dpi): one line within a label's
// width, or at most two wrapped lines within a memo's.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextLayout>
#include <QTextOption>

#include "lookup_text.h"

using namespace lookuptext;

namespace {

QFont windowFont()
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    return font;
}

int wrappedLineCount(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

} // namespace

// Without the real font the widths below would be measured on a fallback and
// prove nothing.
TEST(LookupFileFit, MeasuresWithTheWindowsFont)
{
    const QFontInfo info(windowFont());
    ASSERT_EQ(info.family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(info.pixelSize(), 12);
    const QFontMetrics metrics(windowFont());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("日本")), 24); // full-width glyphs are 12 px
}

TEST(LookupFileFit, EveryValueFitsItsField)
{
    ASSERT_EQ(QFontInfo(windowFont()).family(), QStringLiteral("IPAPGothic"));
    const QFont font = windowFont();
    const QFontMetrics metrics(font);
    const auto utf8 = convert(readBytes(ZODAVAVI_SHIPPED_LOOKUP_FILE), "CP932", "UTF-8");
    ASSERT_TRUE(utf8.has_value());
    int measured = 0;
    for (const Section& section : parse(*utf8).sections) {
        const auto field = fieldOf(section.base);
        ASSERT_TRUE(field.has_value()) << "no field shows [" << section.name << "]";
        for (const Entry& entry : section.entries) {
            const QString text = QString::fromStdString(entry.value);
            ++measured;
            if (field->memo) {
                EXPECT_LE(wrappedLineCount(text, font, field->width), 2)
                    << "[" << section.name << "] " << entry.key << " needs more than two lines of "
                    << field->width << " px in " << field->name << ": " << entry.value;
            } else {
                const int width = metrics.horizontalAdvance(text);
                EXPECT_LE(width, field->width)
                    << "[" << section.name << "] " << entry.key << " is " << width << " px, " << field->name
                    << " is " << field->width << " px: " << entry.value;
            }
        }
    }
    EXPECT_GT(measured, 0);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
