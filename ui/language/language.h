#pragma once
// ui/language/: the words of the windows: choosing the translation, the decimal
// separator, Qt's own translated texts, and the core's text as Qt's strings.
//
// The language the windows speak.
//
// English is the source language: every text the windows show is written in
// English in ui/ and goes through Qt's translation system, and a translation
// replaces it when the user's UI language is one Velmora has. The UI language is
// the toolkit's (QLocale::uiLanguages(): on Unix LANGUAGE, else LC_ALL, LC_MESSAGES
// or LANG); the decimal mark is a separate matter and follows the numeric locale,
// so the two may differ.
//
// A UiLanguage installs, for as long as it lives, Velmora's translation (compiled
// into the program) and, where the Qt installation has one for the same language,
// Qt's own (qtbase_de.qm), for the texts Qt itself shows: the entry fields' context
// menu, the message box's button. Velmora's translation also carries those few Qt
// texts (ui/language/qt_texts.h), so they are translated on a machine without Qt's
// translations too; Qt's, complete, is looked up first. When Velmora has no
// translation for the language, nothing is installed at all: the windows stay
// English throughout rather than mixing two languages.

#include <QString>
#include <QStringList>
#include <QTranslator>

class QLocale;

namespace velmora::ui {

// From the UI languages in the user's order of preference ("de-DE", "de", or the
// LANGUAGE list "fr:de" as Qt spells it), the first Velmora has a translation for,
// by the suffix of its file ("de", "pt_BR"). English, the source language, ends
// the search as a translation would: it is there, in the source. Empty when English
// or no available language comes first.
[[nodiscard]] QString chooseTranslation(const QStringList& uiLanguages, const QStringList& available);

// The suffixes of the translations compiled into the program ("de").
[[nodiscard]] QStringList availableTranslations();

class UiLanguage {
public:
    // Installs the translators for `locale`'s UI languages into the application,
    // which must exist; they are removed again when this object is destroyed.
    explicit UiLanguage(const QLocale& locale);

    UiLanguage(const UiLanguage&) = delete;
    UiLanguage& operator=(const UiLanguage&) = delete;
    UiLanguage(UiLanguage&&) = delete;
    UiLanguage& operator=(UiLanguage&&) = delete;
    ~UiLanguage() = default;

    // The suffix of the translation in use, empty for English.
    [[nodiscard]] const QString& name() const noexcept { return name_; }
    // The file of Qt's translation in the Qt installation, empty when there is
    // none for the language (Velmora's translation then answers for Qt's texts).
    [[nodiscard]] const QString& qtSource() const noexcept { return qtSource_; }

private:
    QString name_;
    QString qtSource_;
    // Destroyed before the strings above; a QTranslator removes itself from the
    // application when it is destroyed.
    QTranslator program_;
    QTranslator qt_;
};

}  // namespace velmora::ui
