#pragma once
// velmora-calc as a pure function: the arguments and the locale's decimal mark in,
// standard output, standard error and the exit status out. main() only reads the
// locale and writes the two texts.

#include <span>
#include <string>
#include <string_view>

#include "cli/character_source.h"

namespace velmora::cli {

// Exit statuses.
inline constexpr int kSuccess = 0;
inline constexpr int kCalculationFailed = 1;  // a spell could not be computed; the others were
inline constexpr int kUsageError = 2;         // nothing was computed

struct RunOutput {
    std::string out;
    std::string err;
    int status = kSuccess;
};

// `arguments` without the program name; `localeDecimalPoint` is the C library's
// localeconv()->decimal_point for LC_NUMERIC, used unless --separator is given.
// `environment` says where the characters file is, for --character.
[[nodiscard]] RunOutput runVelmoraCalc(std::span<const std::string_view> arguments,
                                       std::string_view localeDecimalPoint,
                                       const CallEnvironment& environment = {});

}  // namespace velmora::cli
