#pragma once
// The shared wording's one question (words/text.h) answered by Qt's translators, as
// every other text of the windows is: the .qm files built from the same .ts files.

#include "words/text.h"

namespace velmora::ui {

// Asks QCoreApplication::translate, so the translators installed at the moment of
// each question answer it.
[[nodiscard]] words::Translate qtTranslate();

}  // namespace velmora::ui
