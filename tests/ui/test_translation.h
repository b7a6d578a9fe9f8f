#pragma once
// The windows in the user's language: which translation the UI languages choose,
// the German windows (captions, menus, About, Qt's own texts, accessible names) and
// the fit of any translation, and the translation files themselves. The cases are in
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
    void germanFailureMessageWithThePoint();
    void germanAboutWindow();
    void germanAccessibleNames();
    void germanQtTexts();
    void qtTextsWithoutQtsTranslation();

    // test_translation_fit.cpp
    void translatedCaptionsFit_data();
    void translatedCaptionsFit();
    void translatedAboutFits();

    // test_translation_files.cpp
    void everyLookupIsTranslated();
    void translationFilesComplete();
};
