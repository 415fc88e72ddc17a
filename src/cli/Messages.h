#pragma once
// orbika-reading's words in the chosen language: its own messages, and those it shares with the
// windows, from the translation table built from the .ts files.

#include "ReadingCli.h"
#include "content/Language.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace orbika::cli {

// lupdate files the messages of orbika-reading under this context.
inline constexpr const char* kContext = "orbika-reading";
// The entry windows' messages, which the command line repeats.
inline constexpr const char* kBirthDataContext = "BirthData";
// The reasons the saved-file core gives for a file it cannot read or write.
inline constexpr const char* kSavedFileContext = "SavedFileAccess";
// The saved-file messages of the windows, which the command line repeats.
inline constexpr const char* kSavedReadingContext = "SavedReadingFiles";
// The tool table's captions, as the windows show them.
inline constexpr const char* kToolsContext = "Tools";

// A text in the language, its %1, %2 … filled in; `Say` for orbika-reading's own texts.
std::string SayIn(content::Language language, const char* context, std::string_view source,
                  std::initializer_list<std::string_view> values = {});
std::string Say(content::Language language, std::string_view source,
                std::initializer_list<std::string_view> values = {});

// Why the saved-file core could not read or write a file: its own sentences translated, the
// system's as the system wrote them.
std::string Reason(content::Language language, std::string_view reason);

// Thrown for any refusal; carries the message and the exit status.
struct Refusal {
    std::string message;
    int status = kExitRefused;
};

} // namespace orbika::cli
