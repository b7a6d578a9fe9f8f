// The wording a front end without Qt gets from the table generated out of
// translations/velmora_de.ts says in German exactly what the window says in German:
// every message of the table against Qt's own translator of the compiled .qm file,
// every plural text of each .ts file in the table with all its forms, and every
// shown spell's sentence and failure message against the window itself.
// Runs under a German locale, so the window speaks German with the comma.

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/shown_text.h"
#include "tests/ui/window_lookup.h"
#include "ui/language/language.h"
#include "ui/windows/frm_spell.h"
#include "ui/windows/spell_menu.h"
#include "words/failure_wording.h"
#include "words/result_sentence.h"
#include "words/translation_tables.h"

using velmora::test::child;

namespace {

// A string_view need not end in a NUL, so the size goes along with the pointer.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const velmora::words::TranslationTable& germanTable()
{
    const velmora::words::TranslationTable* table = velmora::words::translationTableFor("de");
    Q_ASSERT(table != nullptr);
    return *table;
}

// A plural text of a .ts file that lrelease keeps: not obsolete or vanished, and
// with at least one form translated.
struct PluralMessage {
    QString context;
    QString source;
    QString disambiguation;
    QStringList forms;
};

struct TsPlurals {
    qsizetype numerus = 0;  // every numerus message of the file, kept or not
    QList<PluralMessage> kept;
    QString error;
};

// Read with Qt's XML reader rather than ts_table.py, so that a plural text the
// script drops or flattens shows here.
TsPlurals pluralsOf(const QString& path)
{
    TsPlurals plurals;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        plurals.error = path + QStringLiteral(": ") + file.errorString();
        return plurals;
    }
    QXmlStreamReader xml(&file);
    QString context;
    PluralMessage message;
    bool numerus = false;
    bool leftOut = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                message = PluralMessage{context, {}, {}, {}};
                leftOut = false;
            } else if (numerus && name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (numerus && name == QLatin1String("comment")) {
                message.disambiguation = xml.readElementText();
            } else if (numerus && name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                leftOut = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
            } else if (numerus && name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && name == QLatin1String("message") && numerus) {
            ++plurals.numerus;
            const bool translated = std::any_of(message.forms.cbegin(), message.forms.cend(),
                                                [](const QString& form) { return !form.isEmpty(); });
            if (!leftOut && translated) {
                plurals.kept << message;
            }
        }
    }
    if (xml.hasError()) {
        plurals.error = path + QStringLiteral(": ") + xml.errorString();
    }
    return plurals;
}

// velmora_<language>.ts, or for a language lupdate wrote with its country ("fr_FR"),
// velmora_fr.ts.
QString tsFileOf(const QString& language)
{
    const QString folder = QStringLiteral(VELMORA_TRANSLATIONS_DIR "/velmora_%1.ts");
    const QString exact = folder.arg(language);
    return QFile::exists(exact) ? exact : folder.arg(language.section(u'_', 0, 0));
}

// How many plural forms the table's rule tells apart in `language`.
qsizetype formsNeeded(std::string_view language)
{
    std::size_t last = 0;
    for (int n = 0; n <= 1000; ++n) {
        last = std::max(last, velmora::words::pluralForm(language, n));
    }
    return static_cast<qsizetype>(last) + 1;
}

// Empty when the two texts are equal, else what differs and where.
QString difference(const QString& window, const QString& table, const QString& where)
{
    // The whole of both texts goes into the message, on lines of their own, because the callers
    // test for emptiness with QVERIFY2 and would otherwise report no more than a failed condition.
    return window == table
               ? QString()
               : where + QStringLiteral(":\n  Qt:    ") + window + QStringLiteral("\n  table: ") + table;
}

}  // namespace

class TestWordsAgree : public QObject {
    Q_OBJECT

private slots:
    void tableIsTheCompiledTranslation();
    void tableHoldsEveryPluralText();
    void windowSaysWhatTheTableSays_data();
    void windowSaysWhatTheTableSays();
};

