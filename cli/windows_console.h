#pragma once
// velmora-calc's text at the edges of a Windows program: the command line, which
// Windows keeps in UTF-16, and the two output streams, which a console shows in its
// own code page. The rest of the program reads and writes UTF-8 as everywhere else;
// these are the only conversions. Built for Windows only.

#include <string>
#include <string_view>

namespace velmora::cli {

// The UTF-8 for a UTF-16 text. An unpaired surrogate, which no character is, comes
// out as U+FFFD, so that every command line has a text to quote.
[[nodiscard]] std::string utf8FromUtf16(std::wstring_view text);

enum class StandardStream : unsigned char { Out, Err };

// Writes a UTF-8 text to standard output or standard error: to a console as its
// characters, whatever the console's code page; to a pipe or a file as the bytes
// themselves. False when it could not all be written.
bool writeStandardStream(StandardStream stream, std::string_view text);

}  // namespace velmora::cli
