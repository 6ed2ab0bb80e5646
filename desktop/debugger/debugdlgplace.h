#ifndef TELK_EXECUTION_DEBUGDLGPLACE_H
#define TELK_EXECUTION_DEBUGDLGPLACE_H

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a dialog of size opens so that it covers nothing of keepClear (the
// debugger's memory box): beside owner (the debugger's frame) on its right,
// else on its left, else over owner's part right of keepClear, else below or
// above owner; always inside screen as far as it fits.
QPoint PlaceClearOf(const QRect& owner, const QRect& keepClear, const QSize& size, const QRect& screen);

#endif
