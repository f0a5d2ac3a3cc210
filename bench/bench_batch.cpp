// The batch of motors, from CSV text in to CSV text out through the real
// number formatter, against a floor measured in the same run: reading the
// same count of numbers with std::from_chars and writing the same count
// with std::to_chars, and nothing else (no fields, no names, no layout).
//
//   ./build/bench/vorn_bench_batch                       100,000 motors
//   ./build/bench/vorn_bench_batch --benchmark_filter=OverFloor
//
// The target: 100,000 motors in well under a second on one core, within
// four times the floor; BM_BatchOverFloor fails when the ratio is above 4.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>
#include <string>
#include <vector>

#include "bench/motors_csv.h"
#include "export/batch.h"

namespace {

constexpr int kMotors = 100'000;
// Numbers a motor reads (speed or torque, power, voltage, power factor,
// efficiency) and writes (speed, torque, power, efficiency, input power,
// current, loss, energy, cost).
constexpr int kNumbersIn = 5;
constexpr int kNumbersOut = 9;

const std::string& MotorsCsv() {
    static const std::string csv = vorn::bench::MotorsCsv(kMotors);
    return csv;
}

vorn::BatchDefaults Defaults() {
    vorn::BatchDefaults defaults;
    defaults.m_precision = {vorn::PrecisionType::Auto, 0, true};
    return defaults;
}

void BM_BatchCsv(benchmark::State& state) {
    const std::string& csv = MotorsCsv();
    const vorn::BatchDefaults defaults = Defaults();
    for (auto _ : state) {
        const vorn::BatchResult result = vorn::RunBatch(csv, defaults, vorn::OutputFormat::Csv);
        benchmark::DoNotOptimize(result.m_strOutput.data());
        if (result.m_nMotors != kMotors || !result.m_errors.empty())
            state.SkipWithError("not every motor was read");
    }
    state.counters["motors"] = kMotors;
    state.counters["ns_per_motor"] = benchmark::Counter(
        static_cast<double>(kMotors),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_BatchCsv)->Unit(benchmark::kMillisecond);

// The numbers of the file as texts, split out beforehand, so that the floor
// reads nothing but numbers.
const std::vector<std::string>& NumbersIn() {
    static const std::vector<std::string> numbers = [] {
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(kMotors * kNumbersIn));
        for (int i = 0; i < kMotors * kNumbersIn; ++i)
            texts.push_back(std::to_string(0.25 + (i % 997) * 0.731));
        return texts;
    }();
    return numbers;
}

double Floor() {
    const std::vector<std::string>& in = NumbersIn();
    std::string out;
    out.reserve(static_cast<std::size_t>(kMotors * kNumbersOut * 24));
    double sum = 0;
    char buffer[32];
    for (int m = 0; m < kMotors; ++m) {
        for (int k = 0; k < kNumbersIn; ++k) {
            const std::string& text = in[static_cast<std::size_t>(m * kNumbersIn + k)];
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            sum += value;
        }
        for (int k = 0; k < kNumbersOut; ++k) {
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, sum * (k + 1),
                                              std::chars_format::scientific, 16);
            out.append(buffer, result.ptr);
            out += ',';
        }
    }
    benchmark::DoNotOptimize(out.data());
    return sum;
}

void BM_Floor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Floor());
    state.counters["ns_per_motor"] = benchmark::Counter(
        static_cast<double>(kMotors),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

// Both, alternately, in one measurement: the ratio is what the target is
// about, and it drifts less than either time on a shared machine.
void BM_BatchOverFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string& csv = MotorsCsv();
    const vorn::BatchDefaults defaults = Defaults();
    Clock::duration batch{}, floor{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const vorn::BatchResult result = vorn::RunBatch(csv, defaults, vorn::OutputFormat::Csv);
        benchmark::DoNotOptimize(result.m_strOutput.data());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(Floor());
        const auto t2 = Clock::now();
        batch += t1 - t0;
        floor += t2 - t1;
    }
    const double ratio =
        std::chrono::duration<double>(batch).count() / std::chrono::duration<double>(floor).count();
    state.counters["ratio"] = ratio;
    if (ratio > 4.0)
        state.SkipWithError("the batch takes more than four times its floor");
}
BENCHMARK(BM_BatchOverFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
