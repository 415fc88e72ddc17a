// Spanish texts of the sun-sign profile, in sign order as the English tables.
#pragma once

#include <array>
#include <string_view>

namespace orbika::content::es {

extern const std::array<std::string_view, 12> kPositiveTraits;
extern const std::array<std::string_view, 12> kNegativeTraits;
// The same people as the English lists, under the names Spanish readers know them by.
extern const std::array<std::string_view, 12> kFamousPersons;

} // namespace orbika::content::es
