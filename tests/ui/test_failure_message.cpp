// The message a failed choice shows: what went wrong, where, and the field to fix,
// for every way the cycle can fail.

#include <QTest>

#include "core/failure.h"
#include "ui/speech/failure_message.h"

using velmora::CalculationFailure;
using velmora::CycleStep;
using velmora::EntryField;
using velmora::FailureKind;

// Each test builds a CalculationFailure from a kind, a step and an entry field, hands it to
// failureMessage with the two typed texts, a spell name and a decimal separator, and checks the
// message that comes back. No window is opened and no state passes from one test to the next. Two
// tests are driven by tables: Qt Test runs the _data slot first, then the slot of the same name
// once for each row. The enums are declared as metatypes because the tables carry them as
// QVariant.
Q_DECLARE_METATYPE(velmora::FailureKind)
Q_DECLARE_METATYPE(velmora::CycleStep)
Q_DECLARE_METATYPE(velmora::EntryField)

class TestFailureMessage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with message() by name alone, so the two must be renamed together.
    void message_data();
    void message();
    void longTextIsQuotedByItsBeginning();
    void longTextsAreShortenedEverywhere_data();
    void longTextsAreShortenedEverywhere();
    void nulIsShownNotKept();
};

// The first six columns are inputs, the last three the expected message. Values are streamed in
// column order and must have the column's type.
void TestFailureMessage::message_data()
{
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<CycleStep>("step");
    QTest::addColumn<EntryField>("entry");
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<EntryField>("field");

    // The deduced type is FailureKind itself, which is what the "kind" column expects.
    const auto invalid = FailureKind::InvalidNumber;
    const auto arithmetic = FailureKind::ArithmeticFailure;
    // clang-format off
    QTest::newRow("circle abc -> not a number")
        << invalid << CycleStep::Mana << EntryField::Circle << " abc " << "3" << '.'
        << "The circle level \"abc\" is not a number."
        << "Type a number, such as 20, into Circle Level, then choose the spell again." << EntryField::Circle;
    // Plain spaces around a text are left out of the quote, as " abc " above is quoted as "abc".
    // Here that would leave an empty quote, so the message names the field instead.
    QTest::newRow("circle blank -> only spaces")
        << invalid << CycleStep::Length << EntryField::Circle << "   " << "3" << '.'
        << "The Circle Level field holds only spaces."
        << "Type a number, such as 20, into Circle Level, then choose the spell again." << EntryField::Circle;
    // The entry decides which of the two texts is quoted and which sample number is advised: 3 for
    // casts, 20 for the circle level.
    QTest::newRow("casts x -> not a number")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << "x" << '.'
        << "The number of casts \"x\" is not a number."
        << "Type a number, such as 3, into Casts, then choose the spell again." << EntryField::Casts;
    // Empty is told apart from blank: spaces can't be seen in the field, so that message has to
    // mention them.
    QTest::newRow("casts empty -> empty")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << "" << '.'
        << "The Casts field is empty."
        << "Type a number, such as 3, into Casts, then choose the spell again." << EntryField::Casts;
    // Under a comma locale a point is the likely slip: the advice names the comma.
    QTest::newRow("circle 20.5, comma locale -> shows the comma")
        << invalid << CycleStep::Mana << EntryField::Circle << "20.5" << "3" << ','
        << "The circle level \"20.5\" is not a number."
        << "Type a number, such as 20, into Circle Level, then choose the spell again. "
           "Decimals are written with \",\" here, such as 20,5." << EntryField::Circle;
    // A length of 0 minutes leaves nothing to divide 4 hours by. This is the one row whose message
    // names the spell, and it advises another level, not a smaller one, as size is not the fault.
    QTest::newRow("length 0 -> no casts per 4 hours")
        << arithmetic << CycleStep::CastsPer4Hours << EntryField::Circle << "8" << "3" << '.'
        << "(613) Self Control has no casts per 4 hours at circle level 8: its length per cast is 0 minutes."
        << "Type another circle level into Circle Level, then choose the spell again." << EntryField::Circle;
    // 1e400 is past the largest double, about 1.8e308, so the typed number itself is blamed. Kind,
    // step and entry are the same as in the "mana overflows" row; only the typed text tells the
    // two cases apart.
    QTest::newRow("circle beyond double -> too large")
        << arithmetic << CycleStep::Mana << EntryField::Circle << "1e400" << "3" << '.'
        << "The circle level \"1e400\" is too large to compute with."
        << "Type a smaller number into Circle Level, then choose the spell again." << EntryField::Circle;
    // 1e307 still fits a double, so the message blames the length computed from it, not the
    // number.
    QTest::newRow("length overflows -> too large")
        << arithmetic << CycleStep::Length << EntryField::Circle << "1e307" << "3" << '.'
        << "The length per cast at circle level \"1e307\" is too large to compute."
        << "Type a smaller number into Circle Level, then choose the spell again." << EntryField::Circle;
    // Read with the comma as decimal sign, 1,7e308 is just below the largest double, so the mana
    // is at fault. The quote keeps the comma as typed.
    QTest::newRow("mana overflows -> too large")
        << arithmetic << CycleStep::Mana << EntryField::Circle << "1,7e308" << "3" << ','
        << "The mana per cast at circle level \"1,7e308\" is too large to compute."
        << "Type a smaller number into Circle Level, then choose the spell again." << EntryField::Circle;
    // 1e308 fits a double too; it is the total time that overflows.
    QTest::newRow("total overflows -> too large")
        << arithmetic << CycleStep::Total << EntryField::Casts << "20" << "1e308" << '.'
        << "The total time for \"1e308\" casts is too large to compute."
        << "Type a smaller number into Casts, then choose the spell again." << EntryField::Casts;
    // 9.2e306 is a finite double, yet a failure at the Rounding step blames the number of casts,
    // not the total time as the Total step does.
    QTest::newRow("total rounds past the largest double -> too large")
        << arithmetic << CycleStep::Rounding << EntryField::Casts << "20" << "9.2e306" << '.'
        << "The number of casts \"9.2e306\" is too large to compute with."
        << "Type a smaller number into Casts, then choose the spell again." << EntryField::Casts;
    // Pasted text: the character at fault is shown by its code and named, never trimmed away.
    QTest::newRow("circle tab 12 -> character 1 is a tab")
        << invalid << CycleStep::Mana << EntryField::Circle << "\t12" << "3" << '.'
        << "The circle level \"<U+0009>12\" is not a number: character 1 is a tab."
        << "Delete character 1 from Circle Level, then choose the spell again." << EntryField::Circle;
    // A leading byte order mark is a character like any other, quoted by its code.
    QTest::newRow("circle U+FEFF 20 -> quoted <U+FEFF>20, character 1")
        << invalid << CycleStep::Mana << EntryField::Circle << QStringLiteral("\uFEFF20") << "3" << '.'
        << "The circle level \"<U+FEFF>20\" is not a number: character 1 is the invisible character U+FEFF."
        << "Delete character 1 from Circle Level, then choose the spell again." << EntryField::Circle;
    // Deleting the only character would leave the field empty, so the advice is to type a number.
    QTest::newRow("casts U+FEFF alone -> quoted <U+FEFF>")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << QStringLiteral("\uFEFF") << '.'
        << "The number of casts \"<U+FEFF>\" is not a number: character 1 is the invisible character U+FEFF."
        << "Type a number, such as 3, into Casts, then choose the spell again." << EntryField::Casts;
    // Characters drawn as nothing, and those of no agreed meaning, are named as such.
    QTest::newRow("circle 20 Hangul filler -> the blank-looking character")
        << invalid << CycleStep::Mana << EntryField::Circle << QStringLiteral("20\u3164") << "3" << '.'
        << "The circle level \"20<U+3164>\" is not a number: character 3 is the blank-looking character U+3164."
        << "Delete character 3 from Circle Level, then choose the spell again." << EntryField::Circle;
    QTest::newRow("casts private use 3 -> the private-use character")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << QStringLiteral("\uE0003") << '.'
        << "The number of casts \"<U+E000>3\" is not a number: character 1 is the private-use character U+E000."
        << "Delete character 1 from Casts, then choose the spell again." << EntryField::Casts;
    // Positions count from the start of the text as typed. The leading space is dropped from the
    // quote but still counted, so U+FE0F is character 2 although the quote begins with it.
    QTest::newRow("casts 3 lone variation selector -> the invisible character")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << QStringLiteral(" \uFE0F3") << '.'
        << "The number of casts \"<U+FE0F>3\" is not a number: character 2 is the invisible character U+FE0F."
        << "Delete character 2 from Casts, then choose the spell again." << EntryField::Casts;
    // Markup is text: quoted as typed, every character kept.
    QTest::newRow("circle <b>20</b> -> quoted as typed")
        << invalid << CycleStep::Mana << EntryField::Circle << "<b>20</b>" << "3" << '.'
        << "The circle level \"<b>20</b>\" is not a number."
        << "Type a number, such as 20, into Circle Level, then choose the spell again." << EntryField::Circle;
    // QString::trimmed() would remove a no-break space as white space; the expected quote shows
    // that it has to survive, or the user would see a plain "12" called not a number.
    QTest::newRow("circle 12 no-break space -> named")
        << invalid << CycleStep::Mana << EntryField::Circle << "12\u00A0" << "3" << '.'
        << "The circle level \"12<U+00A0>\" is not a number: character 3 is a no-break space."
        << "Delete character 3 from Circle Level, then choose the spell again." << EntryField::Circle;
    // A line break at the end is white space as well and must be kept in the same way.
    QTest::newRow("casts 12 newline -> line break")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << "12\n" << '.'
        << "The number of casts \"12<U+000A>\" is not a number: character 3 is a line break."
        << "Delete character 3 from Casts, then choose the spell again." << EntryField::Casts;
    // The text names the first unusual character only, while the advice counts them all: deleting
    // character 1 alone would leave the second tab behind.
    QTest::newRow("casts tab 1 tab -> both counted")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << "\t1\t" << '.'
        << "The number of casts \"<U+0009>1<U+0009>\" is not a number: character 1 is a tab."
        << "Delete the 2 unusual characters from Casts, then choose the spell again." << EntryField::Casts;
    // Without character 1 the text would be "[2Jx", still not a number, so deleting it is not
    // advised.
    QTest::newRow("circle escape sequence -> control character, no advice to delete")
        << invalid << CycleStep::Mana << EntryField::Circle << "\x1b[2Jx" << "3" << '.'
        << "The circle level \"<U+001B>[2Jx\" is not a number: character 1 is the control character U+001B."
        << "Type a number, such as 20, into Circle Level, then choose the spell again." << EntryField::Circle;
    // A thousand written with a digit-group separator is not a decimal slip only.
    QTest::newRow("casts 1,000 -> grouping, or a decimal")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << "1,000" << '.'
        << "The number of casts \"1,000\" is not a number: its digits are grouped."
        << "Type it as 1000 into Casts, or as 1.000 if you meant a decimal number, then choose the spell again."
        << EntryField::Casts;
    // The mirror image of the row above: the point groups and the comma is the decimal sign. Three
    // digits after a single sign can be read both ways, so both are offered; "20.5" further up has
    // one digit there and is taken as a decimal slip.
    QTest::newRow("circle 1.000 comma locale -> grouping, or a decimal")
        << invalid << CycleStep::Mana << EntryField::Circle << "1.000" << "3" << ','
        << "The circle level \"1.000\" is not a number: its digits are grouped."
        << "Type it as 1000 into Circle Level, or as 1,000 if you meant a decimal number, then choose the "
           "spell again." << EntryField::Circle;
    // A comma that occurs twice cannot be a decimal sign, so one reading is left. The advised form
    // drops the commas and keeps the point.
    QTest::newRow("casts 1,234,567.5 -> grouping only")
        << invalid << CycleStep::Total << EntryField::Casts << "20" << "1,234,567.5" << '.'
        << "The number of casts \"1,234,567.5\" is not a number: its digits are grouped."
        << "Type it without grouping, as 1234567.5, into Casts, then choose the spell again." << EntryField::Casts;
    // "-1e400" is too far below zero: a smaller number would be further still.
    QTest::newRow("circle -1e400 -> too far below zero")
        << arithmetic << CycleStep::Mana << EntryField::Circle << "-1e400" << "3" << '.'
        << "The circle level \"-1e400\" is too far below zero to compute with."
        << "Type a number closer to zero into Circle Level, then choose the spell again." << EntryField::Circle;
    // -1e308 fits a double but the total does not. As with -1e400, advising a smaller number would
    // lead further from zero.
    QTest::newRow("total overflows below zero -> too far from zero")
        << arithmetic << CycleStep::Total << EntryField::Casts << "20" << "-1e308" << '.'
        << "The total time for \"-1e308\" casts is too far from zero to compute."
        << "Type a number closer to zero into Casts, then choose the spell again." << EntryField::Casts;
    // clang-format on
}

