#include "ui/result_label.h"

#include <utility>

namespace velmora::ui {

ResultLabel::ResultLabel(QString caption, Sizing sizing, QWidget* parent)
    : QLabel(parent), caption_(std::move(caption)), sizing_(sizing)
{
    setAccessibleDescription(caption_);
}

void ResultLabel::setValue(const QString& value)
{
    setText(value);
    if (sizing_ == Sizing::ToText) {
        // adjustSize() sizes the label once; it does not follow later texts.
        adjustSize();
    }
    // A new accessible name sends QAccessible::NameChanged.
    setAccessibleName(caption_ + QStringLiteral(": ") + value);
}

}  // namespace velmora::ui
