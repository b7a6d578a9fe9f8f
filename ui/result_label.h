#pragma once
// A label that shows a result and tells assistive technology about it.
//
// Qt gives a QLabel no text interface: a screen reader reads its accessible name,
// which is the accessibleName when one is set and the text otherwise. The caption
// beside a result is a separate label, so the value alone would be read as a bare
// "12". A ResultLabel's accessible name therefore carries both, caption first
// ("Mana / Cast: 12"), and is renewed with every value, which also sends the
// NameChanged event that makes a screen reader announce the change. The caption
// alone is the accessible description.

#include <QLabel>
#include <QString>

namespace velmora::ui {

class ResultLabel : public QLabel {
    Q_OBJECT

public:
    enum class Sizing {
        ToText,  // grows and shrinks with its text from its top-left corner
        Fixed,   // keeps its size and shows what fits
    };

    ResultLabel(QString caption, Sizing sizing, QWidget* parent);

    void setValue(const QString& value);

    [[nodiscard]] const QString& caption() const noexcept { return caption_; }

private:
    QString caption_;
    Sizing sizing_;
};

}  // namespace velmora::ui
