#include "desktop/debugger/debugdlgplace.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kGap = 8;

// Moves a rectangle of size at topLeft into screen as far as it fits.
QPoint Inside(QPoint topLeft, const QSize& size, const QRect& screen)
{
    const int x = std::max(screen.left(), std::min(topLeft.x(), screen.right() + 1 - size.width()));
    const int y = std::max(screen.top(), std::min(topLeft.y(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace

QPoint PlaceClearOf(const QRect& owner, const QRect& keepClear, const QSize& size, const QRect& screen)
{
    const std::vector<QPoint> tries = {
        {owner.right() + 1 + kGap, owner.top()},
        {owner.left() - kGap - size.width(), owner.top()},
        {keepClear.right() + 1 + kGap, owner.top() + (owner.height() - size.height()) / 2},
        {owner.left(), owner.bottom() + 1 + kGap},
        {owner.left(), owner.top() - kGap - size.height()},
    };
    // First a place that fits the screen as it is, then one moved onto it.
    for (const QPoint& at : tries)
        if (screen.contains(QRect(at, size)) && !QRect(at, size).intersects(keepClear))
            return at;
    for (const QPoint& at : tries) {
        const QPoint placed = Inside(at, size, screen);
        if (!QRect(placed, size).intersects(keepClear))
            return placed;
    }
    // A screen too small to keep clear of the box: the first choice, on it.
    return Inside(tries.front(), size, screen);
}
