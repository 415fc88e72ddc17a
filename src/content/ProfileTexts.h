// The short texts of a reading: the sun-sign facts, the attribute labels and their verdict
// sentences, the sign and month names as a person reads them, and the labels of reports.
// The profiles read their facts, labels and sentences from here; the report labels and the
// planet lines still stand in the report and tool modules too, and a test holds them the same.

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orbika::content {

using SignTexts = std::array<std::string_view, 12>;

// The facts of the sun-sign profile beside its traits and famous natives.
struct SignFacts {
    std::string_view element;
    std::string_view quality;
    std::string_view rulingPlanet;
    std::string_view luckyNumber;
    std::string_view luckyColor;
    std::string_view luckyDay;
    std::string_view compatibility;
    std::string_view birthStone;
};

// Twelve attributes, in the order the profiles rate them.
using AttributeTexts = std::array<std::string_view, 12>;
// One verdict list per rating, 1 to 3.
using RatingSentences = std::array<AttributeTexts, 3>;

// Labels of the reports and of the planet-sign results. `%1`, `%2` and `%3` stand for what
// the caller puts in.
enum class Label {
    Name,
    DateOfBirth,
    BirthDate, // %1 day, %2 month name, %3 year
    Element,
    RulingPlanet,
    PositiveTraits,
    NegativeTraits,
    LuckyNumber,
    LuckyColor,
    LuckyDay,
    Compatibility,
    FamousPersons,
    BirthStone,
    Quality,
    FinancialProfile,
    YourSunSign,
    YourCareerProfile,
    ReportCredit, // %1 the publisher's home page
    PlutoIsKnownAs,
    PlutoIsPlacedIn,
    JupiterIsKnownAs,
    JupiterIsPlacedIn,
    MercuryIsKnownAs,
    MercuryIsPlacedIn,
    VestaIsKnownAs,
    VestaIsPlacedIn,
};
inline constexpr std::size_t kLabelCount = std::size_t(Label::VestaIsPlacedIn) + 1;
using Labels = std::array<std::string_view, kLabelCount>;

extern const SignTexts kSignDisplayNames;
extern const std::array<std::string_view, 12> kMonthDisplayNames;
extern const std::array<SignFacts, 12> kSunSignFacts;
extern const AttributeTexts kFinancialAttributeLabels;
extern const RatingSentences kFinancialSentences;
extern const AttributeTexts kCareerAttributeLabels;
extern const RatingSentences kCareerSentences;
extern const Labels kLabels;

} // namespace orbika::content
