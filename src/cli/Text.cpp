/*
 * Measures and sanitises UTF-8 text for a terminal. Utf8Length counts code points, and Visible
 * escapes control bytes so that the text cannot steer the terminal.
 */
#include "Text.h"

#include "reports/modCodePage.h"

#include <cstdio>

namespace orbika::cli {

// Counts decoded code points, not bytes. Returns nullopt when DecodeUtf8 rejects the input.
std::optional<std::size_t> Utf8Length(std::string_view text) {
    const std::optional<std::u32string> points = DecodeUtf8(text);
    if (!points)
        return std::nullopt;
    return points->size();
}

std::string Visible(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    char escape[8];
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x20 || byte == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else if (byte == 0xC2 && at + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[at + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[at + 1]) <= 0x9F) {
            // U+0080 to U+009F: the C1 controls, which terminals obey too.
            std::snprintf(escape, sizeof escape, "\\u%04X",
                          unsigned(static_cast<unsigned char>(utf8[++at])));
            out += escape;
        } else {
            out += utf8[at];
        }
    }
    return out;
}

} // namespace orbika::cli
