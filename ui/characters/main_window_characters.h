#pragma once
// The main window's part in characters: the Character menu (New character...,
// the saved characters by name, Rename..., Forget this character, Spell-up...),
// and two keys, Ctrl+Shift+P that says the chosen character's spell-up and
// Ctrl+Shift+R that tracks it (neither is a key of the entry fields, of Orca or of
// an input method). The main window owns this object, puts its menu after Spells,
// and tells it of every choice that computed.
//
// The file is read when the menu or a key is first used, so a start reads nothing.

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include "ui/characters/character_book.h"

class QAction;
class QActionGroup;
class QDialog;
class QMainWindow;
class QMenu;

namespace velmora::ui {

class Announcer;
class MainWindowTimers;

class MainWindowCharacters {
    Q_DECLARE_TR_FUNCTIONS(velmora::ui::frmSpell)

public:
    // What the window lets this object read and change: its entry texts and its
    // title's character name.
    struct Entries {
        std::function<QString()> circle;
        std::function<QString()> casts;
        std::function<char()> separator;
        std::function<void(const QString& circle, const QString& casts)> fill;
        std::function<void(const QString& name)> named;  // empty: no character
    };

    MainWindowCharacters(QMainWindow* window, Announcer* announcer, MainWindowTimers* timers, Entries entries,
                         const QString& folder = CharacterBook::defaultFolder());

    [[nodiscard]] QMenu* menu() const noexcept { return mnuCharacter_; }
    [[nodiscard]] QAction* sayRoundAction() const noexcept { return actSayRound_; }
    [[nodiscard]] QAction* trackRoundAction() const noexcept { return actTrackRound_; }
    [[nodiscard]] const CharacterBook& book() const noexcept { return book_; }

    // A choice computed for these entry texts: they become the chosen character's.
    void computed(const QString& circle, const QString& casts);

    void choose(int position);
    void newCharacter();
    void renameCharacter();
    void forgetCharacter();
    void openSpellUp();
    void sayRound();
    void trackRound();

private:
    void loadOnce();
    void backToWindowWhenClosed(QDialog* dialog);
    void fillMenu();
    void tell(const QString& problem);
    [[nodiscard]] bool needCharacter();

    QMainWindow* window_;
    Announcer* announcer_;
    MainWindowTimers* timers_;
    Entries entries_;
    CharacterBook book_;
    bool loaded_ = false;
    QMenu* mnuCharacter_;
    QActionGroup* characterGroup_;
    QAction* actSayRound_;
    QAction* actTrackRound_;
};

}  // namespace velmora::ui
