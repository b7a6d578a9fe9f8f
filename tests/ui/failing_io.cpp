// Makes the file system fail below Velmora's own code, as a full disk, a quota or a
// dying disk does: preloaded into a test, it fails the calls named by
// VELMORA_FAIL_CALL on files under the folder VELMORA_FAIL_UNDER, with the error
// VELMORA_FAIL_ERRNO (a number; EIO when unset). Every other call goes through.
//
//   write         every write fails
//   short-write   a write takes half of what it is given, the next one fails
//   fsync         the sync of a file fails
//   fsync-folder  the sync of a folder fails
//   close         the close of a file fails (as NFS reports a late error)
//   renameat      the rename fails

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename Function>
Function* next(const char* name)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym gives a function as a void*
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool failing(std::string_view call, int fd)
{
    const char* wanted = std::getenv("VELMORA_FAIL_CALL");
    const char* under = std::getenv("VELMORA_FAIL_UNDER");
    if (wanted == nullptr || under == nullptr || call != wanted) {
        return false;
    }
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::array<char, PATH_MAX + 1> target{};
    const ssize_t length = readlink(link.c_str(), target.data(), PATH_MAX);
    if (length <= 0
        || std::string_view(target.data(), static_cast<std::size_t>(length)).rfind(under, 0) != 0) {
        return false;
    }
    const char* error = std::getenv("VELMORA_FAIL_ERRNO");
    errno = error != nullptr ? std::atoi(error) : EIO;
    return true;
}

bool isFolder(int fd)
{
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

// The C library's own names for these calls; each keeps the next one's address.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name,cppcoreguidelines-avoid-non-const-global-variables)
extern "C" {

ssize_t write(int fd, const void* bytes, size_t count)
{
    static auto* const real = next<ssize_t(int, const void*, size_t)>("write");
    static bool halfGiven = false;
    if (failing("write", fd)) {
        return -1;
    }
    if (failing("short-write", fd)) {
        if (halfGiven || count < 2) {
            halfGiven = false;
            errno = ENOSPC;
            return -1;
        }
        halfGiven = true;
        return real(fd, bytes, count / 2);
    }
    return real(fd, bytes, count);
}

int fsync(int fd)
{
    static auto* const real = next<int(int)>("fsync");
    if (failing(isFolder(fd) ? "fsync-folder" : "fsync", fd)) {
        return -1;
    }
    return real(fd);
}

int close(int fd)
{
    static auto* const real = next<int(int)>("close");
    if (!isFolder(fd) && failing("close", fd)) {
        const int error = errno;
        real(fd);
        errno = error;
        return -1;
    }
    return real(fd);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    static auto* const real = next<int(int, const char*, int, const char*)>("renameat");
    if (failing("renameat", fromFolder)) {
        return -1;
    }
    return real(fromFolder, from, toFolder, to);
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name,cppcoreguidelines-avoid-non-const-global-variables)
