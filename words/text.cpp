/*
 * Fills and trims the sentences' text by plain byte scans, which leave UTF-8 intact; withCount has
 * to run before withArguments, or a "%n" inside an inserted name would become the count.
 */
#include "words/text.h"

namespace velmora::words {

std::string untranslated(const Text& text, int /*n*/)
{
    return text.source;
}

std::string withArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[at + 1] - '0');
            // Only one digit is read, so "%12" is argument 1 followed by "2"; with too few
            // arguments the "%" is copied as it stands.
            if (number <= arguments.size()) {
                result += *(arguments.begin() + (number - 1));
                ++at;
                continue;
            }
        }
        result += c;
    }
    return result;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // A non-blank exists here, so the last one is found too: " 12 " gives first 1, last 2, length
    // 2. The view shares the caller's characters and must not outlive them.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string withCount(std::string_view pattern, int n)
{
    const std::string count = std::to_string(n);
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] == 'n') {
            result += count;
            ++at;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

}  // namespace velmora::words
