// Core timings: FormatNumber against the floor of its 17-digit source, and a
// whole keystroke with every text of the window remade.

#include "core/calc_state.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>

namespace {

// Values of the kinds the window shows: results, panes, currents, costs.
constexpr std::array<double, 8> kValues = {207.05551349015136, 0.2776660173627343,
                                           3151.2678732195277, 1.0552e-3,
                                           745.6998715822702,  4.368e8,
                                           123456789.123,      -1234.5678};

void BM_ToCharsFloor(benchmark::State& state) {
    char buf[32];
    std::size_t i = 0;
    for (auto _ : state) {
        auto r = std::to_chars(buf, buf + sizeof buf, kValues[i++ % kValues.size()],
                               std::chars_format::scientific, 16);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToCharsFloor);

void BM_FormatNumber(benchmark::State& state) {
    const auto type = static_cast<vorn::PrecisionType>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = vorn::FormatNumber(kValues[i++ % kValues.size()], type, 2, true);
        benchmark::DoNotOptimize(s.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FormatNumber)->Arg(0)->Arg(1)->Arg(2)->ArgName("type");

void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state) {
        double v = vorn::ParseNumber("1750.25");
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_ParseNumber);

// One keystroke: speed typed in Speed and Torque with a DC supply and a
// valid schedule, so all 19 rows carry values and costs.
void BM_Keystroke(benchmark::State& state) {
    vorn::CCalcState s;
    s.m_precision = {vorn::PrecisionType::Auto, 0, true};
    s.m_strDCVoltage = "24";
    s.SetSupply(vorn::SupplyType::DC);
    s.UpdateSchedule();
    s.OnTorqueEdited("10");
    const char* texts[] = {"1", "17", "175", "1750"};
    std::size_t i = 0;
    for (auto _ : state) {
        s.OnSpeedEdited(texts[i++ % 4]);
        benchmark::DoNotOptimize(s.m_rows.data());
    }
    if (s.m_rows.size() != 19 || s.m_rows[18].m_strCost == "---")
        state.SkipWithError("estimate rows carry no values");
}
BENCHMARK(BM_Keystroke);

} // namespace

BENCHMARK_MAIN();
