#include "ui/timers/frm_timers.h"

#include <algorithm>
#include <optional>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/numbers/window_font.h"
#include "ui/speech/announcer.h"
#include "ui/speech/speech_events.h"
#include "ui/timers/timer_keeper.h"
#include "ui/timers/timer_words.h"
#include "ui/timers/timers_model.h"

namespace velmora::ui {
namespace {

// A plain widget shown as a window is a filler to a screen reader, which then says
// neither that it is a window nor its title when the user switches to it; a
// window's role has both.
QAccessibleInterface* timersWindowRole(const QString& className, QObject* object)
{
    if (className == QLatin1String("velmora::ui::frmTimers") && object->isWidgetType()) {
        return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

frmTimers::frmTimers(TimerKeeper* keeper, QWidget* parent)
    : QWidget(parent, Qt::Window), keeper_(keeper), announcer_(new Announcer(this))
{
    // Removed first, so that each window installs it once.
    QAccessible::removeFactory(timersWindowRole);
    QAccessible::installFactory(timersWindowRole);
    setObjectName(QStringLiteral("frmTimers"));
    //: The title of the window that lists the tracked timers.
    setWindowTitle(tr("Velmora Timers"));
    setFont(windowFont());
    createControls();
    createActions();
    connect(keeper_, &TimerKeeper::changed, this, &frmTimers::refresh);
    connect(keeper_, &TimerKeeper::noticeChanged, this, &frmTimers::showNotice);
    connect(keeper_, &TimerKeeper::ticked, lstTimers->viewport(), qOverload<>(&QWidget::update));
    connect(keeper_, &TimerKeeper::alerted, this, [this](const TimerAlert& alert) {
        //: The last alert, under the list of timers; %1 is its sentence.
        lblLastAlert->setText(tr("Last alert: %1").arg(alert.sentence));
    });
    showNotice(keeper_->notice());
    refresh();
    resize(440, 280);
}

void frmTimers::createControls()
{
    auto* layout = new QVBoxLayout(this);
    lblNotice = new QLabel(this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setTextFormat(Qt::PlainText);
    lblNotice->setWordWrap(true);
    lblNotice->hide();
    layout->addWidget(lblNotice);

    //: The caption above the list of timers; the ampersand marks its access key.
    lblTimers = new QLabel(tr("&Timers, the soonest first:"), this);
    lblTimers->setObjectName(QStringLiteral("lblTimers"));
    layout->addWidget(lblTimers);

    model_ = new TimersModel(keeper_, this);
    lstTimers = new QListView(this);
    lstTimers->setObjectName(QStringLiteral("lstTimers"));
    //: What a screen reader calls the list of timers.
    lstTimers->setAccessibleName(tr("Timers"));
    lstTimers->setModel(model_);
    lstTimers->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTimers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstTimers->setUniformItemSizes(true);
    lblTimers->setBuddy(lstTimers);
    lstTimers->installEventFilter(this);
    layout->addWidget(lstTimers, 1);

    //: Shown under the empty list while no timer is tracked.
    lblEmpty =
        new QLabel(tr("No timers. Choose a spell in the main window, then press Ctrl+T to track it."), this);
    lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    lblEmpty->setWordWrap(true);
    layout->addWidget(lblEmpty);

    lblLastAlert = new QLabel(this);
    lblLastAlert->setObjectName(QStringLiteral("lblLastAlert"));
    // The alert names the timer by the label the user typed: text, never markup.
    lblLastAlert->setTextFormat(Qt::PlainText);
    lblLastAlert->setWordWrap(true);
    if (!keeper_->lastAlert().isEmpty()) {
        lblLastAlert->setText(tr("Last alert: %1").arg(keeper_->lastAlert()));
    }
    layout->addWidget(lblLastAlert);

    auto* buttons = new QHBoxLayout;
    //: Stops the chosen running timer (it stays listed); the ampersand marks the access key.
    cmdCancel = new QPushButton(tr("&Cancel Timer"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    //: Starts the chosen timer again from now.
    cmdRestart = new QPushButton(tr("&Restart"), this);
    cmdRestart->setObjectName(QStringLiteral("cmdRestart"));
    //: Takes an ended or cancelled timer off the list.
    cmdDismiss = new QPushButton(tr("&Dismiss"), this);
    cmdDismiss->setObjectName(QStringLiteral("cmdDismiss"));
    //: Closes the Timers window; the timers go on running.
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {cmdCancel, cmdRestart, cmdDismiss, cmdClose}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    connect(cmdCancel, &QPushButton::clicked, this, &frmTimers::cancelCurrent);
    connect(cmdRestart, &QPushButton::clicked, this, &frmTimers::restartCurrent);
    connect(cmdDismiss, &QPushButton::clicked, this, &frmTimers::dismissCurrent);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(lstTimers->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmTimers::updateButtons);
}

void frmTimers::createActions()
{
    const auto shortcut = [this](const char* name, const QKeySequence& keys, void (frmTimers::*slot)()) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    shortcut("actDeleteTimer", QKeySequence(Qt::Key_Delete), &frmTimers::deleteCurrent);
    // A disabled button's access key does nothing at all; while the button is
    // disabled, these take its key and say why.
    const auto whyNot = [this](const char* name, const QPushButton* button, void (frmTimers::*slot)()) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence::mnemonic(button->text()));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    actCannotCancel = whyNot("actCannotCancel", cmdCancel, &frmTimers::cancelCurrent);
    actCannotDismiss = whyNot("actCannotDismiss", cmdDismiss, &frmTimers::dismissCurrent);
    shortcut("actRestartTimer", QKeySequence(Qt::CTRL | Qt::Key_R), &frmTimers::restartCurrent);
    auto* closeWindow = new QAction(this);
    closeWindow->setObjectName(QStringLiteral("actCloseTimers"));
    closeWindow->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    addAction(closeWindow);
    auto* timeLeft = new QAction(this);
    timeLeft->setObjectName(QStringLiteral("actTimeLeft"));
    timeLeft->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    connect(timeLeft, &QAction::triggered, keeper_, &TimerKeeper::sayTimeLeft);
    addAction(timeLeft);
}

// The list gets the focus with its row already chosen, so Qt tells a screen reader
// of the list alone ("list with 4 items") and never of the row, which is what the
// user came for: the row's focus is told once the focus has settled. The list's own
// focus stays back then (the screen reader reads the list with its row all the
// same), and is told after all if the row's cannot be.
bool frmTimers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstTimers && event->type() == QEvent::FocusIn) {
        const bool rowFollows = isActiveWindow() && lstTimers->currentIndex().isValid();
        if (rowFollows) {
            holdViewFocus(lstTimers);
        }
        QTimer::singleShot(0, this, [this, rowFollows] {
            const bool held = rowFollows && releaseViewFocus(lstTimers);
            const QModelIndex current = lstTimers->currentIndex();
            if (isActiveWindow() && lstTimers->hasFocus() && current.isValid()) {
                QAccessibleEvent focus(lstTimers, QAccessible::Focus);
                focus.setChild(current.row());
                QAccessible::updateAccessibility(&focus);
            } else if (held && lstTimers->hasFocus()) {
                QAccessibleEvent focus(lstTimers, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        });
    }
    return QWidget::eventFilter(watched, event);
}

TimerId frmTimers::currentId() const
{
    return model_->idAt(lstTimers->currentIndex().row());
}

void frmTimers::selectTimer(TimerId id)
{
    const int row = model_->rowOf(id);
    if (row >= 0) {
        lstTimers->setCurrentIndex(model_->index(row));
    }
}

// In a window that is not yet active (just shown, the window manager still to
// activate it), the row is chosen quietly: Qt tells a new current row as focused
// at once, and the screen reader would work through that, and the focus leaving
// the main window's field, before it reads the window. The row's focus is told
// once the window is active and the list has the focus (eventFilter).
void frmTimers::focusList()
{
    if (!lstTimers->currentIndex().isValid() && model_->rowCount() > 0) {
        std::optional<Hush> quiet;
        if (!isActiveWindow()) {
            quiet.emplace(lstTimers);
        }
        lstTimers->setCurrentIndex(model_->index(0));
    }
    lstTimers->setFocus(Qt::OtherFocusReason);
}

// The chosen timer stays chosen wherever the new order puts it; a dismissed one
// leaves the choice on the row that takes its place. While the window is not the
// active one (shown at an alert while the user is in the game), no row is made
// current: Qt would tell the screen reader of it as if it had the focus, and the
// user in the game would hear a row of the list after each alert. The choice is
// made when the window is activated.
//
// Qt tells that focus whether or not the list has the keyboard focus. So in the
// active window the row is made current in silence when it is the timer chosen
// before (an alert changed a row or the order, and the alert says so; the row
// read again would repeat the user's last move over it), and whenever the focus
// is elsewhere in the window (the screen reader would leave the button the user
// is on for the list). Only a list with the focus that comes to another timer
// tells its new row.
void frmTimers::refresh()
{
    const TimerId current = currentId() != 0 ? currentId() : chosen_;
    const int oldRow = lstTimers->currentIndex().isValid() ? lstTimers->currentIndex().row() : chosenRow_;
    model_->refresh();
    const int row = model_->rowOf(current);
    const int count = model_->rowCount();
    chosen_ = 0;
    chosenRow_ = 0;
    if (count > 0) {
        chosenRow_ = row >= 0 ? row : std::clamp(oldRow, 0, count - 1);
        chosen_ = model_->idAt(chosenRow_);
        if (isActiveWindow()) {
            std::optional<Hush> hush;
            if (chosen_ == current || !lstTimers->hasFocus()) {
                hush.emplace(lstTimers);
            }
            lstTimers->setCurrentIndex(model_->index(chosenRow_));
        }
    }
    lblEmpty->setVisible(count == 0);
    // The hint is read with the empty list as it gets the focus. Set only when it
    // changes: each setting is told, and the focused list's description is read.
    const QString description = count == 0 ? lblEmpty->text() : QString();
    if (lstTimers->accessibleDescription() != description) {
        lstTimers->setAccessibleDescription(description);
    }
    updateButtons();
}

void frmTimers::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !lstTimers->currentIndex().isValid()
        && chosen_ != 0) {
        selectTimer(chosen_);
    }
}

// Shown, not said: the keeper says each notice as it comes (the news that the
// desktop shows no notifications with the alert that found it out, a failed save
// as an alert). Said here too, it was heard twice in one breath, and a notice that
// lost a part said the rest again.
void frmTimers::showNotice(const QString& notice)
{
    lblNotice->setText(notice);
    lblNotice->setVisible(!notice.isEmpty());
}

void frmTimers::updateButtons()
{
    const Timer* timer = keeper_->timers().find(currentId());
    const bool running = timer != nullptr && timer->state == TimerState::Running;
    cmdCancel->setEnabled(running);
    cmdRestart->setEnabled(timer != nullptr);
    cmdDismiss->setEnabled(timer != nullptr && !running);
    actCannotCancel->setEnabled(timer != nullptr && !cmdCancel->isEnabled());
    actCannotDismiss->setEnabled(timer != nullptr && !cmdDismiss->isEnabled());
}

// Each action is said once, by a sentence that names the timer it touched: the
// list is hushed while it changes, or its chosen row would be read as it changes
// (or, after a dismissal, the row that takes its place) before that sentence.
void frmTimers::cancelCurrent()
{
    const TimerId id = currentId();
    const Timer* timer = keeper_->timers().find(id);
    if (timer == nullptr) {
        return;
    }
    if (timer->state != TimerState::Running) {
        //: Said when the chosen timer cannot be cancelled because it has ended or
        //: was cancelled; %1 is the timer with its kind.
        announcer_->now(
            tr("%1 is not running: there is nothing to cancel.").arg(TimerWords::which(timer->definition)));
        return;
    }
    const QString which = TimerWords::which(timer->definition);
    bool cancelled = false;
    {
        const Hush hush(lstTimers);
        cancelled = keeper_->cancel(id);
        focusList();
    }
    if (cancelled) {
        //: Said when the user cancels a timer; %1 is the timer with its kind.
        announcer_->now(tr("Cancelled: %1").arg(which));
    }
}

void frmTimers::restartCurrent()
{
    const TimerId id = currentId();
    bool restarted = false;
    {
        const Hush hush(lstTimers);
        restarted = keeper_->restart(id);
        focusList();
    }
    if (restarted) {
        const Timer* timer = keeper_->timers().find(id);
        //: Said when the user restarts a timer; %1 is how it now stands in the list.
        announcer_->now(tr("Restarted: %1").arg(TimerWords::row(*timer, keeper_->now(), true)));
    }
}

void frmTimers::dismissCurrent()
{
    const TimerId id = currentId();
    const Timer* timer = keeper_->timers().find(id);
    if (timer == nullptr) {
        return;
    }
    const QString which = TimerWords::which(timer->definition);
    if (timer->state == TimerState::Running) {
        //: Said when the chosen timer cannot be dismissed because it still runs; %1
        //: is the timer with its kind.
        announcer_->now(tr("%1 is still running: cancel it first.").arg(which));
        return;
    }
    bool dismissed = false;
    {
        const Hush hush(lstTimers);
        dismissed = keeper_->dismiss(id);
        focusList();
    }
    if (dismissed) {
        //: Said when the user takes a timer off the list; %1 is the timer with its kind.
        announcer_->now(tr("Dismissed: %1").arg(which));
    }
}

void frmTimers::deleteCurrent()
{
    const Timer* timer = keeper_->timers().find(currentId());
    if (timer == nullptr) {
        return;
    }
    if (timer->state == TimerState::Running) {
        cancelCurrent();
    } else {
        dismissCurrent();
    }
}

}  // namespace velmora::ui
