#ifndef TELK_EXECUTION_DEBUGDLGMARKS_H
#define TELK_EXECUTION_DEBUGDLGMARKS_H

#include <QColor>
#include <QList>
#include <QPalette>
#include <QTextEdit>
#include <QWidget>

#include <vector>

#include "core/run/debugsession.h"

class QLineEdit;
class QPlainTextEdit;

// The marks the debugger lays over its memory box and register boxes,
// beside the specified selection highlight (which stays as it is): the
// entry of the next instruction, the words and registers the last action
// changed (fainter), and the breakpoints. Colours come from the palette, so
// a dark palette gets dark marks.
struct TDebugMarkColors {
    QColor next;
    // The next word as the one strong mark: the palette's own highlight.
    QColor strongNext;
    QColor strongNextText;
    // The muted selection's outline: half way from the text to the base.
    QColor outline;
    QColor changed;
    QColor breakpoint; // text colour of a breakpoint's entry
};

TDebugMarkColors DebugMarkColors(const QPalette& palette);

// What the marks stand for: each extra selection of the memory box carries
// one of these in its format's kDebugMarkProperty.
enum class TDebugMark { Changed = 1, Next = 2, Breakpoint = 3 };
inline constexpr int kDebugMarkProperty = QTextFormat::UserProperty + 44;

// What the memory box is to show beside its text.
struct TMemoryMarks {
    TShownChanges changes;
    int next = -1; // the next instruction's location; -1 for none
    const TBreakpoints* breakpoints = nullptr;
    // The next word gets the strong mark (and the selection is muted).
    bool strongNext = false;
};

// Lays the marks over the memory box (its text the memory dump).
void MarkMemory(QPlainTextEdit& box, const TMemoryMarks& marks, const TDebugMarkColors& colors);

// A drawing over the memory box's viewport, as large as it, that lets
// every mouse action through and is drawn again whenever the box is.
class TMemoryOverlay : public QWidget {
    Q_OBJECT

public:
    explicit TMemoryOverlay(QPlainTextEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPlainTextEdit& box_;
};

// A bar in the blank before each breakpoint's entry, drawn over the memory
// box so that it shows on the selected entry too.
class TBreakpointBars : public TMemoryOverlay {
    Q_OBJECT

public:
    explicit TBreakpointBars(QPlainTextEdit& box) : TMemoryOverlay(box) {}

    void SetLocations(std::vector<int> locations, const QColor& color);
    const std::vector<int>& Locations() const { return locations_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> locations_;
    QColor color_;
};

// The specified selection of the memory box, muted: drawn in no colour of
// its own, with an outline round it where it stands on another entry than
// the next word's and the last store or read left it there. The selection
// itself (its place and text) is untouched.
class TSelectionOutline : public TMemoryOverlay {
    Q_OBJECT

public:
    explicit TSelectionOutline(QPlainTextEdit& box);

    // Mutes the box's selection (or gives it its colours back) and names
    // the next word's location (-1 for none), which needs no outline.
    // byStoreOrRead: the last store or read put the selection where it is;
    // left by anything else (a load, Go, Back, Set Word), it gets no outline.
    void SetMuted(bool muted, int next, const QColor& color, bool byStoreOrRead);
    bool Muted() const { return muted_; }
    // The outline's rectangle in the viewport; empty when none is drawn.
    QRect OutlineRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool muted_ = false;
    bool byStoreOrRead_ = false;
    int next_ = -1;
    QColor color_;
};

// Gives a register box the changed mark, or takes it away.
void MarkRegister(QLineEdit& box, bool changed, const TDebugMarkColors& colors);

// The location of the memory dump entry that holds character position of
// text; -1 when position is on no entry.
int LocationAtPosition(const QString& text, int position);

#endif
