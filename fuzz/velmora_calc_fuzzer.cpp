// Fuzzes velmora-calc in process: its command line read (parseArguments) and the
// whole run (runVelmoraCalc), standard output, standard error and exit status.
//
// Input format: the first byte chooses the locale's decimal point (its lowest bit:
// the comma when set); the rest is the arguments, each ended by a zero byte, as
// the command line holds them (the last one needs none). The seeds are written so:
// printf '\x00--circle\x0020\x00--format=json\x00307' > seed.
//
// Beyond not crashing, every run is checked:
// - the exit status is 0, 1 or 2, and it is the same as a second run's, with the same
//   output;
// - a usage error (2) writes nothing on standard output and one message ending in
//   the line that points to --help on standard error; a line read wrongly is a
//   usage error, whatever else it holds;
// - 0 writes nothing on standard error, 1 writes one failure line a spell that
//   could not be computed, and every spell given is either a result or such a line;
// - standard output and standard error are whole lines, with no control character
//   but the tab and the line feed (an escape sequence given in an argument never
//   reaches the terminal);
// - the format of a calculation, as parseArguments reads it: text writes one line
//   a result; tsv its header and one row a result, each with the header's column
//   count; json an array of objects whose values are strings but for "index", a
//   number, that parses as JSON (RFC 8259) to its end; tintin lines whose braces
//   balance and never close more than they opened; mudlet one Lua call a line;
// - every argument, escaped for TinTin++, holds no brace and no line break; quoted
//   for JSON it is one JSON string, and quoted for Lua one string literal.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/options.h"
#include "cli/output_format.h"
#include "cli/velmora_calc.h"
#include "fuzz/fuzz_report.h"
#include "fuzz/json_reader.h"

namespace {

using velmora::cli::OutputFormat;
using velmora::fuzz::brokenInvariant;
using velmora::fuzz::JsonReader;
using velmora::fuzz::quoted;

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        found.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return found;
}

std::size_t columns(std::string_view line)
{
    std::size_t count = 1;
    for (const char c : line) {
        count += c == '\t' ? 1 : 0;
    }
    return count;
}

// Braces that balance and never close more than they opened, as TinTin++ counts them.
bool bracesBalance(std::string_view line)
{
    long depth = 0;
    for (const char c : line) {
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        if (depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

// One Lua string literal in double quotes: every quote and line break inside escaped.
bool isLuaString(std::string_view text)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        return false;
    }
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"' || text[i] == '\n' || text[i] == '\r') {
            return false;
        }
    }
    return true;
}

// Each argument through the formats' quoting, since the catalogue's own texts hold
// no brace or quote to test them with.
void checkQuoting(std::string_view argument, const std::string& input)
{
    const std::string tintin = velmora::cli::tintinEscaped(argument);
    if (tintin.find_first_of("{}\n\r") != std::string::npos) {
        brokenInvariant("a text escaped for TinTin++ holds no brace and no line break", input,
                        quoted(tintin));
    }
    const std::string json = velmora::cli::jsonQuoted(argument);
    if (!JsonReader(json).onlyString()) {
        brokenInvariant("a text quoted for JSON is one JSON string", input, quoted(json));
    }
    const std::string lua = velmora::cli::luaQuoted(argument);
    if (!isLuaString(lua)) {
        brokenInvariant("a text quoted for Lua is one string literal", input, quoted(lua));
    }
}

// The first control character of a text, as a terminal would act on it: C0 but the
// tab and the line feed, DEL, and C1 (U+0080 to U+009F, in UTF-8 C2 80 to C2 9F);
// npos when there is none.
std::size_t firstControl(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c0 = byte < 0x20 && byte != '\t' && byte != '\n';
        const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80
                        && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c0 || byte == 0x7F || c1) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Lines of output a result takes in each format; tsv and json add their frame.
