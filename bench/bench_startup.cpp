// How long the calculator takes from exec to its window's first map on an X
// server, against a Qt program that shows one label: the floor of any Qt
// Widgets program on the same machine, measured in the same run. The window
// program is started as the desktop starts it, and through `vorn`, which
// hands over to it; the difference is the hand-over's cost.
//
//   ./build/bench/vorn_bench_startup              15 starts of each
//   ./build/bench/vorn_bench_startup 40           40 starts of each
//   ./build/bench/vorn_bench_startup 31 OTHER     and another build of the
//                                                 window program, in turn
//
// The benchmark starts an X server of its own (Xvfb) and a session bus
// (dbus-daemon), watches the X server's root window for the first top-level
// window mapped, and starts the two programs alternately, so that a drift
// of the machine's speed falls on both. Each
// start runs in a fresh home folder (no settings file: the window as a new
// user first sees it) and is killed once its window is mapped. It prints
// the medians, the CPU time and the page faults each took up to its kill,
// and the ratio of the medians; the target is at most 1.1, for the
// calculator against the one-label program and for the calculator in
// German and in Japanese against itself in English, and the exit status is
// 1 above it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr double kTarget = 1.1;
constexpr auto kBound = std::chrono::seconds(20);

struct Start {
    double m_wallMs = 0;
    double m_cpuMs = 0;
    double m_faults = 0;
};

// A server the benchmark starts for the programs, which tells where it
// listens on a pipe: the line it writes to the descriptor named in its
// arguments ("{fd}").
class Server {
public:
    bool Start(std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        for (std::string& arg : args)
            if (const std::size_t at = arg.find("{fd}"); at != std::string::npos)
                arg.replace(at, 4, std::to_string(fds[1]));
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        char text[512] = {};
        std::size_t got = 0;
        while (got < sizeof text - 1) {
            const ssize_t n = read(fds[0], text + got, sizeof text - 1 - got);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
            if (text[got - 1] == '\n')
                break;
        }
        close(fds[0]);
        if (got == 0 || text[got - 1] != '\n')
            return false;
        text[got - 1] = '\0';
        m_line = text;
        return true;
    }
    ~Server() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& Line() const { return m_line; }

private:
    pid_t m_pid = -1;
    std::string m_line;
};

// The root window's map notifications, read without a toolkit.
class MapWatch {
public:
    explicit MapWatch(const std::string& display) {
        m_c = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
        m_bReady = true;
    }
    ~MapWatch() { xcb_disconnect(m_c); }
    bool Ready() const { return m_bReady; }

    // Waits for a top-level window to be mapped; false when none came in
    // time.
    bool WaitForMap(Clock::time_point until) {
        const int fd = xcb_get_file_descriptor(m_c);
        while (Clock::now() < until) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(event);
                if (mapped)
                    return true;
            }
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 50);
        }
        return false;
    }

private:
    xcb_connection_t* m_c = nullptr;
    bool m_bReady = false;
};

std::optional<Start> StartOnce(const std::string& display, MapWatch& watch,
                               const std::string& program, const std::string& locale) {
    const fs::path home = fs::temp_directory_path() / ("vorn-start-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    const auto begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        // The user's language, as a desktop session sets it.
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", locale.c_str(), 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool mapped = watch.WaitForMap(begin + kBound);
    const auto end = Clock::now();
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    fs::remove_all(home);
    if (!mapped)
        return std::nullopt;
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return Start{std::chrono::duration<double, std::milli>(end - begin).count(),
                 ms(usage.ru_utime) + ms(usage.ru_stime),
                 static_cast<double>(usage.ru_minflt + usage.ru_majflt)};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // An X server, and a session bus as every desktop has: without one,
    // the toolkit's accessibility would look for a bus by starting a
    // program, which a user's start never does.
    Server x;
    if (!x.Start(
            {"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"})) {
        std::fprintf(stderr, "vorn_bench_startup: cannot start Xvfb\n");
        return 2;
    }
    const std::string display = ":" + x.Line();
    Server bus;
    if (!bus.Start({"dbus-daemon", "--session", "--nofork", "--print-address={fd}"})) {
        std::fprintf(stderr, "vorn_bench_startup: cannot start a session bus (dbus-daemon)\n");
        return 2;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Line().c_str(), 1);
    MapWatch watch(display);
    if (!watch.Ready()) {
        std::fprintf(stderr, "vorn_bench_startup: cannot connect to %s\n", display.c_str());
        return 2;
    }

    struct Program {
        Program(const char* name, std::string path, std::string locale = "en_US.UTF-8")
            : m_name(name), m_path(std::move(path)), m_locale(std::move(locale)) {}
        const char* m_name;
        std::string m_path;
        std::string m_locale;
        std::vector<double> m_wall, m_cpu, m_faults;
    };
    // The window program as the desktop starts it, and as `vorn` without
    // an option hands over to it; the window program in two of its
    // languages (an alphabet and a script of thousands of characters); and
    // another window program to compare with, such as the build before a
    // change.
    std::vector<Program> programs = {{"one label", VORN_LABEL_PROGRAM},
                                     {"calculator", VORN_PROGRAM},
                                     {"via vorn", VORN_CLI_PROGRAM},
                                     {"in German", VORN_PROGRAM, "de_DE.UTF-8"},
                                     {"in Japanese", VORN_PROGRAM, "ja_JP.UTF-8"}};
    if (argc > 2)
        programs.push_back({"compared", argv[2]});
    // One start of each first, untimed: the files come into the page cache.
    for (Program& p : programs)
        StartOnce(display, watch, p.m_path, p.m_locale);
    for (int i = 0; i < runs; ++i) {
        for (Program& p : programs) {
            const std::optional<Start> start = StartOnce(display, watch, p.m_path, p.m_locale);
            if (!start) {
                std::fprintf(stderr, "vorn_bench_startup: %s mapped no window\n", p.m_name);
                return 2;
            }
            p.m_wall.push_back(start->m_wallMs);
            p.m_cpu.push_back(start->m_cpuMs);
            p.m_faults.push_back(start->m_faults);
        }
    }

    std::printf("From exec to the first window mapped, medians of %d alternating starts:\n", runs);
    for (const Program& p : programs)
        std::printf("  %-11s %7.1f ms wall  (min %5.1f, max %5.1f)  %6.1f ms CPU  %6.0f faults\n",
                    p.m_name, Median(p.m_wall), *std::min_element(p.m_wall.begin(), p.m_wall.end()),
                    *std::max_element(p.m_wall.begin(), p.m_wall.end()), Median(p.m_cpu),
                    Median(p.m_faults));
    const double ratio = Median(programs[1].m_wall) / Median(programs[0].m_wall);
    std::printf("  ratio       %7.2f (target at most %.1f)\n", ratio, kTarget);
    std::printf("  hand-over   %+7.1f ms (vorn, then the window program)\n",
                Median(programs[2].m_wall) - Median(programs[1].m_wall));
    bool withinTargets = ratio <= kTarget;
    for (std::size_t i : {3u, 4u}) {
        const double translated = Median(programs[i].m_wall) / Median(programs[1].m_wall);
        std::printf("  %-11s %7.2f (its ratio to the calculator in English, target at most %.1f)\n",
                    programs[i].m_name, translated, kTarget);
        withinTargets = withinTargets && translated <= kTarget;
    }
    if (programs.size() > 5)
        std::printf("  compared    %7.2f (its ratio to the one-label program)\n",
                    Median(programs[5].m_wall) / Median(programs[0].m_wall));
    return withinTargets ? 0 : 1;
}
