#include "ui/window_font.h"

#include <QStringList>

namespace velmora::ui {
namespace {

// DejaVu Sans, as the last choice, is wider but still keeps each caption short of
// the next column.
QFont condensed(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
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

}  // namespace velmora::ui
