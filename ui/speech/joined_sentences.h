#pragma once
// Sentences said together, as one text: each ends with its full stop (or its
// question or exclamation mark) before the next begins, so that a screen reader
// pauses between them and reads them in their order.

#include <QString>

namespace velmora::ui {

// `next` after `before`, or `next` alone when there is nothing before it.
[[nodiscard]] QString joinedSentences(const QString& before, const QString& next);

}  // namespace velmora::ui
