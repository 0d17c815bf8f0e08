// SPDX-License-Identifier: MIT
// Every value of the shipped lookup file fits the field that shows it, measured
// with the window's font (12 px IPAPGothic at 96 dpi): one line within a label's
// width, or at most two wrapped lines within a memo's.
#include <gtest/gtest.h>
#include <set>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextLayout>
#include <QTextOption>

#include "lookup_text.h"
#include "memo_wrap.h"

using namespace lookuptext;

namespace {

QFont windowFont()
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    return font;
}

// The lines of a memo's text, wrapped as both windows wrap them (memo_wrap.h).
QStringList wrappedLines(const QString& text, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        const std::u16string_view units(QStringView(paragraph).utf16(), static_cast<std::size_t>(paragraph.size()));
        const std::vector<std::size_t> starts =
            zodavavi::memoLineStarts(units, [&](std::size_t start, std::size_t end) {
                return metrics.horizontalAdvance(paragraph.mid(static_cast<qsizetype>(start),
                                                               static_cast<qsizetype>(end - start))) <= width;
            });
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : units.size();
            lines << paragraph.mid(static_cast<qsizetype>(starts[i]), static_cast<qsizetype>(end - starts[i]));
        }
    }
    return lines;
}

int wrappedLineCount(const QString& text, const QFont& font, int width)
{
    return static_cast<int>(wrappedLines(text, font, width).size());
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

// The shipped file's longest memo values, each with the lines it must break into:
// after a blank, "・", "、", "," or "/", or before "(", never inside a word.
TEST(LookupFileFit, LongestMemoValuesBreakBetweenWords)
{
    ASSERT_EQ(QFontInfo(windowFont()).family(), QStringLiteral("IPAPGothic"));
    const struct {
        const char* value;
        QStringList lines;
    } cases[] = {
        {"MPV (3G5 ランデブー・3G7 アズテック): 4-7桁はトラック式 (4桁 GVWR, 5桁 車種・駆動, 6桁 シリーズ, 7桁 ボディ), 8桁 エンジン",
         {"MPV (3G5 ランデブー・3G7 アズテック): 4-7桁はトラック式 (4桁 ", "GVWR, 5桁 車種・駆動, 6桁 シリーズ, 7桁 ボディ), 8桁 エンジン"}},
        {"MPV (-1986年の GMC・シボレー): 4-8桁はトラック式 (4桁 GVWR, 5桁 車種・駆動, 6桁 シリーズ, 7桁 ボディ, 8桁 エンジン)",
         {"MPV (-1986年の GMC・シボレー): 4-8桁はトラック式 (4桁 GVWR, ", "5桁 車種・駆動, 6桁 シリーズ, 7桁 ボディ, 8桁 エンジン)"}},
        {"MPV (2010年-, 3桁目が数字): 4桁 GVWR とブレーキ, 5-6桁 車種・シリーズ, 7桁 乗員保護, 8桁 エンジン",
         {"MPV (2010年-, 3桁目が数字): 4桁 GVWR とブレーキ, 5-6桁 ", "車種・シリーズ, 7桁 乗員保護, 8桁 エンジン"}},
        {"トラック・MPV (2010年-): 4桁 GVWR とブレーキ, 5-6桁 車種・駆動・シリーズ, 7桁 乗員保護, 8桁 エンジン",
         {"トラック・MPV (2010年-): 4桁 GVWR とブレーキ, 5-6桁 車種・", "駆動・シリーズ, 7桁 乗員保護, 8桁 エンジン"}},
        {"手動ベルト・前席サイドエアバッグ・後席サイドエアバッグ・ルーフ (カーテン) エアバッグ 全列 (APF)",
         {"手動ベルト・前席サイドエアバッグ・後席サイドエアバッグ・ルーフ ", "(カーテン) エアバッグ 全列 (APF)"}},
        {"GM 以外のメーカー: 4-8桁と11桁はそのメーカー独自の符号 (このファイルでは読まない)",
         {"GM 以外のメーカー: 4-8桁と11桁はそのメーカー独自の符号 ", "(このファイルでは読まない)"}},
        {"商用 EV バン (ブライトドロップ): 4-8桁は組で車種・GVWR・ボディ・駆動モーターを表す",
         {"商用 EV バン (ブライトドロップ): 4-8桁は組で車種・GVWR・ボディ・", "駆動モーターを表す"}},
    };
    const auto utf8 = convert(readBytes(ZODAVAVI_SHIPPED_LOOKUP_FILE), "CP932", "UTF-8");
    ASSERT_TRUE(utf8.has_value());
    std::set<std::string> shipped;
    for (const Section& section : parse(*utf8).sections) {
        if (fieldOf(section.base) && fieldOf(section.base)->memo) {
            for (const Entry& entry : section.entries)
                shipped.insert(entry.value);
        }
    }
    for (const auto& c : cases) {
        EXPECT_TRUE(shipped.count(c.value)) << "not a memo value of the shipped file: " << c.value;
        EXPECT_EQ(wrappedLines(QString::fromUtf8(c.value), windowFont(), 345), c.lines) << c.value;
    }
}

// A word longer than the line breaks where it must, but no line starts with a separator.
TEST(LookupFileFit, ALongWordBreaksInsideButNeverBeforeASeparator)
{
    const QFont font = windowFont(); // full-width glyphs 12 px
    EXPECT_EQ(wrappedLines(QStringLiteral("シリーズシリーズ"), font, 48),
              (QStringList{QStringLiteral("シリーズ"), QStringLiteral("シリーズ")}));
    EXPECT_EQ(wrappedLines(QStringLiteral("シリー、ズ"), font, 36),
              (QStringList{QStringLiteral("シリ"), QStringLiteral("ー、ズ")}));
    EXPECT_EQ(wrappedLines(QStringLiteral("AB/CD(EF)"), font, 30), (QStringList{QStringLiteral("AB/"), QStringLiteral("CD"), QStringLiteral("(EF)")}));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
