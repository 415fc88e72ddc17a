#pragma once

#include "reports/ReadingWindows.h"

namespace orbika {

// Financial Astrology entry window: name and birth date; Proceed makes the reading.
class frmFinancialAstrologyMain : public ReadingEntryWindow {
    Q_OBJECT
public:
    explicit frmFinancialAstrologyMain(ToolHost& host);
};

} // namespace orbika
