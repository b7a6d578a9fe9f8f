// velmora-calc: Velmora's calculation from a terminal, a script or a game client.
// Windows starts the program in windows_main.cpp instead.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/velmora_calc.h"

namespace {

// The locale's decimal point for LC_NUMERIC. Loading a locale is a good part of the
// program's start-up, so the C and POSIX locales, whose point is the point, are
// known by name; elsewhere the C library is asked.
std::string_view localeDecimalPoint()
{
    const char* name = nullptr;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe): no threads here
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    const std::string_view locale = name == nullptr ? "C" : name;
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
        return ".";
    }
    std::setlocale(LC_NUMERIC, "");
    return std::localeconv()->decimal_point;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The decimal mark only: the core's number texts never depend on the locale.
    const std::string_view decimalPoint = localeDecimalPoint();

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    velmora::cli::CallEnvironment environment;
    for (auto [variable, value] :
         {std::pair{"XDG_CONFIG_HOME", &environment.configHome}, std::pair{"HOME", &environment.home}}) {
        if (const char* set = std::getenv(variable)) {  // NOLINT(concurrency-mt-unsafe): no threads here
            *value = set;
        }
    }
    const velmora::cli::RunOutput output = velmora::cli::runVelmoraCalc(arguments, decimalPoint, environment);
    std::fwrite(output.out.data(), 1, output.out.size(), stdout);
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs("velmora-calc: write error\n", stderr);
        return velmora::cli::kCalculationFailed;
    }
    return output.status;
}
