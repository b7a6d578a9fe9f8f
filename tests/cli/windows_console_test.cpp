// The command line's conversion on Windows, for the UTF-16 that no typed text gives
// and Wine never passes on from a Unix command line: unpaired surrogates, which a
// program starting velmora-calc can still put there.

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "cli/windows_console.h"

namespace velmora::cli {
namespace {

constexpr wchar_t kHigh = 0xD83D;  // the first half of U+1F600
constexpr wchar_t kLow = 0xDE00;   // its second half

struct ConversionCase {
    std::wstring utf16;
    std::string_view utf8;
    std::string_view why;
};

TEST(CommandLineText, EveryUtf16TextBecomesWellFormedUtf8)
{
    // clang-format off
    const std::vector<ConversionCase> cases{
        {L"",                          "",                             "nothing"},
        {L"307",                       "307",                          "ASCII as it is"},
        {L"12\u00E9",                  "12\xC3\xA9",                   "in the ANSI code page too"},
        {L"\u00A012",                  "\xC2\xA0" "12",                "a no-break space, which a message names"},
        {L"\uFF11\uFF12",              "\xEF\xBC\x91\xEF\xBC\x92",     "full-width digits, never the digits 12"},
        {{L'x', kHigh, kLow, L'y'},    "x\xF0\x9F\x98\x80y",           "a surrogate pair is one character"},
        {{L'x', kHigh, L'y'},          "x\xEF\xBF\xBDy",               "a first half alone"},
        {{L'x', kLow, L'y'},           "x\xEF\xBF\xBDy",               "a second half alone"},
        {{L'x', kHigh},                "x\xEF\xBF\xBD",                "a first half at the end"},
        {{kLow, kHigh},                "\xEF\xBF\xBD\xEF\xBF\xBD",     "the halves the wrong way round"},
    };
    // clang-format on
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string(c.why));
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8);
    }
}

}  // namespace
}  // namespace velmora::cli
