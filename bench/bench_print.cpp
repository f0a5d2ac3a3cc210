// Timings of the printed report: the whole PDF file of an expanded report
// through the printer page, and the page's layout alone on a recording page.
//
//   vorn_bench_print                        the benchmarks
//   vorn_bench_print --report-pdf=FILE      only writes the sample report
//                                           (the picture in docs/ is made
//                                           from it)

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/calc_state.h"
#include "platform/page/recording_page.h"
#include "print/printing.h"
#include "print/report.h"
#include "print/report_message.h"

namespace {

// A three-phase conveyor motor, as a user would enter it.
vorn::CCalcState SampleState() {
    vorn::CCalcState state([](const std::string&) {});
    state.m_precision = {vorn::PrecisionType::Auto, 4, true};
    state.UpdateUnitLabels();
    state.SetSupply(vorn::SupplyType::ThreePhase);
    state.OnVoltageEdited("460");
    state.OnPowerFactorEdited(".85");
    state.OnScheduleEdited("16", "6", "50", ".12");
    state.OnSpeedEdited("1750");
    state.OnTorqueEdited("30");
    state.m_strTitle = "Conveyor drive, line 3";
    state.m_strNotes = "Main belt conveyor, 15:1 gearbox. Motor to be replaced at the "
                       "next shutdown; check the supply at the &motor terminals.\n"
                       "Quote requested from two suppliers.";
    return state;
}

void BM_ReportPdf(benchmark::State& bench) {
    const vorn::CCalcState state = SampleState();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    vorn::ReportMembers members;
    for (auto _ : bench) {
        if (!vorn::WriteReportPdf(path, state, bench.range(0) != 0, members)) {
            bench.SkipWithError("the PDF file could not be written");
            break;
        }
    }
    bench.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_ReportPdf)->Arg(1)->Arg(0)->ArgName("expanded")->Unit(benchmark::kMillisecond);

void BM_ReportLayout(benchmark::State& bench) {
    const vorn::CCalcState state = SampleState();
    vorn::ReportMembers members;
    vorn::FormatPrintDate(members);
    for (auto _ : bench) {
        vorn::page::RecordingPage page;
        vorn::DrawReportPage(page, state, true, members);
        benchmark::DoNotOptimize(page.Ops().data());
    }
}
BENCHMARK(BM_ReportLayout)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Not the window program: the module is the one the build made.
    vorn::SetPrintingModuleFile(QStringLiteral(VORN_PRINTING_MODULE_FILE));
    vorn::SetReportMessageHook([](std::string_view text) {
        std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
    });

    constexpr std::string_view kPdfOption = "--report-pdf=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kPdfOption)) {
            vorn::ReportMembers members;
            const QString path = QDir::current().absoluteFilePath(
                QString::fromUtf8(arg.substr(kPdfOption.size()).data()));
            return vorn::WriteReportPdf(path, SampleState(), true, members) ? 0 : 1;
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
