#include "cli/windows_console.h"

#include <cstddef>
#include <windows.h>

namespace velmora::cli {
namespace {

// Windows before 8 took a console write's buffer from a heap of 64 KB shared with
// the console's other needs, and a larger write failed; pieces of 8192 characters
// fit on every version.
constexpr std::size_t kConsoleChunk = 8192;

std::wstring utf16FromUtf8(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

bool writeToConsole(HANDLE console, std::wstring_view text)
{
    while (!text.empty()) {
        std::size_t chunk = text.size() < kConsoleChunk ? text.size() : kConsoleChunk;
        // A character outside the Basic Multilingual Plane is two units; never
        // split it between writes.
        if (chunk < text.size() && IS_HIGH_SURROGATE(text[chunk - 1])) {
            --chunk;
        }
        DWORD written = 0;
        if (WriteConsoleW(console, text.data(), static_cast<DWORD>(chunk), &written, nullptr) == 0
            || written == 0) {
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

bool writeToFile(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) == 0
            || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string utf8FromUtf16(std::wstring_view text)
{
    if (text.empty()) {
        return {};
    }
    // Without WC_ERR_INVALID_CHARS, an unpaired surrogate becomes U+FFFD rather
    // than failing the whole text.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

bool writeStandardStream(StandardStream stream, std::string_view text)
{
    if (text.empty()) {
        return true;
    }
    const HANDLE handle = GetStdHandle(stream == StandardStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    // WriteConsoleW shows the characters in any code page without changing it for
    // the programs that share the console after this one. A pipe or a file gets
    // the UTF-8 bytes, as on every other system, for the script or game client
    // that reads them.
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode) != 0) {
        return writeToConsole(handle, utf16FromUtf8(text));
    }
    return writeToFile(handle, text);
}

}  // namespace velmora::cli