// lrelease and ts_table.py read the same file: every message, each plural form
// and each disambiguation, comes out the same.
void TestWordsAgree::tableIsTheCompiledTranslation()
{
    QTranslator compiled;
    QVERIFY(compiled.load(QStringLiteral(":/velmora/i18n/velmora_de.qm")));
    const velmora::words::TranslationTable& table = germanTable();
    const velmora::words::Translate fromTable = velmora::words::tableTranslate(table);
    QVERIFY(table.texts.size() > 100);
    for (const velmora::words::TranslatedText& text : table.texts) {
        const std::string context(text.context);
        const std::string source(text.source);
        const std::string disambiguation(text.disambiguation);
        const velmora::words::Text asked{context.c_str(), source.c_str(), disambiguation.c_str(),
                                         text.plural};
        const char* qtDisambiguation = disambiguation.empty() ? nullptr : disambiguation.c_str();
        const QList<int> counts = text.plural ? QList<int>{0, 1, 2, 5, 21} : QList<int>{-1};
        for (const int n : counts) {
            const QString where = fromUtf8(text.context) + QStringLiteral(" | ") + fromUtf8(text.source)
                                  + QStringLiteral(" | n=") + QString::number(n);
            {
                const QString why =
                    difference(compiled.translate(context.c_str(), source.c_str(), qtDisambiguation, n),
                               fromUtf8(fromTable(asked, n)), where);
                QVERIFY2(why.isEmpty(), qPrintable(why));
            }
        }
    }
}

// Each plural text of each language's .ts file stands in that language's table as a
// plural, with its forms as the file has them and as many as the language tells
// apart, so that the comparison above asks every one of them at every count.
void TestWordsAgree::tableHoldsEveryPluralText()
{
    const auto tables = velmora::words::translationTables();
    QVERIFY(!tables.empty());
    for (const velmora::words::TranslationTable& table : tables) {
        const QString language = fromUtf8(table.language);
        const TsPlurals plurals = pluralsOf(tsFileOf(language));
        QVERIFY2(plurals.error.isEmpty(), qPrintable(plurals.error));
        // The windows have plural texts, so a file read with none was read wrongly.
        QVERIFY2(plurals.numerus > 0, qPrintable(language));
        const qsizetype needed = formsNeeded(table.language);
        for (const PluralMessage& message : plurals.kept) {
            const QString where =
                language + QStringLiteral(": ") + message.context + QStringLiteral(" | ") + message.source;
            QVERIFY2(message.forms.size() == needed,
                     qPrintable(where
                                + QStringLiteral(": %1 forms in the file, %2 needed")
                                      .arg(message.forms.size())
                                      .arg(needed)));
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QByteArray disambiguation = message.disambiguation.toUtf8();
            const velmora::words::TranslatedText* found = velmora::words::findText(
                table, {context.constData(), source.constData(), disambiguation.constData(), true});
            QVERIFY2(found != nullptr, qPrintable(where + QStringLiteral(": not in the table")));
            QVERIFY2(found->plural, qPrintable(where + QStringLiteral(": not a plural in the table")));
            QCOMPARE(fromUtf8(found->disambiguation), message.disambiguation);
            QStringList forms;
            for (const std::string_view form : found->forms) {
                forms << fromUtf8(form);
            }
            QCOMPARE(forms, message.forms);
        }
    }
}

void TestWordsAgree::windowSaysWhatTheTableSays_data()
{
    // The columns hold text as it is typed, not numbers, since spaces, tabs and the decimal mark
    // are part of what is tested.
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    // clang-format off
    QTest::newRow("20 and 3 -> sentences")                 << "20"    << "3";
    QTest::newRow("37,5 and 2,5 -> decimal commas")        << "37,5"  << "2,5";
    QTest::newRow("1 and 1 -> singulars")                  << "1"     << "1";
    // The spaces around 7 reach the window and the core alike, so both must treat them the same
    // way.
    QTest::newRow("1e17 and 7 -> exponents")               << "1e17"  << " 7 ";
    QTest::newRow("8 and 3 -> (613) has no length")        << "8"     << "3";
    QTest::newRow("20.5 -> the comma named")               << "20.5"  << "3";
    QTest::newRow("1.000 -> a thousand or a decimal")      << "1.000" << "3";
    QTest::newRow("tab 1 tab -> two to delete")            << "20"    << "\t1\t";
    QTest::newRow("empty casts -> empty")                  << "20"    << "";
    QTest::newRow("-1e400 -> too far below zero")          << "-1e400" << "3";
    // The largest double is about 1.8e308, so 1e307 itself can be read; a result overflows once it
    // is some 18 times larger. Spells with smaller factors still give a sentence.
    QTest::newRow("1e307 -> results too large")            << "1e307" << "3";
    // clang-format on
}

