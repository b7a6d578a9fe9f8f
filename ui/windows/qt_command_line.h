#pragma once
// The command line Velmora hands to QApplication: the program's name and nothing
// more. Velmora takes no command line, and Qt reads options of its own from the one
// it is given (-stylesheet FILE, -platformpluginpath DIR, -platform NAME, -reverse and
// more), so a launcher or a shell alias could otherwise restyle the windows or load
// plugins from anywhere. The environment variables that Qt documents
// (QT_QPA_PLATFORM, QT_SCALE_FACTOR and the rest) still act, as in every Qt program.

#include <array>

namespace velmora::ui {

class QtCommandLine {
public:
    // The name is the started program's argv[0]; with no argv[0] at all (argc 0) it is
    // "velmora".
    QtCommandLine(int argc, char** argv) noexcept
        : argv_{argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName_.data(), nullptr}
    {}
    QtCommandLine(const QtCommandLine&) = delete;
    QtCommandLine& operator=(const QtCommandLine&) = delete;
    QtCommandLine(QtCommandLine&&) = delete;
    QtCommandLine& operator=(QtCommandLine&&) = delete;
    ~QtCommandLine() = default;

    // QApplication keeps both for as long as it lives, so this object must outlive it.
    [[nodiscard]] int& argc() noexcept { return argc_; }
    [[nodiscard]] char** argv() noexcept { return argv_.data(); }

private:
    std::array<char, 8> fallbackName_{'v', 'e', 'l', 'm', 'o', 'r', 'a', '\0'};
    int argc_ = 1;
    std::array<char*, 2> argv_;
};

}  // namespace velmora::ui
