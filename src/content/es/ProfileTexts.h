// The short texts of a reading in Spanish, in the order of their English tables.

#pragma once

#include "content/ProfileTexts.h"

namespace orbika::content::es {

extern const SignTexts kSignDisplayNames;
extern const std::array<std::string_view, 12> kMonthDisplayNames;
extern const std::array<SignFacts, 12> kSunSignFacts;
extern const AttributeTexts kFinancialAttributeLabels;
extern const RatingSentences kFinancialSentences;
extern const AttributeTexts kCareerAttributeLabels;
extern const RatingSentences kCareerSentences;
extern const Labels kLabels;

} // namespace orbika::content::es
