// The wording a front end without Qt gets from the table generated out of
// translations/velmora_de.ts says in German exactly what the window says in German:
// every message of the table against Qt's own translator of the compiled .qm file,
// and every shown spell's sentence and failure message against the window itself.
// Runs under a German locale, so the window speaks German with the comma.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>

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

// Empty when the two texts are equal, else what differs and where.
QString difference(const QString& window, const QString& table, const QString& where)
{
    return window == table
               ? QString()
               : where + QStringLiteral(":\n  Qt:    ") + window + QStringLiteral("\n  table: ") + table;
}

}  // namespace

class TestWordsAgree : public QObject {
    Q_OBJECT

private slots:
    void tableIsTheCompiledTranslation();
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
    qsizetype plurals = 0;
    for (const velmora::words::TranslatedText& text : table.texts) {
        const std::string context(text.context);
        const std::string source(text.source);
        const std::string disambiguation(text.disambiguation);
        const velmora::words::Text asked{context.c_str(), source.c_str(), disambiguation.c_str(),
                                         text.plural};
        const char* qtDisambiguation = disambiguation.empty() ? nullptr : disambiguation.c_str();
        plurals += text.plural ? 1 : 0;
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
    QCOMPARE(plurals, 5);
}

void TestWordsAgree::windowSaysWhatTheTableSays_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    // clang-format off
    QTest::newRow("20 and 3 -> sentences")                 << "20"    << "3";
    QTest::newRow("37,5 and 2,5 -> decimal commas")        << "37,5"  << "2,5";
    QTest::newRow("1 and 1 -> singulars")                  << "1"     << "1";
    QTest::newRow("1e17 and 7 -> exponents")               << "1e17"  << " 7 ";
    QTest::newRow("8 and 3 -> (613) has no length")        << "8"     << "3";
    QTest::newRow("20.5 -> the comma named")               << "20.5"  << "3";
    QTest::newRow("1.000 -> a thousand or a decimal")      << "1.000" << "3";
    QTest::newRow("tab 1 tab -> two to delete")            << "20"    << "\t1\t";
    QTest::newRow("empty casts -> empty")                  << "20"    << "";
    QTest::newRow("-1e400 -> too far below zero")          << "-1e400" << "3";
    QTest::newRow("1e307 -> results too large")            << "1e307" << "3";
    // clang-format on
}

void TestWordsAgree::windowSaysWhatTheTableSays()
{
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    const velmora::ui::UiLanguage language(QLocale::system());
    QCOMPARE(language.name(), QStringLiteral("de"));
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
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
            action->trigger();
            auto* box = window.findChild<QMessageBox*>(QStringLiteral("msgFailure"));
            try {
                const velmora::ResultTexts shown = velmora::shownTexts(
                    rule, velmora::runCalculationCycle(rule, circleText, castsText, separator), separator);
                QVERIFY2(box == nullptr || !box->isVisible(), qPrintable(name));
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
                box->done(QMessageBox::Ok);
                ++failures;
            }
        }
    }
    QVERIFY(sentences + failures >= 47);
}

QTEST_MAIN(TestWordsAgree)
#include "test_words_agree.moc"
