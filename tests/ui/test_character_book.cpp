// The characters file as the window keeps it: nothing written before the first
// character, what each hostile or damaged file gives and that such a file is never
// written over, and a write that fails below the code (the preloaded failing_io)
// leaving the last good file whole.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/character_file.h"
#include "ui/characters/character_book.h"

using velmora::readCharacterFile;
using velmora::ui::CharacterBook;

namespace {

// The cases edit this text by exact match: "version": 1 becomes 9, and the closing ]}]} makes room
// for a second character. If its spacing changes, replace() finds nothing and a good file stands
// where a bad one is meant.
constexpr const char* kAnn =
    R"({"format": "velmora-characters", "version": 1, "characters": [{"name": "Ann", "circle": "20", "casts": "3", )"
    R"("spellUp": ["307"]}]})";

// A plain file's bytes; a FIFO is never opened, which would wait for a writer.
QByteArray contentsOf(const QString& path)
{
    // stat() follows links, so a link to a plain file yields its target's bytes, while a dangling
    // one yields the marker. Comparing markers before and after also shows whether a plain file
    // has appeared.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {"<no plain file>"};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed QVERIFY leaves only this helper; the case is marked failed but its caller runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Goes through the core reader and not a CharacterBook, so the file is checked apart from what a
// book holds in memory.
std::vector<std::string> namesIn(const QString& path)
{
    // Named so that the bytes outlive the string_view the reader is given.
    const QByteArray bytes = contentsOf(path);
    std::vector<std::string> names;
    for (const auto& character :
         readCharacterFile(std::string_view(bytes.constData(), bytes.size())).characters) {
        names.push_back(character.name);
    }
    return names;
}

}  // namespace

// Each case keeps its files in a QTemporaryDir of its own, so cases and rows can run in any order.
class TestCharacterBook : public QObject {
    Q_OBJECT

private slots:
    void nothingWrittenBeforeTheFirstCharacter();
    void hostileFiles_data();
    void hostileFiles();
    void aLeftOutCharacterIsSaidOnceAndTheFileRewritten();
    void aFailedWriteKeepsTheLastFile_data();
    void aFailedWriteKeepsTheLastFile();
    void entriesKeptOnlyForTheChosenCharacter();
};

void TestCharacterBook::nothingWrittenBeforeTheFirstCharacter()
{
    QTemporaryDir home;
    // Only a path so far: the folder is deliberately not made, since the case checks when the book
    // makes it.
    const QString folder = home.filePath(QStringLiteral("velmora"));
    CharacterBook book(folder);
    QCOMPARE(book.load(), QString());
    // With no character to keep them for, entries and spell-up choices are accepted without a
    // complaint and without a write.
    QCOMPARE(book.keepEntries(QStringLiteral("20"), QStringLiteral("3")), QString());
    QCOMPARE(book.setSpellUp({11}), QString());
    QVERIFY2(!QFileInfo::exists(folder), "a user who made no character got a folder");
    QCOMPARE(book.add(QStringLiteral("Ann"), QStringLiteral("20"), QStringLiteral("3")), QString());
    QCOMPARE(namesIn(book.path()), (std::vector<std::string>{"Ann"}));
    // A second book has only the file to go by, so it proves that the entries reached the disk and
    // not just the first book's memory.
    CharacterBook again(folder);
    QCOMPARE(again.load(), QString());
    QCOMPARE(again.characters().size(), 1U);
    QCOMPARE(again.characters().front().circle, std::string("20"));
}

void TestCharacterBook::hostileFiles_data()
{
    QTest::addColumn<QString>("kind");
    // An empty text means that load() must say nothing at all, not that anything is accepted.
    QTest::addColumn<QString>("said");      // a part of what the user is told at load
    QTest::addColumn<bool>("leftAsItWas");  // the thing at the file's place is not written over
    // clang-format off
    QTest::newRow("empty file -> no word, a new character saved")  << "empty"     << ""                           << false;
    QTest::newRow("cut short -> damaged, never written over")      << "cut"       << "is damaged"                 << true;
    QTest::newRow("a later version -> said, never written over")   << "newer"     << "a later version of Velmora" << true;
    QTest::newRow("a link at the file -> its target untouched")    << "link"      << "not a plain file"           << true;
    QTest::newRow("a dangling link -> nothing made where it points") << "dangling" << "not a plain file"         << true;
    QTest::newRow("a folder at the file -> said")                  << "folder"    << "not a plain file"           << true;
    QTest::newRow("a FIFO at the file -> said, no hang")           << "fifo"      << "not a plain file"           << true;
    QTest::newRow("velmora/ writable by all -> not used")          << "open"      << "others may write"           << true;
    QTest::newRow("velmora/ a link -> not used")                   << "linkdir"   << "is a link or no folder"     << true;
    QTest::newRow("too large -> said, never written over")         << "large"     << "too large to hold characters" << true;
    // clang-format on
}

void TestCharacterBook::hostileFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QFETCH(bool, leftAsItWas);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("velmora"));
    const QString path = folder + QStringLiteral("/characters.json");
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere.json"));
    QVERIFY(QDir().mkpath(folder));
    // Sets the mode whatever the umask, so that only the "open" row meets a folder others may
    // write to.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
    if (kind == QLatin1String("cut")) {
        // Forty bytes end inside the key "version", so the JSON breaks off in the middle of a
        // string.
        write(path, QByteArray(kAnn).left(40));
    } else if (kind == QLatin1String("empty")) {
        write(path, {});
    } else if (kind == QLatin1String("newer")) {
        write(path, QByteArray(kAnn).replace("\"version\": 1", "\"version\": 9"));
    } else if (kind == QLatin1String("link")) {
        write(elsewhere, kAnn);
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == QLatin1String("dangling")) {
        // Nothing is written to `elsewhere` in this row, so a save that followed the link would
        // create it and change elsewhereBefore's marker.
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        // Opening a FIFO to read waits for a writer, and none ever comes here, so a book that
        // opened it without care would hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("large")) {
        // One byte over the limit, the smallest size that has to be refused.
        write(path, QByteArray(static_cast<qsizetype>(velmora::kLargestCharacterFile) + 1, ' '));
    } else if (kind == QLatin1String("open")) {
        write(path, kAnn);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    } else if (kind == QLatin1String("linkdir")) {
        // rmdir() works because the folder is still empty. Its name then becomes a link to a real
        // folder, so characters.json would be reached through the link.
        QVERIFY(QDir().rmdir(folder));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("real"))));
        QVERIFY(QFile::link(home.filePath(QStringLiteral("real")), folder));
    }
    // Both places are recorded before the book exists, so a change made by load() is caught as
    // well as one made by add().
    const QByteArray before = contentsOf(path);
    const QByteArray elsewhereBefore = contentsOf(elsewhere);
    CharacterBook book(folder);
    const QString told = book.load();
    QVERIFY2(said.isEmpty() ? told.isEmpty() : told.contains(said), qPrintable(told));
    // Added even after load() has refused the file: the refusal must hold for later saves, and the
    // user must be told each time a change is not saved.
    const QString saved = book.add(QStringLiteral("Bob"), QStringLiteral("1"), QStringLiteral("1"));
    if (leftAsItWas) {
        QVERIFY2(!saved.isEmpty(), "a change that was not saved was not said");
        QCOMPARE(contentsOf(path), before);
        QCOMPARE(contentsOf(elsewhere), elsewhereBefore);
    } else {
        QCOMPARE(saved, QString());
        // The empty file counts as no characters, so Bob is the only one in it.
        QCOMPARE(namesIn(path), (std::vector<std::string>{"Bob"}));
    }
    QCOMPARE(book.characters().back().name, std::string("Bob"));  // kept in memory all the same
}

