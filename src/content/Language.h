// The languages the content is written in, and the content tables of each. English is the
// language of the designed texts and the default everywhere.

#pragma once

#include "content/ProfileTexts.h"

#include <array>
#include <optional>
#include <string_view>

namespace orbika::content {

enum class Language { English, Spanish };
inline constexpr std::array<Language, 2> kLanguages = {Language::English, Language::Spanish};

// The language's ISO 639-1 code, as locales, desktop files and metainfo name it.
constexpr std::string_view LanguageCode(Language language) {
    return language == Language::Spanish ? "es" : "en";
}

// The shipped language a code names: "es", "ES", "es_MX.UTF-8", "es-MX" and "es@euro" are
// Spanish. Nothing for "C", "POSIX", an empty code or a language the program does not have.
std::optional<Language> ShippedLanguage(std::string_view code);

// The language the windows show, chosen once at start-up from the desktop's languages; the
// command line passes its language explicitly instead.
Language DisplayLanguage();
void SetDisplayLanguage(Language language);

// The fixed texts of the main window, the entry windows, the About box and the banners.
struct ShellTextSet {
    std::string_view welcomeIntro;
    std::string_view coBrandOffer;
    std::string_view fullBrandOffer;
    std::string_view financialIntro;
    std::string_view careerIntro;
    std::string_view powerIntro;
    std::string_view luckyIntro;
    std::string_view communicationIntro;
    std::string_view energyIntro;
    std::string_view aboutDescription;
    // Each lead ends with a blank: the caller appends the site address and the closing words.
    std::string_view mainBannerLead;
    std::string_view forumBannerLead;
    std::string_view careerForumBannerLead;
};

ShellTextSet ShellTexts(Language language = Language::English);

const SignTexts& SignNames(Language language = Language::English);
const std::array<std::string_view, 12>& MonthNames(Language language = Language::English);

const SignTexts& PositiveTraits(Language language = Language::English);
const SignTexts& NegativeTraits(Language language = Language::English);
const SignTexts& FamousPersons(Language language = Language::English);
const std::array<SignFacts, 12>& SunSignFacts(Language language = Language::English);

const SignTexts& FinancialTexts(Language language = Language::English);
const AttributeTexts& FinancialAttributeLabels(Language language = Language::English);
const RatingSentences& FinancialSentences(Language language = Language::English);

const SignTexts& CareerTexts(Language language = Language::English);
const AttributeTexts& CareerAttributeLabels(Language language = Language::English);
const RatingSentences& CareerSentences(Language language = Language::English);

const SignTexts& PlutoTexts(Language language = Language::English);
const SignTexts& JupiterTexts(Language language = Language::English);
const SignTexts& MercuryTexts(Language language = Language::English);
const SignTexts& VestaTexts(Language language = Language::English);

const Labels& ReportLabels(Language language = Language::English);
inline std::string_view LabelText(Label label, Language language = Language::English) {
    return ReportLabels(language)[std::size_t(label)];
}

} // namespace orbika::content
