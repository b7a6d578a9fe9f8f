/*
 * Lets several source files define the tests of one class, which Qt Test runs against real
 * frmSpell windows. The two helpers find controls by object name, one filling the entry fields and
 * the other reading a label. A test of a choice fills the entries, triggers the menu action and
 * then reads the labels, because a choice computes with the entries as they stand at that moment.
 */
#pragma once
// The main window's test class; its cases are in test_frm_spell.cpp,
// test_frm_spell_choices.cpp, test_frm_spell_menu.cpp and
// test_frm_spell_entries.cpp. Also what those files share for reading and filling
// the window.

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>

#include "tests/ui/window_lookup.h"
#include "ui/windows/frm_spell.h"

namespace velmora::test {

inline QString label(const ui::frmSpell& window, const char* name)
{
    return child<QLabel>(&window, name)->text();
}

// Sets both texts without focus or key events and computes nothing, so it has to come before the
// choice that is to read them.
inline void setEntries(ui::frmSpell& window, const QString& circle, const QString& casts)
{
    child<QLineEdit>(&window, "txtCircle")->setText(circle);
    child<QLineEdit>(&window, "txtCasts")->setText(casts);
}

}  // namespace velmora::test

// Qt Test pairs a test with its rows by name: the slot called like the test plus _data runs first
// and fills the table.
class TestFrmSpell : public QObject {
    Q_OBJECT

private slots:
    // test_frm_spell.cpp
    void startState();
    void windowDecoration();
    void controlsAtDesignedPlaces_data();
    void controlsAtDesignedPlaces();

    // test_frm_spell_choices.cpp
    void choiceThroughMenuAction_data();
    void choiceThroughMenuAction();
    void everyItemShowsItsRow_data();
    void everyItemShowsItsRow();
    void choiceThroughKeyboard();
    void choiceThroughAccessibleAction();
    void typingAfterChoiceChangesNothing();

    // test_frm_spell.cpp
    void accessibleNamesAreValuesLabelledByCaptions();
    void closingEndsTheProgram();

    // test_frm_spell_menu.cpp
    void menuBarEntries();
    void submenusInOrder();
    void itemsInOrderWithIndices_data();
    void itemsInOrderWithIndices();
    void submenusHoldTheirItemsOnly();
    void accessKeysOfTheSubmenus();

    // test_frm_spell_entries.cpp
    void tabAndBacktabSelectAll();
    void mouseClickSelectsAll();
    void mouseClickKeepsPrimarySelection();
    void castsLosingFocusSelectsCircle_data();
    void castsLosingFocusSelectsCircle();
    void openingTheMenuKeepsCircleSelection();
    void failureKeepsEveryField_data();
    void failureKeepsEveryField();
    void failuresShareOneBox();
    void localeDecimalSeparator_data();
    void localeDecimalSeparator();
};
