#pragma once
// Where velmora-calc finds the characters the window and the page keep, and reading
// that file as the window does: only a regular file in a velmora/ folder of the
// user's own that nobody else can write, never through a link, and never more than
// the largest file the window writes.

#include <optional>
#include <string>
#include <variant>

namespace velmora::cli {

// What velmora-calc knows of the user's environment; main() fills it in, a test
// points it at a folder of its own, and with neither set no file is ever read.
struct CallEnvironment {
    std::optional<std::string> configHome;  // XDG_CONFIG_HOME (on Windows, LOCALAPPDATA)
    std::optional<std::string> home;        // HOME
};

// The characters file's path: $XDG_CONFIG_HOME/velmora/characters.json, with
// ~/.config for a config home that is unset, empty or not absolute. None when
// neither is known.
[[nodiscard]] std::optional<std::string> charactersPath(const CallEnvironment& environment);

struct FileText {
    std::string text;
};
struct FileProblem {
    std::string reason;  // "no such file", "it is a symbolic link", ...
};

// The whole file at `path`, or why it cannot be used.
[[nodiscard]] std::variant<FileText, FileProblem> readCharactersText(const std::string& path);

}  // namespace velmora::cli