// Wording is compared exactly, so a changed sentence in failureMessage needs its rows changed too.
void TestFailureMessage::message()
{
    // QFETCH looks a column up by the variable's name, and its type must match the one given to
    // addColumn.
    QFETCH(FailureKind, kind);
    QFETCH(CycleStep, step);
    QFETCH(EntryField, entry);
    QFETCH(QString, circle);
    QFETCH(QString, casts);
    QFETCH(char, separator);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(EntryField, field);

    // The circle text comes before the casts text; both are QString, so swapping them would still
    // compile.
    const velmora::ui::FailureMessage message =
        velmora::ui::failureMessage(CalculationFailure(kind, step, entry), circle, casts,
                                    QStringLiteral("(613) Self Control"), separator);
    // A failed QCOMPARE leaves the slot, so a wrong text hides any mismatch in the two values
    // after it.
    QCOMPARE(message.text, text);
    QCOMPARE(message.informative, informative);
    // In every row the field to fix is the entry the failure was built with.
    QCOMPARE(message.field, field);
}

// Pins the exact cut: of 500 characters, 40 are quoted, then an ellipsis inside the closing quote
// mark.
void TestFailureMessage::longTextIsQuotedByItsBeginning()
{
    const QString pasted = QString(500, u'x');
    const velmora::ui::FailureMessage message = velmora::ui::failureMessage(
        CalculationFailure(FailureKind::InvalidNumber, CycleStep::Mana, EntryField::Circle), pasted,
        QStringLiteral("3"), QStringLiteral("(307) Benediction"), '.');
    QCOMPARE(message.text, QStringLiteral("The circle level \"") + QString(40, u'x')
                               + QStringLiteral("\u2026\" is not a number."));
}

