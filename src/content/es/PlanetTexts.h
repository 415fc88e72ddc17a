// Spanish readings of Pluto, Jupiter, Mercury and Vesta by sign, in sign order; a sign whose
// English reading is empty is empty here too.

#pragma once

#include <array>
#include <string_view>

namespace orbika::content::es {

extern const std::array<std::string_view, 12> kPlutoTexts;
extern const std::array<std::string_view, 12> kJupiterTexts;
extern const std::array<std::string_view, 12> kMercuryTexts;
extern const std::array<std::string_view, 12> kVestaTexts;

} // namespace orbika::content::es
