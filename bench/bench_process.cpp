// The command line as scripts use it, process against process: each run
// starts the program, waits for its end and takes the wall time and the CPU
// time it used. Two races, each run alternately with a Unix tool of the
// same kind, so that a drift of the machine's speed falls on both:
//
//   one answer   vorn --speed 1750rpm --torque 10lb-in
//                against units -t '1750 rpm' 'radian/s' (GNU units)
//                target: within 1.5 times units
//   a batch      vorn --batch motors.csv --format csv, 100,000 motors,
//                against awk -F, '{print $2*$4}' over the same file
//                target: within 3 times awk
//
//   ./build/bench/vorn_bench_process            201 answers, 15 batches
//   ./build/bench/vorn_bench_process 501 31     more of each
//
// Standard output goes to /dev/null for every program. It prints the
// medians, the CPU times and the ratios of the medians; the exit status is 1
// when a ratio is above its target.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/motors_csv.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr double kAnswerTarget = 1.5;
constexpr double kBatchTarget = 3.0;
constexpr int kMotors = 100'000;

struct Run {
    double m_wallMs = 0;
    double m_cpuMs = 0;
};

// One run of the program to its end, its output thrown away; nothing when
// it could not be started or did not end with status 0.
std::optional<Run> RunOnce(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return std::nullopt;
    const Clock::time_point end = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return Run{std::chrono::duration<double, std::milli>(end - start).count(),
               ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Program {
    const char* m_name;
    std::vector<std::string> m_args;
    std::vector<double> m_wall, m_cpu;
};

// Runs the two alternately, after one untimed run of each (the files come
// into the page cache); prints the figures and gives the ratio of the
// medians, or nothing when a run failed.
std::optional<double> Race(const char* title, Program (&programs)[2], int runs) {
    for (Program& p : programs)
        RunOnce(p.m_args);
    for (int i = 0; i < runs; ++i) {
        for (Program& p : programs) {
            const std::optional<Run> run = RunOnce(p.m_args);
            if (!run) {
                std::fprintf(stderr, "vorn_bench_process: %s failed\n", p.m_name);
                return std::nullopt;
            }
            p.m_wall.push_back(run->m_wallMs);
            p.m_cpu.push_back(run->m_cpuMs);
        }
    }
    std::printf("%s, medians of %d alternating runs:\n", title, runs);
    for (const Program& p : programs)
        std::printf("  %-6s %8.2f ms wall  (min %7.2f, max %7.2f)  %8.2f ms CPU\n", p.m_name,
                    Median(p.m_wall), *std::min_element(p.m_wall.begin(), p.m_wall.end()),
                    *std::max_element(p.m_wall.begin(), p.m_wall.end()), Median(p.m_cpu));
    return Median(programs[0].m_wall) / Median(programs[1].m_wall);
}

} // namespace

int main(int argc, char* argv[]) {
    const int answers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 201;
    const int batches = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;

    Program answer[] = {
        {"vorn", {VORN_PROGRAM, "--speed", "1750rpm", "--torque", "10lb-in"}, {}, {}},
        // In GNU units "rad" is the unit of absorbed dose; the angle is "radian".
        {"units", {"units", "-t", "1750 rpm", "radian/s"}, {}, {}},
    };
    const std::optional<double> answerRatio = Race("One answer", answer, answers);
    if (!answerRatio)
        return 2;
    std::printf("  ratio  %8.2f (target at most %.1f)\n\n", *answerRatio, kAnswerTarget);

    const fs::path csv =
        fs::temp_directory_path() / ("vorn-bench-" + std::to_string(getpid()) + ".csv");
    std::ofstream(csv, std::ios::binary) << vorn::bench::MotorsCsv(kMotors);
    Program batch[] = {
        {"vorn", {VORN_PROGRAM, "--batch", csv.string(), "--format", "csv"}, {}, {}},
        {"awk", {"awk", "-F,", "{print $2*$4}", csv.string()}, {}, {}},
    };
    const std::optional<double> batchRatio =
        Race("100,000 motors from a CSV file to CSV on standard output", batch, batches);
    std::error_code ignored;
    fs::remove(csv, ignored);
    if (!batchRatio)
        return 2;
    std::printf("  ratio  %8.2f (target at most %.1f)\n", *batchRatio, kBatchTarget);
    return *answerRatio <= kAnswerTarget && *batchRatio <= kBatchTarget ? 0 : 1;
}
