#include "ui/numbers/window_font.h"

#include <QApplication>
#include <QString>
#include <QToolTip>

namespace velmora::ui {
namespace {

// Where the condensed face is missing, fontconfig gives DejaVu Sans, wider but
// still short of the next column with every caption.
QFont condensed(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QFont windowFont()
{
    return condensed(10);
}

QFont titleFont()
{
    QFont font = condensed(22);
    font.setBold(true);
    return font;
}

void useWindowFontInPopups()
{
    QApplication::setFont(windowFont());
    QApplication::setFont(windowFont(), "QMenu");
    QToolTip::setFont(windowFont());
}

}  // namespace velmora::ui
