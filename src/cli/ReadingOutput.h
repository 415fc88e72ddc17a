#pragma once
// A reading as orbika-reading prints it: text, the report's text, or one JSON object.

#include "birth/modBirthData.h"
#include "content/Language.h"
#include "tools/Tools.h"

#include <ostream>

namespace orbika::cli {

struct Options {
    bool json = false;
    bool report = false;
    content::Language language = content::Language::English;
};

// Prints the tool's reading of birth data the entry checks accepted; returns the exit status.
int PrintReading(const Tool& kind, const BirthData& input, const Options& options,
                 std::ostream& out);

} // namespace orbika::cli
