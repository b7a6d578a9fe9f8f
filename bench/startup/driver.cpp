// Starts Velmora's main window and a bare Qt window with a menu bar, alternately,
// and compares their time from process start to first paint and their peak memory
// (ru_maxrss); then times spell choices inside one Velmora process.
//
//   velmora_bench_startup [--runs N] [--choices N] [--platform offscreen|xcb]
//
// The platform is xcb when DISPLAY is set, offscreen otherwise. Medians are printed;
// the goals are ratios within 1.10 and a choice painted within 5 ms.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <spawn.h>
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
            const Run v = runOnce(velmora, {}, platform);
            const Run b = runOnce(bare, {}, platform);
            velmoraMs.push_back(v.startupMs);
            bareMs.push_back(b.startupMs);
            velmoraMiB.push_back(v.peakMiB);
            bareMiB.push_back(b.peakMiB);
        }
        const Run timed = runOnce(velmora, {"--choices", std::to_string(choices)}, platform);

        std::cout << std::fixed << std::setprecision(1) << "Platform " << platform << ", " << runs
                  << " starts of each, alternating\n"
                  << "Start to first paint, median:  velmora " << median(velmoraMs) << " ms, bare window "
                  << median(bareMs) << " ms, ratio " << std::setprecision(3)
                  << median(velmoraMs) / median(bareMs)
                  << " (goal <= 1.10)\n"
                  // The fastest start is the least disturbed by whatever else the machine runs.
                  << std::setprecision(1) << "Start to first paint, fastest: velmora " << fastest(velmoraMs)
                  << " ms, bare window " << fastest(bareMs) << " ms, ratio " << std::setprecision(3)
                  << fastest(velmoraMs) / fastest(bareMs) << "\n"
                  << std::setprecision(1) << "Peak memory, median:           velmora " << median(velmoraMiB)
                  << " MiB, bare window " << median(bareMiB) << " MiB, ratio " << std::setprecision(3)
                  << median(velmoraMiB) / median(bareMiB) << " (goal <= 1.10)\n"
                  << "Choice to painted results, " << choices << " choices of (307): " << timed.choiceLine
                  << " (goal < 5000 us)\n";
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
