#pragma once
// A check inside a loop over a table: QCOMPARE there names no row, and QVERIFY2
// shows no values. rowMismatch() words both for QVERIFY2's message.

#include <QByteArray>
#include <QDebug>
#include <QString>

namespace velmora::test {

template <class T>
QByteArray shown(const T& value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text.toUtf8();
}

// "ROW: ACTUAL, expected EXPECTED"
template <class T>
QByteArray rowMismatch(const char* row, const T& actual, const T& expected)
{
    return QByteArray(row) + ": " + shown(actual) + ", expected " + shown(expected);
}

}  // namespace velmora::test
