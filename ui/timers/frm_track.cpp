#include "ui/timers/frm_track.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/catalogue.h"
#include "core/entry_text.h"
#include "ui/language/qt_translate.h"
#include "ui/language/text_conversion.h"
#include "ui/numbers/window_font.h"
#include "ui/speech/speech_events.h"
#include "ui/timers/timer_store.h"
#include "ui/timers/timer_words.h"
#include "ui/windows/wrapped_height.h"
#include "words/failure_wording.h"

namespace velmora::ui {
namespace {

// A check box's access key ticks it at once and then gives it the focus, so that a
// screen reader, which reads the box as its focus arrives, reads it in its new
// state only. Qt's own way gives the focus first and ticks the box a tenth of a
// second later, which a screen reader hears as the old state, then the new one.
class TickBeforeFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QCheckBox*>(watched);
        const auto* shortcut = dynamic_cast<QShortcutEvent*>(event);
        if (box == nullptr || shortcut == nullptr || !box->isEnabled() || shortcut->isAmbiguous()) {
            return false;
        }
        box->click();
        box->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
};

// A screen reader names a field after the caption that labels it: the caption
// carries the field's name, so that it is read without its colon, and once.
void nameCaption(QFormLayout* form, QWidget* field)
{
    if (QWidget* caption = form->labelForField(field)) {
        caption->setAccessibleName(field->accessibleName());
    }
}

QSpinBox* warnMinutes(const char* name, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(0, 9999);
    spin->setValue(1);
    //: The warning's minutes box at 0: no warning before the end.
    spin->setSpecialValueText(frmTrack::tr("No warning"));
    //: After the number of minutes of a warning ("1 min before").
    spin->setSuffix(frmTrack::tr(" min before"));
    return spin;
}

}  // namespace

frmTrack::frmTrack(const TrackRequest& request, QWidget* parent) : QDialog(parent), request_(request)
{
    setObjectName(QStringLiteral("frmTrack"));
    //: The title of the window that starts timers for a cast.
    setWindowTitle(tr("Track a Cast"));
    setFont(windowFont());
    createControls();
    load(request);
}

