#pragma once

#include "reports/ReadingWindows.h"

namespace orbika {

// Career Astrology entry window: name and birth date, and a menu bar of its own.
class frmCareerAstrologyMain : public ReadingEntryWindow {
    Q_OBJECT
public:
    explicit frmCareerAstrologyMain(ToolHost& host);
};

} // namespace orbika
