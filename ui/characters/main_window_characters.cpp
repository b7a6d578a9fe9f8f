#include "ui/characters/main_window_characters.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "core/spell_up.h"
#include "ui/characters/frm_character_name.h"
#include "ui/characters/frm_spell_up.h"
#include "ui/language/qt_translate.h"
#include "ui/language/text_conversion.h"
#include "ui/speech/announcer.h"
#include "ui/timers/main_window_timers.h"
#include "words/spell_up_sentence.h"

namespace velmora::ui {

MainWindowCharacters::MainWindowCharacters(QMainWindow* window, Announcer* announcer,
                                           MainWindowTimers* timers, Entries entries, const QString& folder)
    : window_(window), announcer_(announcer), timers_(timers), entries_(std::move(entries)), book_(folder),
      //: The menu of the player's characters. The ampersand marks the access key (Alt
      //: with the next letter); it must differ from the Spells and About menus'.
      mnuCharacter_(new QMenu(tr("&Character"), window)),
      // One group for the menu's life: clear() deletes the character items, which
      // leave it then, while a group made at each opening would stay behind.
      characterGroup_(new QActionGroup(mnuCharacter_)),
      //: On Ctrl+Shift+P: say the chosen character's spell-up.
      actSayRound_(new QAction(tr("Say the spell-up"), window)),
      //: On Ctrl+Shift+R: start timers for every spell of the chosen character's spell-up.
      actTrackRound_(new QAction(tr("Track the spell-up"), window))
{
    mnuCharacter_->setObjectName(QStringLiteral("mnuCharacter"));
    mnuCharacter_->menuAction()->setObjectName(QStringLiteral("mnuCharacter"));
    actSayRound_->setObjectName(QStringLiteral("actSayRound"));
    actSayRound_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    actTrackRound_->setObjectName(QStringLiteral("actTrackRound"));
    actTrackRound_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    QObject::connect(actSayRound_, &QAction::triggered, window, [this] { sayRound(); });
    QObject::connect(actTrackRound_, &QAction::triggered, window, [this] { trackRound(); });
    // Filled each time it opens: the characters may have changed since.
    QObject::connect(mnuCharacter_, &QMenu::aboutToShow, window, [this] { fillMenu(); });
}

// The main window takes the keyboard back when one of its small windows closes,
// whatever the window manager does (with none, nothing would be active).
void MainWindowCharacters::backToWindowWhenClosed(QDialog* dialog)
{
    QObject::connect(dialog, &QDialog::finished, window_, [this] { window_->activateWindow(); });
}

void MainWindowCharacters::loadOnce()
{
    if (loaded_) {
        return;
    }
    loaded_ = true;
    tell(book_.load());
}

void MainWindowCharacters::tell(const QString& problem)
{
    if (!problem.isEmpty()) {
        announcer_->afterFocusReturns(problem);
        auto* box =
            new QMessageBox(QMessageBox::Warning, tr("Characters"), problem, QMessageBox::Ok, window_);
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

void MainWindowCharacters::fillMenu()
{
    loadOnce();
    mnuCharacter_->clear();
    //: In the Character menu: make a character of the entries now in the fields.
    QAction* add = mnuCharacter_->addAction(tr("&New character..."));
    add->setObjectName(QStringLiteral("mnuNewCharacter"));
    QObject::connect(add, &QAction::triggered, window_, [this] { newCharacter(); });
    const auto& characters = book_.characters();
    if (!characters.empty()) {
        mnuCharacter_->addSeparator();
        for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
            // A name is the player's own text: an ampersand in it is no access key.
            QString name = fromUtf8(characters[static_cast<std::size_t>(i)].name);
            QAction* item = mnuCharacter_->addAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")));
            item->setObjectName(QStringLiteral("mnuCharacter%1").arg(i));
            item->setCheckable(true);
            item->setChecked(i == book_.current());
            characterGroup_->addAction(item);
            QObject::connect(item, &QAction::triggered, window_, [this, i] { choose(i); });
        }
    }
    mnuCharacter_->addSeparator();
    const bool chosen = book_.current() >= 0;
    //: In the Character menu: give the chosen character another name.
    QAction* rename = mnuCharacter_->addAction(tr("&Rename..."));
    rename->setObjectName(QStringLiteral("mnuRenameCharacter"));
    rename->setEnabled(chosen);
    QObject::connect(rename, &QAction::triggered, window_, [this] { renameCharacter(); });
    //: In the Character menu: remove the chosen character and its spell-up.
    QAction* forget = mnuCharacter_->addAction(tr("&Forget this character"));
    forget->setObjectName(QStringLiteral("mnuForgetCharacter"));
    forget->setEnabled(chosen);
    QObject::connect(forget, &QAction::triggered, window_, [this] { forgetCharacter(); });
    mnuCharacter_->addSeparator();
    //: In the Character menu: the window that chooses the chosen character's spell-up.
    QAction* spellUp = mnuCharacter_->addAction(tr("&Spell-up..."));
    spellUp->setObjectName(QStringLiteral("mnuSpellUp"));
    spellUp->setEnabled(chosen);
    QObject::connect(spellUp, &QAction::triggered, window_, [this] { openSpellUp(); });
    mnuCharacter_->addAction(actSayRound_);
    mnuCharacter_->addAction(actTrackRound_);
    actSayRound_->setEnabled(true);
    actTrackRound_->setEnabled(true);
}

void MainWindowCharacters::computed(const QString& circle, const QString& casts)
{
    if (loaded_) {
        tell(book_.keepEntries(circle, casts));
    }
}

void MainWindowCharacters::choose(int position)
{
    book_.choose(position);
    const Character* character = book_.currentCharacter();
    if (character == nullptr) {
        return;
    }
    const QString name = fromUtf8(character->name);
    entries_.fill(fromUtf8(character->circle), fromUtf8(character->casts));
    entries_.named(name);
    //: Said when a character is chosen: its name, circle level and casts.
    announcer_->afterFocusReturns(tr("%1: circle level %2, casts %3")
                                      .arg(name, fromUtf8(character->circle), fromUtf8(character->casts)));
}

void MainWindowCharacters::newCharacter()
{
    loadOnce();
    //: The title of the window that names a new character.
    auto* dialog = new frmCharacterName(
        tr("New Character"), QString(), [this](const QString& name) { return book_.nameProblem(name); },
        announcer_, window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, window_, [this, dialog] {
        const QString problem = book_.add(dialog->name(), entries_.circle(), entries_.casts());
        choose(book_.current());
        tell(problem);
    });
    backToWindowWhenClosed(dialog);
    dialog->open();
}

bool MainWindowCharacters::needCharacter()
{
    loadOnce();
    if (book_.current() >= 0) {
        return true;
    }
    //: Said by the spell-up keys and the Character menu while no character is chosen.
    announcer_->now(tr("No character is chosen. Choose one in the Character menu, or make one."));
    return false;
}

void MainWindowCharacters::renameCharacter()
{
    if (!needCharacter()) {
        return;
    }
    const int position = book_.current();
    //: The title of the window that renames the chosen character.
    auto* dialog = new frmCharacterName(
        tr("Rename Character"), fromUtf8(book_.currentCharacter()->name),
        [this, position](const QString& name) { return book_.nameProblem(name, position); }, announcer_,
        window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, window_, [this, dialog, position] {
        const QString problem = book_.rename(position, dialog->name());
        entries_.named(dialog->name());
        tell(problem);
    });
    backToWindowWhenClosed(dialog);
    dialog->open();
}

void MainWindowCharacters::forgetCharacter()
{
    if (!needCharacter()) {
        return;
    }
    const QString name = fromUtf8(book_.currentCharacter()->name);
    //: Asks before a character is forgotten; %1 is its name.
    auto* box = new QMessageBox(QMessageBox::Question, tr("Forget this character"),
                                tr("Forget %1 and its spell-up?").arg(name),
                                QMessageBox::Yes | QMessageBox::No, window_);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, window_, [this, box, name](int) {
        if (box->clickedButton() != box->button(QMessageBox::Yes)) {
            return;
        }
        const QString problem = book_.forget(book_.current());
        entries_.named(QString());
        //: Said when a character has been forgotten; %1 is its name.
        announcer_->afterFocusReturns(tr("%1 forgotten.").arg(name));
        tell(problem);
    });
    backToWindowWhenClosed(box);
    box->open();
}

void MainWindowCharacters::openSpellUp()
{
    if (!needCharacter()) {
        return;
    }
    auto* dialog = new frmSpellUp(
        *book_.currentCharacter(), entries_.separator(),
        [this](std::vector<int> indices) { tell(book_.setSpellUp(std::move(indices))); }, window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->addAction(actSayRound_);
    dialog->addAction(actTrackRound_);
    QObject::connect(dialog->trackButton(), &QPushButton::clicked, window_, [this] { trackRound(); });
    backToWindowWhenClosed(dialog);
    dialog->open();
}

void MainWindowCharacters::sayRound()
{
    if (!needCharacter()) {
        return;
    }
    const Character& character = *book_.currentCharacter();
    const SpellUpRound round =
        computeSpellUp(character.spellUp, character.circle, character.casts, entries_.separator());
    announcer_->now(fromUtf8(words::spellUpSentence(character.name, round, qtTranslate())));
}

void MainWindowCharacters::trackRound()
{
    if (!needCharacter()) {
        return;
    }
    const Character& character = *book_.currentCharacter();
    timers_->trackRound(fromUtf8(character.name), computeSpellUp(character.spellUp, character.circle,
                                                                 character.casts, entries_.separator()));
}

}  // namespace velmora::ui