void frmTrack::createControls()
{
    auto* layout = new QVBoxLayout(this);

    lblCast = new QLabel(this);
    lblCast->setObjectName(QStringLiteral("lblCast"));
    lblCast->setTextFormat(Qt::PlainText);
    lblCast->setWordWrap(true);
    layout->addWidget(lblCast);

    auto* form = new QFormLayout;
    txtLabel = new QLineEdit(this);
    txtLabel->setObjectName(QStringLiteral("txtLabel"));
    // The field counts UTF-16 units, and a character past U+FFFF takes two: room
    // for the longest label in any characters, so that the field holds what the
    // label rule takes and a longer label is refused by the rule, with its reason.
    // Cut at kLongestLabel units, the field would keep half of a last character,
    // which the rule reads as a question mark and the timer would not have.
    txtLabel->setMaxLength(2 * kLongestLabel);
    //: What a screen reader calls the label field: an optional target or character name.
    txtLabel->setAccessibleName(tr("Label, a target or character (optional)"));
    //: The caption of the optional label; the ampersand marks the access key.
    form->addRow(tr("&Label (target or character):"), txtLabel);
    lblLabelFault = new QLabel(this);
    lblLabelFault->setObjectName(QStringLiteral("lblLabelFault"));
    lblLabelFault->setTextFormat(Qt::PlainText);
    lblLabelFault->setWordWrap(true);
    lblLabelFault->hide();
    form->addRow(lblLabelFault);

    //: Whether to be told at the end of each cast; the ampersand marks the access key.
    chkRecast = new QCheckBox(tr("&Recast at the end of each cast"), this);
    chkRecast->setObjectName(QStringLiteral("chkRecast"));
    spnRecastWarn = warnMinutes("spnRecastWarn", this);
    //: What a screen reader calls the warning before each recast (no colon).
    spnRecastWarn->setAccessibleName(tr("Warning before each recast"));
    form->addRow(chkRecast);
    //: The caption of the warning before each recast.
    form->addRow(tr("&Warning before each recast:"), spnRecastWarn);

    //: Whether to be told when all casts have ended; the ampersand marks the access key.
    chkAllCasts = new QCheckBox(tr("&End of all casts"), this);
    chkAllCasts->setObjectName(QStringLiteral("chkAllCasts"));
    spnAllWarn = warnMinutes("spnAllWarn", this);
    //: What a screen reader calls the warning before the end of all casts (no colon).
    spnAllWarn->setAccessibleName(tr("Warning before the end"));
    form->addRow(chkAllCasts);
    //: The caption of the warning before the end of all casts.
    form->addRow(tr("Warnin&g before the end:"), spnAllWarn);

    // Off unless asked for: the game has sounds of its own, and the desktop may
    // sound at a notification already.
    //: Whether this cast's warnings and ends also sound; the ampersand marks the access key.
    chkSound = new QCheckBox(tr("Play a &sound"), this);
    chkSound->setObjectName(QStringLiteral("chkSound"));
    //: What a screen reader calls the sound check box.
    chkSound->setAccessibleName(tr("Play a sound"));
    form->addRow(chkSound);
    layout->addLayout(form);
    for (QWidget* field : {static_cast<QWidget*>(txtLabel), static_cast<QWidget*>(spnRecastWarn),
                           static_cast<QWidget*>(spnAllWarn)}) {
        nameCaption(form, field);
    }
    auto* tickFirst = new TickBeforeFocus(this);
    for (QCheckBox* box : {chkRecast, chkAllCasts, chkSound}) {
        box->installEventFilter(tickFirst);
    }

    connect(chkRecast, &QCheckBox::toggled, spnRecastWarn, &QWidget::setEnabled);
    connect(chkAllCasts, &QCheckBox::toggled, spnAllWarn, &QWidget::setEnabled);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("cmdTrackButtons"));
    //: The button that starts the timers.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Track"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdTrack"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    //: The button that closes the window without starting a timer (Esc).
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmTrack::load(const TrackRequest& request)
{
    request_ = request;
    const QString spell = fromUtf8(spellRule(request.spellIndex).description);
    QString cast = spell;
    if (request.perCast > 0) {
        //: The cast to track: the spell (%1) and the length of one cast in words (%2).
        cast = tr("%1, %2 a cast").arg(spell, TimerWords::duration(request.perCast));
    }
    if (request.allCasts > 0) {
        //: Added to the cast to track: the time of all casts in words (%2).
        cast = tr("%1, %2 in all").arg(cast, TimerWords::duration(request.allCasts));
    }
    // Each only where it changes: every change is an event the screen reader
    // works through before it reads the window.
    const bool castChanged = lblCast->text() != cast;
    if (castChanged) {
        lblCast->setText(cast);
    }
    // The last label goes while the window is still hidden, and quietly: the
    // screen reader reads the field afresh as it gets the focus.
    if (!txtLabel->text().isEmpty()) {
        const Hush hush(txtLabel);
        txtLabel->clear();
    }

    const bool severalCasts =
        request.perCast > 0 && (request.allCasts == 0 || request.allCasts > request.perCast);
    chkRecast->setChecked(severalCasts);
    chkRecast->setEnabled(severalCasts);
    chkAllCasts->setChecked(request.allCasts > 0);
    chkAllCasts->setEnabled(request.allCasts > 0);
    chkSound->setChecked(false);
    for (QSpinBox* spin : {spnRecastWarn, spnAllWarn}) {
        spin->setValue(1);
    }
    spnRecastWarn->setEnabled(chkRecast->isChecked());
    spnAllWarn->setEnabled(chkAllCasts->isChecked());
    // Sized to its lines as a new window is at its first showing, which sizes it
    // itself.
    if (windowHandle() != nullptr && (castChanged || refitDue_)) {
        layout()->activate();
        adjustSize();
    }
    refitDue_ = false;
    txtLabel->setFocus();
}

// A refused label's message goes as the window closes, while it is still shown:
// the screen reader is told of a control's hiding only while its window shows
// (speech_events.h), and would keep the message as shown for the next opening.
void frmTrack::done(int result)
{
    if (!lblLabelFault->isHidden()) {
        lblLabelFault->hide();
        lblLabelFault->clear();
        refitDue_ = true;
    }
    if (!txtLabel->accessibleDescription().isEmpty()) {
        txtLabel->setAccessibleDescription(QString());
    }
    QDialog::done(result);
}

void frmTrack::accept()
{
    const QByteArray label = txtLabel->text().toUtf8();
    const std::string_view text = utf8View(label);
    if (const auto fault = labelFault(text, static_cast<std::size_t>(kLongestLabel))) {
        const QString why = fromUtf8(
            words::labelFaultWording(*fault, text, static_cast<std::size_t>(kLongestLabel), qtTranslate()));
        lblLabelFault->setText(why);
        lblLabelFault->show();
        growToWrappedLines(*this);
        // Said again when the field takes the focus, where the fix is typed.
        txtLabel->setAccessibleDescription(why);
        txtLabel->setFocus();
        return;
    }
    QDialog::accept();
}

TrackRequest frmTrack::request() const
{
    TrackRequest request = request_;
    request.label = txtLabel->text();
    request.recast = chkRecast->isChecked();
    request.recastWarnMinutes = spnRecastWarn->value();
    request.allEnd = chkAllCasts->isChecked();
    request.allWarnMinutes = spnAllWarn->value();
    request.sound = chkSound->isChecked();
    return request;
}

}  // namespace velmora::ui