void TestCharacterBook::aLeftOutCharacterIsSaidOnceAndTheFileRewritten()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("velmora"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
    write(folder + QStringLiteral("/characters.json"),
          QByteArray(kAnn).replace("]}]}", R"(]}, {"name": "Bo\u0007b", "circle": "1", "casts": "1"}]})"));
    CharacterBook book(folder);
    QVERIFY(book.load().contains(QStringLiteral("could not be read and was left out")));
    // The second load is silent only if the first one already rewrote the file without the bad
    // character.
    CharacterBook again(folder);
    QCOMPARE(again.load(), QString());
    QCOMPARE(namesIn(book.path()), (std::vector<std::string>{"Ann"}));
}

void TestCharacterBook::aFailedWriteKeepsTheLastFile_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::newRow("every write fails") << QByteArray("write");
    QTest::newRow("a short write, then a failing one") << QByteArray("short-write");
    QTest::newRow("the sync fails") << QByteArray("fsync");
    QTest::newRow("the rename fails") << QByteArray("renameat");
}

void TestCharacterBook::aFailedWriteKeepsTheLastFile()
{
    QFETCH(QByteArray, call);
    // Without the preloaded library no call would fail, add() would succeed and the check for its
    // message would fail for the wrong reason.
    if (qEnvironmentVariableIsEmpty("VELMORA_FAILING_IO")) {
        QSKIP("needs failing_io preloaded, as ctest runs this");
    }
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("velmora"));
    CharacterBook book(folder);
    QCOMPARE(book.load(), QString());
    // Ann is saved before any failure is switched on, which gives the good file that the failed
    // write must leave alone.
    QCOMPARE(book.add(QStringLiteral("Ann"), QStringLiteral("20"), QStringLiteral("3")), QString());
    const QByteArray good = contentsOf(book.path());
    qputenv("VELMORA_FAIL_UNDER", QFile::encodeName(folder));
    qputenv("VELMORA_FAIL_CALL", call);
    const QString told = book.add(QStringLiteral("Bob"), QStringLiteral("1"), QStringLiteral("1"));
    // Switched off before the checks, because a failed QVERIFY2 returns at once and would leave
    // the failure on for the next row. The save further down needs working calls too.
    qunsetenv("VELMORA_FAIL_CALL");
    QVERIFY2(told.contains(QStringLiteral("could not be saved")), qPrintable(told));
    // Compared byte for byte, so a half-written or reordered file fails even if it still parses.
    QCOMPARE(contentsOf(book.path()), good);
    // Kept in memory, and saved with the next change.
    QCOMPARE(book.keepEntries(QStringLiteral("21"), QStringLiteral("3")), QString());
    // One change saves the whole book, so Bob, whose own save failed, now reaches the file as
    // well.
    QCOMPARE(namesIn(book.path()), (std::vector<std::string>{"Ann", "Bob"}));
}

