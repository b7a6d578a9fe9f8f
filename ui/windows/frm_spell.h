#pragma once
// ui/windows/: the windows, controls, menus and wiring only: frmSpell, frmAbout and
// the failure box, where a window goes on the screen, the Spells menu's rows.
//
// frmSpell, the main window: the program itself.
//
// The user types a circle level and a number of casts, chooses a spell from the
// Spells menu, and reads the spell's description and four results. A choice runs
// the calculation cycle of the core with the chosen row and the entry texts as
// they are at that moment; nothing else recomputes. The window keeps no state but
// the texts of its fields. What a choice does, and what the last one said, is its
// SpellChoice (ui/speech/); its keys for the timers are MainWindowTimers
// (ui/timers/), its Character menu MainWindowCharacters (ui/characters/). The
// controls are laid out in frm_spell_controls.cpp; the keys outside the menus
// (repeat and copy the last result, F10) are in frm_spell_keys.cpp.
//
// A choice that cannot be computed changes no field: a message box says what is
// wrong and where, and when it closes the focus goes to the field to fix, with its
// text selected. The message box is window-modal and opened with open(), so the
// event loop keeps running under it.
//
// About hides this window and opens frmAbout, which shows this window again when
// it closes. Closing this window ends the program.

#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "ui/speech/spell_choice.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace velmora::ui {

class Announcer;
class FailureBox;
class frmAbout;
class MainWindowCharacters;
class MainWindowTimers;
class ResultLabel;

class frmSpell : public QMainWindow {
    Q_OBJECT

public:
    explicit frmSpell(QWidget* parent = nullptr);
    ~frmSpell() override;
    frmSpell(const frmSpell&) = delete;
    frmSpell& operator=(const frmSpell&) = delete;
    frmSpell(frmSpell&&) = delete;
    frmSpell& operator=(frmSpell&&) = delete;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void createSpeechKeys();
    void startUp();

    [[nodiscard]] bool canChoose(const QAction* action) const;
    void chooseSpell(QAction* action);
    void closeSpellsMenu();
    void showResults(const ShownResults& shown);
    void showFailure(const FailureMessage& message);
    FailureBox* failureBox();
    void returnToFieldToFix();
    void openAbout();
    void aboutClosed();
    void backToField();
    void repeatResult();
    void copyResult();
    void createTimerKeys();
    void createCharacters();
    void openSpellsMenu();
    void entryChanged();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    ResultLabel* lblSpellName = nullptr;
    ResultLabel* lbl4Hours = nullptr;
    ResultLabel* lblTotal = nullptr;
    ResultLabel* lblMana = nullptr;
    ResultLabel* lblLength = nullptr;
    QLineEdit* txtCircle = nullptr;
    QLineEdit* txtCasts = nullptr;

    QMenu* mnuSpellS = nullptr;
    QAction* mnuSpace = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* actRepeatResult = nullptr;
    QAction* actCopyResult = nullptr;
    QAction* actSpellsMenu = nullptr;

    Announcer* announcer_ = nullptr;
    // What a choice does, and what the last one said.
    SpellChoice choice_;
    std::unique_ptr<MainWindowTimers> timers_;
    std::unique_ptr<MainWindowCharacters> characters_;

    // The field that the open failure message sends the user back to.
    QLineEdit* fieldToFix_ = nullptr;
    // The entry field that last had the focus, and the open About window.
    QPointer<QLineEdit> lastField_;
    QPointer<frmAbout> about_;
    bool backToFieldOnActivation_ = false;
    FailureBox* failureBox_ = nullptr;
};

}  // namespace velmora::ui
