// Timers kept across a restart: the file's round trip, that it exists only while
// a timer runs, and that a damaged or hostile file is read as nothing worse than
// "could not be read".

#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "core/entry_text.h"
#include "ui/language/text_conversion.h"
#include "ui/timers/timer_store.h"

using namespace std::chrono_literals;
using velmora::ui::cleanLabel;
using velmora::ui::FileProblem;
using velmora::ui::LoadedTimers;
using velmora::ui::Timer;
using velmora::ui::TimerDefinition;
using velmora::ui::TimerId;
using velmora::ui::TimerKind;
using velmora::ui::TimerList;
using velmora::ui::timersFromJson;
using velmora::ui::TimerState;
using velmora::ui::timersToJson;
using velmora::ui::TimerStore;
using velmora::ui::TimerTime;
using velmora::ui::utf8View;

namespace {

// The same moment as "started" in fileWith(). It is not on a whole second, so a file that kept
// only seconds would fail roundTrip().
const TimerTime kStart{1798149600123ms};

// `count` characters that each take two UTF-16 units and four UTF-8 bytes.
QString wizards(int count)
{
    // The text has a size() of 2 x count: wizards(100) is 200 units long, which tells a limit
    // counted in characters from one counted in QString units.
    return QString::fromUcs4(U"\U0001F9D9").repeated(count);
}

// One timer as the file holds it, with `changes` written over it (null: left out).
QByteArray fileWith(const QJsonObject& changes, int copies = 1)
{
    // Every field here is valid, so a row that changes one of them fails for that one alone.
    // "sound" is left out on purpose: the plain file stands for one written before that field
    // existed.
    QJsonObject timer{{"id", 1},        {"spell", 11},     {"label", "Ann"},    {"kind", "recast"},
                      {"period", 1160}, {"ends", 2},       {"warn", 60},        {"started", 1798149600123.0},
                      {"end", 1},       {"warned", false}, {"state", "running"}};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        // Null means "leave the field out", so this helper cannot write a null into the file. The
        // row "sound null" edits the text instead.
        if (it.value().isNull()) {
            timer.remove(it.key());
        } else {
            // Replaces a field that is there and adds one that is not, such as "sound" or
            // "description".
            timer.insert(it.key(), it.value());
        }
    }
    QJsonArray timers;
    // The copies share one id: two of them make a duplicate, 501 make a list too long to be read.
    for (int copy = 0; copy < copies; ++copy) {
        timers.append(timer);
    }
    return QJsonDocument(QJsonObject{{"format", 1}, {"timers", timers}}).toJson();
}

}  // namespace

// timersFromJson() and timersToJson() are tested on bytes alone; TimerStore, which adds the file
// and its rules, is tested in temporary folders that each test makes for itself.
class TestTimerStore : public QObject {
    Q_OBJECT

private slots:
    void roundTrip();
    void fileOnlyWhileATimerRuns();
    void damagedFiles_data();
    void damagedFiles();
    void notAPlainFile();
    void fullestListReadsBack();
    void labelsAreCleaned_data();
    void labelsAreCleaned();
    void labelsReadByTheLabelRule_data();
    void labelsReadByTheLabelRule();
    void soundField_data();
    void soundField();
};

void TestTimerStore::roundTrip()
{
    TimerList timers;
    // The label holds characters of two, three and four bytes in UTF-8, so a loss in either
    // conversion of the text shows.
    TimerDefinition recast{11, "Ann \u00e9\u2603 \U0001F9D9", TimerKind::Recast, 1160, 2, 60, true};
    TimerDefinition all{43, "", TimerKind::AllCasts, 6, 1, 0};
    // The longest period allowed goes through a JSON number, and must come back exact to the
    // second.
    TimerDefinition longest{5, "x", TimerKind::AllCasts, velmora::ui::kLongestTimerSeconds, 1, 60};
    const auto first = timers.add(recast, kStart);
    (void)timers.add(all, kStart);
    const auto third = timers.add(longest, kStart);
    (void)timers.advance(kStart + 1100s);  // recast warned, all ended
    // The three timers are now in three states: the recast running and warned, the second ended,
    // this one cancelled. All three are written, as the list has one that runs.
    QVERIFY(timers.cancel(third));
    QVERIFY(timers.find(first)->warned);

    const LoadedTimers loaded = timersFromJson(timersToJson(timers));
    QVERIFY(!loaded.unreadable);
    QCOMPARE(loaded.leftOut, 0);
    QCOMPARE(loaded.timers.size(), timers.timers().size());
    for (std::size_t i = 0; i < loaded.timers.size(); ++i) {
        // Compares whole timers, in the order of the list. The index is printed on failure, since
        // the comparison alone would not tell which one differs.
        QVERIFY2(loaded.timers[i] == timers.timers()[i], qPrintable(QString::number(i)));
    }
    QVERIFY(loaded.timers[0].definition.sound);
    // The second definition names no sound, and so has the default, which is silent.
    QVERIFY(!loaded.timers[1].definition.sound);
    QCOMPARE(loaded.timers[1].state, TimerState::Ended);
    QCOMPARE(loaded.timers[2].state, TimerState::Cancelled);
}

