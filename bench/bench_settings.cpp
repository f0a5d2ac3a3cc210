// Settings timings: the whole start-up read of the settings file (open, read,
// index, every key and the window position looked up), for the real file and
// for files at the size cap in the worst shapes found.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/calc_state.h"
#include "settings/ini_text.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/window_position.h"

namespace {

namespace fs = std::filesystem;

// Taken from the settings code itself, so the filled files and the size check below follow the cap
// when it changes.
constexpr std::size_t kCap = vorn::SettingsFile::kMaxFileBytes;

// The file as a user's calculator leaves it: 513 bytes.
constexpr std::string_view kRealFile = "[Selections]\n"
                                       "CalcSorTorW=0\n"
                                       "TorqueUnits=1\n"
                                       "PowerUnits=0\n"
                                       "SpeedUnits=0\n"
                                       "\n"
                                       "[Precision]\n"
                                       "PrecisionType=0\n"
                                       "PrecisionNumber=2\n"
                                       "CommaSeperation=1\n"
                                       "\n"
                                       "[CE]\n"
                                       "StrDCVoltage=24\n"
                                       "StrOneVoltage=230\n"
                                       "StrOnePF=.8\n"
                                       "StrThreeVoltage=480\n"
                                       "StrThreePF=.85\n"
                                       "Phases=2\n"
                                       "Expand=1\n"
                                       "\n"
                                       "[AOC]\n"
                                       "HrDay=8\n"
                                       "DayWk=5\n"
                                       "WkYr=50\n"
                                       "DollarKw=.10\n"
                                       "KWhRate=https://www.eia.gov/electricity/monthly/"
                                       "epm_table_grapher.php?t=epmt_5_6_a\n"
                                       "\n"
                                       "[Window]\n"
                                       "position=0,5,120,80,651,493\n";

// The head, then lines made by the generator repeated up to the cap; the
// real file's keys come last, so that every lookup finds its key at the far
// end.
std::string FillToCap(std::string_view head,
                      const std::function<void(std::string&, std::size_t)>& line) {
    // The head plus the real file must fit in the cap. Nothing here shortens them, and a larger
    // head would give a file above the cap.
    std::string text(head);
    text.reserve(kCap);
    std::string next;
    // The generator must append at least one byte per call. With an empty line the sum below would
    // stop growing and the loop would never end.
    for (std::size_t i = 0;; ++i) {
        next.clear();
        line(next, i);
        // The test comes before the append and reserves room for the real file, so the loop adds
        // no line that would take the total past the cap. A total equal to the cap is still
        // accepted; otherwise the file ends short by less than one generated line.
        if (text.size() + next.size() + kRealFile.size() > kCap)
            break;
        text += next;
    }
    text += kRealFile;
    return text;
}

using Shape = std::pair<const char*, std::function<std::string()>>;

// The position in this list is the benchmark argument. The registrations below call this during
// static initialisation, before main, so the list is a local static built on the first call. Its
// entries hold functions rather than texts, so registering builds no file contents.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {"blank_lines", [] { return FillToCap("", [](auto& s, auto) { s += '\n'; }); }},
        {"crlf_blank_lines", [] { return FillToCap("", [](auto& s, auto) { s += "\r\n"; }); }},
        {"same_key", [] { return FillToCap("[CE]\n", [](auto& s, auto) { s += "a=\n"; }); }},
        {"distinct_keys",
         [] {
             // The running number makes each key new: k0=, k1=, k2= and so on. None of them equals
             // a key of the real file's own [CE] section.
             return FillToCap("[CE]\n", [](auto& s, auto i) {
                 s += 'k';
                 s += std::to_string(i);
                 s += "=\n";
             });
         }},
        {"distinct_sections",
         [] {
             return FillToCap("", [](auto& s, auto i) {
                 s += '[';
                 s += std::to_string(i);
                 s += "]\n";
             });
         }},
        {"empty_sections", [] { return FillToCap("", [](auto& s, auto) { s += "[]\n"; }); }},
        {"section_and_key",
         [] {
             // Each step opens a new section holding the same key name, so only the section tells
             // the entries apart: [0] with k, then [1] with k.
             return FillToCap("", [](auto& s, auto i) {
                 s += '[';
                 s += std::to_string(i);
                 s += "]\nk=\n";
             });
         }},
        {"key_and_comment",
         [] {
             return FillToCap("[CE]\n", [](auto& s, auto i) {
                 s += 'k';
                 s += std::to_string(i);
                 s += "=\n;\n";
             });
         }},
        {"long_values",
         [] {
             return FillToCap("[CE]\n", [](auto& s, auto i) {
                 s += 'k';
                 s += std::to_string(i);
                 s += '=';
                 s.append(4095, 'v');
                 s += '\n';
             });
         }},
        {"one_line",
         [] {
             std::string head = "[CE]\nk=";
             // The 1 leaves room for the line end added next, so the head becomes exactly the cap
             // less the real file. FillToCap then has no room even for one blank line, and the
             // file is exactly the cap in size.
             head.append(kCap - kRealFile.size() - head.size() - 1, 'v');
             head += '\n';
             return FillToCap(head, [](auto& s, auto) { s += '\n'; });
         }},
        {"long_section_name",
         [] {
             std::string head = "[";
             // The 3 stands for the two brackets and the line end, so this file too comes out at
             // exactly the cap, nearly all of it one section name.
             head.append(kCap - kRealFile.size() - 3, 'S');
             head += "]\n";
             return FillToCap(head, [](auto& s, auto) { s += '\n'; });
         }},
    };
    return shapes;
}

