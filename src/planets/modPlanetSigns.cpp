#include "modPlanetSigns.h"

#include "birth/modBirthData.h"
#include "planets/PlanetTableData.h"

#include <algorithm>
#include <tuple>

namespace orbika {

const PlanetSignTable& TableOf(Body body) {
    return planetdata::kTables[static_cast<std::size_t>(body)];
}

std::optional<ZodiacSign> LookUpSign(const PlanetSignTable& table, int year, int month, int day) {
    if (year < table.FirstYear || year > table.LastYear || month < 1 || month > 12)
        return std::nullopt;
    const auto date = std::make_tuple(year, month, day);
    // The last row that starts on or before the date; the first row is 1 January of FirstYear.
    const auto after = std::upper_bound(
        table.Changes.begin(), table.Changes.end(), date, [](const auto& d, const SignChange& row) {
            return d < std::make_tuple(int(row.Year), int(row.Month), int(row.Day));
        });
    if (after == table.Changes.begin())
        return std::nullopt;
    return static_cast<ZodiacSign>(std::prev(after)->Sign);
}

} // namespace orbika
