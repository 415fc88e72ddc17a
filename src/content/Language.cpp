/*
 * Gathers each language's content tables into one row of pointers per language. Each content
 * request finds the row for the asked language and dereferences one field of it. The rows sit in a
 * constexpr array indexed by the Language enum, and a compile-time check ties each enum value to
 * its position. The file also turns locale codes such as "es_MX.UTF-8" into a shipped language. It
 * keeps the display language that SetDisplayLanguage records and DisplayLanguage returns for the
 * windows.
 */
#include "content/Language.h"

#include "content/CareerTexts.h"
#include "content/FinancialTexts.h"
#include "content/PlanetTexts.h"
#include "content/ShellTexts.h"
#include "content/SunSignTexts.h"
#include "content/es/CareerTexts.h"
#include "content/es/FinancialTexts.h"
#include "content/es/PlanetTexts.h"
#include "content/es/ProfileTexts.h"
#include "content/es/ShellTexts.h"
#include "content/es/SunSignTexts.h"

namespace orbika::content {

namespace {

// Every table of one language. A language is one row here and its own files under content/.
struct LanguageTables {
    const SignTexts* signNames;
    const std::array<std::string_view, 12>* monthNames;
    const SignTexts* positiveTraits;
    const SignTexts* negativeTraits;
    const SignTexts* famousPersons;
    const std::array<SignFacts, 12>* sunSignFacts;
    const SignTexts* financialTexts;
    const AttributeTexts* financialLabels;
    const RatingSentences* financialSentences;
    const SignTexts* careerTexts;
    const AttributeTexts* careerLabels;
    const RatingSentences* careerSentences;
    const SignTexts* plutoTexts;
    const SignTexts* jupiterTexts;
    const SignTexts* mercuryTexts;
    const SignTexts* vestaTexts;
    const Labels* labels;
    // In the order of ShellTextSet's fields.
    std::array<const std::string_view*, 13> shell;
};

// Row i serves the Language whose value is i: English first, then Spanish. Every pointer names a
// static table, so the accessors below hand out references, and only ShellTexts builds a new
// value.
constexpr std::array<LanguageTables, kLanguages.size()> kTables = {{
    {
        .signNames = &kSignDisplayNames,
        .monthNames = &kMonthDisplayNames,
        .positiveTraits = &kPositiveTraits,
        .negativeTraits = &kNegativeTraits,
        .famousPersons = &kFamousPersons,
        .sunSignFacts = &kSunSignFacts,
        .financialTexts = &kFinancialTexts,
        .financialLabels = &kFinancialAttributeLabels,
        .financialSentences = &kFinancialSentences,
        .careerTexts = &kCareerTexts,
        .careerLabels = &kCareerAttributeLabels,
        .careerSentences = &kCareerSentences,
        .plutoTexts = &kPlutoTexts,
        .jupiterTexts = &kJupiterTexts,
        .mercuryTexts = &kMercuryTexts,
        .vestaTexts = &kVestaTexts,
        .labels = &kLabels,
        .shell = {&kWelcomeIntro, &kCoBrandOffer, &kFullBrandOffer, &kFinancialIntro, &kCareerIntro,
                  &kPowerIntro, &kLuckyIntro, &kCommunicationIntro, &kEnergyIntro,
                  &kAboutDescription, &kMainBannerLead, &kForumBannerLead, &kCareerForumBannerLead},
    },
    {
        .signNames = &es::kSignDisplayNames,
        .monthNames = &es::kMonthDisplayNames,
        .positiveTraits = &es::kPositiveTraits,
        .negativeTraits = &es::kNegativeTraits,
        .famousPersons = &es::kFamousPersons,
        .sunSignFacts = &es::kSunSignFacts,
        .financialTexts = &es::kFinancialTexts,
        .financialLabels = &es::kFinancialAttributeLabels,
        .financialSentences = &es::kFinancialSentences,
        .careerTexts = &es::kCareerTexts,
        .careerLabels = &es::kCareerAttributeLabels,
        .careerSentences = &es::kCareerSentences,
        .plutoTexts = &es::kPlutoTexts,
        .jupiterTexts = &es::kJupiterTexts,
        .mercuryTexts = &es::kMercuryTexts,
        .vestaTexts = &es::kVestaTexts,
        .labels = &es::kLabels,
        .shell = {&es::kWelcomeIntro, &es::kCoBrandOffer, &es::kFullBrandOffer,
                  &es::kFinancialIntro, &es::kCareerIntro, &es::kPowerIntro, &es::kLuckyIntro,
                  &es::kCommunicationIntro, &es::kEnergyIntro, &es::kAboutDescription,
                  &es::kMainBannerLead, &es::kForumBannerLead, &es::kCareerForumBannerLead},
    },
}};

// Checks that each entry of kLanguages has an enum value equal to its position. This lets Of index
// kTables by the enum and reach that language's row, and the static_assert stops the build if the
// two drift apart.
constexpr bool RowsFollowTheLanguages() {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (std::size_t(kLanguages[i]) != i)
            return false;
    }
    return true;
}
static_assert(RowsFollowTheLanguages(), "one row per Language, in its order");

// Indexes the row directly by the enum's numeric value, with no search.
const LanguageTables& Of(Language language) {
    return kTables[std::size_t(language)];
}

// The process-wide display language, English until SetDisplayLanguage replaces it.
Language gDisplayLanguage = Language::English;

} // namespace

