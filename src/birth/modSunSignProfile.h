#pragma once
// The sun-sign profile of the Financial reading: eleven texts per sign.

#include "birth/modBirthData.h"
#include "content/Language.h"

#include <string>

namespace orbika {

struct SunSignProfile {
    std::string Element;
    std::string Quality;
    std::string RulingPlanet;
    std::string PositiveTraits;
    std::string NegativeTraits;
    std::string LuckyNumber;
    std::string LuckyColor;
    std::string LuckyDay;
    std::string Compatibility;
    std::string FamousPersons;
    std::string BirthStone;

    bool operator==(const SunSignProfile&) const = default;
};

// Replaces every field of `profile` with the sign's values in that language.
void StarSignDescription(ZodiacSign sign, SunSignProfile& profile,
                         content::Language language = content::Language::English);

} // namespace orbika