void TestWordsAgree::windowSaysWhatTheTableSays()
{
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    // Created before the window and, being declared first, destroyed after it, so the window is in
    // German for its whole life.
    const velmora::ui::UiLanguage language(QLocale::system());
    QCOMPARE(language.name(), QStringLiteral("de"));
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    // Must be the mark the locale check above confirms: the window and the core calls below would
    // otherwise read "2,5" differently.
    const char separator = ',';
    const velmora::words::Translate fromTable = velmora::words::tableTranslate(germanTable());

    velmora::ui::frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(circle);
    child<QLineEdit>(&window, "txtCasts")->setText(casts);
    const std::string circleText = circle.toStdString();
    const std::string castsText = casts.toStdString();

    int sentences = 0;
    int failures = 0;
    for (const auto& submenu : velmora::ui::spellSubmenus()) {
        for (const auto& item : submenu.items) {
            if (!submenu.shown) {
                continue;
            }
            const velmora::SpellRule& rule = velmora::spellRule(item.index);
            const QString name = fromUtf8(item.name);
            auto* action = window.findChild<QAction*>(name);
            QVERIFY2(action, qPrintable(name));
            // Runs the window's own calculation. The message box is looked up afterwards and may
            // be null, which the success branch accepts as no failure shown.
            action->trigger();
            auto* box = window.findChild<QMessageBox*>(QStringLiteral("msgFailure"));
            try {
                // The core repeats the calculation on the same two texts. Whether it throws
                // decides what the window must have done: a sentence if it returns, a visible
                // message box if a CalculationFailure comes out of either call.
                const velmora::ResultTexts shown = velmora::shownTexts(
                    rule, velmora::runCalculationCycle(rule, circleText, castsText, separator), separator);
                QVERIFY2(box == nullptr || !box->isVisible(), qPrintable(name));
                // The copied text is the window's full sentence, so the clipboard gives one string
                // to hold against resultSentence.
                child<QAction>(&window, "actCopyResult")->trigger();
                {
                    const QString why =
                        difference(QGuiApplication::clipboard()->text(),
                                   fromUtf8(velmora::words::resultSentence(shown, fromTable)), name);
                    QVERIFY2(why.isEmpty(), qPrintable(why));
                }
                ++sentences;
            } catch (const velmora::CalculationFailure& failure) {
                QVERIFY2(box != nullptr && box->isVisible(), qPrintable(name));
                // Takes the caught failure together with the texts as typed, because the message
                // quotes the entry and not a number read from it.
                const velmora::words::FailureWording wording = velmora::words::failureWording(
                    failure, circleText, castsText, rule.description, separator, fromTable);
                {
                    const QString why = difference(box->text(), fromUtf8(wording.text), name);
                    QVERIFY2(why.isEmpty(), qPrintable(why));
                }
                {
                    const QString why =
                        difference(box->informativeText(), fromUtf8(wording.informative), name);
                    QVERIFY2(why.isEmpty(), qPrintable(why));
                }
                // Closed before the next spell: a box still visible would make the next successful
                // calculation fail its check above.
                box->done(QMessageBox::Ok);
                ++failures;
            }
        }
    }
    // Counts the spells compared in either branch. A row may be all sentences, all failures or a
    // mix, but a menu that comes up short must not pass unnoticed.
    QVERIFY(sentences + failures >= 47);
}

QTEST_MAIN(TestWordsAgree)
#include "test_words_agree.moc"
