/*
 * Picks the output language from the --lang option or the locale variables, and reads those
 * variables from the process. ChooseLanguage checks the sources in priority order. On Windows,
 * when no variable is set, ProcessLocaleEnvironment fills LANG from the user's display language.
 */
#include "LanguageChoice.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace orbika::cli {

content::Language ChooseLanguage(const std::optional<std::string>& option,
                                 const LocaleEnvironment& environment) {
    constexpr content::Language fallback = content::Language::English;
    if (option)
        return content::ShippedLanguage(*option).value_or(fallback);
    if (!environment.language.empty()) {
        std::string_view list = environment.language;
        // With "fr:es", "fr" is tried first and "es" only if "fr" is not shipped; for the last
        // entry colon is npos, substr takes the rest, and list then becomes empty.
        while (!list.empty()) {
            const auto colon = list.find(':');
            if (const auto language = content::ShippedLanguage(list.substr(0, colon)))
                return *language;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
        return fallback;
    }
    for (const std::string* locale :
         {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        // Only the first non-empty variable counts: an unshipped LC_ALL gives English without LANG
        // being consulted.
        if (!locale->empty())
            return content::ShippedLanguage(*locale).value_or(fallback);
    }
    return fallback;
}

LocaleEnvironment ProcessLocaleEnvironment() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    LocaleEnvironment environment{variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"),
                                  variable("LANG")};
#ifdef _WIN32
    // Windows sets none of them: its users choose the display language in the settings.
    if (environment.language.empty() && environment.lcAll.empty() &&
        environment.lcMessages.empty() && environment.lang.empty()) {
        wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
        const LCID display = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
        if (LCIDToLocaleName(display, name, LOCALE_NAME_MAX_LENGTH, 0) > 0) {
            // Copying stops at the first non-ASCII character, so only the ASCII start of the
            // locale name reaches LANG.
            for (const wchar_t* c = name; *c && *c < 0x80; ++c)
                environment.lang += char(*c);
        }
    }
#endif
    return environment;
}

} // namespace orbika::cli