void TestCharacterBook::entriesKeptOnlyForTheChosenCharacter()
{
    QTemporaryDir home;
    CharacterBook book(home.filePath(QStringLiteral("velmora")));
    QCOMPARE(book.load(), QString());
    QCOMPARE(book.add(QStringLiteral("Ann"), QStringLiteral("20"), QStringLiteral("3")), QString());
    QCOMPARE(book.add(QStringLiteral("Bob"), QStringLiteral("5"), QStringLiteral("1")), QString());
    // Ann is index 0 and Bob index 1. The entries kept next must change Ann's circle from 20 to 25
    // and leave Bob's at 5.
    book.choose(0);
    QCOMPARE(book.keepEntries(QStringLiteral("25"), QStringLiteral("4")), QString());
    QCOMPARE(book.characters()[0].circle, std::string("25"));
    QCOMPARE(book.characters()[1].circle, std::string("5"));
    // Names clash regardless of case: "bob" is taken by "Bob".
    QVERIFY(!book.nameProblem(QStringLiteral("bob")).isEmpty());
    // Index 1 is Bob himself, left out of the comparison so that a character can keep its name or
    // change only its case.
    QVERIFY(book.nameProblem(QStringLiteral("bob"), 1).isEmpty());
    QVERIFY(!book.nameProblem(QStringLiteral(" Cy")).isEmpty());
    QCOMPARE(book.forget(0), QString());
    // Forgetting the chosen character leaves none chosen; the choice does not pass to Bob, who
    // moves up to index 0.
    QCOMPARE(book.current(), -1);
    QCOMPARE(namesIn(book.path()), (std::vector<std::string>{"Bob"}));
}

// Runs with a QCoreApplication only, so no display is needed, and no case here may create a
// widget.
QTEST_GUILESS_MAIN(TestCharacterBook)
#include "test_character_book.moc"
