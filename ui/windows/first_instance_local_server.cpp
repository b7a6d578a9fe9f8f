// FirstInstance through Qt's local sockets, where there are no Unix sockets (Windows).

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtGlobal>

#include "ui/windows/first_instance.h"

namespace velmora::ui {
namespace {

// What a later start sends; the first answers it with the same line once it is forward.
constexpr char kComeForward[] = "come forward\n";  // NOLINT(*-avoid-c-arrays): a line for the socket
// A running Velmora answers at once; one that does not is hung, and a start that
// gave up would be no better than one that waited.
constexpr int kAnswerMs = 2000;

}  // namespace

FirstInstance::FirstInstance(const QString& stateFile, QObject* parent) : QObject(parent)
{
    const QString name = serverName(stateFile);
    handedOver_ = askRunning(name) || !serve(name);
}

FirstInstance::~FirstInstance() = default;

QString FirstInstance::serverName(const QString& stateFile)
{
    return QLatin1String("velmora-")
           + QString::fromLatin1(
               QCryptographicHash::hash(QDir::cleanPath(stateFile).toUtf8(), QCryptographicHash::Sha256)
                   .toHex()
                   .left(16));
}

bool FirstInstance::askRunning(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kAnswerMs)) {
        return false;
    }
    socket.write(kComeForward);
    return socket.waitForBytesWritten(kAnswerMs) && socket.waitForReadyRead(kAnswerMs);
}

bool FirstInstance::serve(const QString& name)
{
    auto* server = new QLocalServer(this);
    listener_ = server;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // Another start may have begun to serve since it was asked; else the socket
        // is one left by a Velmora that ended without removing it, and is taken over.
        if (askRunning(name)) {
            return false;
        }
        QLocalServer::removeServer(name);
        // Where no socket can be had at all, Velmora runs as it did without one.
        (void)server->listen(name);
    }
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine()) {
                    return;
                }
                if (socket->readLine(64) != kComeForward) {
                    socket->abort();
                    return;
                }
                emit startedAgain();
                socket->write(kComeForward);
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

}  // namespace velmora::ui
