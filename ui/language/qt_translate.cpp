/*
 * Answers the shared wording's questions through Qt's translators, as UTF-8.
 */
#include "ui/language/qt_translate.h"

#include <QCoreApplication>

namespace velmora::ui {

words::Translate qtTranslate()
{
    return [](const words::Text& text, int n) {
        // An empty disambiguation becomes null, Qt's default for none.
        const char* disambiguation = *text.disambiguation == '\0' ? nullptr : text.disambiguation;
        return QCoreApplication::translate(text.context, text.source, disambiguation, n).toStdString();
    };
}

}  // namespace velmora::ui
