#pragma once
// The etched separator of the About window: a one-pixel grey line over a
// two-pixel white one. QFrame's sunken line draws its own palette's shades, one
// pixel each, so the line is painted.

#include <QWidget>

namespace velmora::ui {

class EtchedLine : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 3;  // the grey pixel and the two white ones

    explicit EtchedLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::ui
