// Starts Velmora's main window and a bare Qt window with a menu bar in pairs, one
// right after the other, and compares their time from process start to first paint
// and their peak memory (ru_maxrss); then times spell choices inside one Velmora
// process.
//
//   velmora_bench_startup [--runs N] [--choices N] [--platform offscreen|xcb]
//
// Each pair gives one ratio, Velmora's time over the bare window's, so that whatever
// else loads the machine weighs on both sides of a ratio alike; which program starts
// first alternates from pair to pair, so that neither always gets the warmer cache.
// The figure is the median of the pairs' ratios, with their spread (the middle half
// and the whole range). The platform is xcb when DISPLAY is set, offscreen otherwise.
// The goals are ratios within 1.10 and a choice painted within 5 ms.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double startupMs = 0.0;
    double peakMiB = 0.0;
    std::string choiceLine;  // "choice-us median ... " when choices were timed
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

Run runOnce(const std::string& program, const std::vector<std::string>& arguments,
            const std::string& platform)
{
    std::vector<std::string> environment{"QT_QPA_PLATFORM=" + platform};
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) {
            environment.emplace_back(*e);
        }
    }
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(argStrings.size() + 1);
    for (std::string& a : argStrings) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    std::array<int, 2> out{};
    if (pipe(out.data()) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Qt's warnings of the offscreen platform are not the benchmark's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    const long long start = monotonicNanoseconds();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + program);
    }

    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t n = 0; (n = read(out[0], buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " failed");
    }

    Run run;
    const auto paint = output.find("first-paint-ns ");
    if (paint == std::string::npos) {
        throw std::runtime_error(program + " printed no first paint");
    }
    const long long painted = std::atoll(output.c_str() + paint + 15);
    run.startupMs = static_cast<double>(painted - start) / 1e6;
    // ru_maxrss is in KiB; glibc keeps it in an anonymous union.
    run.peakMiB =
        static_cast<double>(usage.ru_maxrss) / 1024.0;  // NOLINT(cppcoreguidelines-pro-type-union-access)
    const auto choice = output.find("choice-us");
    if (choice != std::string::npos) {
        run.choiceLine = output.substr(choice, output.find('\n', choice) - choice);
    }
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

// The value below which the given fraction of the values lie, the nearest rank.
double quantile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values[rank];
}

std::vector<double> ratios(const std::vector<double>& numerators, const std::vector<double>& denominators)
{
    std::vector<double> result;
    result.reserve(numerators.size());
    for (std::size_t i = 0; i < numerators.size(); ++i) {
        result.push_back(numerators[i] / denominators[i]);
    }
    return result;
}

// "median 1.043, middle half 1.021 to 1.067, range 0.982 to 1.130"
std::string spread(const std::vector<double>& values)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << "median " << quantile(values, 0.5) << ", middle half "
         << quantile(values, 0.25) << " to " << quantile(values, 0.75) << ", range " << quantile(values, 0.0)
         << " to " << quantile(values, 1.0);
    return text.str();
}

}  // namespace

int main(int argc, char* argv[])
{
    int runs = 21;
    int choices = 500;
    std::string platform = std::getenv("DISPLAY") != nullptr ? "xcb" : "offscreen";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (option == "--choices") {
            choices = std::max(1, std::atoi(argv[i + 1]));
        } else if (option == "--platform") {
            platform = argv[i + 1];
        } else {
            std::cerr << "unknown option " << option << '\n';
            return 2;
        }
    }
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string velmora = (here / "velmora_bench_velmora_window").string();
    const std::string bare = (here / "velmora_bench_bare_window").string();

    try {
        // One start of each, not counted, fills the file cache.
        runOnce(velmora, {}, platform);
        runOnce(bare, {}, platform);
        std::vector<double> velmoraMs;
        std::vector<double> bareMs;
        std::vector<double> velmoraMiB;
        std::vector<double> bareMiB;
        for (int i = 0; i < runs; ++i) {
            Run v;
            Run b;
            if (i % 2 == 0) {
                v = runOnce(velmora, {}, platform);
                b = runOnce(bare, {}, platform);
            } else {
                b = runOnce(bare, {}, platform);
                v = runOnce(velmora, {}, platform);
            }
            velmoraMs.push_back(v.startupMs);
            bareMs.push_back(b.startupMs);
            velmoraMiB.push_back(v.peakMiB);
            bareMiB.push_back(b.peakMiB);
        }
        const Run timed = runOnce(velmora, {"--choices", std::to_string(choices)}, platform);

        std::cout << std::fixed << std::setprecision(1) << "Platform " << platform << ", " << runs
                  << " pairs of starts, the first of a pair alternating\n"
                  << "Start to first paint, ratio of each pair: " << spread(ratios(velmoraMs, bareMs))
                  << " (goal: median <= 1.10)\n"
                  << "Peak memory, ratio of each pair:          " << spread(ratios(velmoraMiB, bareMiB))
                  << " (goal: median <= 1.10)\n"
                  << "Start to first paint, median:  velmora " << median(velmoraMs) << " ms, bare window "
                  << median(bareMs)
                  << " ms\n"
                  // The fastest start is the least disturbed by whatever else the machine runs.
                  << std::setprecision(1) << "Start to first paint, fastest: velmora " << fastest(velmoraMs)
                  << " ms, bare window " << fastest(bareMs) << " ms, ratio " << std::setprecision(3)
                  << fastest(velmoraMs) / fastest(bareMs) << "\n"
                  << std::setprecision(1) << "Peak memory, median:           velmora " << median(velmoraMiB)
                  << " MiB, bare window " << median(bareMiB) << " MiB\n"
                  << "Choice to painted results, " << choices << " choices of (307): " << timed.choiceLine
                  << " (goal < 5000 us)\n";
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