void checkFormat(OutputFormat format, std::string_view out, std::size_t results, const std::string& input)
{
    const std::vector<std::string_view> outLines = lines(out);
    switch (format) {
    case OutputFormat::Text:
        if (outLines.size() != results) {
            brokenInvariant("one line a result", input, quoted(std::string(out)));
        }
        return;
    case OutputFormat::Mudlet:
        // A spell's timers are one Lua block a line, its notes and failures an echo each.
        for (const std::string_view line : outLines) {
            if (!(line.starts_with("do ") && line.ends_with(" end"))
                && !(line.starts_with("echo(\"") && line.ends_with("\")"))) {
                brokenInvariant("a mudlet line is a do ... end block or an echo", input,
                                quoted(std::string(line)));
            }
        }
        return;
    case OutputFormat::Tsv:
        if (outLines.size() != results + 1) {
            brokenInvariant("the tsv header and one row a result", input, quoted(std::string(out)));
        }
        for (const std::string_view line : outLines) {
            if (columns(line) != columns(outLines.front())) {
                brokenInvariant("every tsv row has the header's " + std::to_string(columns(outLines.front()))
                                    + " columns",
                                input, quoted(std::string(line)));
            }
        }
        return;
    case OutputFormat::Json: {
        JsonReader reader(out);
        const long objects = reader.arrayOfResults();
        if (objects < 0 || static_cast<std::size_t>(objects) != results) {
            brokenInvariant("json that parses: an array of " + std::to_string(results) + " result objects",
                            input, quoted(std::string(out)));
        }
        return;
    }
    case OutputFormat::TinTin:
        // A spell's timers are #class lines, its notes and failures #showme lines.
        for (const std::string_view line : outLines) {
            if (!bracesBalance(line) || !(line.starts_with("#class {") || line.starts_with("#showme {"))) {
                brokenInvariant("a tintin line is a #class or a #showme whose braces balance", input,
                                quoted(std::string(line)));
            }
        }
        return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const std::string_view point = (data[0] & 1U) != 0 ? "," : ".";
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer's bytes as text
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string_view> arguments;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        arguments.push_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    std::string input = "point '" + std::string(point) + "', arguments";
    for (const std::string_view argument : arguments) {
        input += ' ' + quoted(argument);
    }
    for (const std::string_view argument : arguments) {
        checkQuoting(argument, input);
    }

    const velmora::cli::RunOutput run = velmora::cli::runVelmoraCalc(arguments, point);
    const velmora::cli::RunOutput again = velmora::cli::runVelmoraCalc(arguments, point);
    if (run.status != again.status || run.out != again.out || run.err != again.err) {
        brokenInvariant("the same arguments give the same run twice", input, "two runs differ");
    }
    if (run.status != velmora::cli::kSuccess && run.status != velmora::cli::kCalculationFailed
        && run.status != velmora::cli::kUsageError) {
        brokenInvariant("exit status 0, 1 or 2", input, "status " + std::to_string(run.status));
    }
    for (const std::string* text : {&run.out, &run.err}) {
        if (!text->empty() && text->back() != '\n') {
            brokenInvariant("output in whole lines", input, quoted(*text));
        }
        if (const std::size_t at = firstControl(*text); at != std::string_view::npos) {
            brokenInvariant("no control character written, whatever the arguments held", input,
                            "at byte " + std::to_string(at) + " of " + quoted(*text));
        }
    }

    const auto parsed = velmora::cli::parseArguments(arguments);
    if (std::holds_alternative<velmora::cli::UsageError>(parsed) && run.status != velmora::cli::kUsageError) {
        brokenInvariant("a command line read wrongly is a usage error", input,
                        "status " + std::to_string(run.status));
    }
    if (run.status == velmora::cli::kUsageError) {
        if (!run.out.empty()) {
            brokenInvariant("nothing on standard output for a usage error", input, quoted(run.out));
        }
        if (!run.err.ends_with("Try 'velmora-calc --help' for more information.\n")) {
            brokenInvariant("a usage error points to --help", input, quoted(run.err));
        }
        return 0;
    }
    const auto& options = std::get<velmora::cli::Options>(parsed);
    const std::size_t failures = lines(run.err).size();
    if ((run.status == velmora::cli::kSuccess) != (failures == 0)) {
        brokenInvariant("status 1 exactly when standard error names a failure", input,
                        "status " + std::to_string(run.status) + ", " + quoted(run.err));
    }
    if (options.help || options.version || options.list) {
        if (run.status != velmora::cli::kSuccess || run.out.empty()) {
            brokenInvariant("--help, --version and --list print and succeed", input,
                            "status " + std::to_string(run.status));
        }
        return 0;
    }
    if (failures > options.spells.size()) {
        brokenInvariant("at most one failure line a spell", input, quoted(run.err));
    }
    checkFormat(options.format, run.out, options.spells.size() - failures, input);
    return 0;
}
