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

template <typename Table>
const Table& Pick(Language language, const Table& english, const Table& spanish) {
    return language == Language::Spanish ? spanish : english;
}

} // namespace

ShellTextSet ShellTexts(Language language) {
    if (language == Language::Spanish)
        return {es::kWelcomeIntro,         es::kCoBrandOffer,       es::kFullBrandOffer,
                es::kFinancialIntro,       es::kCareerIntro,        es::kPowerIntro,
                es::kLuckyIntro,           es::kCommunicationIntro, es::kEnergyIntro,
                es::kAboutDescription,     es::kMainBannerLead,     es::kForumBannerLead,
                es::kCareerForumBannerLead};
    return {kWelcomeIntro,         kCoBrandOffer,     kFullBrandOffer, kFinancialIntro,
            kCareerIntro,          kPowerIntro,       kLuckyIntro,     kCommunicationIntro,
            kEnergyIntro,          kAboutDescription, kMainBannerLead, kForumBannerLead,
            kCareerForumBannerLead};
}

const SignTexts& SignNames(Language language) {
    return Pick(language, kSignDisplayNames, es::kSignDisplayNames);
}
const std::array<std::string_view, 12>& MonthNames(Language language) {
    return Pick(language, kMonthDisplayNames, es::kMonthDisplayNames);
}

const SignTexts& PositiveTraits(Language language) {
    return Pick(language, kPositiveTraits, es::kPositiveTraits);
}
const SignTexts& NegativeTraits(Language language) {
    return Pick(language, kNegativeTraits, es::kNegativeTraits);
}
const SignTexts& FamousPersons(Language language) {
    return Pick(language, kFamousPersons, es::kFamousPersons);
}
const std::array<SignFacts, 12>& SunSignFacts(Language language) {
    return Pick(language, kSunSignFacts, es::kSunSignFacts);
}

const SignTexts& FinancialTexts(Language language) {
    return Pick(language, kFinancialTexts, es::kFinancialTexts);
}
const AttributeTexts& FinancialAttributeLabels(Language language) {
    return Pick(language, kFinancialAttributeLabels, es::kFinancialAttributeLabels);
}
const RatingSentences& FinancialSentences(Language language) {
    return Pick(language, kFinancialSentences, es::kFinancialSentences);
}

const SignTexts& CareerTexts(Language language) {
    return Pick(language, kCareerTexts, es::kCareerTexts);
}
const AttributeTexts& CareerAttributeLabels(Language language) {
    return Pick(language, kCareerAttributeLabels, es::kCareerAttributeLabels);
}
const RatingSentences& CareerSentences(Language language) {
    return Pick(language, kCareerSentences, es::kCareerSentences);
}

const SignTexts& PlutoTexts(Language language) {
    return Pick(language, kPlutoTexts, es::kPlutoTexts);
}
const SignTexts& JupiterTexts(Language language) {
    return Pick(language, kJupiterTexts, es::kJupiterTexts);
}
const SignTexts& MercuryTexts(Language language) {
    return Pick(language, kMercuryTexts, es::kMercuryTexts);
}
const SignTexts& VestaTexts(Language language) {
    return Pick(language, kVestaTexts, es::kVestaTexts);
}

const Labels& ReportLabels(Language language) {
    return Pick(language, kLabels, es::kLabels);
}

} // namespace orbika::content
