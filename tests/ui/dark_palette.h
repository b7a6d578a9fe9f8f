#pragma once
// A dark palette for the whole application, as a dark desktop theme gives one: light
// text on dark grey, with the light and dark shades of a dark theme. Qt 6.4 on
// Debian brings no platform theme that would, so the tests and the dark screenshots
// set it themselves.

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace velmora::test {

inline QPalette darkPalette()
{
    QPalette palette = QApplication::palette();
    const QColor text(230, 230, 230);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, QColor(43, 43, 43));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, QColor(30, 30, 30));
        palette.setColor(group, QPalette::AlternateBase, QColor(38, 38, 38));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(140, 140, 140));
        palette.setColor(group, QPalette::Button, QColor(53, 53, 53));
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Light, QColor(74, 74, 74));
        palette.setColor(group, QPalette::Midlight, QColor(62, 62, 62));
        palette.setColor(group, QPalette::Mid, QColor(48, 48, 48));
        palette.setColor(group, QPalette::Dark, QColor(32, 32, 32));
        palette.setColor(group, QPalette::Shadow, QColor(16, 16, 16));
        palette.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(53, 53, 53));
        palette.setColor(group, QPalette::ToolTipText, text);
    }
    // Disabled text is dimmed, and a disabled entry draws no light shadow.
    palette.setColor(QPalette::Disabled, QPalette::Light, QColor(43, 43, 43));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    return palette;
}

}  // namespace velmora::test
