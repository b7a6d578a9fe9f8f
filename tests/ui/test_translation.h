#pragma once
// The windows in the user's language: which translation the UI languages choose,
// the German windows (captions, menus, About, Qt's own texts, accessible names) and
// their fit, and the translation files themselves. The cases are in
// test_translation.cpp, test_translation_fit.cpp and test_translation_files.cpp;
// CMakeLists.txt runs them under the locales they are for.

#include <QObject>

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    // test_translation.cpp
    void chooseTranslation_data();
    void chooseTranslation();
    void englishChangesNothing();
    void germanFollowsUiLanguage();
    void germanMainWindow();
    void germanFailureMessage();
    void germanAboutWindow();
    void germanAccessibleNames();
    void germanQtTexts();
    void qtTextsWithoutQtsTranslation();

    // test_translation_fit.cpp
    void germanCaptionsFit_data();
    void germanCaptionsFit();
    void germanAboutFits();

    // test_translation_files.cpp
    void everyLookupIsTranslated();
    void translationFilesComplete();
};
