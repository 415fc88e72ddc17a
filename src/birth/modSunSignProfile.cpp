#include "modSunSignProfile.h"

#include "birth/modBirthData.h"
#include "content/ProfileTexts.h"
#include "content/SunSignTexts.h"

#include <array>

namespace orbika {

void StarSignDescription(ZodiacSign sign, SunSignProfile& profile) {
    const auto s = std::size_t(sign);
    const content::SignFacts& facts = content::kSunSignFacts[s];
    profile.Element = facts.element;
    profile.Quality = facts.quality;
    profile.RulingPlanet = facts.rulingPlanet;
    profile.PositiveTraits = content::kPositiveTraits[s];
    profile.NegativeTraits = content::kNegativeTraits[s];
    profile.LuckyNumber = facts.luckyNumber;
    profile.LuckyColor = facts.luckyColor;
    profile.LuckyDay = facts.luckyDay;
    profile.Compatibility = facts.compatibility;
    profile.FamousPersons = content::kFamousPersons[s];
    profile.BirthStone = facts.birthStone;
}

} // namespace orbika