void TestTimerStore::fileOnlyWhileATimerRuns()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Neither "state" nor "velmora" exists yet: save() has to make the folders itself.
    const QString path = home.filePath(QStringLiteral("state/velmora/timers.json"));
    const TimerStore store(path);
    TimerList timers;
    const auto id = timers.add({11, "Ann", TimerKind::AllCasts, 60, 1, 0}, kStart);
    QCOMPARE(store.save(timers), FileProblem::None);
    QVERIFY(QFileInfo::exists(path));
    // Labels can hold names of people, so the file is closed to the group's reading and to others'
    // reading and writing.
    QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    // Others can neither list the folder nor pass through it, which keeps even the file's name
    // from them.
    QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).permissions() & (QFile::ReadOther | QFile::ExeOther),
             QFile::Permissions());
    QCOMPARE(store.load().timers.size(), std::size_t{1});
    // Written whole each time: no temporary file stays beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"timers.json"});

    (void)timers.advance(kStart + 60s);  // ended: listed, but nothing runs
    // Saving a list with nothing running succeeds by removing the file. The ended timer is still
    // listed in memory, but would not be there after a restart of the program.
    QCOMPARE(store.save(timers), FileProblem::None);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(timers.restart(id, kStart + 100s));
    // The restarted timer runs again and the file is written again; the check after the cancel
    // below would prove nothing if it had not been.
    QCOMPARE(store.save(timers), FileProblem::None);
    QVERIFY(timers.cancel(id));
    QCOMPARE(store.save(timers), FileProblem::None);
    QVERIFY(!QFileInfo::exists(path));
    // A file that is not there is the usual case when no timer runs, and so reads as an empty list
    // without a problem.
    const LoadedTimers none = store.load();
    QVERIFY(none.timers.empty());
    QVERIFY(!none.unreadable);
}

