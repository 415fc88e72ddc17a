// The language the program speaks follows the desktop's, and brings Qt's own translations along.

#include "app/Translations.h"
#include "content/Language.h"
#include "content/Translations.h"

#include <QCoreApplication>
#include <algorithm>
#include <gtest/gtest.h>

namespace orbika {
namespace {

using content::Language;

TEST(Translations, TheFirstLanguageTheProgramSpeaksIsChosen) {
    const struct {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{QStringLiteral("es")}, Language::Spanish},
        {{QStringLiteral("es-MX")}, Language::Spanish},
        {{QStringLiteral("es_AR")}, Language::Spanish},
        {{QStringLiteral("ES-es")}, Language::Spanish},
        {{QStringLiteral("xx"), QStringLiteral("es-ES")}, Language::Spanish},
        {{QStringLiteral("en-US"), QStringLiteral("es")}, Language::English},
        {{QStringLiteral("xx")}, Language::English},
        {{QStringLiteral("C")}, Language::English},
        {{QStringLiteral("esperanto")}, Language::English},
        {{}, Language::English},
    };
    for (const auto& [uiLanguages, expected] : cases)
        EXPECT_EQ(ChooseLanguage(uiLanguages), expected) << uiLanguages.join(u' ').toStdString();
}

TEST(Translations, SpanishTranslatesTheProgramAndQtsOwnButtonsAndEnglishUndoesIt) {
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // One of the program's own, as the .ts file has it.
    const auto entries = content::TranslationEntries(Language::Spanish);
    const auto translated = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return !entry.translation.empty();
    });
    ASSERT_NE(translated, entries.end());
    const std::string context(translated->context), source(translated->source);
    const auto own = [&] { return QCoreApplication::translate(context.c_str(), source.c_str()); };

    ASSERT_EQ(InstallTranslations({QStringLiteral("es-MX")}), Language::Spanish);
    EXPECT_EQ(content::DisplayLanguage(), Language::Spanish);
    EXPECT_EQ(cancel(), QStringLiteral("Cancelar"));
    EXPECT_EQ(own().toStdString(), translated->translation);

    EXPECT_EQ(InstallTranslations({QStringLiteral("xx")}), Language::English);
    EXPECT_EQ(content::DisplayLanguage(), Language::English);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(own().toStdString(), source);
}

} // namespace
} // namespace orbika
