// The translation files: every text the windows look up has a translation, and
// every entry of every .ts file is translated, finished and keeps its placeholders,
// its access key and its punctuation.

#include <array>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "tests/ui/test_translation.h"
#include "tests/ui/window_lookup.h"
#include "ui/windows/frm_about.h"
#include "ui/windows/frm_spell.h"

using velmora::test::child;
using velmora::ui::frmAbout;
using velmora::ui::frmSpell;

namespace {

struct Lookup {
    QString context;
    QString source;
    QString disambiguation;
    int n = -1;
};

// Answers nothing and notes every question, so the application's own texts stay
// English while the test learns which texts the windows ask for.
class RecordingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        lookups_.append({QString::fromUtf8(context), QString::fromUtf8(sourceText),
                         QString::fromUtf8(disambiguation), n});
        return {};
    }
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] const QList<Lookup>& lookups() const { return lookups_; }

private:
    mutable QList<Lookup> lookups_;
};

// Everything a user can make the windows show: the start, a choice, a failed
// choice and its message, the entry fields' context menus, the accessible actions
// a screen reader offers, and the About window.
void exerciseWindows()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QAction>(&window, "mnuBene")->trigger();
    struct Failing {
        const char* item;
        const char* circle;
        const char* casts;
    };
    // Every kind of failure message: not a number, empty, a slipped decimal mark,
    // too large to read, a result too large, no length per cast.
    // clang-format off
    const std::array<Failing, 7> failing{{
        {"mnuBene",        "abc",   "3"},
        {"mnuBene",        "",      "3"},
        {"mnuBene",        "20,5",  "3"},
        {"mnuBene",        "1e400", "3"},
        {"mnuBene",        "1e307", "3"},
        {"mnuBene",        "20",    "1e308"},
        {"mnuSelfControl", "8",     "3"},
    }};
    // clang-format on
    QMessageBox* box = nullptr;
    for (const Failing& choice : failing) {
        if (box != nullptr) {
            box->done(QMessageBox::Ok);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        child<QLineEdit>(&window, "txtCircle")->setText(QLatin1String(choice.circle));
        child<QLineEdit>(&window, "txtCasts")->setText(QLatin1String(choice.casts));
        child<QAction>(&window, choice.item)->trigger();
        box = window.findChild<QMessageBox*>();
        QVERIFY2(box, choice.circle);
    }
    for (const char* name : {"txtCircle", "txtCasts"}) {
        delete child<QLineEdit>(&window, name)->createStandardContextMenu();
    }
    for (QWidget* widget : QApplication::allWidgets()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QAccessibleActionInterface* actions = accessible != nullptr ? accessible->actionInterface() : nullptr;
        for (const QString& action : actions != nullptr ? actions->actionNames() : QStringList{}) {
            (void)actions->localizedActionName(action);
            (void)actions->localizedActionDescription(action);
        }
    }
    box->done(QMessageBox::Ok);
    auto* about = new frmAbout(&window);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    about->accept();
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(L?\\d+|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) {
        found << match.next().captured();
    }
    found.sort();
    return found;
}

// How many access keys: single ampersands, "&&" being a literal one.
qsizetype accessKeys(const QString& text)
{
    return QString(text).remove(QStringLiteral("&&")).count(u'&');
}

// What is wrong with one translation of `source`, empty when nothing is.
QStringList problemsOf(const QString& source, const QString& translation)
{
    QStringList problems;
    if (translation.isEmpty()) {
        problems << QStringLiteral("not translated");
        return problems;
    }
    if (placeholders(source) != placeholders(translation)) {
        problems << QStringLiteral("placeholders %1 became %2")
                        .arg(placeholders(source).join(u' '), placeholders(translation).join(u' '));
    }
    if (accessKeys(source) != accessKeys(translation)) {
        problems << QStringLiteral("access keys %1 became %2")
                        .arg(accessKeys(source))
                        .arg(accessKeys(translation));
    }
    for (const QChar end : {QChar(u':'), QChar(u' '), QChar(u'\n')}) {
        if (source.endsWith(end) != translation.endsWith(end)) {
            problems << QStringLiteral("the ending '%1' differs").arg(end);
        }
    }
    return problems;
}