void TestTimerStore::damagedFiles_data()
{
    // "unreadable" is for a file refused as a whole, with nothing kept or counted. A file that can
    // be read but holds a bad timer gives up that timer alone and counts it in leftOut.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("leftOut");

    // One field of an otherwise valid timer set to one bad value, or to null to leave it out.
    const auto with = [](const char* key, const QJsonValue& value) {
        return fileWith(QJsonObject{{key, value}});
    };
    // clang-format off
    QTest::newRow("as written -> kept")            << fileWith({})                      << false << 1 << 0;
    QTest::newRow("no bytes -> unreadable (the store reads an empty file as no timers)")
        << QByteArray()                                                                 << true  << 0 << 0;
    QTest::newRow("not JSON -> unreadable")        << QByteArray("\x00\xff{timers")     << true  << 0 << 0;
    // The first 60 bytes end inside the timer. No attempt is made to save what came before the
    // cut.
    QTest::newRow("cut short -> unreadable")       << fileWith({}).left(60)             << true  << 0 << 0;
    QTest::newRow("a list at the top -> unreadable") << QByteArray("[1,2]")             << true  << 0 << 0;
    QTest::newRow("format 2 -> unreadable")        << QByteArray(R"({"format":2,"timers":[]})") << true << 0 << 0;
    QTest::newRow("timers not a list -> unreadable") << QByteArray(R"({"format":1,"timers":{}})") << true << 0 << 0;
    // One timer over the limit refuses the whole file; the surplus is not just cut off.
    QTest::newRow("501 timers -> unreadable")      << fileWith({}, 501)                 << true  << 0 << 0;
    QTest::newRow("the same id twice -> one kept") << fileWith({}, 2)                   << false << 1 << 1;
    QTest::newRow("spell 99 -> left out")          << with("spell", 99)                 << false << 0 << 1;
    // Whole numbers only: 1.5 is not rounded to a period nobody chose.
    QTest::newRow("period 1.5 -> left out")        << with("period", 1.5)               << false << 0 << 1;
    QTest::newRow("period as text -> left out")    << with("period", "1160")            << false << 0 << 1;
    // JSON numbers are doubles, and turning one this large into an integer is undefined in C++.
    // The range has to be checked before the conversion.
    QTest::newRow("period 1e300 -> left out")      << with("period", 1e300)             << false << 0 << 1;
    QTest::newRow("period 0 -> left out")          << with("period", 0)                 << false << 0 << 1;
    QTest::newRow("no period -> left out")         << with("period", QJsonValue::Null)    << false << 0 << 1;
    // 2147483648 is one more than a 32-bit int holds, so the number has to be refused before it is
    // narrowed.
    QTest::newRow("2^31 ends -> left out")         << with("ends", 2147483648.0)        << false << 0 << 1;
    QTest::newRow("end 3 of 2 -> left out")        << with("end", 3)                    << false << 0 << 1;
    QTest::newRow("started before 1970 -> left out") << with("started", -1)             << false << 0 << 1;
    // 7258118400000 ms is over 2^42 = 4398046511104 ms, the latest start that TimerList::restore()
    // takes.
    QTest::newRow("started in 2200 -> left out")   << with("started", 7258118400000.0)  << false << 0 << 1;
    QTest::newRow("unknown state -> left out")     << with("state", "paused")           << false << 0 << 1;
    QTest::newRow("unknown kind -> left out")      << with("kind", "forever")           << false << 0 << 1;
    QTest::newRow("label a list -> left out")      << with("label", QJsonArray{"Ann"})  << false << 0 << 1;
    QTest::newRow("warned a number -> left out")   << with("warned", 1)                 << false << 0 << 1;
    QTest::newRow("sound a number -> left out")    << with("sound", 1)                  << false << 0 << 1;
    QTest::newRow("sound as text -> left out")     << with("sound", "true")             << false << 0 << 1;
    // A missing "sound" is accepted and a null is not: the field may be absent, but when it is
    // there it must be true or false. The text is edited because fileWith() takes a null as "leave
    // out".
    QTest::newRow("sound null -> left out")
        << fileWith({}).replace(R"("warned")", R"("sound": null, "warned")")           << false << 0 << 1;
    // 0 is what add() returns for a refusal, and cannot be the id of a timer.
    QTest::newRow("id 0 -> left out")              << with("id", 0)                     << false << 0 << 1;
    QTest::newRow("a timer that is a number -> left out")
        << QByteArray(R"({"format":1,"timers":[7]})")                                   << false << 0 << 1;
    // Fields that the reader does not know are passed over and do not cost the timer, so text put
    // into the file does not reach the description.
    QTest::newRow("a description of its own -> ignored, the spell's is used")
        << with("description", "rm -rf")                                                << false << 1 << 0;
    // clang-format on
}

void TestTimerStore::damagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, unreadable);
    QFETCH(int, kept);
    QFETCH(int, leftOut);
    const LoadedTimers loaded = timersFromJson(file);
    QCOMPARE(loaded.unreadable, unreadable);
    QCOMPARE(static_cast<int>(loaded.timers.size()), kept);
    QCOMPARE(loaded.leftOut, leftOut);
    // What is kept can run: the list takes it back as it is.
    TimerList timers;
    // The reader and the list must agree on what is valid: a timer the reader kept and restore()
    // refused would be lost without being counted.
    for (const Timer& timer : loaded.timers) {
        QVERIFY(timers.restore(timer));
    }
}

