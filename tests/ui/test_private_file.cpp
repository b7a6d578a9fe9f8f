// Velmora's own file against what a hostile or unlucky user's disk holds: links,
// folders, FIFOs, devices, huge and empty files in the file's place; folders that
// are links, another user's or open to others; links swapped in while Velmora runs;
// and writes that fail below Velmora, on a full disk (a real tmpfs, when the test
// runs in a mount namespace of its own) or by an error injected under the calls
// (failing_io, preloaded). Whatever fails, the file is the old one or the new one,
// whole, and no temporary file stays.

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ui/storage/private_file.h"

using velmora::ui::FileContents;
using velmora::ui::FileProblem;
using velmora::ui::PrivateFile;

Q_DECLARE_METATYPE(FileProblem)

namespace {

constexpr qint64 kLargest = 4096;
const QByteArray kOld = "the file as it was\n";
const QByteArray kNew = QByteArray("the file as it is now\n").repeated(100);

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Everything in the folder, hidden files (a temporary one left behind) too.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

int mode(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777)
                                                                    : -1;
}

}  // namespace

class TestPrivateFile : public QObject {
    Q_OBJECT

private slots:
    void writtenPrivateAndReadBack();
    void hostileFiles_data();
    void hostileFiles();
    void foldersNotUsed_data();
    void foldersNotUsed();
    void linksSwappedInWhileRunning();
    void injectedFailures_data();
    void injectedFailures();
    void fullDisk();
    void readOnlyDisk();
};

void TestPrivateFile::writtenPrivateAndReadBack()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("state/velmora"));
    const PrivateFile file(folder, QStringLiteral("timers.json"), kLargest);
    const FileContents none = file.read();
    QCOMPARE(none.problem, FileProblem::None);
    QVERIFY(!none.exists);
    QCOMPARE(file.remove(), FileProblem::None);

    QCOMPARE(file.replace(kOld), FileProblem::None);
    QCOMPARE(mode(folder), 0700);
    QCOMPARE(mode(file.path()), 0600);
    QCOMPARE(file.replace(kNew), FileProblem::None);
    QCOMPARE(mode(file.path()), 0600);
    QCOMPARE(entries(folder), QStringList{"timers.json"});
    const FileContents read = file.read();
    QCOMPARE(read.problem, FileProblem::None);
    QVERIFY(read.exists);
    QCOMPARE(read.bytes, kNew);

    // The writer writes nothing that the reader would refuse.
    QCOMPARE(file.replace(QByteArray(kLargest + 1, 'x')), FileProblem::TooLarge);
    QCOMPARE(contentsOf(file.path()), kNew);
    QCOMPARE(file.replace(QByteArray(kLargest, 'x')), FileProblem::None);
    QCOMPARE(file.read().bytes.size(), kLargest);

    QCOMPARE(file.remove(), FileProblem::None);
    QCOMPARE(entries(folder), QStringList());
}

// What each thing in the file's place gives when read, and what a write then does.
void TestPrivateFile::hostileFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileProblem>("read");
    QTest::addColumn<FileProblem>("written");
    // clang-format off
    QTest::newRow("empty file -> read as empty, replaced")     << "empty"     << FileProblem::None          << FileProblem::None;
    QTest::newRow("largest size -> read, replaced")            << "largest"   << FileProblem::None          << FileProblem::None;
    QTest::newRow("a byte more -> too large, replaced")        << "larger"    << FileProblem::TooLarge      << FileProblem::None;
    QTest::newRow("2 MiB -> too large, replaced")              << "huge"      << FileProblem::TooLarge      << FileProblem::None;
    QTest::newRow("folder -> not a plain file, left")          << "folder"    << FileProblem::NotAPlainFile << FileProblem::NotAPlainFile;
    QTest::newRow("FIFO -> not a plain file, never blocks, replaced") << "fifo" << FileProblem::NotAPlainFile << FileProblem::None;
    QTest::newRow("link to a good file -> not followed, link replaced") << "link" << FileProblem::NotAPlainFile << FileProblem::None;
    QTest::newRow("dangling link -> nothing made where it points") << "dangling" << FileProblem::NotAPlainFile << FileProblem::None;
    QTest::newRow("link to /dev/zero -> never read, replaced") << "device"    << FileProblem::NotAPlainFile << FileProblem::None;
    QTest::newRow("mode 000 -> unreadable (not as root), replaced") << "unreadable" << FileProblem::Unreadable << FileProblem::None;
    // clang-format on
}