// Each row sends a long text down a different branch of the message. There are no expected texts,
// as the test checks lengths alone.
void TestFailureMessage::longTextsAreShortenedEverywhere_data()
{
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<CycleStep>("step");
    QTest::addColumn<EntryField>("entry");
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");

    // One digit and 1000 groups make 4001 characters, and still 3001 once the commas are removed,
    // so the advised form needs shortening as well as the quote.
    QString grouped = QStringLiteral("1");
    for (int i = 0; i < 1000; ++i) {
        grouped += QStringLiteral(",000");
    }
    // clang-format off
    QTest::newRow("10000 zeros -> zero length")
        << FailureKind::ArithmeticFailure << CycleStep::CastsPer4Hours << EntryField::Circle
        << QString(10000, u'0') << "3";
    // A tab is shown as <U+0009>, eight characters. Cutting at 40 typed characters before that
    // expansion would still give 2 + 38 × 8 = 306, over the limit.
    QTest::newRow("12 and 5000 tabs -> not a number")
        << FailureKind::InvalidNumber << CycleStep::Mana << EntryField::Circle
        << QStringLiteral("12") + QString(5000, u'\t') << "3";
    QTest::newRow("1000 groups -> grouping")
        << FailureKind::InvalidNumber << CycleStep::Total << EntryField::Casts << "20" << grouped;
    // The exponent that makes the number too large stands at the very end, behind 5000 zeros,
    // where a shortened quote no longer reaches.
    QTest::newRow("1e400 with 5000 leading zeros -> too large")
        << FailureKind::ArithmeticFailure << CycleStep::Mana << EntryField::Circle
        << QString(5000, u'0') + QStringLiteral("1e400") << "3";
    // clang-format on
}

