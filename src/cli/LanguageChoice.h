#pragma once
// Which language orbika-reading speaks: --lang, else the environment as the desktop reads it.

#include "content/Language.h"

#include <optional>
#include <string>
#include <string_view>

namespace orbika::cli {

// The variables that choose a language, as the process has them; empty when unset.
struct LocaleEnvironment {
    std::string language;   // LANGUAGE: a list such as "fr:es"
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG
};

// The language to write in:
// - --lang CODE when given: its language, or English for one the program does not have;
// - else LANGUAGE when set: the first shipped language of its list, English when none is;
// - else the first set of LC_ALL, LC_MESSAGES and LANG: its language, or English;
// - else English.
// LANGUAGE counts even when the locale is C or POSIX (gettext would ignore it there): the
// windows read it that way through Qt, and both front ends should speak the same language.
content::Language ChooseLanguage(const std::optional<std::string>& option,
                                 const LocaleEnvironment& environment);

// The variables of this process.
LocaleEnvironment ProcessLocaleEnvironment();

} // namespace orbika::cli
