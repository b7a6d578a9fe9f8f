#pragma once
// The windows are laid out in twips, 1440 to the inch; Qt lays out in
// device-independent pixels, 96 to the inch at a device pixel ratio of 1.
// Every twips value of the layout is a multiple of 15, so the mapping is exact.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmora::twips {

inline constexpr int kPerPixel = 15;

constexpr int toPixels(int twips) noexcept
{
    return twips / kPerPixel;
}

constexpr QSize size(int width, int height) noexcept
{
    return {toPixels(width), toPixels(height)};
}

constexpr QPoint point(int left, int top) noexcept
{
    return {toPixels(left), toPixels(top)};
}

constexpr QRect rect(int left, int top, int width, int height) noexcept
{
    return {point(left, top), size(width, height)};
}

}  // namespace velmora::twips
