#pragma once
// The expected menu's items as Qt Test data rows, shared by the suites that check a
// menu against it item by item.

#include <cstddef>

#include <QByteArray>
#include <QString>
#include <QTest>

#include "tests/ui/expected_menu.h"

namespace velmora::test {

// Columns submenu, place, name, caption and index; one row per expected item, named
// for its submenu, its place there and what it is, so a failure says which item.
inline void addExpectedItemRows()
{
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("index");

    for (std::size_t row = 0; row < kExpectedItems.size(); ++row) {
        const auto& item = kExpectedItems[row];
        const int place = placeInSubmenu(row);
        const QByteArray name = QByteArray(item.submenu) + " " + QByteArray::number(place) + ": " + item.name
                                + " " + item.caption + " -> " + QByteArray::number(item.index);
        QTest::newRow(name.constData())
            << QString::fromLatin1(item.submenu) << place << QString::fromLatin1(item.name)
            << QString::fromLatin1(item.caption) << item.index;
    }
}

}  // namespace velmora::test
