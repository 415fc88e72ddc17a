// Spanish texts on work and career, in sign order; paragraphs are separated by CRLF as in
// the English texts.

#pragma once

#include <array>
#include <string_view>

namespace orbika::content::es {

extern const std::array<std::string_view, 12> kCareerTexts;

} // namespace orbika::content::es
