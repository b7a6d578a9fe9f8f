// Which translation the UI languages choose, and the windows in German: captions,
// menus, the About window, accessible names and Qt's own texts. English must stay
// exactly as it is without a translation.

#include "tests/ui/test_translation.h"

#include <array>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "tests/ui/window_lookup.h"
#include "ui/language/language.h"
#include "ui/language/qt_texts.h"
#include "ui/windows/frm_about.h"
#include "ui/windows/frm_spell.h"

using velmora::test::accessibleName;
using velmora::test::child;
using velmora::ui::frmAbout;
using velmora::ui::frmSpell;
using velmora::ui::UiLanguage;

namespace {

// The caption texts of the main window's labels, by object name.
QStringList captions(const frmSpell& window)
{
    QStringList texts;
    for (const char* name :
         {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"}) {
        texts << child<QLabel>(&window, name)->text();
    }
    return texts;
}

QStringList contextMenuTexts(QLineEdit* field)
{
    QStringList texts;
    QMenu* menu = field->createStandardContextMenu();
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    delete menu;
    return texts;
}

// The UI languages the test runs under, for a failure's message.
QString uiLanguages()
{
    return QStringLiteral("UI languages: ") + QLocale::system().uiLanguages().join(u',');
}

}  // namespace

void TestTranslation::chooseTranslation_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("expected");

    const QStringList de{QStringLiteral("de")};
    // clang-format off
    // As Qt spells the UI languages of LANGUAGE=de, and of LC_MESSAGES=de_DE.UTF-8.
    QTest::newRow("de -> de")               << QStringList{"de", "de-Latn-DE", "de-DE"} << de << "de";
    QTest::newRow("de-DE -> de")            << QStringList{"de-DE", "de-Latn-DE", "de"} << de << "de";
    QTest::newRow("de-AT -> de")            << QStringList{"de-AT", "de-Latn-AT", "de"} << de << "de";
    QTest::newRow("de_CH underscores -> de") << QStringList{"de_CH"}                     << de << "de";
    // LANGUAGE=fr:de: a language Velmora lacks is passed over for the next one.
    QTest::newRow("fr, de -> de")           << QStringList{"fr", "fr-FR", "de", "de-DE"} << de << "de";
    // English is the source language: it ends the search, even before a German fallback.
    QTest::newRow("en, de -> English")      << QStringList{"en", "en-US", "de"}         << de << "";
    QTest::newRow("en-GB -> English")       << QStringList{"en-GB", "en"}              << de << "";
    QTest::newRow("C -> English")           << QStringList{"C"}                         << de << "";
    QTest::newRow("POSIX -> English")       << QStringList{"POSIX"}                     << de << "";
    QTest::newRow("fr only -> English")     << QStringList{"fr-FR", "fr"}               << de << "";
    QTest::newRow("nothing -> English")     << QStringList{}                            << de << "";
    QTest::newRow("no translations -> English") << QStringList{"de-DE", "de"}           << QStringList{} << "";
    // The most specific file wins; the language's plain one serves its regions.
    QTest::newRow("pt-BR -> pt_BR")         << QStringList{"pt-BR", "pt"}    << QStringList{"pt", "pt_BR"} << "pt_BR";
    QTest::newRow("pt-Latn-BR -> pt_BR")    << QStringList{"pt-Latn-BR"}     << QStringList{"pt", "pt_BR"} << "pt_BR";
    QTest::newRow("pt-PT -> pt")            << QStringList{"pt-PT", "pt"}    << QStringList{"pt", "pt_BR"} << "pt";
    // A prefix of a language is not the language.
    QTest::newRow("d -> English")           << QStringList{"d"}                         << de << "";
    // clang-format on
}

void TestTranslation::chooseTranslation()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, available);
    QFETCH(QString, expected);
    QCOMPARE(velmora::ui::chooseTranslation(uiLanguages, available), expected);
}

