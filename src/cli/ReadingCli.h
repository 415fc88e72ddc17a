#pragma once
// orbika-reading: every reading from the command line, over the same core as the windows.

#include "cli/LanguageChoice.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace orbika::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // a file could not be read or written
inline constexpr int kExitRefused = 2; // bad usage or input refused by the checks

// Runs the command with its arguments (without the program name), in the language --lang or the
// environment chooses (ChooseLanguage).
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const LocaleEnvironment& environment = {});

} // namespace orbika::cli
