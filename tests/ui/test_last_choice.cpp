// The last choice's rule, without a window: it holds while both entry texts are
// those it was made with, a failure is told apart from a result, and before any
// choice there is none.

#include <QTest>

#include "ui/speech/last_choice.h"

using velmora::ui::ChoiceEntries;
using velmora::ui::LastChoice;
using Standing = LastChoice::Standing;

Q_DECLARE_METATYPE(Standing)

class TestLastChoice : public QObject {
    Q_OBJECT

private slots:
    void standing_data();
    void standing();
    void noneBeforeAnyChoice();
    void keepsWhatItWasMadeWith();
};

void TestLastChoice::standing_data()
{
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<Standing>("expected");
    QTest::addColumn<bool>("withdrawn");

    // The choice below is made with circle "20" and casts "3".
    QTest::newRow("result, both texts as made -> holds") << false << "20"
                                                         << "3" << Standing::Holds << false;
    QTest::newRow("failure, both texts as made -> failed") << true << "20"
                                                           << "3" << Standing::Failed << false;
    QTest::newRow("result, circle changed -> entries changed") << false << "21"
                                                               << "3" << Standing::EntriesChanged << true;
    QTest::newRow("result, casts changed -> entries changed") << false << "20"
                                                              << "4" << Standing::EntriesChanged << true;
    QTest::newRow("failure, casts changed -> entries changed, not failed")
        << true << "20"
        << "" << Standing::EntriesChanged << true;
    // The same number written otherwise is another text: the results are read
    // from the texts, and a text that reads the same could still word a failure
    // otherwise (it quotes the text).
    QTest::newRow("result, circle \" 20\" -> entries changed") << false << " 20"
                                                               << "3" << Standing::EntriesChanged << true;
    QTest::newRow("result, circle \"20.0\" -> entries changed") << false << "20.0"
                                                                << "3" << Standing::EntriesChanged << true;
    // The two fields are not interchangeable.
    QTest::newRow("result, texts swapped -> entries changed") << false << "3"
                                                              << "20" << Standing::EntriesChanged << true;
}

void TestLastChoice::standing()
{
    QFETCH(bool, failed);
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    QFETCH(Standing, expected);
    QFETCH(bool, withdrawn);

    const ChoiceEntries entries{QStringLiteral("20"), QStringLiteral("3"), '.'};
    const LastChoice last = failed ? LastChoice::failure(4, entries, QStringLiteral("went wrong"))
                                   : LastChoice::result(4, entries, QStringLiteral("a result"));
    QCOMPARE(last.standing(circle, casts), expected);
    QCOMPARE(last.withdrawnBy(circle, casts), withdrawn);
}

void TestLastChoice::noneBeforeAnyChoice()
{
    const LastChoice none;
    QVERIFY(none.isNone());
    QCOMPARE(none.spellIndex(), -1);
    QVERIFY(none.sentence().isEmpty());
    // Whatever the fields hold, and the texts of a choice never made among them.
    for (const auto& [circle, casts] : {std::pair{"", ""}, std::pair{"0", "0"}, std::pair{"20", "3"}}) {
        QCOMPARE(none.standing(QString::fromLatin1(circle), QString::fromLatin1(casts)), Standing::NoneYet);
        QVERIFY(!none.withdrawnBy(QString::fromLatin1(circle), QString::fromLatin1(casts)));
    }
}

// Typed away and back, the texts are those of the choice again and it holds again.
void TestLastChoice::keepsWhatItWasMadeWith()
{
    const LastChoice last =
        LastChoice::result(7, {QStringLiteral("12,5"), QStringLiteral("2"), ','}, QStringLiteral("said"));
    QVERIFY(!last.isNone());
    QCOMPARE(last.spellIndex(), 7);
    QCOMPARE(last.entries().circle, QStringLiteral("12,5"));
    QCOMPARE(last.entries().casts, QStringLiteral("2"));
    QCOMPARE(last.entries().separator, ',');
    QCOMPARE(last.sentence(), QStringLiteral("said"));
    QCOMPARE(last.standing(QStringLiteral("12"), QStringLiteral("2")), Standing::EntriesChanged);
    QCOMPARE(last.standing(QStringLiteral("12,5"), QStringLiteral("2")), Standing::Holds);
}

QTEST_GUILESS_MAIN(TestLastChoice)
#include "test_last_choice.moc"
