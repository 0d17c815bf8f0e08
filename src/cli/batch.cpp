// SPDX-License-Identifier: MIT
#include "batch.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <zodavavi/messages.h>

#include "ascii.h"
#include "console.h"
#include "utf8.h"

namespace zodavavi::cli {

std::optional<Format> formatNamed(std::string_view name)
{
    if (name == "text")
        return Format::Text;
    if (name == "tsv")
        return Format::Tsv;
    if (name == "csv")
        return Format::Csv;
    if (name == "json")
        return Format::Json;
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Standard input

bool LineSource::fill()
{
    if (m_eof)
        return false;
    // Whatever waits for these answers (a person at a terminal, a program
    // feeding VINs one at a time) gets them before this reads on.
    flushText(stdout);
    const std::ptrdiff_t got = readInput(m_buffer.data(), m_buffer.size());
    if (got < 0)
        m_failed = true;
    if (got <= 0) {
        m_eof = true;
        return false;
    }
    m_pos = 0;
    m_end = static_cast<std::size_t>(got);
    return true;
}

bool LineSource::next(std::string& line)
{
    for (;;) {
        line.clear();
        bool started = false;     // a non-blank character was seen
        bool cutContent = false;  // a non-blank character lies past the kept bytes
        bool ended = false;
        while (!ended) {
            if (m_pos == m_end && !fill())
                break;
            const char* begin = m_buffer.data() + m_pos;
            const std::size_t left = m_end - m_pos;
            const void* lf = std::memchr(begin, '\n', left);
            const std::size_t length =
                lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : left;
            std::string_view piece(begin, length);
            m_pos += length;
            if (lf) {
                ++m_pos;
                ended = true;
            }
            if (!started) {
                piece = trimLeadingBlanks(piece);
                started = !piece.empty();
            }
            const std::size_t room = kKeptBytes - line.size();
            if (piece.size() > room) {
                const std::string_view rest = piece.substr(room);
                if (std::any_of(rest.begin(), rest.end(), [](char c) { return !isBlank(c) && c != '\r'; }))
                    cutContent = true;
                piece = piece.substr(0, room);
            }
            line.append(piece);
        }
        // A Windows line end leaves its CR; trailing blanks go unless the line
        // goes on past what was kept.
        if (!cutContent) {
            while (!line.empty() && (isBlank(line.back()) || line.back() == '\r'))
                line.pop_back();
        }
        if (!line.empty())
            return true;
        if (!ended)
            return false; // end of input
    }
}

// ---------------------------------------------------------------------------
// Output

namespace {

void appendHex4(std::string& out, unsigned value)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\u00";
    out += digits[(value >> 4) & 0xF];
    out += digits[value & 0xF];
}

} // namespace

void appendCsvField(std::string& out, std::string_view text)
{
    if (std::none_of(text.begin(), text.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; })) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

namespace {

#if defined(__SSE2__)
__m128i bytesAt(const char* bytes) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)); }
__m128i equal(__m128i block, char c) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(c)); }
unsigned maskOf(__m128i found) { return static_cast<unsigned>(_mm_movemask_epi8(found)); }
#endif

// The bytes TSV escapes (escapedInTsv), and sixteen at a time.
struct TsvSpecials {
    static bool holds(unsigned char c) { return escapedInTsv(c); }
#if defined(__SSE2__)
    static unsigned in(__m128i block)
    {
        return maskOf(_mm_or_si128(_mm_or_si128(equal(block, '\t'), equal(block, '\n')),
                                   _mm_or_si128(equal(block, '\r'), equal(block, '\\'))));
    }
#endif
};

// The bytes JSON escapes (escapedInJson), and sixteen at a time.
struct JsonSpecials {
    static bool holds(unsigned char c) { return escapedInJson(c); }
#if defined(__SSE2__)
    static unsigned in(__m128i block)
    {
        const __m128i control =
            _mm_cmpeq_epi8(_mm_and_si128(block, _mm_set1_epi8(static_cast<char>(0xE0))), _mm_setzero_si128());
        return maskOf(_mm_or_si128(control, _mm_or_si128(equal(block, '"'), equal(block, '\\'))));
    }
#endif
};

// The first byte of a text that a set of Specials holds, or npos. Sixteen bytes
// at a time where the processor can (Specials::in gives their bit mask): most
// values are long and hold none.
template <typename Specials>
std::size_t findSpecial(std::string_view text)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= text.size(); i += 16) {
        if (const unsigned found = Specials::in(bytesAt(text.data() + i)))
            return i + static_cast<std::size_t>(std::countr_zero(found));
    }
    if (i < text.size() && text.size() >= 16) {
        // The rest as the last sixteen bytes, without those already seen: nothing
        // past the text is read.
        const std::size_t start = text.size() - 16;
        if (const unsigned found = Specials::in(bytesAt(text.data() + start)) >> (i - start))
            return i + static_cast<std::size_t>(std::countr_zero(found));
        return std::string_view::npos;
    }
#endif
    for (; i < text.size(); ++i) {
        if (Specials::holds(static_cast<unsigned char>(text[i])))
            return i;
    }
    return std::string_view::npos;
}

// A byte JSON escapes, escaped.
void appendJsonEscape(std::string& out, unsigned char c)
{
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    default: appendHex4(out, c); break;
    }
}

} // namespace

void appendTsvField(std::string& out, std::string_view text)
{
    for (std::size_t special; (special = findSpecial<TsvSpecials>(text)) != std::string_view::npos;) {
        out.append(text.substr(0, special));
        switch (text[special]) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += "\\\\"; break;
        }
        text.remove_prefix(special + 1);
    }
    out.append(text);
}

