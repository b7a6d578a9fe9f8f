/*
 * Draws a two-tone horizontal separator across the widget's current width and leaves mouse input
 * to what lies beneath.
 */
#include "ui/etched_line.h"

#include <QPainter>

namespace velmora::ui {

EtchedLine::EtchedLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EtchedLine::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), 1, QColor(128, 128, 128));
    // The last number is a height: this fills rows 1 and 2.
    painter.fillRect(0, 1, width(), 2, Qt::white);
}

}  // namespace velmora::ui
