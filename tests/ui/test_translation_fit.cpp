// Every translated caption fits its place in the window's font, at every scale: a
// translation is shortened rather than a control moved. The cases run under the
// locale of the language they measure (German in CMakeLists.txt).

#include <array>
#include <utility>

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "tests/ui/test_translation.h"
#include "tests/ui/window_lookup.h"
#include "ui/language/language.h"
#include "ui/windows/frm_about.h"
#include "ui/windows/frm_spell.h"

using velmora::test::child;
using velmora::ui::frmAbout;
using velmora::ui::frmSpell;
using velmora::ui::UiLanguage;

namespace {

// The width of a text as a label lays it out in its own font.
QRect textRect(const QWidget& widget, const QString& text)
{
    return QFontMetrics(widget.font())
        .boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text);
}

// Which of the client area's controls overlap, as name pairs.
QList<std::pair<QString, QString>> overlaps(const QWidget& client)
{
    QList<std::pair<QString, QString>> pairs;
    const QList<QWidget*> controls = client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->isVisible() && controls[j]->isVisible()
                && controls[i]->geometry().intersects(controls[j]->geometry())) {
                pairs.append({controls[i]->objectName(), controls[j]->objectName()});
            }
        }
    }
    return pairs;
}

}  // namespace

void TestTranslation::translatedCaptionsFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");  // in twips
    QTest::addColumn<int>("roomWidth");   // in twips: what the translation may take

    struct Row {
        const char* name = nullptr;
        QRect designed;
        int roomWidth = 0;  // 0: the designed width
    };
    // Each caption's designed width is its English text's. "Spell:" and "Casts:" are
    // single short English words for which no German word is as narrow; those two
    // may take the width of their column (the field below them), which stays free.
    // clang-format off
    const std::array<Row, 10> rows{{
        {"Label1",       {120,  0,    390,  195}, 1665},  // the description's width
        {"Label2",       {120,  1080, 870,  195}},
        {"Label5",       {1920, 0,    1155, 195}},
        {"Label3",       {1920, 1080, 435,  195}, 1455},  // the casts field's width
        {"Label6",       {1920, 2160, 795,  195}},
        {"Label4",       {2400, 2520, 555,  195}},
        {"Label8",       {3600, 0,    930,  195}},
        {"Label7",       {3600, 1080, 1020, 195}},
        {"Label9",       {4080, 1440, 555,  195}},
        // Wraps inside its fixed box: the placeholder must fit as it wraps.
        {"lblSpellName", {120,  360,  1665, 555}},
    }};
    // clang-format on
    for (const Row& row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.designed
                                << (row.roomWidth != 0 ? row.roomWidth : row.designed.width());
    }
}

void TestTranslation::translatedCaptionsFit()
{
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    QFETCH(int, roomWidth);

    frmSpell english;
    english.show();
    QVERIFY(QTest::qWaitForWindowExposed(&english));
    const auto englishOverlaps = overlaps(*english.centralWidget());

    const UiLanguage language(QLocale::system());
    QVERIFY2(!language.name().isEmpty(), qPrintable(QLocale::system().uiLanguages().join(u',')));
    frmSpell window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* label = window.findChild<QLabel*>(name);
    QVERIFY(label);
    QVERIFY(label->text() != english.findChild<QLabel*>(name)->text());

    // Still where it was designed, and showing the whole text.
    QCOMPARE(label->pos(), QPoint(designed.left() / 15, designed.top() / 15));
    const QRect text = label->wordWrap() ? QFontMetrics(label->font())
                                               .boundingRect(QRect(0, 0, label->width(), 10000),
                                                             Qt::TextWordWrap, label->text())
                                         : textRect(*label, label->text());
    const QString measured = QStringLiteral("\"%1\" is %2 x %3 px, room %4 x %5")
                                 .arg(label->text())
                                 .arg(text.width())
                                 .arg(text.height())
                                 .arg(roomWidth / 15)
                                 .arg(designed.height() / 15);
    QVERIFY2(text.width() <= roomWidth / 15, qPrintable(measured));
    QVERIFY2(text.height() <= designed.height() / 15, qPrintable(measured));
    QVERIFY2(label->width() >= text.width() && label->height() >= text.height(), qPrintable(measured));
    // Nothing runs into anything that the English window keeps apart.
    QCOMPARE(overlaps(*window.centralWidget()), englishOverlaps);
}

void TestTranslation::translatedAboutFits()
{
    const UiLanguage language(QLocale::system());
    QVERIFY2(!language.name().isEmpty(), qPrintable(QLocale::system().uiLanguages().join(u',')));
    frmSpell owner;
    frmAbout about(&owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    struct Box {
        const char* name = nullptr;
        QRect designed;  // twips
    };
    // clang-format off
    const std::array<Box, 3> labels{{
        {"lblTitle",       {90, 120,  3885, 480}},
        {"lblVersion",     {90, 660,  3885, 225}},
        {"lblDescription", {90, 1005, 2985, 195}},
    }};
    // clang-format on
    for (const Box& box : labels) {
        auto* label = child<QLabel>(&about, box.name);
        const QRect text = textRect(*label, label->text());
        QVERIFY2(text.width() <= box.designed.width() / 15 && text.height() <= box.designed.height() / 15,
                 qPrintable(QStringLiteral("%1: \"%2\" is %3 x %4 px")
                                .arg(QLatin1String(box.name), label->text())
                                .arg(text.width())
                                .arg(text.height())));
        QCOMPARE(label->pos(), QPoint(box.designed.left() / 15, box.designed.top() / 15));
    }

    // The button's text fits inside the button's frame.
    auto* ok = child<QPushButton>(&about, "cmdOK");
    QCOMPARE(ok->geometry(), QRect(203, 111, 84, 23));  // 3045, 1665, 1260 x 345 twips
    QStyleOptionButton option;
    option.initFrom(ok);
    option.text = ok->text();
    const QRect contents = ok->style()->subElementRect(QStyle::SE_PushButtonContents, &option, ok);
    const QRect text = textRect(*ok, ok->text());
    QVERIFY(text.width() <= contents.width() && text.height() <= contents.height());
}
