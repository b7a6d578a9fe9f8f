#pragma once
// The result-fit test class; its cases are in test_result_fit.cpp (each result
// shown whole or fairly shortened in its room) and test_result_fit_selection.cpp
// (selected and copied with the mouse).

#include <memory>

#include <QLocale>
#include <QObject>

#include "ui/language/language.h"

class TestResultFit : public QObject {
    Q_OBJECT
    std::unique_ptr<velmora::ui::UiLanguage> language_;

private slots:
    // Under a German UI language the windows are German, as the program makes them.
    void initTestCase() { language_ = std::make_unique<velmora::ui::UiLanguage>(QLocale::system()); }

    // test_result_fit.cpp
    void elideNumber_data();
    void elideNumber();
    void longResultsAreNeverCut_data();
    void longResultsAreNeverCut();
    void shownWithTheirMagnitude_data();
    void shownWithTheirMagnitude();
    void descriptionsFitTheirLines();

    // test_result_fit_selection.cpp
    void selectableByMouseLookingTheSame();
    void contextMenuCopiesTheWholeValue();
    void dragFillsThePrimarySelection();

    // test_result_fit.cpp
    void entriesLineUpWithTheValueRow();
};
