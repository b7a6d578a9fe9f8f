// The menu table against the expected menu and the catalogue: every index once,
// and each caption the description of its row except where the two differ.

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

#include <QTest>

#include "core/catalogue.h"
#include "tests/ui/expected_menu.h"
#include "tests/ui/expected_menu_rows.h"
#include "ui/windows/spell_menu.h"

// The table is checked from two sides: submenus and items against the expected menu, then indexes
// and captions against the catalogue. The slot ending in _data is not a test of its own; Qt calls
// it to fill the rows of the slot it is named after.
class TestSpellMenu : public QObject {
    Q_OBJECT

private slots:
    void submenusMatchTheExpectedMenu();
    void itemsMatchTheExpectedMenu_data();
    void itemsMatchTheExpectedMenu();
    void everyIndexOnce();
    void captionsAreDescriptionsButFive();
};

namespace {

// Passes the length along, as a view need not end in a null.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

}  // namespace

// Submenu by submenu: each failure shows the names or captions that differ.
void TestSpellMenu::submenusMatchTheExpectedMenu()
{
    const auto submenus = velmora::ui::spellSubmenus();
    // Has to come before the loop: a failing QCOMPARE returns from the test, so the expected
    // submenus are never read past their end.
    QCOMPARE(submenus.size(), velmora::test::kExpectedSubmenus.size());
    for (std::size_t s = 0; s < submenus.size(); ++s) {
        const auto& submenu = submenus[s];
        const auto& expected = velmora::test::kExpectedSubmenus[s];
        QCOMPARE(text(submenu.name), QLatin1String(expected.name));
        // The loop has no data rows to name the failing case, so each message starts with the
        // submenu's name.
        const QByteArray where = QByteArray(expected.name) + ": ";
        QVERIFY2(text(submenu.caption) == QLatin1String(expected.caption),
                 (where + text(submenu.caption).toUtf8() + ", expected " + expected.caption).constData());
        QVERIFY2(submenu.shown == expected.shown,
                 (where + (submenu.shown ? "shown" : "hidden") + ", expected the opposite").constData());
        // Only the count is compared here. It catches an extra item at a submenu's end, which
        // itemsMatchTheExpectedMenu would miss because it looks only at the places its rows name.
        QVERIFY2(std::ssize(submenu.items) == velmora::test::itemsInSubmenu(expected.name),
                 (where + QByteArray::number(submenu.items.size()) + " items, expected "
                  + QByteArray::number(velmora::test::itemsInSubmenu(expected.name)))
                     .constData());
    }
}

void TestSpellMenu::itemsMatchTheExpectedMenu_data()
{
    velmora::test::addExpectedItemRows();
}

void TestSpellMenu::itemsMatchTheExpectedMenu()
{
    // QFETCH finds a column by name and type, so these five must match the columns that
    // addExpectedItemRows sets up.
    QFETCH(QString, submenu);
    QFETCH(int, place);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, index);

    const auto submenus = velmora::ui::spellSubmenus();
    const auto found = std::find_if(submenus.begin(), submenus.end(),
                                    [&](const auto& candidate) { return text(candidate.name) == submenu; });
    QVERIFY(found != submenus.end());
    // Guards the subscript below. Places count from 0, so a submenu of 6 items has none at 6.
    // std::cmp_less compares the int with the unsigned size by value, without converting either.
    QVERIFY2(
        std::cmp_less(place, found->items.size()),
        qPrintable(
            QStringLiteral("%1 has %2 items, none at %3").arg(submenu).arg(found->items.size()).arg(place)));
    const auto& item = found->items[static_cast<std::size_t>(place)];
    QCOMPARE(text(item.name), name);
    QCOMPARE(text(item.caption), caption);
    QCOMPARE(item.index, index);
}

void TestSpellMenu::everyIndexOnce()
{
    std::set<int> seen;
    for (const auto& submenu : velmora::ui::spellSubmenus()) {
        for (const auto& item : submenu.items) {
            QVERIFY2(seen.insert(item.index).second,
                     qPrintable(
                         QStringLiteral("%1: index %2 already taken").arg(text(item.name)).arg(item.index)));
        }
    }
    // The set holds each index once, so 48 of them with 0 lowest and 47 highest leave no gap
    // between.
    QCOMPARE(seen.size(), velmora::kSpellCount);
    QCOMPARE(*seen.begin(), 0);
    QCOMPARE(*seen.rbegin(), 47);
}

void TestSpellMenu::captionsAreDescriptionsButFive()
{
    const std::set<int> differing{10, 28, 33, 36, 42};
    for (const auto& submenu : velmora::ui::spellSubmenus()) {
        for (const auto& item : submenu.items) {
            const std::string_view description = velmora::spellRule(item.index).description;
            const bool same = item.caption == description;
            // Checks both ways: a caption outside the set must equal its description, and one
            // inside must not. If item 10 got its description as caption, both sides would be true
            // and the check would fail, so the set has to be kept up to date.
            QVERIFY2(same != differing.contains(item.index),
                     qPrintable(QStringLiteral("%1: caption \"%2\", description \"%3\"")
                                    .arg(text(item.name), text(item.caption), text(description))));
        }
    }
}

QTEST_MAIN(TestSpellMenu)
#include "test_spell_menu.moc"
