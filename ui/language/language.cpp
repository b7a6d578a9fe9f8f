#include "ui/language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace velmora::ui {
namespace {

// Where the build puts the compiled translations, velmora_de.qm and so on.
constexpr QLatin1String kResourceFolder(":/velmora/i18n");
constexpr QLatin1String kProgramPrefix("velmora_");
constexpr QLatin1String kQtPrefix("qtbase_");

bool isSourceLanguage(const QString& uiLanguage)
{
    if (uiLanguage.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0
        || uiLanguage.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    return QLocale(uiLanguage).language() == QLocale::English;
}

// The file suffixes that would serve one UI language, most specific first:
// "pt-Latn-BR" is served by pt_Latn_BR, pt_BR, pt_Latn or pt.
QStringList suffixesFor(const QString& uiLanguage)
{
    QStringList parts = QString(uiLanguage).replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
    QStringList suffixes;
    if (parts.isEmpty()) {
        return suffixes;
    }
    suffixes << parts.join(u'_');
    const QString localeName = QLocale(uiLanguage).name();
    if (localeName.startsWith(parts.front() + u'_')) {
        suffixes << localeName;
    }
    while (parts.size() > 1) {
        parts.removeLast();
        suffixes << parts.join(u'_');
    }
    suffixes.removeDuplicates();
    return suffixes;
}

}  // namespace

QString chooseTranslation(const QStringList& uiLanguages, const QStringList& available)
{
    for (const QString& uiLanguage : uiLanguages) {
        if (isSourceLanguage(uiLanguage)) {
            return {};
        }
        for (const QString& suffix : suffixesFor(uiLanguage)) {
            for (const QString& name : available) {
                if (name.compare(suffix, Qt::CaseInsensitive) == 0) {
                    return name;
                }
            }
        }
    }
    return {};
}

QStringList availableTranslations()
{
    QStringList names;
    const QStringList files =
        QDir(kResourceFolder)
            .entryList({QString(kProgramPrefix) + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        names << file.mid(kProgramPrefix.size(), file.size() - kProgramPrefix.size() - 3);
    }
    return names;
}

UiLanguage::UiLanguage(const QLocale& locale)
{
    // A desktop in English, the source language, needs no look at the translations:
    // listing the resource folder is the costliest part of choosing.
    const QStringList uiLanguages = locale.uiLanguages();
    if (uiLanguages.isEmpty() || isSourceLanguage(uiLanguages.front())) {
        return;
    }
    name_ = chooseTranslation(uiLanguages, availableTranslations());
    if (name_.isEmpty() || !program_.load(kProgramPrefix + name_, kResourceFolder)) {
        name_.clear();
        return;
    }
    QCoreApplication::installTranslator(&program_);

    // Installed last, so looked up first: where it exists it has every Qt text.
    if (qt_.load(kQtPrefix + name_, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtSource_ = qt_.filePath();
        QCoreApplication::installTranslator(&qt_);
    }
}

}  // namespace velmora::ui