void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    appendJsonEscaped(out, text);
    out += '"';
}

void appendJsonEscaped(std::string& out, std::string_view text)
{
    if (isValidUtf8(text)) {
        // The usual text, the lookup file's values among them: only ASCII bytes
        // need escaping, and the runs between them go out whole.
        for (std::size_t special; (special = findSpecial<JsonSpecials>(text)) != std::string_view::npos;) {
            out.append(text.substr(0, special));
            appendJsonEscape(out, static_cast<unsigned char>(text[special]));
            text.remove_prefix(special + 1);
        }
        out.append(text);
        return;
    }
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c >= 0x80) {
            const std::size_t start = pos;
            const char32_t decoded = decodeUtf8(text, pos);
            if (decoded == kReplacementCharacter)
                appendUtf8(out, kReplacementCharacter); // an invalid byte, or U+FFFD itself
            else
                out.append(text.substr(start, pos - start));
            continue;
        }
        ++pos;
        if (JsonSpecials::holds(c))
            appendJsonEscape(out, c);
        else
            out += static_cast<char>(c);
    }
}

Writer::Writer(std::FILE* out, Format format, bool crlf)
    : m_out(out), m_format(format),
      // RFC 4180 ends every CSV record with CR LF.
      m_lineEnd(crlf || format == Format::Csv ? "\r\n" : "\n")
{
}

void Writer::put(std::string_view text) { writeText(m_out, text); }

void Writer::endLine()
{
    m_line += m_lineEnd;
    put(m_line);
    m_line.clear();
}

void Writer::begin()
{
    if (m_format != Format::Tsv && m_format != Format::Csv)
        return;
    const auto append = m_format == Format::Tsv ? appendTsvField : appendCsvField;
    const char separator = m_format == Format::Tsv ? '\t' : ',';
    for (const CaptionedField& row : captionedFields()) {
        append(m_line, initialText(row.caption));
        m_line += separator;
    }
    append(m_line, kCheckCaption);
    m_line += separator;
    append(m_line, kMessageCaption);
    endLine();
}

void Writer::write(std::string_view vin, const Decoding& decoding)
{
    switch (m_format) {
    case Format::Text: writeCopyText(vin, decoding); return;
    case Format::Tsv: writeTsv(vin, decoding); return;
    case Format::Csv: writeCsv(vin, decoding); return;
    case Format::Json: writeJson(vin, decoding); return;
    }
}

void Writer::writeCopyText(std::string_view vin, const Decoding& decoding)
{
    if (!decoding.checked)
        return; // reported on standard error
    if (m_records++ > 0)
        endLine(); // an empty line between VINs
    // The copy text, each line ended as asked; inner line breaks are bare LF.
    appendCopyText(m_line, [&](std::string& out, Field field, const CaptionedField& row) {
        if (field == row.caption)
            out += row.decoded ? decoding.caption(*row.decoded).value_or(initialText(field)) : initialText(field);
        else if (!row.decoded)
            out += vin;
        else
            decoding.text(*row.decoded).forEachPiece([&](std::string_view line, bool) { out.append(line); },
                                                     [&] { out.push_back('\n'); });
    }, m_lineEnd);
    put(m_line);
    m_line.clear();
}

void Writer::writeTsv(std::string_view vin, const Decoding& decoding)
{
    const bool ok = decoding.checked;
    // A value field of a VIN that failed the check is empty: only the VIN
    // itself belongs to its record.
    for (const CaptionedField& column : captionedFields()) {
        if (!column.decoded)
            appendTsvField(m_line, vin);
        else if (ok)
            decoding.text(*column.decoded).forEachPiece(
                [&](std::string_view line, bool plain) {
                    if (plain)
                        m_line.append(line); // nothing to escape
                    else
                        appendTsvField(m_line, line);
                },
                [&] { m_line += "\\n"; });
        m_line += '\t';
    }
    m_line += ok ? "ok\t" : "wrong\t";
    if (!ok)
        appendTsvField(m_line, kWrongVinMessage);
    endLine();
}

void Writer::writeCsv(std::string_view vin, const Decoding& decoding)
{
    const bool ok = decoding.checked;
    for (const CaptionedField& column : captionedFields()) {
        if (!column.decoded)
            appendCsvField(m_line, vin);
        else if (ok)
            appendCsvField(m_line, decoding.text(*column.decoded).joined());
        m_line += ',';
    }
    m_line += ok ? "ok," : "wrong,";
    if (!ok)
        appendCsvField(m_line, kWrongVinMessage);
    endLine();
}

void Writer::writeJson(std::string_view vin, const Decoding& decoding)
{
    const bool ok = decoding.checked;
    m_line += '{';
    for (const CaptionedField& column : captionedFields()) {
        m_line += '"';
        m_line += column.jsonKey;
        m_line += "\":";
        if (!column.decoded) {
            appendJsonString(m_line, vin);
        } else if (ok) {
            m_line += '"';
            decoding.text(*column.decoded).forEachPiece(
                [&](std::string_view line, bool plain) {
                    if (plain)
                        m_line.append(line); // valid UTF-8 with nothing to escape
                    else
                        appendJsonEscaped(m_line, line);
                },
                [&] { m_line += "\\n"; });
            m_line += '"';
        } else {
            m_line += "null";
        }
        m_line += ',';
    }
    m_line += ok ? "\"check\":\"ok\",\"message\":null}" : "\"check\":\"wrong\",\"message\":";
    if (!ok) {
        appendJsonString(m_line, kWrongVinMessage);
        m_line += '}';
    }
    endLine();
}

} // namespace zodavavi::cli