void TestPrivateFile::hostileFiles()
{
    QFETCH(QString, kind);
    QFETCH(FileProblem, read);
    QFETCH(FileProblem, written);
    if (kind == QLatin1String("unreadable") && ::geteuid() == 0) {
        QSKIP("root reads a file of mode 000");
    }
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("velmora"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const PrivateFile file(folder, QStringLiteral("timers.json"), kLargest);
    const QString path = file.path();
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    put(elsewhere, kOld);
    if (kind == QLatin1String("empty")) {
        put(path, {});
    } else if (kind == QLatin1String("largest")) {
        put(path, QByteArray(kLargest, 'x'));
    } else if (kind == QLatin1String("larger")) {
        put(path, QByteArray(kLargest + 1, 'x'));
    } else if (kind == QLatin1String("huge")) {
        put(path, QByteArray(qsizetype{2} * 1024 * 1024, 'x'));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(home.filePath(QStringLiteral("nowhere")), path));
    } else if (kind == QLatin1String("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("unreadable")) {
        put(path, kOld);
        QVERIFY(QFile::setPermissions(path, {}));
    }
    const FileContents contents = file.read();
    QCOMPARE(contents.problem, read);
    QVERIFY(contents.exists);
    if (read != FileProblem::None) {
        QVERIFY(contents.bytes.isEmpty());
    }
    QCOMPARE(file.replace(kOld), written);
    // Nothing outside the folder is ever written or made.
    QCOMPARE(contentsOf(elsewhere), kOld);
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("nowhere"))));
    if (written == FileProblem::None) {
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        QCOMPARE(contentsOf(path), kOld);
    }
    QCOMPARE(entries(folder), QStringList{"timers.json"});
}

void TestPrivateFile::foldersNotUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileProblem>("problem");
    // clang-format off
    QTest::newRow("link to a folder -> not used")       << "link"     << FileProblem::FolderNotAFolder;
    QTest::newRow("a file in its place -> not used")    << "file"     << FileProblem::FolderNotAFolder;
    QTest::newRow("another user's -> not used")         << "foreign"  << FileProblem::FolderNotOwned;
    QTest::newRow("mode 777 -> not used, stays 777")    << "777"      << FileProblem::FolderOpenToOthers;
    QTest::newRow("group-writable -> not used")         << "770"      << FileProblem::FolderOpenToOthers;
    // clang-format on
}

void TestPrivateFile::foldersNotUsed()
{
    QFETCH(QString, kind);
    QFETCH(FileProblem, problem);
    QTemporaryDir home;
    QString folder = home.filePath(QStringLiteral("velmora"));
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    put(elsewhere + QStringLiteral("/timers.json"), kOld);
    int expectedMode = -1;
    if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, folder));
    } else if (kind == QLatin1String("file")) {
        put(folder, kOld);
    } else if (kind == QLatin1String("foreign")) {
        if (::geteuid() == 0) {
            QVERIFY(QDir().mkpath(folder));
            put(folder + QStringLiteral("/timers.json"), kOld);
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        } else {
            folder = QStringLiteral("/");  // root's, which an ordinary user is not
        }
    } else {
        QVERIFY(QDir().mkpath(folder));
        put(folder + QStringLiteral("/timers.json"), kOld);
        expectedMode = kind == QLatin1String("777") ? 0777 : 0770;
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(expectedMode)), 0);
    }
    const PrivateFile file(folder, QStringLiteral("timers.json"), kLargest);
    const FileContents contents = file.read();
    QCOMPARE(contents.problem, problem);
    QVERIFY(contents.bytes.isEmpty());
    QCOMPARE(file.replace(kNew), problem);
    QCOMPARE(file.remove(), problem);
    // Nothing in it or behind it changed, nor its rights.
    QCOMPARE(contentsOf(elsewhere + QStringLiteral("/timers.json")), kOld);
    if (kind != QLatin1String("file") && folder != QLatin1String("/")) {
        QCOMPARE(contentsOf(folder + QStringLiteral("/timers.json")), kOld);
    }
    if (expectedMode >= 0) {
        QCOMPARE(mode(folder), expectedMode);
    }
}

