// What a choice does, without a window: the results it shows, the sentence it says,
// the failure it shows instead, and what it remembers of each.

#include <string_view>

#include <QList>
#include <QTest>

#include "core/catalogue.h"
#include "ui/speech/spell_choice.h"

using velmora::ui::ChoiceEntries;
using velmora::ui::FailureMessage;
using velmora::ui::LastChoice;
using velmora::ui::ShownResults;
using velmora::ui::SpellChoice;
using Standing = LastChoice::Standing;

namespace {

// Walks the catalogue for the rule whose description is exactly this text, so that a test names
// its spell in words instead of by index. qFatal ends the program: a misspelt description stops
// the whole run, and nothing has to be returned after the loop.
int indexOf(std::string_view description)
{
    for (const velmora::SpellRule& rule : velmora::catalogue()) {
        if (rule.description == description) {
            return rule.index;
        }
    }
    // A string_view need not end in a null, so %.*s is given the length, as an int, before the
    // pointer.
    qFatal("no spell %.*s", static_cast<int>(description.size()), description.data());
}

// A choice whose outlets write down what reaches them.
struct Recorded {
    // The lists stand before the choice because its outlets write into them: members are made in
    // this order and destroyed in reverse. The outlets hold this object's address, so a Recorded
    // has to stay where it was made.
    QList<ShownResults> shown;
    QList<FailureMessage> failures;
    QStringList said;
    SpellChoice choice{{[this](const ShownResults& results) { shown << results; },
                        [this](const FailureMessage& message) { failures << message; },
                        [this](const QString& sentence) { said << sentence; }}};
};

// Three casts of the 19 minutes shown would make only 57, so the 58 in all is not the product of
// the shown figures.
const QString kBenediction =
    QStringLiteral("(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all");

}  // namespace

class TestSpellChoice : public QObject {
    Q_OBJECT

private slots:
    void resultIsShownSaidAndRemembered();
    void resultLackedIsShownAsTheCoreWordsIt();
    void failureIsShownAndRememberedButNotSaid();
    void nextResultReplacesTheFailure();
};

void TestSpellChoice::resultIsShownSaidAndRemembered()
{
    Recorded r;
    QVERIFY(r.choice.last().isNone());
    QVERIFY(r.choice.lastResult().isNone());

    const int benediction = indexOf("(307) Benediction");
    r.choice.choose(benediction, {QStringLiteral("20"), QStringLiteral("3"), '.'});

    QCOMPARE(r.shown.size(), 1);
    QCOMPARE(r.shown[0].description, QStringLiteral("(307) Benediction"));
    QCOMPARE(r.shown[0].mana, QStringLiteral("12"));
    QCOMPARE(r.shown[0].length, QStringLiteral("19"));
    QCOMPARE(r.shown[0].castsPer4Hours, QStringLiteral("12"));
    QCOMPARE(r.shown[0].total, QStringLiteral("58"));
    QCOMPARE(r.said, QStringList{kBenediction});
    QVERIFY(r.failures.isEmpty());

    // After a success the last choice and the last result are the same one, so both must pass the
    // same checks. The standing is asked with the very entries that were chosen, which is why it
    // is Holds.
    for (const LastChoice* last : {&r.choice.last(), &r.choice.lastResult()}) {
        QCOMPARE(last->spellIndex(), benediction);
        QCOMPARE(last->sentence(), kBenediction);
        QCOMPARE(last->standing(QStringLiteral("20"), QStringLiteral("3")), Standing::Holds);
        QCOMPARE(last->entries().separator, '.');
    }
}

// The field shows "N/A" in the user's language; the choice hands on the core's
// text, and the sentence words it in a phrase of its own.
void TestSpellChoice::resultLackedIsShownAsTheCoreWordsIt()
{
    Recorded r;
    r.choice.choose(indexOf("(103) Spirit Defense"), {QStringLiteral("20"), QStringLiteral("3"), '.'});
    QCOMPARE(r.shown.size(), 1);
    QCOMPARE(r.shown[0].castsPer4Hours, QStringLiteral("N/A"));
    QCOMPARE(r.said.size(), 1);
    QVERIFY2(!r.said[0].contains(QStringLiteral("N/A")), qPrintable(r.said[0]));
}

// The failure box says the message when it opens; the choice shows nothing else,
// says nothing itself, and keeps the last result for tracking.
void TestSpellChoice::failureIsShownAndRememberedButNotSaid()
{
    Recorded r;
    const int benediction = indexOf("(307) Benediction");
    r.choice.choose(benediction, {QStringLiteral("20"), QStringLiteral("3"), '.'});
    // Only the casts entry is bad. The counts below take in both choices: the one result and the
    // one sentence are Benediction's, and the failure adds to its own list alone.
    r.choice.choose(indexOf("(103) Spirit Defense"), {QStringLiteral("20"), QStringLiteral("abc"), '.'});

    QCOMPARE(r.shown.size(), 1);
    QCOMPARE(r.said.size(), 1);
    QCOMPARE(r.failures.size(), 1);
    const FailureMessage& message = r.failures[0];
    QCOMPARE(message.field, velmora::EntryField::Casts);
    QVERIFY2(message.text.contains(QStringLiteral("\"abc\"")), qPrintable(message.text));

    const LastChoice& last = r.choice.last();
    QCOMPARE(last.sentence(), message.text + QLatin1Char(' ') + message.informative);
    QCOMPARE(last.standing(QStringLiteral("20"), QStringLiteral("abc")), Standing::Failed);
    // These entries gave a result one choice earlier, yet here they count as changed: last()
    // compares with the latest choice, whose casts were "abc".
    QCOMPARE(last.standing(QStringLiteral("20"), QStringLiteral("3")), Standing::EntriesChanged);

    const LastChoice& result = r.choice.lastResult();
    QCOMPARE(result.spellIndex(), benediction);
    QCOMPARE(result.entries().casts, QStringLiteral("3"));
    QCOMPARE(result.sentence(), kBenediction);
}

void TestSpellChoice::nextResultReplacesTheFailure()
{
    Recorded r;
    // With no result before it, a failure leaves lastResult() at none; the success that follows
    // then sets both.
    r.choice.choose(indexOf("(307) Benediction"), {QStringLiteral("x"), QStringLiteral("3"), '.'});
    QCOMPARE(r.failures.size(), 1);
    QCOMPARE(r.failures[0].field, velmora::EntryField::Circle);
    QVERIFY(r.choice.lastResult().isNone());

    r.choice.choose(indexOf("(307) Benediction"), {QStringLiteral("20"), QStringLiteral("3"), '.'});
    QCOMPARE(r.choice.last().standing(QStringLiteral("20"), QStringLiteral("3")), Standing::Holds);
    QCOMPARE(r.choice.last().sentence(), kBenediction);
    QCOMPARE(r.choice.lastResult().sentence(), kBenediction);
}

// A QCoreApplication is enough, as no widget is made, so the test needs no display.
QTEST_GUILESS_MAIN(TestSpellChoice)
#include "test_spell_choice.moc"
