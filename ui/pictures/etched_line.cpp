/*
 * Paints a two-tone separator across the widget's width, reading the palette at each paint, so no
 * colour is stored that could go stale.
 */
#include "ui/pictures/etched_line.h"

#include <QPainter>
#include <QPalette>

namespace velmora::ui {
namespace {

// The integer midpoint, rounding a half up: 0 and 255 give 128.
int halfway(int a, int b)
{
    return (a + b + 1) / 2;
}

}  // namespace

EtchedLine::EtchedLine(QWidget* parent) : QWidget(parent)
{
    // Clicks on the line reach the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor EtchedLine::greyShade(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    const QColor light = palette.color(QPalette::Light);
    // Alpha is left out, so the grey is opaque.
    return {halfway(text.red(), light.red()), halfway(text.green(), light.green()),
            halfway(text.blue(), light.blue())};
}

void EtchedLine::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), 1, greyShade(palette()));
    // Rows 1 and 2, which with the grey row 0 fill kHeight.
    painter.fillRect(0, 1, width(), 2, palette().color(QPalette::Light));
}

}  // namespace velmora::ui