// What the store makes of the things a file reads as (the things themselves are
// PrivateFile's test): an empty file is no lost timers; what is not a plain file or
// is too large is a problem of the file, not timers that could not be read.
void TestTimerStore::notAPlainFile()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString path = home.filePath(QStringLiteral("velmora/timers.json"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // mkpath() leaves the folder's mode to the system's umask. It is set here to the owner alone,
    // so that the results below come from what lies at the path and not from the folder.
    QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const TimerStore store(path);
    {
        // The block ends the life of the QFile, which closes the empty file before the store reads
        // it.
        QFile empty(path);
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    const LoadedTimers none = store.load();
    QCOMPARE(none.problem, FileProblem::None);
    QVERIFY(!none.unreadable);
    QVERIFY(none.timers.empty());
    QVERIFY(QFile::remove(path));

    // A folder now stands where the file should be, which is why the empty file had to be removed
    // first. It is removed in turn before the next case.
    QVERIFY(QDir().mkpath(path));
    QCOMPARE(store.load().problem, FileProblem::NotAPlainFile);
    QVERIFY(!store.load().unreadable);
    QVERIFY(QDir(path).removeRecursively());
#ifdef Q_OS_UNIX
    // Opening a named pipe for reading normally waits until someone writes to it. A store that
    // opened it like a file could hang here, and the program would hang at its start.
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QCOMPARE(store.load().problem, FileProblem::NotAPlainFile);
    QVERIFY(QFile::remove(path));
#endif
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Blanks after the JSON leave it valid, so only the size, one byte over the limit, can be the
    // reason for refusing it.
    file.write(fileWith({}).leftJustified(velmora::ui::kLargestStateFile + 1, ' '));
    // The bytes may still be in QFile's buffer; closed, the file has its full size when load()
    // looks at it.
    file.close();
    QCOMPARE(store.load().problem, FileProblem::TooLarge);
}

// The largest list the window lets the user make, every label as long and as wide
// in the file as a label can be, is written and read back whole: the writer never
// writes what the reader refuses. One timer more is never listed.
void TestTimerStore::fullestListReadsBack()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const TimerStore store(home.filePath(QStringLiteral("velmora/timers.json")));
    // Each character three bytes in UTF-8, and quotes and backslashes two.
    const QString widest = QString(velmora::ui::kLongestLabel / 2, QChar(0xFFFD))
                           + QString(velmora::ui::kLongestLabel / 2, QLatin1Char('"'));
    // If cleaning shortened or changed this label, the test would pass with a smaller file than
    // the largest one possible, and prove too little.
    QCOMPARE(cleanLabel(widest), widest);
    TimerList timers;
    for (std::size_t i = 0; i < velmora::ui::kMostTimers; ++i) {
        // The widest numbers too: the most ends, each as long as the most ends allow.
        constexpr long long period = velmora::ui::kLongestTimerSeconds / 2147483647;
        // The division rounds down, so ends times period stays within the limit: with 2^53 s the
        // period is 4194304 s, and the product is 2^53 - 2^22. The warning is longer than the
        // period and so is never given, but it is valid and has the most digits.
        QVERIFY(timers.add({11, widest.toStdString(), TimerKind::Recast, period, 2147483647,
                            velmora::ui::kLongestTimerSeconds, true},
                           kStart)
                != 0);
    }
    QVERIFY(!timers.hasRoomFor(1));
    // This definition is valid in itself; only the full list makes add() refuse it.
    QCOMPARE(timers.add({11, "Ann", TimerKind::AllCasts, 60, 1, 0}, kStart), TimerId{0});
    QCOMPARE(store.save(timers), FileProblem::None);
    const LoadedTimers loaded = store.load();
    QCOMPARE(loaded.problem, FileProblem::None);
    QVERIFY(!loaded.unreadable);
    QCOMPARE(loaded.leftOut, 0);
    // All timers come back, so the file stayed within kLargestStateFile. A longer label, more
    // timers or a new field can break this, and the size limit then has to grow with them.
    QCOMPARE(loaded.timers.size(), velmora::ui::kMostTimers);
}

void TestTimerStore::labelsAreCleaned_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("plain -> unchanged")                   << "Ann"                   << "Ann";
    // Cleaning mends what a user typed or pasted and refuses nothing, in contrast to
    // labelsReadByTheLabelRule(), where the same kinds of text in a file cost the timer.
    QTest::newRow("blanks around -> trimmed")             << "  Ann  "               << "Ann";
    QTest::newRow("line break and tab -> blanks")         << "Ann\nBob\tC"           << "Ann Bob C";
    // Only the escape character goes. What followed it is plain text, harmless to a terminal by
    // itself, and stays.
    QTest::newRow("escape sequence -> its control gone")  << "\x1b[2JAnn"            << "[2JAnn";
    // Left in, the override would show the letters after it in reverse and could make the label
    // read as another one.
    QTest::newRow("bidi override -> blank")               << "Ann\u202eboB"          << "Ann boB";
    QTest::newRow("line separator -> blank")              << "Ann\u2028Bob"          << "Ann Bob";
    QTest::newRow("150 letters -> 100")                   << QString(150, 'a')       << QString(100, 'a');
    QTest::newRow("100 characters past U+FFFF -> kept whole") << wizards(100)        << wizards(100);
    // The 202 units are cut to 200, between two characters. The limit counts code points, so no
    // label ends in half a surrogate pair.
    QTest::newRow("101 characters past U+FFFF -> 100")    << wizards(101)            << wizards(100);
    // 100 characters in 101 units: a cut after 100 units would split the last one.
    QTest::newRow("99 letters and one past U+FFFF -> kept whole")
        << QString(99, 'a') + wizards(1)                                                << QString(99, 'a') + wizards(1);
    // Format characters that show: the Arabic number and year signs span the digits after them.
    QTest::newRow("Arabic number sign -> kept")           << "\u0600\u0661\u0662"      << "\u0600\u0661\u0662";
    QTest::newRow("year sign and a selector -> kept")     << "Ann \u0601\uFE0F"       << "Ann \u0601\uFE0F";
    // A selector is kept only after a character that shows. The zero-width space turns into a
    // blank, the selector then has nothing to act on and becomes a blank too, and both are trimmed
    // from the end.
    QTest::newRow("selector after a zero-width space -> both blanks")
        << "Ann\u200B\uFE0F"                                                            << "Ann";
    // Two blanks stay between the names: blanks inside a label are not drawn together, only those
    // around it are removed.
    QTest::newRow("selector after a tab -> both blanks")  << "Ann\t\uFE0FBob"          << "Ann  Bob";
    // The tag character is two units in a QString but one character, and gives one blank, not two.
    QTest::newRow("tag character past U+FFFF -> blank")
        << QString::fromUcs4(U"Ann\U000E0041Bob")                                     << "Ann Bob";
    QTest::newRow("no-break spaces around -> blanks, trimmed") << "\u00A0Ann\u3000"  << "Ann";
    // clang-format on
}

