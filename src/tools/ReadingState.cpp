/*
 * Builds a tool's reading and stores it in the shared state, in the slot its window set picks;
 * planet-sign tools leave the state unchanged.
 */
#include "tools/ReadingState.h"

#include "tools/Tools.h"

namespace orbika {

void MakeReading(ReadingState& state, ReadingKind kind, const BirthData& birth,
                 content::Language language) {
    switch (ToolOf(kind).windows) {
    case WindowSet::Financial:
        state.financial = MakeFinancialReading(birth, language);
        break;
    case WindowSet::Career:
        state.career = MakeCareerReading(birth, language);
        break;
    default:
        break;
    }
}

} // namespace orbika
