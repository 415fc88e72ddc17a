#pragma once
// What the Financial and Career windows share. The entry window opens a saved reading and
// proceeds to the result; the result window has Print, Back and Exit. Each tool's windows add
// their own layout and the small trait below: which window follows which. Everything else comes
// from the tool's row of the tool table, and the reading is made by the core (MakeReading).

#include "birth/modBirthData.h"
#include "tools/ReadingState.h"
#include "widgets/ToolHost.h"
#include "widgets/ToolWindow.h"

#include <QPointer>

class QAction;
class QHBoxLayout;
class QPushButton;

namespace orbika {

class BirthEntryControls;

struct ReadingWindowsTrait {
    // A fresh result window, showing the tool's current reading.
    ToolWindow* (*newResultWindow)(ToolHost& host, ToolWindow* entry);
    // A report window for the tool's current reading.
    ToolWindow* (*newReportWindow)(ToolHost& host);
};

// The trait of a tool whose result window is Result and whose report is Report, showing the
// reading held in the state's member Reading.
template <typename Result, typename Report, auto Reading>
inline constexpr ReadingWindowsTrait kReadingWindows{
    [](ToolHost& host, ToolWindow* entry) -> ToolWindow* { return new Result(host, entry); },
    [](ToolHost& host) -> ToolWindow* { return new Report(host, host.readings().*Reading); },
};

class ReadingEntryWindow : public ToolWindow {
    Q_OBJECT
public:
    // Open with the file already chosen, as when the program is started with it; with no path it
    // asks for the file, as the Open button does.
    void openSavedFile(const QString& path);
    void cmdProceed_Click();
    void cmdOpen_Click() { openSavedFile({}); }
    // The tool's one result window, loaded from the current reading if none is.
    ToolWindow* loadDisplayWindow();
    ToolWindow* ensureResultWindow() override { return loadDisplayWindow(); }

protected:
    // Makes the entry controls and the Proceed and Open buttons; the tool's window lays out its
    // part with the entry controls and Proceed in it, then calls finishLayout.
    ReadingEntryWindow(ToolHost& host, ReadingKind kind, const QString& objectName,
                       const ReadingWindowsTrait& trait);

    BirthEntryControls& entry() const { return *m_entry; }
    QPushButton* proceedButton() const { return m_proceed; }
    // Below the tool's part: Open, the forum banner and the brand frame.
    void finishLayout(const QString& bannerName, const QString& bannerText);

private:
    const ReadingWindowsTrait& m_trait;
    BirthEntryControls* m_entry;
    QPushButton* m_proceed;
    QPushButton* m_open;
    QPointer<ToolWindow> m_display;
};

class ReadingResultWindow : public ToolWindow {
    Q_OBJECT
public:
    // Opens the tool's report for the current reading; while it is open, brings it into view.
    void cmdPrint_Click();
    void cmdBack_Click() { backToEntry(); }
    void cmdExit_Click() { close(); }

protected:
    // Makes the File menu (Print, Back, Exit) and the Help menus; the tool's window lays out its
    // content, then calls finishLayout.
    ReadingResultWindow(ToolHost& host, ReadingKind kind, const QString& objectName,
                        ToolWindow* entry, const ReadingWindowsTrait& trait);

    QAction* mnuPrint() const { return m_mnuPrint; }
    // Below the content: the Print, Back and Exit buttons in a row led by the forum banner, and the
    // brand frame. Returns the row.
    QHBoxLayout* finishLayout(const QString& bannerName, const QString& bannerText);

private:
    const ReadingWindowsTrait& m_trait;
    QAction* m_mnuPrint;
};

} // namespace orbika
