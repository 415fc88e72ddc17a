/*
 * Maps a reading kind to the window that opens it. The kind's tool names a window set, and a
 * constant table indexed by that set holds the factory that creates the entry window for a host.
 * Saved reading files are mapped to a kind from their path. A file is handed to an entry window
 * only when that window is a ReadingEntryWindow.
 */
#include "ToolRegistry.h"

#include "career/frmCareerAstrologyMain.h"
#include "financial/frmFinancialAstrologyMain.h"
#include "planets/PlanetSignWindows.h"
#include "platform/Text.h"
#include "reports/modSavedReadingFiles.h"
#include "tools/Tools.h"

#include <array>

namespace orbika {

namespace {

using EntryFactory = ToolWindow* (*)(ToolHost&, ReadingKind);

// The windows' side of the tool table: how each set of windows is made. Every planet-sign tool
// uses the one planet set, configured by its row.
struct WindowSetEntry {
    WindowSet set;
    EntryFactory createEntry;
};

// The kind is ignored here: windows of these sets need only the host.
template <typename Window> ToolWindow* Create(ToolHost& host, ReadingKind) {
    return new Window(host);
}

// Every planet-sign tool shares one window class, so the kind picks the tool row that configures
// it.
ToolWindow* CreatePlanet(ToolHost& host, ReadingKind kind) {
    return new PlanetSignEntryWindow(host, ToolOf(kind));
}

constexpr std::array<WindowSetEntry, std::size_t(WindowSet::Count_)> kWindowSets = {{
    {WindowSet::Financial, &Create<frmFinancialAstrologyMain>},
    {WindowSet::Career, &Create<frmCareerAstrologyMain>},
    {WindowSet::PlanetSign, &CreatePlanet},
}};

// Checked at compile time: entry i must hold WindowSet i, because EntryOf indexes the array by the
// set's value.
static_assert(
    [] {
        for (std::size_t i = 0; i < kWindowSets.size(); ++i) {
            if (std::size_t(kWindowSets[i].set) != i)
                return false;
        }
        return true;
    }(),
    "one entry per WindowSet, in its order");

const WindowSetEntry& EntryOf(ReadingKind kind) {
    return kWindowSets[std::size_t(ToolOf(kind).windows)];
}

} // namespace

ToolWindow* CreateEntryWindow(ReadingKind kind, ToolHost& host) {
    return EntryOf(kind).createEntry(host, kind);
}

std::optional<ReadingKind> ToolOfSavedReading(const QString& path) {
    return ToolOfSavedFile(U8(path));
}

// Entry windows of any other type leave the path unused.
void OpenSavedReading(ToolWindow& entry, const QString& path) {
    if (auto* reading = qobject_cast<ReadingEntryWindow*>(&entry))
        reading->openSavedFile(path);
}

} // namespace orbika
