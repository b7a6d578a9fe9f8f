// velmora-calc's start-up benchmark (not run by ctest): one call with one spell
// against /bin/true and against a C++ program that only prints a line, once with
// <cstdio> (which the linker leaves with the C library alone) and once with
// <iostream> (which loads the C++ library too). The commands run in turn, round after round, so that load
// elsewhere on the machine falls on all three alike; each run is timed from spawn to exit, output to
// /dev/null. The goal is a median within 1.5 times the printing program's.
//
//     velmora_bench_cli [ROUNDS]

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <iomanip>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Command {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<double> microseconds;
};

double runOnce(const Command& command, int devNull)
{
    std::vector<char*> argv;
    for (const std::string& argument : command.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, devNull, STDOUT_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ) != 0) {
        std::cerr << "cannot start " << argv.front() << '\n';
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << command.name << " failed\n";
        std::exit(1);
    }
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
    const std::string here = std::string(argv[0]).substr(0, std::string(argv[0]).rfind('/') + 1);
    std::array<Command, 4> commands{{
        {"/bin/true", {"/bin/true"}, {}},
        {"C++ program printing a line (cstdio)", {here + "velmora_bench_print_line"}, {}},
        {"C++ program printing a line (iostream)", {here + "velmora_bench_print_line_iostream"}, {}},
        {"velmora-calc --circle 20 --casts 3 307",
         {VELMORA_CALC_PATH, "--circle", "20", "--casts", "3", "307"},
         {}},
    }};
    const int devNull = open("/dev/null", O_WRONLY);  // NOLINT(cppcoreguidelines-pro-type-vararg): POSIX open
    for (int round = 0; round < rounds; ++round) {
        // The order turns each round, so that no command always runs first.
        for (std::size_t i = 0; i < commands.size(); ++i) {
            Command& command = commands[(i + static_cast<std::size_t>(round)) % commands.size()];
            command.microseconds.push_back(runOnce(command, devNull));
        }
    }
    close(devNull);

    std::cout << rounds << " rounds; microseconds from spawn to exit\n" << std::fixed << std::setprecision(1);
    std::cout << std::left << std::setw(42) << "command" << std::right << std::setw(10) << "median"
              << std::setw(10) << "fastest" << '\n';
    for (const Command& command : commands) {
        std::cout << std::left << std::setw(42) << command.name << std::right << std::setw(10)
                  << median(command.microseconds) << std::setw(10)
                  << *std::min_element(command.microseconds.begin(), command.microseconds.end()) << '\n';
    }
    const double calc = median(commands[3].microseconds);
    std::cout << std::setprecision(2)
              << "velmora-calc / printing program, medians: " << calc / median(commands[1].microseconds)
              << " (cstdio), " << calc / median(commands[2].microseconds)
              << " (iostream); goal: at most 1.5\n";
    return 0;
}