void TestTimerStore::labelsAreCleaned()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    const QString clean = cleanLabel(label);
    QCOMPARE(clean, expected);
    // What is kept has no character the label rule refuses, and is kept as it is.
    const QByteArray utf8 = clean.toUtf8();
    // utf8View() gives a view, as its name and use suggest, so the bytes are held in a variable
    // that lives as long as the check.
    const auto fault =
        velmora::labelFault(utf8View(utf8), static_cast<std::size_t>(velmora::ui::kLongestLabel));
    // A pile of combining marks is the one fault cleaning may leave. The reader of the file does
    // refuse it, as the row with 9 marks below shows.
    QVERIFY2(!fault || fault->cause == velmora::LabelFault::Cause::MarkPile,
             qPrintable(QStringLiteral("character %1 refused").arg(fault ? fault->position : 0)));
    // Cleaning a clean label changes nothing, so a label may pass through it more than once.
    QCOMPARE(cleanLabel(clean), clean);
}

// A label in the file is read by the rule Track a Cast and velmora-calc follow: one
// they would refuse is no label Velmora wrote, and its timer is left out and counted.
void TestTimerStore::labelsReadByTheLabelRule_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");  // empty: the timer is left out
    // The letter and eight combining acute accents, the highest pile still accepted; the row with
    // one more is left out.
    const QString marks8 = QStringLiteral("A") + QString(8, QChar(0x301));
    // clang-format off
    QTest::newRow("plain -> kept")                        << "Ann"                   << "Ann";
    // Blanks around a label are the one thing mended on reading: the label is trimmed and the
    // timer kept.
    QTest::newRow("blanks around -> kept, trimmed")       << "  Ann  "               << "Ann";
    QTest::newRow("e and a combining mark -> kept")       << "Zoe\u0308"             << "Zoe\u0308";
    QTest::newRow("8 marks on a letter -> kept")          << marks8                  << marks8;
    QTest::newRow("100 letters -> kept")                  << QString(100, 'a')       << QString(100, 'a');
    QTest::newRow("100 characters past U+FFFF -> kept whole") << wizards(100)        << wizards(100);
    // Cleaning would cut this to 100 characters. In a file it is refused, since a cut label could
    // be taken for that of another timer.
    QTest::newRow("101 characters past U+FFFF -> left out") << wizards(101)          << "";
    QTest::newRow("Arabic number sign and a selector -> kept") << "\u0600\uFE0F"     << "\u0600\uFE0F";
    QTest::newRow("101 letters -> left out")              << QString(101, 'a')       << "";
    QTest::newRow("9 marks on a letter -> left out")      << marks8 + QChar(0x301)   << "";
    // U+115F shows as nothing in many fonts, so this label would look the same as "Ann" while
    // being a different one.
    QTest::newRow("Ann and a blank-looking U+115F -> left out, not a second Ann") << "Ann\u115F" << "";
    QTest::newRow("braille blank U+2800 -> left out")     << "Ann\u2800"             << "";
    QTest::newRow("private use U+E000 -> left out")       << "Ann\uE000"             << "";
    // The selector comes first and has no character to act on. After the Arabic number sign above,
    // it is kept.
    QTest::newRow("a lone variation selector -> left out") << "\uFE0FAnn"            << "";
    QTest::newRow("zero-width space -> left out")         << "An\u200Bn"             << "";
    QTest::newRow("bidi override -> left out")            << "Ann\u202eboB"          << "";
    QTest::newRow("line break -> left out")               << "Ann\nBob"              << "";
    QTest::newRow("escape sequence -> left out")          << "\x1b[2JAnn"            << "";
    // clang-format on
}

