#pragma once

#include "reports/ReadingWindows.h"

#include <array>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace orbika {

// Financial Astrology result window: the sun-sign profile and the financial profile on two tabs,
// filled from the current Financial reading when the window loads.
class frmFinancialAstrologyDisplay : public ReadingResultWindow {
    Q_OBJECT
public:
    frmFinancialAstrologyDisplay(ToolHost& host, ToolWindow* entry);

private:
    QWidget* buildSunSignPage();
    QWidget* buildFinancialPage();
    void Form_Load();

    QTabWidget* m_tabs = nullptr;
    QLabel* m_picSign = nullptr;
    QLabel* m_lblStarSign = nullptr;
    QPlainTextEdit* m_txtFinancialProfile = nullptr;
    std::array<QLabel*, 12> m_lblLabel{};
    std::array<QLabel*, 12> m_lblAttributes{};
};

// The Financial windows' trait: this result window, and the Financial report.
const ReadingWindowsTrait& FinancialWindows();

} // namespace orbika
