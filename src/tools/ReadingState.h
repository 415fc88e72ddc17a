#pragma once
// The process-wide readings: written by an entry window, read by its result and report windows.
// The main window owns one set for the life of the program.

#include "career/modCareerAstrology.h"
#include "content/Language.h"
#include "financial/modFinancialAstrology.h"
#include "tools/ReadingKind.h"

namespace orbika {

struct ReadingState {
    FinancialReading financial;
    CareerReading career;
};

// Makes the tool's reading from the birth data (MakeFinancialReading, MakeCareerReading) and keeps
// it as that tool's current reading, its texts in `language`. The planet-sign tools keep no
// reading: nothing changes.
void MakeReading(ReadingState& state, ReadingKind kind, const BirthData& birth,
                 content::Language language = content::Language::English);

} // namespace orbika
