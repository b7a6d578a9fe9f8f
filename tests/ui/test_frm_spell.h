/*
 * Gathers the window's tests in one QObject, whose private slots Qt Test finds through the
 * meta-object and runs in the order declared. The class has no fields, so a test cannot hand state
 * to the next one through it.
 */
#pragma once
// The main window's test class; its cases are in test_frm_spell.cpp,
// test_frm_spell_menu.cpp and test_frm_spell_entries.cpp.

#include <QObject>

class TestFrmSpell : public QObject {
    Q_OBJECT

private slots:
    // test_frm_spell.cpp
    void startState();
    void windowDecoration();
    // A slot ending in _data supplies the rows for the slot named without that ending. The pair is
    // matched by name alone, so both must be renamed together.
    void controlsAtDesignedPlaces_data();
    void controlsAtDesignedPlaces();
    void choiceThroughMenuAction_data();
    void choiceThroughMenuAction();
    void everyItemShowsItsRow_data();
    void everyItemShowsItsRow();
    void choiceThroughKeyboard();
    void choiceThroughAccessibleAction();
    void typingAfterChoiceChangesNothing();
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