void TestTimerStore::labelsReadByTheLabelRule()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    const LoadedTimers loaded = timersFromJson(fileWith(QJsonObject{{"label", label}}));
    QVERIFY(!loaded.unreadable);
    // One timer is in the file, so it is either kept or counted as left out; it may not vanish
    // without a count.
    QCOMPARE(loaded.timers.size(), std::size_t{shown.isEmpty() ? 0U : 1U});
    QCOMPARE(loaded.leftOut, shown.isEmpty() ? 1 : 0);
    if (!shown.isEmpty()) {
        QCOMPARE(QString::fromStdString(loaded.timers.front().definition.label), shown);
        // Kept as read, and so read again at the next start.
        const LoadedTimers again = timersFromJson(fileWith(QJsonObject{{"label", shown}}));
        QCOMPARE(again.leftOut, 0);
        QCOMPARE(again.timers.size(), std::size_t{1});
    }
}

// The sound is the timer's own choice; a file written before there was a choice
// has no "sound", and its timers stay silent as they were.
void TestTimerStore::soundField_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("sound");
    // fileWith() writes no "sound" unless told to, which makes its plain result an older file.
    QTest::newRow("no sound field (an older file) -> silent") << fileWith({}) << false;
    QTest::newRow("sound false -> silent") << fileWith(QJsonObject{{"sound", false}}) << false;
    QTest::newRow("sound true -> sound") << fileWith(QJsonObject{{"sound", true}}) << true;
}

void TestTimerStore::soundField()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, sound);
    const LoadedTimers loaded = timersFromJson(file);
    QVERIFY(!loaded.unreadable);
    QCOMPARE(loaded.timers.size(), std::size_t{1});
    QCOMPARE(loaded.timers.front().definition.sound, sound);
    // Written again, the choice is kept.
    TimerList timers;
    QVERIFY(timers.restore(loaded.timers.front()));
    const QJsonObject written =
        QJsonDocument::fromJson(timersToJson(timers)).object().value("timers").toArray().at(0).toObject();
    // The field is written for false as well: were it missing, the value would be undefined, which
    // is not equal to a JSON false.
    QCOMPARE(written.value("sound"), QJsonValue(sound));
}

// Neither the store nor the JSON functions need an application object here, so the tests run
// without one and without a display.
QTEST_APPLESS_MAIN(TestTimerStore)
#include "test_timer_store.moc"
