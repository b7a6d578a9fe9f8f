/*
 * Converts the window's texts to standard strings, has the shared wording build the sentence and
 * returns it as a QString.
 */
#include "ui/speech/result_sentence.h"

#include "ui/language/qt_translate.h"
#include "words/result_sentence.h"

namespace velmora::ui {

QString resultSentence(const ShownResults& results)
{
    // Values are matched by position, so this order decides which result each text is spoken as.
    const ResultTexts texts{results.description.toStdString(), results.mana.toStdString(),
                            results.length.toStdString(), results.castsPer4Hours.toStdString(),
                            results.total.toStdString()};
    return QString::fromStdString(words::resultSentence(texts, qtTranslate()));
}

}  // namespace velmora::ui
