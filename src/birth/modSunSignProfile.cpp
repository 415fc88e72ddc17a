/*
 * Copies one sign's texts, in one language, into a SunSignProfile by reading each content table at
 * that sign's row.
 */
#include "modSunSignProfile.h"

#include "birth/modBirthData.h"

namespace orbika {

void StarSignDescription(ZodiacSign sign, SunSignProfile& profile, content::Language language) {
    // The enum value is the row: Aries reads row 0 and Pisces row 11 in every table used here.
    const auto s = std::size_t(sign);
    const content::SignFacts& facts = content::SunSignFacts(language)[s];
    profile.Element = facts.element;
    profile.Quality = facts.quality;
    profile.RulingPlanet = facts.rulingPlanet;
    profile.PositiveTraits = content::PositiveTraits(language)[s];
    profile.NegativeTraits = content::NegativeTraits(language)[s];
    profile.LuckyNumber = facts.luckyNumber;
    profile.LuckyColor = facts.luckyColor;
    profile.LuckyDay = facts.luckyDay;
    profile.Compatibility = facts.compatibility;
    profile.FamousPersons = content::FamousPersons(language)[s];
    profile.BirthStone = facts.birthStone;
}

} // namespace orbika
