// velmora-calc and the window give the same five texts for every spell the menu
// shows, at several circle levels and numbers of casts: the window computes through
// its menu, the program is run as a user runs it, and nothing is computed here.

#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include "core/catalogue.h"
#include "tests/ui/window_lookup.h"
#include "ui/windows/frm_spell.h"
#include "ui/windows/spell_menu.h"

using velmora::test::child;
using velmora::test::fieldTexts;

class TestCliAgrees : public QObject {
    Q_OBJECT

private slots:
    void sameTextsAsTheWindow_data();
    void sameTextsAsTheWindow();
};

void TestCliAgrees::sameTextsAsTheWindow_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("casts");
    const QString mark = QLocale::system().decimalPoint();

    // clang-format off
    QTest::newRow("start texts 0 and 0")        << "0"                         << "0";
    QTest::newRow("circle 20, 3 casts")         << "20"                        << "3";
    QTest::newRow("circle 37.5, 2.5 casts")     << "37" + mark + "5"           << "2" + mark + "5";
    QTest::newRow("circle -19.9999999999999")   << "-19" + mark + "9999999999999" << "100000";
    QTest::newRow("circle 1e17, 7 casts")       << "1e17"                      << " 7 ";
    QTest::newRow("circle 8: (613) fails")      << "8"                         << "3";
    QTest::newRow("circle abc: most fail")      << "abc"                       << "3";
    // clang-format on
}

void TestCliAgrees::sameTextsAsTheWindow()
{
    QFETCH(QString, circle);
    QFETCH(QString, casts);

    // Every shown spell by its catalogue index, in one call.
    QStringList arguments{QStringLiteral("--format=tsv"), QStringLiteral("--circle"), circle,
                          QStringLiteral("--casts"), casts};
    QList<const velmora::SpellMenuItem*> items;
    for (const auto& submenu : velmora::ui::spellSubmenus()) {
        for (const auto& item : submenu.items) {
            if (submenu.shown) {
                items << &item;
                arguments << QStringLiteral("#%1").arg(item.index);
            }
        }
    }
    QProcess calc;
    calc.start(QStringLiteral(VELMORA_CALC_PATH), arguments);
    QVERIFY(calc.waitForFinished());
    QStringList rows = QString::fromUtf8(calc.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!rows.isEmpty());
    rows.removeFirst();  // the header
    const QString errors = QString::fromUtf8(calc.readAllStandardError());

    velmora::ui::frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(circle);
    child<QLineEdit>(&window, "txtCasts")->setText(casts);

    qsizetype row = 0;
    int failures = 0;
    for (const velmora::SpellMenuItem* item : items) {
        const QString name = QString::fromUtf8(item->name.data(), static_cast<qsizetype>(item->name.size()));
        const std::string_view description = velmora::spellRule(item->index).description;
        const QString descriptionText =
            QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size()));
        auto* action = window.findChild<QAction*>(name);
        QVERIFY2(action != nullptr, qPrintable(name));
        action->trigger();
        auto* box = child<QMessageBox>(&window, "msgFailure");  // one box for every failure
        if (box != nullptr && box->isVisible()) {
            // The window could not compute it: neither could velmora-calc, which said so.
            ++failures;
            QVERIFY2(errors.contains(QStringLiteral("velmora-calc: ") + descriptionText + u':'),
                     qPrintable(name));
            box->done(QMessageBox::Ok);
            QTRY_VERIFY(!box->isVisible());
            continue;
        }
        QVERIFY2(row < rows.size(), qPrintable(name));
        const QStringList columns = rows.at(row++).split(u'\t');
        QCOMPARE(columns.size(), 6);
        // The window's description, mana, length, casts per 4 hours and total.
        QCOMPARE(columns.mid(1), fieldTexts(window).mid(2));
    }
    QCOMPARE(row, rows.size());
    QCOMPARE(calc.exitCode(), failures == 0 ? 0 : 1);
}

QTEST_MAIN(TestCliAgrees)
#include "test_cli_agrees.moc"
