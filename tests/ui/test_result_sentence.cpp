// The sentence a screen reader speaks after a choice, for the kinds of result the
// catalogue has: numbers, one, a fixed "N/A", decimals in either mark, exponents.

#include <QTest>

#include "ui/speech/result_sentence.h"

using velmora::ui::resultSentence;
using velmora::ui::ShownResults;

// Checks the exact sentence built from five result texts. Qt Test calls the data method first and
// then runs the check once for each row, so a new case needs only a new row. Figures go in as the
// strings on display, not as numbers, and the whole sentence is compared, so a change in wording,
// order or punctuation fails here.
class TestResultSentence : public QObject {
    Q_OBJECT

private slots:
    void sentence_data();
    void sentence();
};

// Every column is a QString, so two values swapped in a row still compile; keep each row in the
// order of the columns.
void TestResultSentence::sentence_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("mana");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("castsPer4Hours");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("(307) at 20, 3 casts -> every figure with its unit")
        << "(307) Benediction" << "12" << "19" << "12" << "58"
        << "(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all";
    QTest::newRow("(103) -> N/A said in words")
        << "(103) Spirit Defense" << "3" << "55" << "N/A" << "166"
        << "(103) Spirit Defense: mana 3, 55 minutes a cast, casts in 4 hours not applicable, 166 minutes in all";
    // Singular is chosen for each figure by itself: length and total are both "1" here, while mana
    // 19 has no unit to change.
    QTest::newRow("(919) -> one minute, one in all, singular")
        << "(919) Wizard Shield" << "19" << "1" << "N/A" << "1"
        << "(919) Wizard Shield: mana 19, 1 minute a cast, casts in 4 hours not applicable, 1 minute in all";
    QTest::newRow("one cast in 4 hours -> singular")
        << "(101) Spirit Warding I" << "1" << "240" << "1" << "0"
        << "(101) Spirit Warding I: mana 1, 240 minutes a cast, 1 cast in 4 hours, 0 minutes in all";
    QTest::newRow("(140) comma locale -> the texts as shown, either mark")
        << "(140) Wall Of Force" << "40" << "1,5" << "N/A" << "1.5"
        << "(140) Wall Of Force: mana 40, 1,5 minutes a cast, casts in 4 hours not applicable, 1.5 minutes in all";
    // "-1" takes the plural too, so only the exact text "1" is singular.
    QTest::newRow("1.0 is not the text 1 -> plural")
        << "(140) Wall Of Force" << "40" << "1.0" << "-1" << "10"
        << "(140) Wall Of Force: mana 40, 1.0 minutes a cast, -1 casts in 4 hours, 10 minutes in all";
    QTest::newRow("exponent -> unchanged")
        << "(307) Benediction" << "1.66666666666667E+16" << "19" << "0" << "0"
        << "(307) Benediction: mana 1.66666666666667E+16, 19 minutes a cast, 0 casts in 4 hours, 0 minutes in all";
    QTest::newRow("description with a trailing blank -> trimmed before the colon")
        << "(104) Resist Disease " << "4" << "30" << "8" << "90"
        << "(104) Resist Disease: mana 4, 30 minutes a cast, 8 casts in 4 hours, 90 minutes in all";
    // Without a figure the unit goes as well, so length and total are named in words instead of
    // "minutes".
    QTest::newRow("N/A anywhere -> said in words")
        << "(1) Test" << "N/A" << "N/A" << "2" << "N/A"
        << "(1) Test: mana not applicable, length a cast not applicable, 2 casts in 4 hours, total time not applicable";
    // clang-format on
}

void TestResultSentence::sentence()
{
    // QFETCH looks columns up by name at run time, so a renamed column must be renamed here too.
    QFETCH(QString, description);
    QFETCH(QString, mana);
    QFETCH(QString, length);
    QFETCH(QString, castsPer4Hours);
    QFETCH(QString, total);
    QFETCH(QString, expected);
    // The braces fill the argument by position.
    QCOMPARE(resultSentence({description, mana, length, castsPer4Hours, total}), expected);
}

// No application object is created, so cases here can't use widgets.
QTEST_APPLESS_MAIN(TestResultSentence)
#include "test_result_sentence.moc"
