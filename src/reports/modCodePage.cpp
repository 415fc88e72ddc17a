/*
 * Converts between Windows-1252 bytes and UTF-8, and between UTF-8 and code points. The 32-entry
 * table is the only part of the byte mapping that is not identity. CodePoint reads it forward for
 * bytes 80 to 9F, ByteOf searches it backward, and every other byte maps to the code point with
 * the same value. Both directions that produce UTF-8 share AppendUtf8. NextCodePoint is a lenient
 * decoder for the 1252 conversion, while DecodeUtf8 is strict and refuses the whole text at the
 * first malformed sequence.
 */
#include "modCodePage.h"

#include <array>

namespace orbika {

namespace {

// Code points of the bytes 80 to 9F; the undefined five keep their own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// Returns -1 for a code point that no byte encodes. Code points below 80 and from A0 to FF pass
// straight through. A value in 80 to 9F is found only through the loop, that is, only when the
// table lists it.
int ByteOf(char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
        return int(point);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == point)
            return int(0x80 + i);
    }
    return -1;
}

// Example: U+00E9 is below 800 hex, so it takes two bytes, 0xC0|0x03 = 0xC3 and 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | (point >> 6));
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3F));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `at`, advancing it; U+FFFD for a malformed one.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    // The high bits of the lead byte give the number of continuation bytes. A stray continuation
    // byte, or a lead of F8 or above, reaches the else branch and yields U+FFFD after consuming
    // one byte.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        point = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        // A truncated or interrupted sequence stops at the offending byte without consuming it, so
        // the next call starts there. Only bit patterns are checked, and the value is returned as
        // assembled.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return 0xFFFD;
        point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return point;
}

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes)
        AppendUtf8(out, CodePoint(static_cast<unsigned char>(byte)));
    return out;
}

std::string Utf8ToWindows1252(std::string_view utf8, std::u32string* missing) {
    std::string out;
    out.reserve(utf8.size());
    // NextCodePoint always advances by at least one byte, so the loop ends for any input.
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t point = NextCodePoint(utf8, at);
        const int byte = ByteOf(point);
        if (byte >= 0)
            out += char(byte);
        else if (missing)
            *missing += point;
    }
    return out;
}

std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
    std::u32string points;
    points.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        std::size_t length = 1;
        char32_t point = lead;
        // Leads C0 and C1 are refused here because they could only start overlong two-byte forms,
        // and leads above F4 are refused because they would go beyond 10FFFF.
        if (lead >= 0x80) {
            if (lead >= 0xC2 && lead <= 0xDF)
                length = 2, point = lead & 0x1F;
            else if (lead >= 0xE0 && lead <= 0xEF)
                length = 3, point = lead & 0x0F;
            else if (lead >= 0xF0 && lead <= 0xF4)
                length = 4, point = lead & 0x07;
            else
                return std::nullopt;
            // For the bytes E2 82, the lead asks for three bytes but only two remain, so the whole
            // text is refused.
            if (at + length > utf8.size())
                return std::nullopt;
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(utf8[at + k]);
                if ((next & 0xC0) != 0x80)
                    return std::nullopt;
                point = (point << 6) | (next & 0x3F);
            }
            // Example: E0 80 80 assembles to 0, which is below the three-byte minimum of 800 hex,
            // so it is refused as overlong. ED A0 80 assembles to D800, a surrogate, and is
            // refused too.
            const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
            if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
                return std::nullopt;
        }
        points += point;
        at += length;
    }
    return points;
}

std::string EncodeUtf8(std::u32string_view points) {
    std::string out;
    out.reserve(points.size());
    for (const char32_t point : points)
        AppendUtf8(out, point);
    return out;
}

} // namespace orbika
