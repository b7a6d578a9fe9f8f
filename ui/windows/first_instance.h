#pragma once
// One Velmora per session and state file: the first start serves a local socket of
// the user's own, and a later start with the same state file asks it to bring its
// main window forward, then ends, instead of running a second keeper of the same
// timers (each would write its own list over the other's).
//
// A local socket rather than a name on the session bus: it needs no bus (Windows,
// macOS, a session without D-Bus, a build without Qt D-Bus all have it), it costs
// the start one failed connect and one listen, and its name can be the user's
// alone. On Linux, the BSDs and macOS it is a Unix socket made with the system's
// own calls, in $XDG_RUNTIME_DIR (mode 700, the user's, gone with the session) or,
// without one, in the temporary folder under the user's number, used only while it
// is the user's: loading Qt Network for it would cost the start more than all
// else here. On Windows it is Qt's QLocalServer. The name carries a hash of the
// state file's path, so Velmoras with state folders of their own (as the tests give
// each) never meet.

#include <QObject>
#include <QString>

class QWidget;

namespace velmora::ui {

class FirstInstance : public QObject {
    Q_OBJECT

public:
    // Asks a Velmora already running for `stateFile` to come forward, or else
    // becomes the one that later starts ask.
    explicit FirstInstance(const QString& stateFile, QObject* parent = nullptr);
    ~FirstInstance() override;
    FirstInstance(const FirstInstance&) = delete;
    FirstInstance& operator=(const FirstInstance&) = delete;
    FirstInstance(FirstInstance&&) = delete;
    FirstInstance& operator=(FirstInstance&&) = delete;

    // Another Velmora runs for this state file and was asked to come forward.
    [[nodiscard]] bool handedOver() const { return handedOver_; }
    [[nodiscard]] static QString serverName(const QString& stateFile);

    // Brings `window` forward: shown, no longer minimised, raised and active.
    static void bringForward(QWidget* window);

signals:
    // Velmora was started again in this session.
    void startedAgain();

private:
    [[nodiscard]] static bool askRunning(const QString& name);
    // False when another start serves the name after all.
    [[nodiscard]] bool serve(const QString& name);

    // What listens for later starts: a QLocalServer, or a notifier on a Unix socket.
    QObject* listener_ = nullptr;
    QString served_;  // the Unix socket's path, removed at the end
    bool handedOver_ = false;
};

}  // namespace velmora::ui
