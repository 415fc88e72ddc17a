// The translations of the texts marked for translation, for code without Qt. They are compiled
// from the same .ts files as the windows' translations, so both front ends say the same.

#pragma once

#include "content/Language.h"

#include <span>
#include <string>
#include <string_view>

namespace orbika::content {

struct TranslationEntry {
    std::string_view context;
    std::string_view source;
    std::string_view translation; // empty while unfinished
};

// Every message of the language's .ts file, sorted by context and source; none for English.
std::span<const TranslationEntry> TranslationEntries(Language language);

// The text in the language: its translation, or the source text itself where there is none.
std::string_view Translate(Language language, std::string_view context, std::string_view source);

// `text` with %1, %2, … replaced by the arguments, as QString::arg numbers them.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace orbika::content