// Under C, en_US, or English first in LANGUAGE: no translator at all, and the
// windows are the same to the pixel as without the language step.
void TestTranslation::englishChangesNothing()
{
    QCOMPARE(velmora::ui::availableTranslations(), QStringList{QStringLiteral("de")});

    frmSpell before;
    before.show();
    QVERIFY(QTest::qWaitForWindowExposed(&before));
    const QImage untranslated = before.grab().toImage();

    const UiLanguage language(QLocale::system());
    QVERIFY2(language.name().isEmpty(), qPrintable(uiLanguages()));
    QVERIFY(language.qtSource().isEmpty());
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));

    frmSpell window;
    window.move(before.pos());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(captions(window),
             (QStringList{"Spell:", "Circle Level:", "Casts:", "Minutes",
                          "Casts / 4 Hours:", "Total Time:", "Length / Cast:", "Mana / Cast:", "Minutes"}));
    QCOMPARE(child<QAction>(&window, "mnuAbout")->text(), QStringLiteral("&About"));
    QCOMPARE(window.grab().toImage(), untranslated);

    frmAbout about(&window);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Velmora"));
    QCOMPARE(contextMenuTexts(child<QLineEdit>(&window, "txtCircle")).first(),
             QStringLiteral("&Undo\tCtrl+Z"));
}

// The UI language comes from LANGUAGE or LC_MESSAGES, whatever the numeric locale.
void TestTranslation::germanFollowsUiLanguage()
{
    const UiLanguage language(QLocale::system());
    QVERIFY2(language.name() == QLatin1String("de"), qPrintable(uiLanguages()));
    QCOMPARE(QCoreApplication::translate("velmora::ui::frmSpell", "Spell:"), QStringLiteral("Zauber:"));
}

void TestTranslation::germanMainWindow()
{
    const UiLanguage language(QLocale::system());
    QVERIFY2(language.name() == QLatin1String("de"), qPrintable(uiLanguages()));
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(captions(window),
             (QStringList{"Zauber:", "Zirkelstufe:", "Anzahl:", "Minuten",
                          "Zauber / 4 Std.:", "Gesamt:", "Wirkdauer:", "Manakosten:", "Minuten"}));
    QCOMPARE(child<QLabel>(&window, "lblSpellName")->text(), QStringLiteral("Zauberbeschreibung"));
    // The program's name is a name.
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora"));

    QCOMPARE(child<QMenu>(&window, "mnuSpellS")->title(), QStringLiteral("&Zauber"));
    QCOMPARE(child<QAction>(&window, "mnuAbout")->text(), QStringLiteral("Ü&ber"));
    // The submenus and the spells are the game's names: the same in every language.
    QCOMPARE(child<QMenu>(&window, "mnuCleric")->title(), QStringLiteral("Cleric Circle (&300's)"));
    QCOMPARE(child<QMenu>(&window, "mnuEmp")->title(), QStringLiteral("Empath Circle (1100's)"));
    QCOMPARE(child<QAction>(&window, "mnuBene")->text(), QStringLiteral("(307) Benediction"));

    // A choice still computes, with the numeric locale's decimal mark.
    const QString decimal = QLocale::system().decimalPoint();
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20") + decimal + QStringLiteral("0"));
    child<QLineEdit>(&window, "txtCasts")->setText(QStringLiteral("3"));
    child<QAction>(&window, "mnuBene")->trigger();
    QCOMPARE(child<QLabel>(&window, "lblSpellName")->text(), QStringLiteral("(307) Benediction"));
    QCOMPARE(child<QLabel>(&window, "lblMana")->text(), QStringLiteral("12"));
    QCOMPARE(child<QLabel>(&window, "lblTotal")->text(), QStringLiteral("58"));

    // A result the spell does not have, shown and spoken in German.
    child<QAction>(&window, "MnuSpiritD")->trigger();
    QCOMPARE(child<QLabel>(&window, "lbl4Hours")->text(), QStringLiteral("k. A."));
    QCOMPARE(accessibleName(child<QLabel>(&window, "lbl4Hours")), QStringLiteral("k. A."));
    child<QAction>(&window, "actCopyResult")->trigger();
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("(103) Spirit Defense: 3 Mana, 55 Minuten je Zauber, Zauber pro 4 Stunden entfallen, "
                       "166 Minuten insgesamt"));
}

