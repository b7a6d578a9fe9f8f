// Qt gets the program's name and nothing else: an application made the way main()
// makes it, from a command line full of Qt's own options, reads none of them, while
// the environment variable QT_QPA_PLATFORM (offscreen, set by the test) still acts.

#include <array>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/windows/qt_command_line.h"

// Checks that a command line cut down to its program name keeps Qt's options away from the
// application. The data-driven test looks at the reduced argc and argv alone, row by row. The
// other builds a real QApplication from them and reads back its arguments, style sheet, layout
// direction and platform, each of which one of the passed options could have changed.
class TestQtCommandLine : public QObject {
    Q_OBJECT

private slots:
    void onlyTheProgramName_data();
    void onlyTheProgramName();
    void qtOptionsAreNotRead();
};

void TestQtCommandLine::onlyTheProgramName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::newRow("velmora alone -> velmora") << QStringList{"velmora"} << "velmora";
    QTest::newRow("/usr/bin/velmora -stylesheet x.qss -> /usr/bin/velmora")
        << QStringList{"/usr/bin/velmora", "-stylesheet", "x.qss"} << "/usr/bin/velmora";
    QTest::newRow("./velmora -platformpluginpath /tmp -platform minimal -> ./velmora")
        << QStringList{"./velmora", "-platformpluginpath", "/tmp", "-platform", "minimal"} << "./velmora";
    // Here argc is 0 and argv holds just its closing null, so the name has to come from
    // QtCommandLine itself.
    QTest::newRow("no argv[0] at all -> velmora") << QStringList{} << "velmora";
}

void TestQtCommandLine::onlyTheProgramName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    std::vector<std::string> texts;
    for (const QString& argument : arguments) {
        texts.push_back(argument.toStdString());
    }
    // The pointers are taken only once texts is complete: a later push_back could move the strings
    // and leave them dangling.
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    // The count comes from texts, not argv, whose size includes the closing null: three arguments
    // give argc 3 and four pointers.
    velmora::ui::QtCommandLine commandLine(static_cast<int>(texts.size()), argv.data());
    QCOMPARE(commandLine.argc(), 1);
    QCOMPARE(QString::fromLocal8Bit(commandLine.argv()[0]), name);
    QCOMPARE(commandLine.argv()[1], nullptr);
}

void TestQtCommandLine::qtOptionsAreNotRead()
{
    // A style sheet that exists, so that reading -stylesheet would show in styleSheet().
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sheet = dir.filePath("red.qss");
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("QWidget { background: red; }");
    file.close();

    std::array<std::string, 9> texts{"velmora",
                                     "-stylesheet",
                                     sheet.toStdString(),
                                     "-platform",
                                     "minimal",
                                     "-platformpluginpath",
                                     dir.path().toStdString(),
                                     "-reverse",
                                     "-qwindowtitle=Other"};
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    // As main() does.
    velmora::ui::QtCommandLine commandLine(static_cast<int>(texts.size()), argv.data());
    // QApplication keeps references to argc and argv, so commandLine is declared first and
    // destroyed after it.
    const QApplication app(commandLine.argc(), commandLine.argv());
    QCOMPARE(QApplication::arguments(), QStringList{"velmora"});
    QCOMPARE(app.styleSheet(), QString());
    // Had -reverse been read, this would be Qt::RightToLeft.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}

// No application is made here, since only one may exist at a time and qtOptionsAreNotRead()
// constructs its own.
QTEST_APPLESS_MAIN(TestQtCommandLine)
#include "test_qt_command_line.moc"
