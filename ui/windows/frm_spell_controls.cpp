// frmSpell's controls: the captions, the result labels and the entry fields in the
// places of the designed form, and the results shown in them.

#include <array>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "ui/language/locale_separator.h"
#include "ui/numbers/result_label.h"
#include "ui/numbers/twips.h"
#include "ui/speech/select_on_focus.h"
#include "ui/windows/frm_spell.h"

namespace velmora::ui {
namespace {

// The catalogue writes "N/A" for a result a spell does not have; the field shows it
// in the user's language. Every other text is a number or a spell's name.
QString shownValue(const QString& value)
{
    if (value == QLatin1String("N/A")) {
        //: Shown in a result field for a result the spell does not have ("not
        //: applicable"); keep it about as short.
        return frmSpell::tr("N/A");
    }
    return value;
}

// A caption that sizes itself to its text, growing from its top-left corner.
QLabel* caption(const char* name, const QString& text, QPoint place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(place);
    label->adjustSize();
    return label;
}

ResultLabel* result(const char* name, const QString& captionText, ResultLabel::Sizing sizing, QRect place,
                    QWidget* parent)
{
    auto* label = new ResultLabel(captionText, sizing, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

QLineEdit* entry(const char* name, const QString& accessibleName, QRect place, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(accessibleName);
    field->setGeometry(place);
    // The value row beside the fields ("19 Minutes") starts at their top edge: text
    // at the top lines up with it, as close as the field's frame and margin allow
    // (2 pixels lower), where centred text would sit 10 pixels below it.
    field->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return field;
}

}  // namespace

// Places are those of the designed form, in twips from the top-left corner of the
// client area below the menu bar.
void frmSpell::createControls()
{
    using Sizing = ResultLabel::Sizing;
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmSpellClient"));
    setCentralWidget(client);

    // Left column: the description and the circle level.
    //: The caption above the chosen spell's description. Every caption of the
    //: main window must fit its place in the window's font, which is about as
    //: wide as the English text: the translation test measures each one.
    Label1 = caption("Label1", tr("Spell:"), twips::point(120, 0), client);
    //: What a screen reader calls the spell's description, before its text.
    lblSpellName =
        result("lblSpellName", tr("Spell"), Sizing::Fixed, twips::rect(120, 360, 1665, 555), client);
    lblSpellName->setWordWrap(true);
    //: The caption above the circle level entry field.
    Label2 = caption("Label2", tr("Circle Level:"), twips::point(120, 1080), client);
    //: What a screen reader calls the circle level entry field.
    txtCircle = entry("txtCircle", tr("Circle Level"), twips::rect(120, 1440, 1455, 495), client);
    Label2->setBuddy(txtCircle);

    // Middle column: casts per 4 hours, the number of casts, the total time.
    //: The caption of the result: how many casts of the spell fill four hours.
    Label5 = caption("Label5", tr("Casts / 4 Hours:"), twips::point(1920, 0), client);
    //: What a screen reader calls the result of casts per four hours, before its number.
    lbl4Hours =
        result("lbl4Hours", tr("Casts / 4 Hours"), Sizing::ToText, twips::rect(1920, 360, 555, 195), client);
    //: The caption above the entry field for the number of casts.
    Label3 = caption("Label3", tr("Casts:"), twips::point(1920, 1080), client);
    //: What a screen reader calls the entry field for the number of casts.
    txtCasts = entry("txtCasts", tr("Casts"), twips::rect(1920, 1440, 1455, 495), client);
    Label3->setBuddy(txtCasts);
    //: The caption of the result: the time all the casts take together.
    Label6 = caption("Label6", tr("Total Time:"), twips::point(1920, 2160), client);
    //: What a screen reader calls the total time result, before its number.
    lblTotal = result("lblTotal", tr("Total Time"), Sizing::Fixed, twips::rect(1920, 2520, 525, 195), client);
    //: The unit after a number of minutes: the total time, the length per cast.
    Label4 = caption("Label4", tr("Minutes"), twips::point(2400, 2520), client);

    // Right column: mana and length per cast.
    //: The caption of the result: the mana one cast costs.
    Label8 = caption("Label8", tr("Mana / Cast:"), twips::point(3600, 0), client);
    //: What a screen reader calls the mana result, before its number.
    lblMana = result("lblMana", tr("Mana / Cast"), Sizing::ToText, twips::rect(3600, 360, 1050, 195), client);
    //: The caption of the result: how many minutes one cast lasts.
    Label7 = caption("Label7", tr("Length / Cast:"), twips::point(3600, 1080), client);
    //: What a screen reader calls the length result, before its number.
    lblLength =
        result("lblLength", tr("Length / Cast"), Sizing::Fixed, twips::rect(3600, 1440, 525, 195), client);
    //: The unit after a number of minutes: the total time, the length per cast.
    Label9 = caption("Label9", tr("Minutes"), twips::point(4080, 1440), client);

    // Each result's room ends before what stands to its right. The fixed ones are
    // designed 3 pixels wider than the room before their "Minutes", which moves
    // right for a longer value: nothing else stands in their rows.
    lbl4Hours->setRoomUntil(lblMana);
    lblTotal->setUnit(Label4);
    lblLength->setUnit(Label9);
    lblMana->setRoomUntil(nullptr);
    const QChar separator = QLatin1Char(decimalSeparator(QLocale::system()));
    for (ResultLabel* label : {lbl4Hours, lblTotal, lblMana, lblLength}) {
        label->setDecimalSeparator(separator);
    }

    // Each caption labels its result, so that the result's name is its value alone.
    // A screen reader reads the caption's fuller form where a translation has to
    // shorten the visible one.
    const std::array<std::pair<QLabel*, ResultLabel*>, 5> captioned{{{Label1, lblSpellName},
                                                                     {Label5, lbl4Hours},
                                                                     {Label6, lblTotal},
                                                                     {Label8, lblMana},
                                                                     {Label7, lblLength}}};
    for (const auto& [captionLabel, resultLabel] : captioned) {
        captionLabel->setBuddy(resultLabel);
        captionLabel->setAccessibleName(resultLabel->caption());
    }
    // A screen reader names a field after the caption that labels it, so the
    // captions of the fields carry the fields' full names too ("Anzahl der Zauber"
    // where the caption shows "Anzahl:").
    Label2->setAccessibleName(txtCircle->accessibleName());
    Label3->setAccessibleName(txtCasts->accessibleName());
    for (QLineEdit* field : {txtCircle, txtCasts}) {
        connect(field, &QLineEdit::textChanged, this, &frmSpell::entryChanged);
    }

    setTabOrder(txtCircle, txtCasts);
    new SelectOnFocus(txtCircle);
    auto* castsFocus = new SelectOnFocus(txtCasts);
    connect(castsFocus, &SelectOnFocus::left, txtCircle, &QLineEdit::selectAll);
}

void frmSpell::showResults(const ShownResults& shown)
{
    // The spell's description is a name in the game, never translated.
    lblSpellName->setValue(shown.description);
    lblMana->setValue(shownValue(shown.mana));
    lblLength->setValue(shownValue(shown.length));
    lbl4Hours->setValue(shownValue(shown.castsPer4Hours));
    lblTotal->setValue(shownValue(shown.total));
}

}  // namespace velmora::ui
