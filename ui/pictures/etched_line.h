#pragma once
// The etched separator of the About window: a one-pixel grey line over a
// two-pixel light one. QFrame's sunken line draws its own palette's shades, one
// pixel each, so the line is painted.
//
// Both shades come from the palette, so the line suits a dark theme as well as a
// light one: the light line is the palette's Light, the grey one lies halfway
// between the text colour and Light. On the default light palette (black text,
// white Light) that is grey 128 over white.

#include <QColor>
#include <QWidget>

class QPalette;

namespace velmora::ui {

class EtchedLine : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 3;  // the grey pixel and the two light ones

    explicit EtchedLine(QWidget* parent);

    // The grey of the upper line for `palette`.
    [[nodiscard]] static QColor greyShade(const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::ui
