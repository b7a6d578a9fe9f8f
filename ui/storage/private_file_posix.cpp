// PrivateFile with POSIX calls: the folder is opened once, without following a
// link, and everything else happens relative to that open folder, so that a link
// swapped in for the folder or the file while Velmora runs is never followed.

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "ui/storage/private_file.h"

namespace velmora::ui {
namespace {

// A file descriptor closed when it goes, for the paths that give up early.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    void reset(int fd)
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Closes it now; a close can report a write that failed late (NFS, quotas).
    [[nodiscard]] int close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

FileProblem writeProblem(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return FileProblem::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return FileProblem::ReadOnly;
    case EISDIR: return FileProblem::NotAPlainFile;
    default: return FileProblem::WriteError;
    }
}

// The folder, opened without following a link, and whether it is fit to hold the
// file: the user's own, and writable by nobody else. `missing` when it does not exist.
FileProblem openFolder(const QString& folder, Descriptor& fd, bool& missing)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open's mode is its optional last argument
    fd.reset(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    missing = !fd.valid() && errno == ENOENT;
    if (!fd.valid()) {
        switch (errno) {
        case ELOOP:
        case ENOTDIR: return FileProblem::FolderNotAFolder;
        case EACCES: return FileProblem::ReadOnly;
        default: return FileProblem::WriteError;
        }
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return FileProblem::WriteError;
    }
    if (info.st_uid != ::geteuid()) {
        return FileProblem::FolderNotOwned;
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return FileProblem::FolderOpenToOthers;
    }
    return FileProblem::None;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write that takes nothing and says no error would loop for ever.
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

}  // namespace

FileContents PrivateFile::read() const
{
    FileContents contents;
    Descriptor folder;
    bool missing = false;
    contents.problem = openFolder(folder_, folder, missing);
    if (missing) {
        contents.problem = FileProblem::None;
        return contents;
    }
    if (contents.problem != FileProblem::None) {
        // A folder that is not ours is not read from, whatever it holds.
        contents.exists = folder.valid();
        return contents;
    }
    // Not blocking: a FIFO in the file's place opens at once and is then refused.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open's mode is its optional last argument
    const Descriptor file(::openat(folder.get(), QFile::encodeName(name_).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) {
        if (errno == ENOENT) {
            return contents;
        }
        contents.exists = true;
        contents.problem = errno == ELOOP ? FileProblem::NotAPlainFile : FileProblem::Unreadable;
        return contents;
    }
    contents.exists = true;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        contents.problem = FileProblem::Unreadable;
        return contents;
    }
    if (!S_ISREG(info.st_mode)) {
        contents.problem = FileProblem::NotAPlainFile;
        return contents;
    }
    if (info.st_size > largest_) {
        contents.problem = FileProblem::TooLarge;
        return contents;
    }
    // Read a block at a time into a buffer of a size the compiler knows, so that
    // the fortified read checks it. One byte more than allowed tells a file that
    // grew since fstat.
    QByteArray bytes;
    std::array<char, 16384> block{};
    while (bytes.size() <= largest_) {
        const ssize_t got = ::read(file.get(), block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            contents.problem = FileProblem::Unreadable;
            return contents;
        }
        if (got == 0) {
            break;
        }
        bytes.append(block.data(), static_cast<qsizetype>(got));
    }
    if (bytes.size() > largest_) {
        contents.problem = FileProblem::TooLarge;
        return contents;
    }
    contents.bytes = std::move(bytes);
    return contents;
}

FileProblem PrivateFile::replace(const QByteArray& bytes) const
{
    if (bytes.size() > largest_) {
        return FileProblem::TooLarge;
    }
    const QByteArray folderName = QFile::encodeName(folder_);
    // The folders above are the user's choice (a linked ~/.local is common); only
    // Velmora's own folder is made private.
    const QString above = QDir(folder_).absoluteFilePath(QStringLiteral(".."));
    if (!QDir().mkpath(QDir::cleanPath(above))) {
        return FileProblem::ReadOnly;
    }
    if (::mkdir(folderName.constData(), 0700) != 0 && errno != EEXIST) {
        return writeProblem(errno);
    }
    Descriptor folder;
    bool missing = false;
    if (const FileProblem problem = openFolder(folder_, folder, missing); problem != FileProblem::None) {
        return problem;
    }

    // A new name each time, made only if it does not exist: nothing planted under
    // it is ever opened.
    const QByteArray name = QFile::encodeName(name_);
    QByteArray temporary;
    Descriptor file;
    for (int attempt = 0; attempt < 16 && !file.valid(); ++attempt) {
        temporary = '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the mode is openat's optional last argument
        file.reset(::openat(folder.get(), temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.valid() && errno != EEXIST) {
            return writeProblem(errno);
        }
    }
    if (!file.valid()) {
        return FileProblem::WriteError;
    }
    const auto giveUp = [&](int error) {
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return writeProblem(error);
    };
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0) {
        return giveUp(errno);
    }
    if (file.close() != 0) {
        return giveUp(errno);
    }
    if (::renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) != 0) {
        return giveUp(errno);
    }
    // The rename is kept only once the folder is on the disk too.
    if (::fsync(folder.get()) != 0) {
        return writeProblem(errno);
    }
    return FileProblem::None;
}

FileProblem PrivateFile::remove() const
{
    Descriptor folder;
    bool missing = false;
    const FileProblem problem = openFolder(folder_, folder, missing);
    if (missing) {
        return FileProblem::None;
    }
    if (problem != FileProblem::None) {
        return problem;
    }
    if (::unlinkat(folder.get(), QFile::encodeName(name_).constData(), 0) != 0 && errno != ENOENT) {
        return writeProblem(errno);
    }
    return FileProblem::None;
}

}  // namespace velmora::ui