// Takes the part of the code before the first '_', '-', '.' or '@' and compares it letter by
// letter with each shipped code, lowering ASCII letters with | 0x20 because the codes are
// lowercase. For example, "ES-mx" gives "ES", where 'E' | 0x20 is 'e' and 'S' | 0x20 is 's', so it
// matches "es". An empty code and "C" have no shipped code of their length, so they give nullopt.
std::optional<Language> ShippedLanguage(std::string_view code) {
    // The language is what comes before the territory, the character set and the modifier.
    const std::string_view language = code.substr(0, code.find_first_of("_-.@"));
    for (const Language shipped : kLanguages) {
        const std::string_view name = LanguageCode(shipped);
        if (language.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size(); ++i)
            same = same && (language[i] | 0x20) == name[i];
        if (same)
            return shipped;
    }
    return std::nullopt;
}

Language DisplayLanguage() {
    return gDisplayLanguage;
}

void SetDisplayLanguage(Language language) {
    gDisplayLanguage = language;
}

// Dereferences the thirteen shell pointers by position. The row's shell array lists them in
// ShellTextSet's field order, so swapping two entries there would swap the texts the windows show.
ShellTextSet ShellTexts(Language language) {
    const auto& t = Of(language).shell;
    return {*t[0], *t[1], *t[2], *t[3],  *t[4],  *t[5], *t[6],
            *t[7], *t[8], *t[9], *t[10], *t[11], *t[12]};
}

// Each accessor from here on returns a reference into the chosen language's static table, valid
// for the whole run.
const SignTexts& SignNames(Language language) {
    return *Of(language).signNames;
}
const std::array<std::string_view, 12>& MonthNames(Language language) {
    return *Of(language).monthNames;
}

const SignTexts& PositiveTraits(Language language) {
    return *Of(language).positiveTraits;
}
const SignTexts& NegativeTraits(Language language) {
    return *Of(language).negativeTraits;
}
const SignTexts& FamousPersons(Language language) {
    return *Of(language).famousPersons;
}
const std::array<SignFacts, 12>& SunSignFacts(Language language) {
    return *Of(language).sunSignFacts;
}

const SignTexts& FinancialTexts(Language language) {
    return *Of(language).financialTexts;
}
const AttributeTexts& FinancialAttributeLabels(Language language) {
    return *Of(language).financialLabels;
}
const RatingSentences& FinancialSentences(Language language) {
    return *Of(language).financialSentences;
}

const SignTexts& CareerTexts(Language language) {
    return *Of(language).careerTexts;
}
const AttributeTexts& CareerAttributeLabels(Language language) {
    return *Of(language).careerLabels;
}
const RatingSentences& CareerSentences(Language language) {
    return *Of(language).careerSentences;
}

const SignTexts& PlutoTexts(Language language) {
    return *Of(language).plutoTexts;
}
const SignTexts& JupiterTexts(Language language) {
    return *Of(language).jupiterTexts;
}
const SignTexts& MercuryTexts(Language language) {
    return *Of(language).mercuryTexts;
}
const SignTexts& VestaTexts(Language language) {
    return *Of(language).vestaTexts;
}

const Labels& ReportLabels(Language language) {
    return *Of(language).labels;
}

} // namespace orbika::content
