// Characters in the main window, by the keyboard alone: one made with the Character
// menu, its entries kept after a choice, found again by a window started later,
// chosen with the arrows, given a spell-up in the Spell-up window, and its round
// said by Ctrl+Shift+P exactly as the shared wording and velmora-calc say it. A user
// who makes no character finds nothing written.

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "core/character_file.h"
#include "ui/characters/frm_character_name.h"
#include "ui/characters/frm_spell_up.h"
#include "ui/speech/announcer.h"
#include "ui/windows/frm_spell.h"
#include "window_lookup.h"

using velmora::test::child;
using velmora::ui::Announcer;
using velmora::ui::frmCharacterName;
using velmora::ui::frmSpell;
using velmora::ui::frmSpellUp;

namespace {

velmora::CharacterFileRead fileIn(const QTemporaryDir& home)
{
    QFile file(home.filePath(QStringLiteral("velmora/characters.json")));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return velmora::readCharacterFile(std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace

class TestFrmCharacters : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aUserWhoMakesNoCharacterFindsNothingWritten();
    void madeKeptFoundAgainAndGivenASpellUpByKeys();
    void aNameIsKeptAsTyped_data();
    void aNameIsKeptAsTyped();

private:  // NOLINT(readability-redundant-access-specifiers): not a slot, which moc would run as a case
    std::unique_ptr<QTemporaryDir> home_;
};

void TestFrmCharacters::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->path()));
}

void TestFrmCharacters::aUserWhoMakesNoCharacterFindsNothingWritten()
{
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    auto* menu = child<QMenu>(&window, "mnuCharacter");
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
    child<QAction>(&window, "mnuBene")->trigger();
    QCOMPARE(QDir(home_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestFrmCharacters::madeKeptFoundAgainAndGivenASpellUpByKeys()
{
    {
        frmSpell window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20"));
        child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
        // Alt+C, then N for "New character...".
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        auto* menu = child<QMenu>(&window, "mnuCharacter");
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_N);
        frmCharacterName* name = nullptr;
        QTRY_VERIFY((name = window.findChild<frmCharacterName*>()) != nullptr && name->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(name, "txtName"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(window.windowTitle(), QStringLiteral("Velmora – Ann"));
        QCOMPARE(fileIn(*home_).characters.size(), 1U);
        // A second character of the same name to the eye is refused, the dialog kept open.
        QTRY_VERIFY(window.isActiveWindow());
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_N);
        QTRY_VERIFY((name = window.findChild<frmCharacterName*>()) != nullptr && name->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(name, "txtName"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("aNN"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(name->isVisible());
        QVERIFY(child<QLabel>(name, "lblProblem")->text().contains(QStringLiteral("already")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(window.findChild<frmCharacterName*>() == nullptr);
        // A choice that computes keeps its entries as Ann's.
        child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("25"));
        child<QAction>(&window, "mnuBene")->trigger();
        QCOMPARE(fileIn(*home_).characters.front().circle, std::string("25"));
        // One that fails keeps nothing.
        child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("x"));
        child<QAction>(&window, "mnuBene")->trigger();
        QCOMPARE(fileIn(*home_).characters.front().circle, std::string("25"));
    }
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora"));
    // Alt+C opens the menu on "New character..."; Down to Ann, Enter.
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    auto* menu = child<QMenu>(&window, "mnuCharacter");
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Ann"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Velmora – Ann"));
    QCOMPARE(child<QLineEdit>(&window, "txtCircle")->text(), QStringLiteral("25"));
    QCOMPARE(child<QLineEdit>(&window, "txtCasts")->text(), QStringLiteral("3"));

    // The Spell-up window (Alt+C, S): Down to (101) Spirit Warding I, Space checks it; Down
    // to (102), Space; Space again unchecks it.
    QTRY_VERIFY(window.isActiveWindow());
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_S);
    // Filled anew at this second opening, the menu keeps nothing of the first.
    QCOMPARE(menu->findChildren<QActionGroup*>().size(), 1);
    frmSpellUp* spellUp = nullptr;
    QTRY_VERIFY((spellUp = window.findChild<frmSpellUp*>()) != nullptr && spellUp->isVisible());
    auto* tree = child<QTreeWidget>(spellUp, "treSpells");
    QTRY_VERIFY(tree->hasFocus());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space, Qt::Key_Space}) {
        QTest::keyClick(tree, key);
    }
    QCOMPARE(fileIn(*home_).characters.front().spellUp, (std::vector<int>{0}));
    QVERIFY(child<QLabel>(spellUp, "lblRound")
                ->text()
                .startsWith(QStringLiteral("Spell-up for Ann: 1 spell, mana 1")));

    // Ctrl+Shift+P says the round as velmora-calc's last line does for these entries.
    QSignalSpy said(window.findChild<Announcer*>(), &Announcer::announced);
    QTest::keyClick(tree, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(said.count(), 1);
    QCOMPARE(
        said.at(0).at(0).toString(),
        QStringLiteral("Spell-up for Ann: 1 spell, mana 1 in all; first to end (101) Spirit Warding I in 45 "
                       "minutes"));
    // Ctrl+Shift+R tracks the round, each timer labelled with the character.
    QTest::keyClick(tree, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(said.count(), 2);
    const QString tracking = said.at(1).at(0).toString();
    QVERIFY2(tracking.startsWith(QStringLiteral("Tracking (101) Spirit Warding I for Ann")),
             qPrintable(tracking));
}

void TestFrmCharacters::aNameIsKeptAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    const QString wizard = QString::fromUcs4(U"\U0001F9D9");
    QTest::newRow("40 past U+FFFF") << wizard.repeated(40) << true;
    QTest::newRow("39 letters and one past U+FFFF") << QString(39, QLatin1Char('a')) + wizard << true;
    QTest::newRow("41 letters") << QString(41, QLatin1Char('a')) << false;
    // Pasted at the field's end, the last character cut in two, past 40 characters.
    QTest::newRow("half a character past 40")
        << wizard.repeated(39) + QStringLiteral("a") + wizard.left(1) << false;
}

// The name kept is the name typed, whole, or none with the dialog still open.
void TestFrmCharacters::aNameIsKeptAsTyped()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    auto* menu = child<QMenu>(&window, "mnuCharacter");
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_N);
    frmCharacterName* dialog = nullptr;
    QTRY_VERIFY((dialog = window.findChild<frmCharacterName*>()) != nullptr && dialog->isVisible());
    auto* field = child<QLineEdit>(dialog, "txtName");
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
    if (taken) {
        QTRY_VERIFY(window.findChild<frmCharacterName*>() == nullptr);
        const auto read = fileIn(*home_);
        QCOMPARE(read.characters.size(), 1U);
        QCOMPARE(QString::fromStdString(read.characters.front().name), name);
    } else {
        QVERIFY(dialog->isVisible());
        auto* problem = child<QLabel>(dialog, "lblProblem");
        QVERIFY(problem->text().contains(QStringLiteral("40")));
        // Every line of it shows: the window grew to hold it.
        QTRY_VERIFY2(problem->height() >= problem->heightForWidth(problem->width()),
                     qPrintable(QStringLiteral("%1 < %2")
                                    .arg(problem->height())
                                    .arg(problem->heightForWidth(problem->width()))));
        QCOMPARE(fileIn(*home_).characters.size(), 0U);
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(window.findChild<frmCharacterName*>() == nullptr);
    }
}

QTEST_MAIN(TestFrmCharacters)
#include "test_frm_characters.moc"
