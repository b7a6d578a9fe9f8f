/*
 * Works out where the characters file lies from the environment it is handed, and reads the whole
 * file into memory or gives a short reason why it cannot. Outside Windows the folder is opened and
 * checked first, and the file is then opened relative to that descriptor. The checks look at open
 * descriptors instead of the path, so what was checked is what gets read, even if the path is
 * changed meanwhile. The Windows branch reads through a stream and keeps to the same size limit.
 */
#include "cli/character_source.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "core/character_file.h"

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora::cli {
namespace {

constexpr std::string_view kFolder = "velmora";
constexpr std::string_view kFile = "characters.json";

#ifndef _WIN32
// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    // Takes ownership of the descriptor. A negative value from a failed open is accepted too, and
    // the destructor then closes nothing.
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    // A copy would close the same number twice, and by then the number could belong to another
    // open file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int get() const noexcept { return fd_; }

private:
    int fd_;
};

std::string openFailure(int error)
{
    switch (error) {
    case ENOENT: return "no such file";
    // open() reports ELOOP when O_NOFOLLOW meets a link as the last part of the path.
    case ELOOP: return "it is a symbolic link, which is never followed";
    case EACCES: return "permission denied";
    case ENOTDIR: return "a part of the path is not a folder";
    default: return std::strerror(error);  // NOLINT(concurrency-mt-unsafe): no threads here
    }
}
#endif

}  // namespace

std::optional<std::string> charactersPath(const CallEnvironment& environment)
{
    std::string base;
    // Absolute means a leading slash or a drive, as in C:\Users, where the colon is at index 1. A
    // relative value such as "config" falls through to the home folder.
    if (environment.configHome && !environment.configHome->empty()
        && (environment.configHome->front() == '/' || environment.configHome->find(":\\") == 1)) {
        base = *environment.configHome;
    } else if (environment.home && !environment.home->empty()) {
        base = *environment.home + "/.config";
    } else {
        return std::nullopt;
    }
    return base + "/" + std::string(kFolder) + "/" + std::string(kFile);
}

#ifdef _WIN32
std::variant<FileText, FileProblem> readCharactersText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return FileProblem{"no such file, or it cannot be opened"};
    }
    // One byte more than the limit tells a file of exactly the largest size, which is accepted,
    // from a longer one.
    std::string text(kLargestCharacterFile + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early, and gcount() gives the bytes that really
    // came.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestCharacterFile) {
        return FileProblem{"it is larger than a characters file can be"};
    }
    return FileText{std::move(text)};
}
#else
std::variant<FileText, FileProblem> readCharactersText(const std::string& path)
{
    // The path must contain a slash, as those from charactersPath() do: the part before it is
    // opened as the folder, the part after it as the file.
    const std::size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    // The folder itself is not followed through a link either, and must be the
    // user's own: a file others could have put there is not taken as the user's.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open(2) is variadic for its mode
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0) {
        // errno is copied at once, because building the strings below could change it. Linux
        // reports a link as ENOTDIR when O_DIRECTORY and O_NOFOLLOW are combined.
        const int error = errno;
        return FileProblem{error == ENOTDIR
                               ? "its folder is a symbolic link or no folder, which is never followed"
                               : "its folder: " + openFailure(error)};
    }
    struct stat info {};
    // Mode 0755 passes, while 0775 fails on the group's write bit.
    if (::fstat(dir.get(), &info) != 0 || info.st_uid != ::geteuid()
        || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return FileProblem{"its folder belongs to another user or others may write to it"};
    }
    // O_NONBLOCK: a FIFO put in the file's place must not hang velmora-calc.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): openat(2) is variadic for its mode
    const Descriptor file(::openat(dir.get(), path.c_str() + slash + 1,
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        return FileProblem{openFailure(errno)};
    }
    // A FIFO or device can be opened without blocking, so it is turned away here, before any read.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return FileProblem{"it is not a regular file"};
    }
    if (info.st_uid != ::geteuid()) {
        return FileProblem{"it belongs to another user"};
    }
    std::string text;
    std::array<char, 16384> buffer{};
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0) {
            // A signal that arrived before any data is no failure, so the read is tried again.
            if (errno == EINTR) {
                continue;
            }
            return FileProblem{"it cannot be read: " + openFailure(errno)};
        }
        if (got == 0) {
            break;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
        // Checking after every chunk also catches a file that grows while it is read, and holds
        // the text to at most one buffer past the limit.
        if (text.size() > kLargestCharacterFile) {
            return FileProblem{"it is larger than a characters file can be"};
        }
    }
    return FileText{std::move(text)};
}
#endif

}  // namespace velmora::cli
