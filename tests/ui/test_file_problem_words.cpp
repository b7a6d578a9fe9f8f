// Why a file of Velmora's own cannot be used, as the timers and the characters say
// it: each reason in English and in the German compiled into the program, the
// folder or the file it names, and the reason its owner words itself.

#include <QTest>
#include <QTranslator>

#include "ui/storage/file_problem_words.h"
#include "ui/timers/timer_words.h"

using velmora::ui::FileProblem;
using velmora::ui::FileProblemWords;
using velmora::ui::TimerWords;

// Lets a QVariant carry the enum, which is how the test table stores its cells. It stands outside
// every namespace and ahead of the first addColumn<FileProblem>.
Q_DECLARE_METATYPE(velmora::ui::FileProblem)

namespace {

const QString kFolder = QStringLiteral("/home/ann/.local/state/velmora");
// Built from kFolder, so it must stay below it: globals in one source file are initialised from
// top to bottom.
const QString kPath = kFolder + QStringLiteral("/timers.json");

// `text` with the folder for %1 and the file for %2, either of which it may lack.
QString filled(QString text)
{
    // Uses replace() and not arg(), because arg() fills the lowest-numbered marker present: in "%2
    // cannot be read", a first arg(kFolder) would put the folder where the file belongs. A marker
    // that is missing is passed over, so the empty text stays empty.
    return text.replace(QStringLiteral("%1"), kFolder).replace(QStringLiteral("%2"), kPath);
}

}  // namespace

class TestFileProblemWords : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with eachReason() by the _data suffix and runs that slot once for each
    // row added here.
    void eachReason_data();
    void eachReason();
    void theTimersSayTheirOwnTooLarge();
};

void TestFileProblemWords::eachReason_data()
{
    QTest::addColumn<FileProblem>("problem");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // %1 is the folder, %2 the file.
    // clang-format off
    QTest::newRow("None -> nothing")                 << FileProblem::None               << "" << "";
    QTest::newRow("FolderNotAFolder -> the folder")  << FileProblem::FolderNotAFolder   << "%1 is a link or no folder, so it is not used"
                                                     << "%1 ist eine Verknüpfung oder kein Ordner und wird daher nicht verwendet";
    QTest::newRow("FolderNotOwned -> the folder")    << FileProblem::FolderNotOwned     << "the folder %1 belongs to another user, so it is not used"
                                                     << "der Ordner %1 gehört einem anderen Benutzer und wird daher nicht verwendet";
    QTest::newRow("FolderOpenToOthers -> the folder") << FileProblem::FolderOpenToOthers << "others may write in the folder %1, so it is not used"
                                                     << "andere dürfen in den Ordner %1 schreiben, daher wird er nicht verwendet";
    QTest::newRow("ReadOnly -> the folder")          << FileProblem::ReadOnly           << "the folder %1 or a folder above it cannot be written"
                                                     << "in den Ordner %1 oder einen Ordner darüber kann nicht geschrieben werden";
    QTest::newRow("NotAPlainFile -> the file")       << FileProblem::NotAPlainFile      << "%2 is a link, a folder or something else that is not a plain file"
                                                     << "%2 ist eine Verknüpfung, ein Ordner oder etwas anderes als eine gewöhnliche Datei";
    QTest::newRow("Unreadable -> the file")          << FileProblem::Unreadable         << "%2 cannot be read"
                                                     << "%2 kann nicht gelesen werden";
    // Both columns hold the same English, since these words come from the caller and are expected
    // back untranslated even with the German installed.
    QTest::newRow("TooLarge -> the owner's words")   << FileProblem::TooLarge           << "%2 holds too much"
                                                     << "%2 holds too much";
    QTest::newRow("NoSpace -> the folder")           << FileProblem::NoSpace            << "the disk that holds %1 is full"
                                                     << "der Datenträger mit %1 ist voll";
    QTest::newRow("WriteError -> the folder")        << FileProblem::WriteError         << "the disk that holds %1 reported an error"
                                                     << "der Datenträger mit %1 hat einen Fehler gemeldet";
    // clang-format on
}

void TestFileProblemWords::eachReason()
{
    QFETCH(FileProblem, problem);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // Here %1 stands for the file, unlike the table's %1. The row for TooLarge therefore says %2,
    // and both sides come to "/home/ann/.local/state/velmora/timers.json holds too much".
    const QString tooLarge = QStringLiteral("%1 holds too much");
    // Compared before the translator is installed, while the source text is still what comes back.
    QCOMPARE(FileProblemWords::reason(problem, kFolder, kPath, tooLarge), filled(english));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/velmora/i18n/velmora_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Held in a variable so that the translator is out again before the comparison: a failing
    // QCOMPARE returns from the function at once.
    const QString said = FileProblemWords::reason(problem, kFolder, kPath, tooLarge);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(said, filled(german));
}

// The one reason the timers word themselves, and one they share, in the sentence
// said at start.
void TestFileProblemWords::theTimersSayTheirOwnTooLarge()
{
    // The path is named here, and the reason stands between the fixed opening and the full stop.
    QCOMPARE(TimerWords::notKept(FileProblem::TooLarge, kFolder, kPath, false),
             QStringLiteral("The timers cannot be kept for the next start: %1 is too large to hold timers.")
                 .arg(kPath));
    // Same words as the table's NoSpace row, naming the folder instead of the file.
    QCOMPARE(TimerWords::notKept(FileProblem::NoSpace, kFolder, kPath, false),
             QStringLiteral("The timers cannot be kept for the next start: the disk that holds %1 is full.")
                 .arg(kFolder));
    // With no problem there is no sentence at all, not even the fixed opening.
    QCOMPARE(TimerWords::notKept(FileProblem::None, kFolder, kPath, true), QString());
}

// Supplies main() and the application object that installTranslator() needs.
QTEST_MAIN(TestFileProblemWords)
#include "test_file_problem_words.moc"
