// The language the program speaks follows the desktop's, and brings Qt's own translations along.

#include "app/Translations.h"
#include "content/Language.h"
#include "content/Translations.h"

#include "GuiFixture.h"
#include "cli/ReadingCli.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace orbika {
namespace {

using content::Language;

// Each case lists the desktop's languages in order of preference. The first one the program speaks
// decides, matched case-insensitively with either '-' or '_' before the region, so "es-MX" and
// "ES-es" both give Spanish. An unknown entry is skipped, as in "xx es-ES". "en-US es" stays
// English because English comes first. "esperanto" is no match for "es", and an empty list or "C"
// falls back to English.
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
    // The streamed text names the failing case's language list, joined by spaces.
    for (const auto& [uiLanguages, expected] : cases)
        EXPECT_EQ(ChooseLanguage(uiLanguages), expected) << uiLanguages.join(u' ').toStdString();
}

TEST(Translations, SpanishTranslatesTheProgramAndQtsOwnButtonsAndEnglishUndoesIt) {
    // Qt's own "Cancel" lives in the QPlatformTheme context, so it changes only if Qt's
    // translations are installed along with the program's.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // One of the program's own, as the .ts file has it.
    const auto entries = content::TranslationEntries(Language::Spanish);
    // Takes the first entry that has a translation; an untranslated one would read the same in
    // both languages and prove nothing.
    const auto translated = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return !entry.translation.empty();
    });
    ASSERT_NE(translated, entries.end());
    // Kept as std::string so that translate() receives null-terminated C strings.
    const std::string context(translated->context), source(translated->source);
    const auto own = [&] { return QCoreApplication::translate(context.c_str(), source.c_str()); };

    // "es-MX" exercises the fallback from a region to its language; the return value and
    // DisplayLanguage must agree.
    ASSERT_EQ(InstallTranslations({QStringLiteral("es-MX")}), Language::Spanish);
    EXPECT_EQ(content::DisplayLanguage(), Language::Spanish);
    EXPECT_EQ(cancel(), QStringLiteral("Cancelar"));
    EXPECT_EQ(own().toStdString(), translated->translation);

    // Installing again for an unknown language must remove both Spanish translators, so Qt's
    // button and the program's own string go back to their source text.
    EXPECT_EQ(InstallTranslations({QStringLiteral("xx")}), Language::English);
    EXPECT_EQ(content::DisplayLanguage(), Language::English);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(own().toStdString(), source);
}

using WindowsAndCommandLine = test::GuiTest;

// The windows and orbika-reading give the same Spanish, report for report and reading for reading.
TEST_F(WindowsAndCommandLine, SayTheSameInSpanish) {
    // The window is built anew after Spanish is installed, so texts set while the window is
    // constructed come out in Spanish too.
    restartIn(Language::Spanish);
    for (const int tool : {0, 1}) {
        const Tool& row = Tools()[std::size_t(tool)];
        // 5 March 2000 here must match the "--date 2000-03-05" passed to the command line below.
        ToolWindow* report = openReport(tool, QStringLiteral("Ada King"), 5, "March", 2000);
        ASSERT_NE(report, nullptr);
        const QString shown = report->findChild<QTextEdit*>()->toPlainText();
        std::ostringstream out, err;
        ASSERT_EQ(cli::Run({std::string(row.commandWord), "--name", "Ada King", "--date",
                            "2000-03-05", "--report", "--lang", "es"},
                           out, err),
                  cli::kExitOk)
            << err.str();
        // The report window's plain text must equal the command line's report byte for byte.
        EXPECT_EQ(shown.toStdString(), out.str()) << row.commandWord;
        // Also checks for the Spanish date form, so two outputs that are equal but both English
        // cannot pass.
        EXPECT_NE(shown.indexOf(QStringLiteral("5 de marzo de 2000")), -1) << shown.toStdString();
    }
    for (const Tool& row : Tools()) {
        // Only planet tools have their reading frame compared here.
        if (!row.planet)
            continue;
        ToolWindow* entry = openTool(int(IndexOf(row.kind)));
        // The year must be one the tool's year list offers, or enterBirthData fails.
        const int year = test::YearOffered(row);
        enterBirthData(entry, QStringLiteral("Ada"), 5, "March", year);
        click(test::ProceedButton(row), entry);
        ToolWindow* result = main->loadedWindow(row.kind, ToolWindowRole::Result);
        ASSERT_NE(result, nullptr);
        std::ostringstream out, err;
        ASSERT_EQ(cli::Run({std::string(row.commandWord), "--name", "Ada", "--date",
                            std::to_string(year) + "-03-05", "--lang", "es"},
                           out, err),
                  cli::kExitOk)
            << err.str();
        // Every text of the reading's frame stands in the command line's reading.
        const auto* frame = result->findChild<QGroupBox*>();
        ASSERT_NE(frame, nullptr);
        int texts = 0;
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            // Hidden and empty labels are not counted, since the command line has no counterpart
            // for them.
            if (label->isVisibleTo(result) && !label->text().isEmpty()) {
                ++texts;
                EXPECT_NE(out.str().find(label->text().toStdString()), std::string::npos)
                    << row.commandWord << ": " << label->text().toStdString() << "\n" << out.str();
            }
        }
        // Requiring at least four texts keeps a frame that holds no texts from passing with no
        // checks made.
        EXPECT_GE(texts, 4) << row.commandWord << ": body, placement, sign and reading";
    }
}

} // namespace
} // namespace orbika
