#pragma once
// frmSpellUp: a character's spell-up. Every spell the Spells menu offers is a
// checkable row, in the menu's order under its submenu, with its mana, minutes a
// cast and casts in 4 hours at the character's circle level and casts; under the
// list, the round: its sentence (the one the spell-up key says) and the order in
// which its spells run out. Space checks a row, so the keyboard alone makes a
// spell-up; each change is kept at once.

#include <functional>
#include <vector>

#include <QDialog>

#include "core/character_file.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora::ui {

class frmSpellUp : public QDialog {
    Q_OBJECT

public:
    // `character` as it is when the window opens; `changed` is called with the new
    // spell-up (catalogue indices in menu order) after each check or uncheck.
    frmSpellUp(const Character& character, char separator, std::function<void(std::vector<int>)> changed,
               QWidget* parent);

    [[nodiscard]] QPushButton* trackButton() const noexcept { return cmdTrack; }

private:
    void fillSpells();
    void spellChecked(QTreeWidgetItem* item);
    void showRound();
    [[nodiscard]] std::vector<int> checkedSpells() const;

    QLabel* lblEntries = nullptr;
    QTreeWidget* treSpells = nullptr;
    QLabel* lblRound = nullptr;
    QPushButton* cmdTrack = nullptr;
    Character character_;
    char separator_;
    std::function<void(std::vector<int>)> changed_;
};

}  // namespace velmora::ui
