#pragma once
// The main window's part in tracking casts: Ctrl+T after a result opens frmTrack
// for that cast, Ctrl+Shift+T shows the Timers window, Ctrl+Shift+L says the time
// left of every running timer. The main window owns this object, puts its
// actions on itself and in the entry fields' context menu, and connects the
// track action to track() with its last result.
//
// The texts said here are the main window's: they keep its translation context.

#include <QCoreApplication>
#include <QPointer>

class QAction;
class QWidget;

namespace velmora {
struct SpellUpRound;
}

namespace velmora::ui {

class Announcer;
class LastChoice;
class TimerKeeper;
class frmTrack;
struct TrackRequest;

class MainWindowTimers {
    Q_DECLARE_TR_FUNCTIONS(velmora::ui::frmSpell)

public:
    // The actions, the keeper and the Track a Cast window are the window's children.
    // The Track a Cast and Timers windows are built once the window has first been
    // painted, so that their keys only show them and the start waits for neither.
    MainWindowTimers(QWidget* window, Announcer* announcer);

    // Opens Track a Cast for the cast of a choice's result.
    void track(const LastChoice& lastResult);
    // Starts every spell's timers of a character's spell-up at once, each labelled
    // with the character, with the Track a Cast window's defaults.
    void trackRound(const QString& character, const SpellUpRound& round);

    [[nodiscard]] QAction* trackCastAction() const noexcept { return actTrackCast_; }
    [[nodiscard]] QAction* showTimersAction() const noexcept { return actShowTimers_; }
    [[nodiscard]] QAction* timeLeftAction() const noexcept { return actTimeLeft_; }

private:
    // The one Track a Cast window, built on first need and filled in for `request`.
    frmTrack* trackWindow(const TrackRequest& request);
    void prepareWindows();

    QWidget* window_;
    Announcer* announcer_;
    TimerKeeper* timers_;
    QAction* actTrackCast_;
    QAction* actShowTimers_;
    QAction* actTimeLeft_;
    QPointer<frmTrack> track_;
};

}  // namespace velmora::ui