// A pasted page must not make a box wider than the screen, wherever the text is quoted.
void TestFailureMessage::longTextsAreShortenedEverywhere()
{
    QFETCH(FailureKind, kind);
    QFETCH(CycleStep, step);
    QFETCH(EntryField, entry);
    QFETCH(QString, circle);
    QFETCH(QString, casts);

    // The spell name is short, so a message over the limit can only come from the typed text.
    const velmora::ui::FailureMessage message = velmora::ui::failureMessage(
        CalculationFailure(kind, step, entry), circle, casts, QStringLiteral("(120) Lesser Shroud"), '.');
    // The whole sentence counts, not just the quote; the message is printed when the check fails.
    QVERIFY2(message.text.size() < 200, qPrintable(message.text));
    QVERIFY2(message.informative.size() < 200, qPrintable(message.informative));
}

// A NUL pasted into a field would end the accessible text where it stands.
void TestFailureMessage::nulIsShownNotKept()
{
    // The text is joined from three pieces because "\034" in one literal would be read as a single
    // octal escape, not as a NUL followed by 34.
    const velmora::ui::FailureMessage message = velmora::ui::failureMessage(
        CalculationFailure(FailureKind::InvalidNumber, CycleStep::Mana, EntryField::Circle),
        QStringLiteral("12") + QChar(u'\0') + QStringLiteral("34"), QStringLiteral("3"),
        QStringLiteral("(307) Benediction"), '.');
    QCOMPARE(
        message.text,
        QStringLiteral("The circle level \"12<U+0000>34\" is not a number: character 3 is a NUL character."));
    // States the rule by itself, so that it still holds if the expected wording above is changed.
    QVERIFY(!message.text.contains(QChar(u'\0')));
    // Without character 3 the text is 1234, a number, so deleting it is enough.
    QCOMPARE(message.informative,
             QStringLiteral("Delete character 3 from Circle Level, then choose the spell again."));
}

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestFailureMessage)
#include "test_failure_message.moc"