// A link planted at the file, or for the folder, after Velmora opened it once.
void TestPrivateFile::linksSwappedInWhileRunning()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("velmora"));
    const PrivateFile file(folder, QStringLiteral("timers.json"), kLargest);
    QCOMPARE(file.replace(kOld), FileProblem::None);
    const QString victim = home.filePath(QStringLiteral("victim"));
    put(victim, kOld);
    const int victimMode = mode(victim);

    QVERIFY(QFile::remove(file.path()));
    QVERIFY(QFile::link(victim, file.path()));
    QCOMPARE(file.read().problem, FileProblem::NotAPlainFile);
    QCOMPARE(file.replace(kNew), FileProblem::None);
    QCOMPARE(contentsOf(victim), kOld);
    QCOMPARE(mode(victim), victimMode);
    QVERIFY(!QFileInfo(file.path()).isSymLink());
    QCOMPARE(contentsOf(file.path()), kNew);

    // Removing the file removes the link, never what it points to.
    QVERIFY(QFile::remove(file.path()));
    QVERIFY(QFile::link(victim, file.path()));
    QCOMPARE(file.remove(), FileProblem::None);
    QVERIFY(!QFileInfo(file.path()).isSymLink());
    QCOMPARE(contentsOf(victim), kOld);

    // The folder itself swapped for a link to another.
    const QString other = home.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile::link(other, folder));
    QCOMPARE(file.replace(kNew), FileProblem::FolderNotAFolder);
    QCOMPARE(entries(other), QStringList());
}

// Each call of a write failing below the code, as a real disk makes it fail.
void TestPrivateFile::injectedFailures_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<FileProblem>("problem");
    QTest::addColumn<bool>("replaced");  // the rename was done: the new file is in place
    // clang-format off
    QTest::newRow("write: no space -> old file")       << QByteArray("write")        << ENOSPC << FileProblem::NoSpace    << false;
    QTest::newRow("write: quota -> old file")          << QByteArray("write")        << EDQUOT << FileProblem::NoSpace    << false;
    QTest::newRow("write: I/O error -> old file")      << QByteArray("write")        << EIO    << FileProblem::WriteError << false;
    QTest::newRow("half written, then full -> old file") << QByteArray("short-write") << ENOSPC << FileProblem::NoSpace    << false;
    QTest::newRow("fsync: I/O error -> old file")      << QByteArray("fsync")        << EIO    << FileProblem::WriteError << false;
    QTest::newRow("fsync: no space -> old file")       << QByteArray("fsync")        << ENOSPC << FileProblem::NoSpace    << false;
    QTest::newRow("close: quota (late) -> old file")   << QByteArray("close")        << EDQUOT << FileProblem::NoSpace    << false;
    QTest::newRow("rename: I/O error -> old file")     << QByteArray("renameat")     << EIO    << FileProblem::WriteError << false;
    QTest::newRow("folder's fsync: I/O error -> said") << QByteArray("fsync-folder") << EIO    << FileProblem::WriteError << true;
    // clang-format on
}

