/*
 * Passes Qt's strings as UTF-8 to the shared wording functions and brings their answers back as
 * QString; the field to fix comes through unchanged.
 */
#include "ui/speech/failure_message.h"

#include "ui/language/qt_translate.h"
#include "ui/language/text_conversion.h"
#include "words/failure_wording.h"

namespace velmora::ui {

QString shownText(const QString& text)
{
    return fromUtf8KeepingBom(words::shownText(utf8View(text.toUtf8())));
}

FailureMessage failureMessage(const CalculationFailure& failure, const QString& circleText,
                              const QString& castsText, const QString& spellDescription, char separator)
{
    // The byte arrays from toUtf8() are temporaries that last until this whole statement ends, so
    // they outlive the call.
    const words::FailureWording wording =
        words::failureWording(failure, utf8View(circleText.toUtf8()), utf8View(castsText.toUtf8()),
                              utf8View(spellDescription.toUtf8()), separator, qtTranslate());
    return {fromUtf8KeepingBom(wording.text), fromUtf8KeepingBom(wording.informative), wording.field};
}

}  // namespace velmora::ui
