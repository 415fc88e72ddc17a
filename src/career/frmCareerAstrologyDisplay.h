#pragma once

#include "career/modCareerAstrology.h"
#include "reports/ReadingWindows.h"

#include <array>

class QLabel;

namespace orbika {

// Career Astrology result window: the sign, its picture, the career text and the twelve rated
// work attributes.
class frmCareerAstrologyDisplay : public ReadingResultWindow {
    Q_OBJECT
public:
    // Loaded, it shows the tool's current reading.
    frmCareerAstrologyDisplay(ToolHost& host, ToolWindow* entry);

    // Writes the reading's sign, picture, text and sentences into the window; a reading without
    // a profile writes nothing.
    void DisplayCareerProfile(const CareerReading& reading);

private:
    QLabel* m_lblSunSign = nullptr;
    QLabel* m_picSunSign = nullptr;
    std::array<QLabel*, 13> m_lblDisplay{};
};

// The Career windows' trait: this result window, and the Career report.
const ReadingWindowsTrait& CareerWindows();

} // namespace orbika