void TestPrivateFile::injectedFailures()
{
    QFETCH(QByteArray, call);
    QFETCH(int, error);
    QFETCH(FileProblem, problem);
    QFETCH(bool, replaced);
    if (qEnvironmentVariableIsEmpty("VELMORA_FAILING_IO")) {
        QSKIP("needs failing_io preloaded (the ctest test ui.test_private_file does it)");
    }
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("velmora"));
    const PrivateFile file(folder, QStringLiteral("timers.json"), kLargest);
    QCOMPARE(file.replace(kOld), FileProblem::None);
    qputenv("VELMORA_FAIL_UNDER", QFile::encodeName(QFileInfo(folder).canonicalFilePath()));
    qputenv("VELMORA_FAIL_ERRNO", QByteArray::number(error));
    qputenv("VELMORA_FAIL_CALL", call);
    const FileProblem got = file.replace(kNew);
    qunsetenv("VELMORA_FAIL_CALL");
    QCOMPARE(got, problem);
    QCOMPARE(contentsOf(file.path()), replaced ? kNew : kOld);
    QCOMPARE(entries(folder), QStringList{"timers.json"});
    // The next try, on a disk that works again, succeeds.
    QCOMPARE(file.replace(kNew + kNew.left(5)), FileProblem::None);
    QCOMPARE(contentsOf(file.path()), kNew + kNew.left(5));
}

// A real full file system: VELMORA_TEST_FULL_DISK names a small tmpfs of the test's
// own (mounted in a private mount namespace by ctest's ui.private_file_full_disk).
void TestPrivateFile::fullDisk()
{
    const QString disk = qEnvironmentVariable("VELMORA_TEST_FULL_DISK");
    if (disk.isEmpty()) {
        QSKIP("needs a small tmpfs of its own (ctest's ui.private_file_disks mounts one)");
    }
    const QString folder = disk + QStringLiteral("/velmora");
    const PrivateFile file(folder, QStringLiteral("timers.json"), qint64{1024} * 1024);
    QCOMPARE(file.replace(kOld), FileProblem::None);
    // Fill the disk to its last byte.
    {
        QFile filler(disk + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
    }
    const QByteArray larger = kNew.repeated(20);
    QCOMPARE(file.replace(larger), FileProblem::NoSpace);
    QCOMPARE(contentsOf(file.path()), kOld);
    QCOMPARE(entries(folder), QStringList{"timers.json"});
    QCOMPARE(file.read().bytes, kOld);
    // Room again: the same write goes through.
    QVERIFY(QFile::remove(disk + QStringLiteral("/filler")));
    QCOMPARE(file.replace(larger), FileProblem::None);
    QCOMPARE(contentsOf(file.path()), larger);
}

// A real read-only file system: VELMORA_TEST_READ_ONLY names one that holds a
// folder velmora/ with the file, and an empty folder state/ (the state home).
void TestPrivateFile::readOnlyDisk()
{
    const QString disk = qEnvironmentVariable("VELMORA_TEST_READ_ONLY");
    if (disk.isEmpty()) {
        QSKIP("needs a read-only file system of its own (ctest's ui.private_file_disks mounts one)");
    }
    const PrivateFile kept(disk + QStringLiteral("/velmora"), QStringLiteral("timers.json"), kLargest);
    QCOMPARE(kept.read().problem, FileProblem::None);
    QCOMPARE(kept.replace(kNew), FileProblem::ReadOnly);
    QCOMPARE(kept.remove(), FileProblem::ReadOnly);
    const PrivateFile unmade(disk + QStringLiteral("/state/velmora"), QStringLiteral("timers.json"),
                             kLargest);
    QCOMPARE(unmade.replace(kNew), FileProblem::ReadOnly);
    const PrivateFile deeper(disk + QStringLiteral("/state/more/velmora"), QStringLiteral("timers.json"),
                             kLargest);
    QCOMPARE(deeper.replace(kNew), FileProblem::ReadOnly);
}

QTEST_APPLESS_MAIN(TestPrivateFile)
#include "test_private_file.moc"