// A failed choice explains itself in German, with the advice on the decimal mark
// in use when the other one was typed.
void TestTranslation::germanFailureMessage()
{
    const UiLanguage language(QLocale::system());
    QVERIFY2(language.name() == QLatin1String("de"), qPrintable(uiLanguages()));
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20.5"));
    child<QAction>(&window, "mnuBene")->trigger();
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("msgFailure"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Die Zirkelstufe „20.5“ ist keine Zahl."));
    // The mark named in words: „,“ alone would read as one more comma.
    QCOMPARE(
        box->informativeText(),
        QStringLiteral("Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann "
                       "erneut. Dezimalzahlen werden hier mit Komma geschrieben, etwa 20,5."));
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    box->done(QMessageBox::Ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A thousand or a decimal, in one sentence with no comma but the decimal one.
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("1.000"));
    child<QAction>(&window, "mnuBene")->trigger();
    box = window.findChild<QMessageBox*>(QStringLiteral("msgFailure"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Die Zirkelstufe „1.000“ ist keine Zahl, denn sie enthält "
                                         "Tausendertrennzeichen."));
    QCOMPARE(box->informativeText(),
             QStringLiteral("Geben Sie unter „Zirkelstufe“ 1000 oder als Dezimalzahl 1,000 mit Komma ein und "
                            "wählen Sie den Zauber dann erneut."));
    box->done(QMessageBox::Ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    child<QLineEdit>(&window, "txtCasts")->clear();
    child<QLineEdit>(&window, "txtCircle")->setText(QStringLiteral("20,5"));
    child<QAction>(&window, "mnuBene")->trigger();
    box = window.findChild<QMessageBox*>(QStringLiteral("msgFailure"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Das Feld „Anzahl“ ist leer."));
    QCOMPARE(box->informativeText(),
             QStringLiteral(
                 "Geben Sie unter „Anzahl“ eine Zahl wie 3 ein und wählen Sie den Zauber dann erneut."));
    box->done(QMessageBox::Ok);
}

// German words with the point as the decimal mark: the advice names the point.
void TestTranslation::germanFailureMessageWithThePoint()
{
    const UiLanguage language(QLocale::system());
    QVERIFY2(language.name() == QLatin1String("de"), qPrintable(uiLanguages()));
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("."));
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    struct Case {
        const char* circle = nullptr;
        const char* text = nullptr;
        const char* informative = nullptr;
    };
    // clang-format off
    const std::array<Case, 2> cases{{
        {"20,5",  "Die Zirkelstufe „20,5“ ist keine Zahl.",
                  "Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann erneut. "
                  "Dezimalzahlen werden hier mit Punkt geschrieben, etwa 20.5."},
        {"1,000", "Die Zirkelstufe „1,000“ ist keine Zahl, denn sie enthält Tausendertrennzeichen.",
                  "Geben Sie unter „Zirkelstufe“ 1000 oder als Dezimalzahl 1.000 mit Punkt ein und wählen Sie "
                  "den Zauber dann erneut."},
    }};
    // clang-format on
    for (const Case& c : cases) {
        child<QLineEdit>(&window, "txtCircle")->setText(QString::fromUtf8(c.circle));
        child<QAction>(&window, "mnuBene")->trigger();
        auto* box = window.findChild<QMessageBox*>(QStringLiteral("msgFailure"));
        QVERIFY2(box, c.circle);
        QCOMPARE(box->text(), QString::fromUtf8(c.text));
        QCOMPARE(box->informativeText(), QString::fromUtf8(c.informative));
        box->done(QMessageBox::Ok);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestTranslation::germanAboutWindow()
{
    const UiLanguage language(QLocale::system());
    QVERIFY2(language.name() == QLatin1String("de"), qPrintable(uiLanguages()));
    frmSpell owner;
    frmAbout about(&owner);
    QCOMPARE(about.windowTitle(), QStringLiteral("Über Velmora"));
    QCOMPARE(child<QLabel>(&about, "lblTitle")->text(), QStringLiteral("Velmora"));
    QCOMPARE(child<QLabel>(&about, "lblVersion")->text(), QStringLiteral("Version 3.5.1"));
    QCOMPARE(child<QLabel>(&about, "lblDescription")->text(),
             QStringLiteral("Berechnet, wie lange Zauber wirken"));
    QCOMPARE(child<QPushButton>(&about, "cmdOK")->text(), QStringLiteral("OK"));
}

// What a screen reader says is German too.
void TestTranslation::germanAccessibleNames()
{
    const UiLanguage language(QLocale::system());
    QVERIFY2(language.name() == QLatin1String("de"), qPrintable(uiLanguages()));
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    struct Case {
        const char* name = nullptr;
        const char* spoken = nullptr;
    };
    // clang-format off
    const std::array<Case, 7> cases{{
        {"txtCircle",    "Zirkelstufe"},
        {"txtCasts",     "Anzahl der Zauber"},
        {"lblSpellName", "Zauberbeschreibung"},
        {"lblMana",      "0"},
        {"lblLength",    "0"},
        {"lbl4Hours",    "0"},
        {"lblTotal",     "0"},
    }};
    // clang-format on
    for (const Case& c : cases) {
        QCOMPARE(accessibleName(window.findChild<QWidget*>(QLatin1String(c.name))),
                 QString::fromUtf8(c.spoken));
    }
    // Orca names a field after the caption that labels it, so the caption ("Anzahl:")
    // must carry the field's full name too.
    for (const char* name : {"txtCircle", "txtCasts"}) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(name));
        const auto labels = field->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.constFirst().first->text(QAccessible::Name), field->text(QAccessible::Name));
    }
    // The menu bar's entries are read without their access-key ampersands.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.menuBar());
    QVERIFY(bar != nullptr);
    QStringList entries;
    for (int i = 0; i < bar->childCount(); ++i) {
        entries << bar->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(entries, (QStringList{"Zauber", "Figur", "", "Über"}));
}

// Qt's own texts: the entry fields' context menu and the message box's button.
void TestTranslation::germanQtTexts()
{
    const UiLanguage language(QLocale::system());
    QVERIFY2(language.name() == QLatin1String("de"), qPrintable(uiLanguages()));
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList expected{"&Rückgängig\tStrg+Z",    "Wieder&herstellen\tStrg+Y", "&Ausschneiden\tStrg+X",
                               "&Kopieren\tStrg+C",      "Einf&ügen\tStrg+V",         "Löschen",
                               "Alles auswählen\tStrg+A"};
    for (const char* name : {"txtCircle", "txtCasts"}) {
        QCOMPARE(contextMenuTexts(child<QLineEdit>(&window, name)), expected);
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    if (!language.qtSource().isEmpty()) {
        // Not a button of Velmora's, but "OK" is the same word in both languages.
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Velmora's own translation carries the Qt texts its windows show, so they are
// German where the Qt installation has no German translation; and it words them
// as Qt's own translation does, where there is one to compare with.
void TestTranslation::qtTextsWithoutQtsTranslation()
{
    QTranslator program;
    QVERIFY(program.load(QStringLiteral(":/velmora/i18n/velmora_de.qm")));
    QTranslator qt;
    const bool haveQts =
        qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const velmora::ui::QtText& text : velmora::ui::qtTexts()) {
        const QString translated = program.translate(text.context, text.source);
        QVERIFY2(!translated.isEmpty(), text.source);
        if (haveQts) {
            QCOMPARE(translated, qt.translate(text.context, text.source));
        }
    }
    if (!haveQts) {
        qWarning("No qtbase_de.qm in the Qt installation: the wording is not compared with Qt's");
    }

    QVERIFY(QCoreApplication::installTranslator(&program));
    QLineEdit field;
    QCOMPARE(contextMenuTexts(&field).first(), QStringLiteral("&Rückgängig\tStrg+Z"));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), QStringLiteral("x"), QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
}

QTEST_MAIN(TestTranslation)
