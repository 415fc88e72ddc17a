/*
 * Finds a language's table by comparing each table's code with LanguageCode, then binary-searches
 * it for a context and source pair, falling back to the source text. FillPlaceholders separately
 * substitutes %1 to %9 with the given arguments.
 */
#include "content/Translations.h"

#include <algorithm>
#include <tuple>

namespace orbika::content {

namespace {

struct TranslationTable {
    std::string_view language;
    std::span<const TranslationEntry> entries;
};

#include "content/TranslationTable.inc"

} // namespace

std::span<const TranslationEntry> TranslationEntries(Language language) {
    for (const TranslationTable& table : kTranslationTables) {
        if (table.language == LanguageCode(language))
            return table.entries;
    }
    return {};
}

std::string_view Translate(Language language, std::string_view context, std::string_view source) {
    const auto entries = TranslationEntries(language);
    const auto key = std::tie(context, source);
    // lower_bound needs the entries sorted by the pair (context, source). For a language with no
    // table the span is empty, so found equals end and the source comes back.
    const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                        [](const TranslationEntry& entry, const auto& wanted) {
                                            return std::tie(entry.context, entry.source) < wanted;
                                        });
    if (found == entries.end() || std::tie(found->context, found->source) != key ||
        found->translation.empty())
        return source;
    return found->translation;
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t number = std::size_t(next - '0');
        // Only one digit is read, so with one argument "%12" gives that argument followed by "2",
        // and "%3" with two arguments stays literal.
        if (text[i] == '%' && next >= '1' && next <= '9' && number <= args.size()) {
            filled += *(args.begin() + (number - 1));
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace orbika::content
