// Start-up benchmark: starts each program in turn, several rounds interleaved so that a busy moment of
// the machine falls on every program alike, and takes the time from exec to the first window the
// program maps on the X display, its resident memory a second later and, when asked, the processor
// time it uses while idle for some seconds after that. Prints the medians and their ratios to the
// chosen reference program. Plain C++ and XCB, so that nothing of Qt is loaded here to skew the runs.
//
//   startwatch [--rounds N] [--idle SECONDS] [--reference NAME [--target RATIO]] PROGRAM...
//
// With a target, every program whose start or memory ratio lies above it is marked "missed".
// Programs are started with the working directory left as it is (the games read their data files
// from it) and ended with SIGTERM once measured.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double startMs = 0;
    double residentMiB = 0;
    double idleCpuMs = 0;
};

struct Options {
    int rounds = 7;
    double idleSeconds = 0;
    double target = 0;
    std::string reference;
    std::vector<std::string> programs;
};

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "startwatch: %s\n", message.c_str());
    std::exit(1);
}

std::string baseName(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--rounds" && hasValue)
            options.rounds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--idle" && hasValue)
            options.idleSeconds = std::max(0.0, std::atof(argv[++i]));
        else if (arg == "--target" && hasValue)
            options.target = std::atof(argv[++i]);
        else if (arg == "--reference" && hasValue)
            options.reference = argv[++i];
        else if (!arg.empty() && arg[0] == '-')
            fail("unknown option " + arg);
        else
            options.programs.push_back(arg);
    }
    if (options.programs.empty())
        fail(
            "usage: startwatch [--rounds N] [--idle SECONDS] [--reference NAME [--target RATIO]] PROGRAM...");
    return options;
}

// The value of a "Key:   123 kB" line of /proc/PID/status, in KiB.
double statusKiB(pid_t pid, const std::string &key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::atof(line.c_str() + key.size() + 1);
    }
    return 0;
}

// User plus system time of the process so far, in milliseconds.
double cpuMs(pid_t pid)
{
    std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')'); // the command name may hold spaces
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int index = 3; fields >> field; ++index) { // field 3 is the state
        if (index == 14)
            utime = std::stoull(field);
        if (index == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return 1000.0 * double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

class Display {
public:
    Display()
    {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection))
            fail("cannot open the X display (is DISPLAY set?)");
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Every window mapped as a child of the root reports to us, with no window manager in between.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    ~Display() { xcb_disconnect(connection); }

    // Waits, asleep in poll(), for the next window mapped on the display, or for the child to end.
    std::optional<Clock::time_point> waitForMap(pid_t child)
    {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                free(event);
                if (mapped)
                    return Clock::now();
            }
            if (xcb_connection_has_error(connection))
                fail("lost the X display");
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                return std::nullopt;
            poll(&watch, 1, 100);
        }
        return std::nullopt;
    }

    // Drops the notices of earlier runs (unmapping, destruction) so they cannot be taken for a map.
    void drain()
    {
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            free(event);
    }

private:
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
};

Sample measure(Display &display, const std::string &program, double idleSeconds)
{
    display.drain();
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("fork failed");
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        std::perror(program.c_str());
        _exit(127);
    }
    const auto mapped = display.waitForMap(child);
    if (!mapped) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        fail(program + " showed no window");
    }
    Sample sample;
    sample.startMs = std::chrono::duration<double, std::milli>(*mapped - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    sample.residentMiB = statusKiB(child, "VmRSS") / 1024.0;
    if (idleSeconds > 0) {
        const double before = cpuMs(child);
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        sample.idleCpuMs = cpuMs(child) - before;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    Display display;
    std::map<std::string, std::vector<Sample>> samples;
    for (int round = 0; round < options.rounds; ++round) {
        // Each round starts one program later, so no program always runs first or right after another.
        for (size_t i = 0; i < options.programs.size(); ++i) {
            const std::string &program = options.programs[(i + round) % options.programs.size()];
            samples[program].push_back(measure(display, program, options.idleSeconds));
        }
    }

    std::map<std::string, Sample> medians;
    for (const auto &[program, runs] : samples) {
        std::vector<double> start, memory, idle;
        for (const Sample &run : runs) {
            start.push_back(run.startMs);
            memory.push_back(run.residentMiB);
            idle.push_back(run.idleCpuMs);
        }
        medians[program] = {median(start), median(memory), median(idle)};
    }
    const std::string *reference = nullptr;
    for (const std::string &program : options.programs) {
        if (baseName(program) == options.reference)
            reference = &program;
    }

    std::printf("%-24s %10s %8s %10s %8s", "program", "start ms", "ratio", "memory MiB", "ratio");
    if (options.idleSeconds > 0)
        std::printf(" %12s", "idle CPU ms");
    std::printf("\n");
    for (const std::string &program : options.programs) {
        const Sample &figure = medians[program];
        std::printf("%-24s %10.1f", baseName(program).c_str(), figure.startMs);
        const double startRatio = reference ? figure.startMs / medians[*reference].startMs : 0;
        const double memoryRatio = reference ? figure.residentMiB / medians[*reference].residentMiB : 0;
        if (reference)
            std::printf(" %7.2fx", startRatio);
        else
            std::printf(" %8s", "");
        std::printf(" %10.1f", figure.residentMiB);
        if (reference)
            std::printf(" %7.2fx", memoryRatio);
        else
            std::printf(" %8s", "");
        if (options.idleSeconds > 0)
            std::printf(" %12.0f", figure.idleCpuMs);
        if (options.target > 0 && (startRatio > options.target || memoryRatio > options.target))
            std::printf("  missed %.2fx", options.target);
        std::printf("\n");
    }
    std::printf("medians of %d interleaved starts", options.rounds);
    if (reference)
        std::printf("; ratios against %s", options.reference.c_str());
    std::printf("\n");
    return 0;
}
