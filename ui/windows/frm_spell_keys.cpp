// frmSpell's keys outside the menus: repeating and copying the last result's
// sentence, and what they say when there is none to give; F10 for the Spells menu;
// the entry fields' context menus, which carry the copy and the timer keys.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "ui/speech/announcer.h"
#include "ui/timers/main_window_timers.h"
#include "ui/windows/frm_spell.h"

namespace velmora::ui {

// Two keys for a screen-reader user, not on any menu: one speaks the last result
// sentence again, one copies it to the clipboard as plain text. Neither is taken
// by a line edit or by Orca, whose own keys all use its Insert or Caps Lock
// modifier or the keypad.
void frmSpell::createSpeechKeys()
{
    actRepeatResult = new QAction(tr("Repeat the last result"), this);
    actRepeatResult->setObjectName(QStringLiteral("actRepeatResult"));
    actRepeatResult->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(actRepeatResult, &QAction::triggered, this, &frmSpell::repeatResult);
    addAction(actRepeatResult);

    // F10 opens the first menu of the bar, as it does across the desktop.
    actSpellsMenu = new QAction(tr("Open the Spells menu"), this);
    actSpellsMenu->setObjectName(QStringLiteral("actSpellsMenu"));
    actSpellsMenu->setShortcut(QKeySequence(Qt::Key_F10));
    connect(actSpellsMenu, &QAction::triggered, this, &frmSpell::openSpellsMenu);
    addAction(actSpellsMenu);

    actCopyResult = new QAction(tr("Copy the last result"), this);
    actCopyResult->setObjectName(QStringLiteral("actCopyResult"));
    actCopyResult->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(actCopyResult, &QAction::triggered, this, &frmSpell::copyResult);
    addAction(actCopyResult);

    // The menu bar holds only Spells, a gap and About; the entry fields' own context
    // menus carry the copy, below their standard entries.
    txtCircle->installEventFilter(this);
    txtCasts->installEventFilter(this);
}

bool frmSpell::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    auto* request = dynamic_cast<QContextMenuEvent*>(event);
    if (request != nullptr && (field == txtCircle || field == txtCasts)) {
        QMenu* menu = field->createStandardContextMenu();
        menu->setObjectName(QStringLiteral("mnuEntryContext"));
        menu->addSeparator();
        menu->addAction(timers_->trackCastAction());
        menu->addAction(timers_->showTimersAction());
        menu->addAction(actCopyResult);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(request->globalPos());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// As Alt+S does it: the menu open with its first entry highlighted and that
// entry's submenu still closed. QMenu::setActiveAction would open the submenu; the
// Down key on a menu with nothing highlighted highlights the first entry alone.
void frmSpell::openSpellsMenu()
{
    menuBar()->setActiveAction(mnuSpellS->menuAction());
    if (mnuSpellS->isVisible() && mnuSpellS->activeAction() == nullptr) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(mnuSpellS, &down);
    }
}

// The window goes on showing the last results after an entry changes (they change
// only with a choice), but what is spoken must never pass them off as the results
// of the new entries: the field stops carrying the sentence at once.
void frmSpell::entryChanged()
{
    if (choice_.last().withdrawnBy(txtCircle->text(), txtCasts->text())) {
        announcer_->withdraw();
    }
}

//: Said by the repeat and copy keys when an entry field has changed since the
//: last choice, whose result the window still shows.
static const char* const kEntriesChanged =
    QT_TRANSLATE_NOOP("velmora::ui::frmSpell", "The entries have changed since the last choice. "
                                               "Choose a spell again for their result.");

void frmSpell::repeatResult()
{
    const LastChoice& last = choice_.last();
    switch (last.standing(txtCircle->text(), txtCasts->text())) {
    case LastChoice::Standing::NoneYet: announcer_->now(tr("No spell has been chosen yet.")); break;
    case LastChoice::Standing::EntriesChanged: announcer_->now(tr(kEntriesChanged)); break;
    case LastChoice::Standing::Failed:
    case LastChoice::Standing::Holds: announcer_->now(last.sentence()); break;
    }
}

void frmSpell::copyResult()
{
    const LastChoice& last = choice_.last();
    switch (last.standing(txtCircle->text(), txtCasts->text())) {
    case LastChoice::Standing::NoneYet: announcer_->now(tr("No spell has been chosen yet.")); break;
    case LastChoice::Standing::EntriesChanged: announcer_->now(tr(kEntriesChanged)); break;
    case LastChoice::Standing::Failed:
        //: Said by the copy key after a choice that could not be computed.
        announcer_->now(tr("The last choice could not be computed: nothing was copied."));
        break;
    case LastChoice::Standing::Holds:
        QGuiApplication::clipboard()->setText(last.sentence());
        announcer_->now(tr("Copied: %1").arg(last.sentence()));
        break;
    }
}

}  // namespace velmora::ui