// Owns a file in the temporary folder for the length of a benchmark: written on construction,
// removed on destruction.
class TempFile {
public:
    explicit TempFile(std::string_view bytes) {
        // The process id keeps runs side by side apart, and the counter keeps files within one run
        // apart.
        m_path = fs::temp_directory_path() / ("vorn-bench-" + std::to_string(::getpid()) + "-" +
                                              std::to_string(++s_nCount) + ".ini");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anyone reads it. Binary mode keeps the CRLF shape and the byte count
        // as made.
        std::ofstream(m_path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    ~TempFile() { fs::remove(m_path); }
    const fs::path& Path() const { return m_path; }

private:
    static inline int s_nCount = 0;
    fs::path m_path;
};

// What the window does with the file at its start.
void Load(const fs::path& path) {
    const vorn::SettingsFile file(path);
    // Made anew in each pass, so that no pass starts from values loaded by the one before.
    vorn::CCalcState state;
    vorn::WindowSettings window;
    vorn::LoadSettings(file, state, window);
    auto position = vorn::LoadWindowPosition(file, vorn::kPositionKey, 651, 413);
    // The results are otherwise unused; this keeps the compiler from dropping the work that made
    // them.
    benchmark::DoNotOptimize(state);
    benchmark::DoNotOptimize(position);
}

void BM_LoadRealFile(benchmark::State& state) {
    // Written before the loop, so the time covers reading only.
    const TempFile file(kRealFile);
    for (auto _ : state)
        Load(file.Path());
}
BENCHMARK(BM_LoadRealFile)->Unit(benchmark::kMicrosecond);

// The index alone, without the disk.
void BM_ParseRealFile(benchmark::State& state) {
    for (auto _ : state) {
        // The copy into a string is made in each pass and is part of the time.
        const vorn::IniText text{std::string(kRealFile)};
        benchmark::DoNotOptimize(text.Value("Window", "position"));
    }
}
BENCHMARK(BM_ParseRealFile)->Unit(benchmark::kMicrosecond);

void BM_LoadFileAtTheCap(benchmark::State& state) {
    const auto& [name, make] = Shapes()[static_cast<std::size_t>(state.range(0))];
    const std::string bytes = make();
    // Checked before timing. After SkipWithError the function must return without entering the
    // loop.
    if (bytes.size() > kCap) {
        state.SkipWithError("the file is larger than the cap");
        return;
    }
    state.SetLabel(name);
    const TempFile file(bytes);
    for (auto _ : state)
        Load(file.Path());
    // The size really reached, since shapes with longer lines can stop further below the cap.
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
// DenseRange includes its upper end, hence the size less one: eleven shapes give arguments 0 to
// 10. A shape added to the list is picked up without a change here.
BENCHMARK(BM_LoadFileAtTheCap)
    ->DenseRange(0, static_cast<int>(Shapes().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("shape");

// The same files without the disk: the reading into the index alone.
void BM_ParseFileAtTheCap(benchmark::State& state) {
    // The same argument picks the same shape as in the load benchmark, so the two times can be
    // compared shape by shape.
    const auto& [name, make] = Shapes()[static_cast<std::size_t>(state.range(0))];
    const std::string bytes = make();
    state.SetLabel(name);
    for (auto _ : state) {
        const vorn::IniText text(bytes);
        benchmark::DoNotOptimize(text.Value("Window", "position"));
    }
}
BENCHMARK(BM_ParseFileAtTheCap)
    ->DenseRange(0, static_cast<int>(Shapes().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("shape");

} // namespace

BENCHMARK_MAIN();
