#pragma once
// frmTimers, the Timers window: the tracked timers, the soonest first, each with
// its time left, and the keys to cancel, restart and dismiss the chosen one.
//
// The times left are repainted each second; nothing is announced then. A screen
// reader reads a row's time left in words when the user moves to it, and the
// alerts speak at the warnings and the ends. Delete cancels a running timer and
// dismisses one that has ended or was cancelled; Ctrl+R restarts it.

#include <QWidget>

#include "ui/timers/timer_list.h"

class QAction;
class QLabel;
class QListView;
class QPushButton;

namespace velmora::ui {

class Announcer;
class TimerKeeper;
class TimersModel;

class frmTimers : public QWidget {
    Q_OBJECT

public:
    frmTimers(TimerKeeper* keeper, QWidget* parent);

    [[nodiscard]] Announcer* announcer() const { return announcer_; }
    [[nodiscard]] TimerId currentId() const;
    void selectTimer(TimerId id);
    void focusList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void createActions();
    void refresh();
    void showNotice(const QString& notice);
    void updateButtons();
    void cancelCurrent();
    void restartCurrent();
    void dismissCurrent();
    void deleteCurrent();

    TimerKeeper* keeper_;
    Announcer* announcer_ = nullptr;
    TimersModel* model_ = nullptr;
    QLabel* lblNotice = nullptr;
    QLabel* lblTimers = nullptr;
    QListView* lstTimers = nullptr;
    QLabel* lblEmpty = nullptr;
    QLabel* lblLastAlert = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdRestart = nullptr;
    QPushButton* cmdDismiss = nullptr;
    QPushButton* cmdClose = nullptr;
    // The access keys of Cancel Timer and Dismiss while those are disabled: they
    // say why the chosen timer cannot be cancelled or dismissed.
    QAction* actCannotCancel = nullptr;
    QAction* actCannotDismiss = nullptr;
    // The timer to choose in the list, and its row, kept while the window is not active.
    TimerId chosen_ = 0;
    int chosenRow_ = 0;
};

}  // namespace velmora::ui
