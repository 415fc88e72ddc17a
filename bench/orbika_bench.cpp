// In-process benchmarks: the readings, report composition, planet lookups and the windows a
// person opens. Run under the offscreen platform; see bench/run.

#include "QuietPlatform.h"
#include "app/frmMDI.h"
#include "birth/modBirthData.h"
#include "birth/modSunSignProfile.h"
#include "career/frmCareerAstrologyMain.h"
#include "financial/frmFinancialAstrologyDisplay.h"
#include "financial/frmFinancialAstrologyMain.h"
#include "planets/modPlanetSigns.h"
#include "reports/ReportWindow.h"
#include "reports/modReports.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

using namespace orbika;

// Two fixed birth records. Each reading benchmark reads one of them, so its timing depends on that
// record only.
const BirthData kAda{"Ada King", 5, 3, 2000};
const BirthData kBob{"Bob", 5, 7, 1960};

// Times MakeFinancialReading on one record. DoNotOptimize keeps the result, so the compiler cannot
// drop the call from the loop.
void BM_FinancialReading(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeFinancialReading(kAda));
}
BENCHMARK(BM_FinancialReading);

void BM_CareerReading(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeCareerReading(kBob));
}
BENCHMARK(BM_CareerReading);

void BM_PlanetReading(benchmark::State& state) {
    // The benchmark argument indexes Body. DenseRange below runs this once for each value from 0
    // to kBodyCount - 1.
    const Body body = static_cast<Body>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(LookUpSign(TableOf(body), 1971, 8, 9));
    // The label names the body in the report, so the dense runs can be told apart.
    state.SetLabel(std::string(TableOf(body).Body));
}
BENCHMARK(BM_PlanetReading)->DenseRange(0, kBodyCount - 1);

void BM_PlanetLookup(benchmark::State& state) {
    // The date is the one BM_PlanetReading uses, but on a single table, so this figure compares
    // directly with the per-body runs.
    const PlanetSignTable& table = TableOf(Body::Mercury); // the largest table
    for (auto _ : state)
        benchmark::DoNotOptimize(LookUpSign(table, 1971, 8, 9));
}
BENCHMARK(BM_PlanetLookup);

void BM_FinancialReportComposition(benchmark::State& state) {
    // The reading is made once, outside the loop. Only building the report entries, composing them
    // and inserting the runs into a fresh document is timed. characterCount keeps that work
    // observable.
    const FinancialReading reading = MakeFinancialReading(kAda);
    for (auto _ : state) {
        QTextDocument document;
        InsertReportRuns(document, ComposeReport(FinancialReportEntries(reading)));
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(BM_FinancialReportComposition)->Unit(benchmark::kMicrosecond);

void BM_CareerReportComposition(benchmark::State& state) {
    const CareerReading reading = MakeCareerReading(kBob);
    for (auto _ : state) {
        QTextDocument document;
        InsertReportRuns(document, ComposeReport(CareerReportEntries(reading)));
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(BM_CareerReportComposition)->Unit(benchmark::kMicrosecond);

// Fixture shared by the window benchmarks. It builds a main window on the quiet platform, sizes
// and shows it, and processes pending events, so the first layout and paint are not counted in any
// iteration.
struct Windows {
    QuietPlatform platform;
    // Members are built in declaration order, so platform exists before frmMDI takes a reference
    // to it.
    frmMDI main{platform};
    Windows() {
        main.resize(1280, 900);
        main.show();
        QApplication::processEvents();
    }
    frmFinancialAstrologyMain* openFinancial() {
        main.cmdSelectOption_Click(0);
        // Presses the first tool button and takes the newest tool window in creation order.
        // qobject_cast yields null if that window is not the financial entry window.
        return qobject_cast<frmFinancialAstrologyMain*>(main.toolWindows().last());
    }
    void settle() {
        QApplication::processEvents();
        // processEvents alone does not run deferred deletions. Sending the DeferredDelete events
        // deletes the windows closed in this iteration, so the next iteration starts with none
        // left over.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void BM_OpenFinancialEntryWindow(benchmark::State& state) {
    Windows windows;
    for (auto _ : state) {
        windows.openFinancial();
        QApplication::processEvents(); // shown and painted
        // Closing and clean-up are paused, so each iteration times only opening the entry window
        // and its first paint.
        state.PauseTiming();
        windows.main.closeAllToolWindows();
        windows.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFinancialEntryWindow)->Unit(benchmark::kMillisecond);

void BM_ProceedToResultShown(benchmark::State& state) {
    Windows windows;
    for (auto _ : state) {
        // Opening the entry window and filling in the name are untimed. Only cmdProceed_Click and
        // the events it posts are measured.
        state.PauseTiming();
        frmFinancialAstrologyMain* entry = windows.openFinancial();
        entry->findChild<QLineEdit*>(QStringLiteral("txtName"))
            ->setText(QStringLiteral("Ada King"));
        windows.settle();
        state.ResumeTiming();
        entry->cmdProceed_Click();
        QApplication::processEvents();
        state.PauseTiming();
        windows.main.closeAllToolWindows();
        windows.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProceedToResultShown)->Unit(benchmark::kMillisecond);

void BM_OpenReportWindow(benchmark::State& state) {
    Windows windows;
    // Entry and result are set up once, before the loop. Each iteration prints from the same
    // result window and then closes only report windows, so the result stays loaded for
    // loadedWindow to find.
    frmFinancialAstrologyMain* entry = windows.openFinancial();
    entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Ada King"));
    entry->cmdProceed_Click();
    windows.settle();
    for (auto _ : state) {
        auto* result = qobject_cast<frmFinancialAstrologyDisplay*>(
            windows.main.loadedWindow(ReadingKind::Financial, ToolWindowRole::Result));
        result->cmdPrint_Click();
        QApplication::processEvents();
        state.PauseTiming();
        for (ToolWindow* window : windows.main.toolWindows()) {
            if (window->role() == ToolWindowRole::Report)
                window->close();
        }
        windows.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenReportWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // A platform already set in the environment is kept. Otherwise offscreen is set before
    // QApplication is constructed, since the platform is chosen then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Runs after QApplication, which has already removed the Qt options it recognises from argc
    // and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
