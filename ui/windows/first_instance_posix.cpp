// FirstInstance through a Unix socket of the user's own, made with the system's
// calls, so that no library more is loaded at the start.

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QtGlobal>

#include "ui/windows/first_instance.h"

namespace velmora::ui {
namespace {

// What a later start sends; the first answers it with the same line once it is forward.
constexpr std::string_view kComeForward = "come forward\n";
// A running Velmora answers at once; one that does not is hung, and a start that
// gave up would be no better than one that waited.
constexpr int kAnswerMs = 2000;
// How long the first waits for a later start's line once it has connected.
constexpr int kLineMs = 200;

class Socket {
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&&) = delete;
    Socket& operator=(Socket&&) = delete;

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The address of `path`, or none when it is too long for one.
std::optional<sockaddr_un> addressOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(static_cast<void*>(address.sun_path), name.constData(),
                static_cast<std::size_t>(name.size()));
    return address;
}

sockaddr* generic(sockaddr_un& address)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket calls take every address so
    return reinterpret_cast<sockaddr*>(&address);
}

// Whether `fd` has something to read within `ms` milliseconds.
bool readable(int fd, int ms)
{
    pollfd wanted{fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&wanted, 1, ms);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// Reads what `fd` sends within `ms`, at most one line's worth.
QByteArray readLine(int fd, int ms)
{
    std::array<char, 64> line{};
    if (!readable(fd, ms)) {
        return {};
    }
    const ssize_t got = ::recv(fd, line.data(), line.size(), 0);
    return got > 0 ? QByteArray(line.data(), got) : QByteArray();
}

bool sendLine(int fd)
{
    return ::send(fd, kComeForward.data(), kComeForward.size(), MSG_NOSIGNAL)
           == static_cast<ssize_t>(kComeForward.size());
}

}  // namespace

FirstInstance::FirstInstance(const QString& stateFile, QObject* parent) : QObject(parent)
{
    const QString name = serverName(stateFile);
    handedOver_ = askRunning(name) || !serve(name);
}

FirstInstance::~FirstInstance()
{
    if (auto* notifier = qobject_cast<QSocketNotifier*>(listener_)) {
        const auto fd = static_cast<int>(notifier->socket());
        delete notifier;
        ::close(fd);
    }
    if (!served_.isEmpty()) {
        ::unlink(QFile::encodeName(served_).constData());
    }
}

QString FirstInstance::serverName(const QString& stateFile)
{
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(QDir::cleanPath(stateFile).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16));
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || QDir::isRelativePath(runtime)) {
        return QDir::tempPath() + QStringLiteral("/velmora-%1-%2").arg(::geteuid()).arg(hash);
    }
    return runtime + QLatin1String("/velmora-") + hash;
}

bool FirstInstance::askRunning(const QString& name)
{
    std::optional<sockaddr_un> address = addressOf(name);
    const QByteArray path = QFile::encodeName(name);
    struct stat info {};
    // Only a socket of the user's own is asked (in the temporary folder another
    // user could have made one).
    if (!address || ::lstat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode)
        || info.st_uid != ::geteuid()) {
        return false;
    }
    const Socket socket;
    if (socket.get() < 0 || ::connect(socket.get(), generic(*address), sizeof *address) != 0) {
        return false;
    }
    return sendLine(socket.get()) && readLine(socket.get(), kAnswerMs) == kComeForward.data();
}

bool FirstInstance::serve(const QString& name)
{
    std::optional<sockaddr_un> address = addressOf(name);
    const QByteArray path = QFile::encodeName(name);
    Socket socket;
    if (!address || socket.get() < 0) {
        return true;  // Velmora runs as it did without a socket
    }
    if (::bind(socket.get(), generic(*address), sizeof *address) != 0) {
        if (errno != EADDRINUSE) {
            return true;
        }
        // Another start may have begun to serve since it was asked; else the socket
        // is one left by a Velmora that ended without removing it, and is taken over.
        if (askRunning(name)) {
            return false;
        }
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid()
            || ::unlink(path.constData()) != 0
            || ::bind(socket.get(), generic(*address), sizeof *address) != 0) {
            return true;
        }
    }
    if (::listen(socket.get(), 4) != 0) {
        ::unlink(path.constData());
        return true;
    }
    served_ = name;
    auto* notifier = new QSocketNotifier(socket.release(), QSocketNotifier::Read, this);
    listener_ = notifier;
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        const Socket later(::accept4(static_cast<int>(notifier->socket()), nullptr, nullptr, SOCK_CLOEXEC));
        if (later.get() >= 0 && readLine(later.get(), kLineMs) == kComeForward.data()) {
            emit startedAgain();
            (void)sendLine(later.get());
        }
    });
    connect(notifier, &QObject::destroyed, notifier,
            [fd = notifier->socket()] { ::close(static_cast<int>(fd)); });
    return true;
}

}  // namespace velmora::ui
