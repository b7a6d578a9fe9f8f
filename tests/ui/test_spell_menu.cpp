// The menu table against the expected menu and the catalogue: every index once,
// and each caption the description of its row except where the two differ.

#include <set>
#include <string_view>

#include <QTest>

#include "core/catalogue.h"
#include "tests/ui/expected_menu.h"
#include "ui/spell_menu.h"

class TestSpellMenu : public QObject {
    Q_OBJECT

private slots:
    void matchesTheExpectedMenu();
    void everyIndexOnce();
    void captionsAreDescriptionsButFive();
};

void TestSpellMenu::matchesTheExpectedMenu()
{
    const auto submenus = velmora::ui::spellSubmenus();
    QCOMPARE(submenus.size(), velmora::test::kExpectedSubmenus.size());
    std::size_t next = 0;
    for (std::size_t s = 0; s < submenus.size(); ++s) {
        const auto& submenu = submenus[s];
        const auto& expected = velmora::test::kExpectedSubmenus[s];
        QCOMPARE(submenu.name, std::string_view(expected.name));
        QCOMPARE(submenu.caption, std::string_view(expected.caption));
        QCOMPARE(submenu.shown, expected.shown);
        for (const auto& item : submenu.items) {
            QVERIFY(next < velmora::test::kExpectedItems.size());
            const auto& expectedItem = velmora::test::kExpectedItems[next++];
            QCOMPARE(std::string_view(expectedItem.submenu), submenu.name);
            QCOMPARE(item.name, std::string_view(expectedItem.name));
            QCOMPARE(item.caption, std::string_view(expectedItem.caption));
            QCOMPARE(item.index, expectedItem.index);
        }
    }
    QCOMPARE(next, velmora::test::kExpectedItems.size());
}

void TestSpellMenu::everyIndexOnce()
{
    std::set<int> seen;
    for (const auto& submenu : velmora::ui::spellSubmenus()) {
        for (const auto& item : submenu.items) {
            QVERIFY2(seen.insert(item.index).second, item.name.data());
        }
    }
    QCOMPARE(seen.size(), velmora::kSpellCount);
    QCOMPARE(*seen.begin(), 0);
    QCOMPARE(*seen.rbegin(), 47);
}

void TestSpellMenu::captionsAreDescriptionsButFive()
{
    const std::set<int> differing{10, 28, 33, 36, 42};
    for (const auto& submenu : velmora::ui::spellSubmenus()) {
        for (const auto& item : submenu.items) {
            const bool same = item.caption == velmora::spellRule(item.index).description;
            QVERIFY2(same != differing.contains(item.index), item.name.data());
        }
    }
}

QTEST_MAIN(TestSpellMenu)
#include "test_spell_menu.moc"