// The plural forms a language has, as lrelease counts them; 0 for a language not
// listed here, of which only at least one form is asked.
int pluralForms(const QString& language)
{
    const QString code = language.section(u'_', 0, 0);
    for (const char* two : {"de", "en", "es", "fr", "it", "nl", "pt", "sv", "da", "nb", "fi"}) {
        if (code == QLatin1String(two)) {
            return 2;
        }
    }
    for (const char* three : {"ru", "uk", "pl", "cs", "sk", "hr", "sr"}) {
        if (code == QLatin1String(three)) {
            return 3;
        }
    }
    for (const char* one : {"ja", "zh", "ko", "vi", "th"}) {
        if (code == QLatin1String(one)) {
            return 1;
        }
    }
    return 0;
}

}  // namespace

// Every text the windows ask for, Velmora's and Qt's, is in the German translation
// compiled into the program: a new tr() without a translation fails here.
void TestTranslation::everyLookupIsTranslated()
{
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    exerciseWindows();
    QCoreApplication::removeTranslator(&recorder);
    if (QTest::currentTestFailed()) {
        return;
    }

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/velmora/i18n/velmora_de.qm")));
    QStringList missing;
    QSet<QString> contexts;
    for (const Lookup& lookup : recorder.lookups()) {
        contexts.insert(lookup.context);
        const QString translated =
            german.translate(lookup.context.toUtf8().constData(), lookup.source.toUtf8().constData(),
                             lookup.disambiguation.toUtf8().constData(), lookup.n);
        if (translated.isEmpty()) {
            missing << lookup.context + QStringLiteral(" | ") + lookup.source;
        }
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("No German for:\n") + missing.join(u'\n')));
    // The exercise reached both windows and Qt's own texts.
    for (const char* context :
         {"velmora::ui::frmSpell", "velmora::ui::frmAbout", "QLineEdit", "QPlatformTheme"}) {
        QVERIFY2(contexts.contains(QLatin1String(context)), context);
    }
}

void TestTranslation::translationFilesComplete()
{
    const QDir folder(QStringLiteral(VELMORA_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    QVERIFY(files.contains(QStringLiteral("velmora_de.ts")));

    QStringList problems;
    for (const QString& fileName : files) {
        QFile file(folder.filePath(fileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString language;
        QString context;
        QString source;
        QString translationType;
        QStringList forms;
        bool numerus = false;
        qsizetype messages = 0;
        const auto problem = [&](const QString& what) {
            problems << QStringLiteral("%1: %2 | %3: %4").arg(fileName, context, source, what);
        };
        while (!xml.atEnd()) {
            xml.readNext();
            const auto name = xml.name();
            if (xml.isStartElement()) {
                if (name == QLatin1String("TS")) {
                    language = xml.attributes().value(QLatin1String("language")).toString();
                    // velmora_<language>.ts; lupdate writes a new file's language with its
                    // country ("fr_FR"), which is as good.
                    const QString expected = fileName.mid(8, fileName.size() - 11);
                    if (language != expected && !language.startsWith(expected + u'_')) {
                        problems << QStringLiteral("%1: language \"%2\", not \"%3\"")
                                        .arg(fileName, language, expected);
                    }
                } else if (name == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (name == QLatin1String("message")) {
                    numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                    forms.clear();
                    ++messages;
                } else if (name == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (name == QLatin1String("translation")) {
                    translationType = xml.attributes().value(QLatin1String("type")).toString();
                    if (!numerus) {
                        forms << xml.readElementText();
                    }
                } else if (name == QLatin1String("numerusform")) {
                    forms << xml.readElementText();
                }
            } else if (xml.isEndElement() && name == QLatin1String("message")) {
                if (!translationType.isEmpty()) {
                    problem(QStringLiteral("marked ") + translationType);
                }
                const int wanted = pluralForms(language);
                if (numerus && (wanted != 0 ? forms.size() != wanted : forms.isEmpty())) {
                    problem(QStringLiteral("%1 plural forms, %2 wanted").arg(forms.size()).arg(wanted));
                }
                for (const QString& form : forms) {
                    for (const QString& what : problemsOf(source, form)) {
                        problem(what);
                    }
                }
            }
        }
        if (xml.hasError()) {
            problems << fileName + QStringLiteral(": ") + xml.errorString();
        }
        if (messages == 0) {
            problems << fileName + QStringLiteral(": no messages");
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}
