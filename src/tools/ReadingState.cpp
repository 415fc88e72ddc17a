#include "tools/ReadingState.h"

#include "tools/Tools.h"

namespace orbika {

void MakeReading(ReadingState& state, ReadingKind kind, const BirthData& birth) {
    switch (ToolOf(kind).windows) {
    case WindowSet::Financial:
        state.financial = MakeFinancialReading(birth);
        break;
    case WindowSet::Career:
        state.career = MakeCareerReading(birth);
        break;
    default:
        break;
    }
}

} // namespace orbika
