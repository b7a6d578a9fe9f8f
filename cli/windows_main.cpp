// velmora-calc on Windows: main.cpp's work, with the command line as it was typed.
//
// main() would get its arguments in the ANSI code page, where a character outside it
// turns into '?' or into a look-alike: a full-width "１２" into "12", which would then
// compute. wmain() (-municode with MinGW) gets them in UTF-16, which holds them all.

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/velmora_calc.h"
#include "cli/windows_console.h"

int wmain(int argc, wchar_t* argv[])
{
    using velmora::cli::StandardStream;
    using velmora::cli::writeStandardStream;

    // The decimal mark only: Windows takes it from the user's regional settings,
    // whatever the environment says.
    std::setlocale(LC_NUMERIC, "");
    const std::string_view decimalPoint = std::localeconv()->decimal_point;

    std::vector<std::string> utf8;
    for (int i = 1; i < argc; ++i) {
        utf8.push_back(velmora::cli::utf8FromUtf16(argv[i]));
    }
    const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
    // The window keeps its characters where Qt puts a program's settings on Windows.
    velmora::cli::CallEnvironment environment;
    if (const wchar_t* appData = _wgetenv(L"LOCALAPPDATA")) {
        environment.configHome = velmora::cli::utf8FromUtf16(appData);
    }
    const velmora::cli::RunOutput output = velmora::cli::runVelmoraCalc(arguments, decimalPoint, environment);
    const bool written = writeStandardStream(StandardStream::Out, output.out);
    writeStandardStream(StandardStream::Err, output.err);
    if (!written) {
        writeStandardStream(StandardStream::Err, "velmora-calc: write error\n");
        return velmora::cli::kCalculationFailed;
    }
    return output.status;
}
