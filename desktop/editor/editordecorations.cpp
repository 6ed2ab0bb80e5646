/*
 * Ties an editor to its margin, overlay, ruler, highlighter and live checker, and keeps them in
 * step. An edit schedules a check; when the checker reports, ShowReport turns the diagnostics into
 * spans, which then serve the waves, the tips and the jumps between errors. A new file name runs
 * through FollowKind into FollowSettings, which a settings change enters directly and which lays
 * out the parts again. The status bar is shared between documents, so each shows its texts there
 * only while it is the active one. Spans count lines and characters from 0, diagnostics count
 * lines and bytes from 1.
 */
#include "desktop/editor/editordecorations.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "core/machine/codecheck.h"
#include "desktop/resources/editorids.h"
#include "desktop/editor/columnguides.h"
#include "desktop/app/documentkind.h"
#include "desktop/editor/editormargin.h"
#include "desktop/editor/editorsettings.h"
#include "desktop/editor/fieldhighlighter.h"
#include "desktop/editor/fieldlayout.h"
#include "desktop/editor/livemarker.h"
#include "desktop/editor/textzoom.h"
#include "desktop/app/tmyeditf.h"

namespace {

const char kFieldNameObject[] = "FieldNameField";

// The columns a mark of the whole program takes past the end of its line.
constexpr int kPastEndColumns = 3;

// The message the decorations of any document last put up, so that another
// document taking the focus can take it down.
QString& LastStatusMessage()
{
    static QString message;
    return message;
}

bool IsOn(TEditorSettings::TFeature feature) { return TEditorSettings::Instance().IsOn(feature); }

// The bytes a character takes in UTF-8 (a surrogate pair's high half
// counts for the pair).
int Utf8Bytes(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    if (c.isHighSurrogate())
        return 4;
    return c.isLowSurrogate() ? 0 : 3;
}

} // namespace

QString MarkTip(const telk::Diagnostic& mark)
{
    // What is wrong in the student's words first; the legend's own text
    // stays beside it, so the tip also teaches the listing's letter.
    const QString legend = TipText(mark.legend);
    const QString why = TipText(mark.message);
    if (why.isEmpty() || why == legend)
        return legend;
    return why + QLatin1Char('\n') + legend;
}

QString TipText(const std::string& text)
{
    QStringList lines;
    for (QString line : QString::fromUtf8(text.c_str()).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// The object is a child of the editor, so Of can find it and it is deleted with the editor.
// FollowKind comes last because it sets up the helpers, which have to exist and be connected by
// then.
TEditorDecorations::TEditorDecorations(TMyEditFile* editor)
    : QObject(editor), editor_(editor), margin_(new TEditorMargin(editor)), overlay_(new TColumnOverlay(editor)),
      ruler_(new TColumnRuler(editor)), highlighter_(new TFieldHighlighter(editor->document())),
      marker_(new TLiveMarker(*editor, this)), viewport_(editor->viewport())
{
    setObjectName(QStringLiteral("EditorDecorations"));
    colours_ = TEditorColours::FromPalette(editor->palette());
    editor->AddCommandTarget(this);
    editor->installEventFilter(this);
    viewport_->installEventFilter(this);
    connect(editor->document(), &QTextDocument::contentsChange, marker_, [this](int, int removed, int added) {
        if (removed != 0 || added != 0)
            marker_->Schedule();
    });
    connect(marker_, &TLiveMarker::checked, this, &TEditorDecorations::ShowReport);
    connect(margin_, &TEditorMargin::widthChanged, this, &TEditorDecorations::Layout);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &TEditorDecorations::ShowCaretField);
    connect(editor, &TMyEditFile::fileNameChanged, this, &TEditorDecorations::FollowKind);
    connect(&TEditorSettings::Instance(), &TEditorSettings::changed, this, &TEditorDecorations::FollowSettings);
    highlighter_->SetColours(colours_);
    InstallTextZoom(editor, TMyEditFile::DisplayFont());
    margin_->show();
    overlay_->show();
    FollowKind();
}

TEditorDecorations::~TEditorDecorations()
{
    // The decorations end as a child of their editor, when only its QWidget
    // part is left: the editor's own members (its command targets among
    // them) are gone and are not touched.
    if (QStatusBar* status = StatusBar()) {
        if (!statusShown_.isEmpty() && status->currentMessage() == statusShown_)
            status->clearMessage();
    }
    // The document that takes the focus next names its own field.
    if (QLabel* label = FieldNameLabel())
        label->clear();
}

TEditorDecorations* TEditorDecorations::Of(const TMyEditFile* editor)
{
    return editor == nullptr ? nullptr
                             : editor->findChild<TEditorDecorations*>(QString(), Qt::FindDirectChildrenOnly);
}

void TEditorDecorations::FollowKind()
{
    const QString& name = editor_->FileName();
    kind_ = DocumentKindOf(name, untitledKind_);
    assembly_ = kind_ == telk::DocumentKind::Assembly;
    machineCode_ = kind_ == telk::DocumentKind::MachineCode;
    highlighter_->SetKind(kind_);
    FollowSettings();
}

void TEditorDecorations::SetUntitledKind(telk::DocumentKind kind)
{
    untitledKind_ = kind;
    FollowKind();
}

void TEditorDecorations::FollowSettings()
{
    const bool guides = assembly_ && IsOn(TEditorSettings::ColumnGuides);
    highlighter_->SetFieldColours(IsOn(TEditorSettings::FieldColours));
    overlay_->SetGuides(guides);
    overlay_->SetTabMarks(IsOn(TEditorSettings::TabMarks));
    ruler_->setVisible(guides);
    ruler_->SetColours(colours_, IsOn(TEditorSettings::FieldColours));
    // With live marks off the document passes as kind Other, so the margin's marks and the checker
    // are switched by one value.
    const telk::DocumentKind kind = IsOn(TEditorSettings::LiveMarks) ? kind_ : telk::DocumentKind::Other;
    margin_->SetShowNumbers(IsOn(TEditorSettings::LineNumbers));
    margin_->SetShowMarks(kind != telk::DocumentKind::Other);
    marker_->SetKind(kind);
    // Layout reads the margin's width and whether the ruler is hidden, so it has to follow the
    // calls that set them.
    Layout();
    ShowCaretField();
}

void TEditorDecorations::Layout()
{
    const int left = margin_->WidthNeeded();
    // Whether the ruler is to show, also while the editor itself is not yet shown.
    const int top = !ruler_->isHidden() ? ruler_->HeightNeeded() : 0;
    // The margins move the viewport, so its geometry is read only after they are set. With left
    // 40, top 20 and a frame 1 wide the viewport starts at (41, 21), which puts the margin at x 1
    // and the ruler at y 1, in the strips left free.
    editor_->SetViewportMargins(QMargins(left, top, 0, 0));
    const QRect view = editor_->viewport()->geometry();
    margin_->setGeometry(view.left() - left, view.top(), left, view.height());
    margin_->setVisible(left > 0);
    ruler_->setGeometry(view.left() - left, view.top() - top, view.width() + left, top);
    overlay_->resize(view.size());
}

// Diagnostics count bytes, the editor characters; both columns here start at 0. In UTF-8, with a
// two-byte letter before an A, byte 2 is character 1, and byte 5, two past the end, gives 4. In a
// Latin-1 document the two counts are the same.
int TEditorDecorations::CharColumn(int line, int byteColumn) const
{
    const QTextBlock block = editor_->document()->findBlockByNumber(line);
    const QString text = block.isValid() ? block.text() : QString();
    if (editor_->Format().encoding == TDocumentFormat::Latin1)
        return byteColumn;
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (bytes >= byteColumn)
            return i;
        bytes += Utf8Bytes(text.at(i));
    }
    // Past the end: the columns the assembler fills with blanks.
    return static_cast<int>(text.size()) + std::max(0, byteColumn - bytes);
}

void TEditorDecorations::ShowReport()
{
    spans_.clear();
    QVector<TColumnOverlay::TMarkedField> waved;
    QMap<int, QString> marginTips;
    for (const telk::Diagnostic& mark : marker_->Diagnostics()) {
        const int line = mark.line - 1;
        const QTextBlock block = editor_->document()->findBlockByNumber(line);
        const int length = block.isValid() ? static_cast<int>(block.text().size()) : 0;
        // An error of the whole program (a missing END) stands just past the
        // end of its line, where the missing statement would follow, and
        // leaves the line's own marks in view.
        TMarkSpan span{length, kPastEndColumns, MarkTip(mark)};
        // A mark without columns keeps the span past the end. Columns count from 1 and the last is
        // included, so in plain ASCII 7 to 9 gives first 6 and count 3. At least one character is
        // taken, so the wave and the tip have some room.
        if (mark.lastColumn > 0) {
            span.first = CharColumn(line, mark.firstColumn - 1);
            span.count = std::max(1, CharColumn(line, mark.lastColumn) - span.first);
        }
        spans_[line].append(span);
        waved.append({line, span.first, span.count});
        QString& tip = marginTips[line];
        // Only the first line of the tip is looked for, so an error found twice in a line is told
        // once in the margin, while both spans stay.
        if (!tip.split(QLatin1Char('\n')).contains(span.tip.section(QLatin1Char('\n'), 0, 0)))
            tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + span.tip;
    }
    overlay_->SetMarkedFields(waved);
    margin_->SetLineMarks(TMarginMark::Error, marginTips);
    ShowStatus();
}

QStatusBar* TEditorDecorations::StatusBar() const
{
    auto* frame = qobject_cast<QMainWindow*>(editor_->window());
    // QMainWindow::statusBar() would create a bar where there is none; this search only finds one,
    // so callers have to expect null.
    return frame != nullptr ? frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QLabel* TEditorDecorations::FieldNameLabel() const
{
    QStatusBar* status = StatusBar();
    return status != nullptr ? status->findChild<QLabel*>(QLatin1String(kFieldNameObject)) : nullptr;
}

void TEditorDecorations::ShowStatus()
{
    QStatusBar* status = StatusBar();
    if (status == nullptr)
        return;
    // Only the active document speaks in the message area.
    if (!IsActiveDocument())
        return;
    QStringList texts;
    // The errors of the whole document, in the system's own words.
    for (const telk::Diagnostic& mark : marker_->Diagnostics())
        if (mark.field == telk::Field::Line)
            texts << TipText(mark.legend).replace(QLatin1Char('\n'), QStringLiteral("  "));
    const QString message = texts.join(QStringLiteral("  "));
    if (!message.isEmpty()) {
        status->showMessage(message);
        LastStatusMessage() = message;
    } else if (!LastStatusMessage().isEmpty() && status->currentMessage() == LastStatusMessage()) {
        // The last text is kept across documents, so this one can take down what another left,
        // while a different message from elsewhere is not touched.
        status->clearMessage();
    }
    statusShown_ = message;
}

void TEditorDecorations::Activated()
{
    ShowStatus();
    ShowCaretField();
}

QString TEditorDecorations::CaretFieldName() const
{
    if (!assembly_ || !IsOn(TEditorSettings::ColumnGuides))
        return QString();
    return AsmFieldName(AsmFieldAt(editor_->textCursor().positionInBlock() + 1));
}

bool TEditorDecorations::IsActiveDocument() const
{
    // Inside an MDI area the answer comes from the area, so it can be yes while the editor has no
    // focus. An editor outside any subwindow has only its focus to go by.
    QWidget* window = editor_->parentWidget();
    while (window != nullptr && qobject_cast<QMdiSubWindow*>(window) == nullptr)
        window = window->parentWidget();
    auto* sub = qobject_cast<QMdiSubWindow*>(window);
    if (sub == nullptr || sub->mdiArea() == nullptr)
        return editor_->hasFocus();
    return sub->mdiArea()->activeSubWindow() == sub;
}

void TEditorDecorations::ShowCaretField()
{
    // The active document names its caret's field, also in the moment after
    // a jump, before the focus has come back to it.
    if (!IsActiveDocument())
        return;
    QStatusBar* status = StatusBar();
    if (status == nullptr)
        return;
    QLabel* label = FieldNameLabel();
    // The first document to get here makes the label; its object name lets later calls find it
    // instead of adding another. The minimum width keeps it from shrinking with short names.
    if (label == nullptr) {
        label = new QLabel(status);
        label->setObjectName(QLatin1String(kFieldNameObject));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Operation")) + 12);
        status->insertPermanentWidget(1, label);
    }
    const QString name = CaretFieldName();
    if (label->text() != name)
        label->setText(name);
}

QString TEditorDecorations::TipAt(const QPoint& pos) const
{
    const QTextCursor cursor = editor_->cursorForPosition(pos);
    const QTextBlock block = cursor.block();
    const QRect line = editor_->cursorRect(QTextCursor(block));
    // cursorForPosition gives the nearest text even for a point below the last line, where no tip
    // belongs.
    if (pos.y() < line.top() || pos.y() > line.bottom())
        return QString();
    const int number = block.blockNumber();
    const double width = QFontMetricsF(editor_->font()).horizontalAdvance(QLatin1Char('M'));
    // floor keeps a point left of the text below 0: with the text at 4 and an M 8 wide, x 2 gives
    // -1, where the cast alone would give 0. At x 61 the column is 7.
    int column = static_cast<int>(std::floor((pos.x() - ColumnX(editor_, 0)) / width));
    // Tabs break the even columns, so the layout is asked. The cursor goes to the nearest gap
    // between characters; if that gap is right of the pointer, the pointer is over the character
    // before it. At the line's end there is no character to ask about, and the even columns stay
    // in use.
    if (block.text().contains(QLatin1Char('\t')) && cursor.positionInBlock() < block.text().size())
        column = editor_->cursorRect(cursor).left() > pos.x() ? cursor.positionInBlock() - 1 : cursor.positionInBlock();
    QStringList tips;
    const int length = static_cast<int>(block.text().size());
    for (const TMarkSpan& span : spans_.value(number)) {
        const bool over = column >= span.first && column < span.first + span.count;
        if (over && !tips.contains(span.tip))
            tips << span.tip;
    }
    if (!tips.isEmpty())
        return tips.join(QLatin1Char('\n'));
    if (machineCode_ && IsOn(TEditorSettings::FieldColours) && column >= 0 && column < std::max(length, 1)) {
        char field[6];
        editor_->GetLine(field, sizeof field, number);
        return QString::fromStdString(DescribeWord(field));
    }
    return QString();
}

// Takes a line and a byte column from 1, as the diagnostics give them, and leaves the caret alone
// when there is no such line.
bool TEditorDecorations::PlaceCaret(int line, int column)
{
    const QTextBlock block = editor_->document()->findBlockByNumber(line - 1);
    if (line < 1 || !block.isValid())
        return false;
    PutCaret(block, CharColumn(line - 1, column - 1));
    return true;
}

void TEditorDecorations::PutCaret(const QTextBlock& block, int column)
{
    QTextCursor cursor(block);
    // A mark may start past the end of its line; without the limit the caret would land in the
    // next one. In a line of 10 characters, column 15 becomes 10.
    cursor.setPosition(block.position() + std::clamp(column, 0, static_cast<int>(block.text().size())));
    editor_->setTextCursor(cursor);
    editor_->ensureCursorVisible();
    editor_->FixPos();
}

bool TEditorDecorations::PlaceCaretOnMark(int line, int column, const QString& listed)
{
    const QTextBlock block = editor_->document()->findBlockByNumber(line - 1);
    // When the line's text differs from the listed one, its marks may belong to another statement,
    // so only the given position is left to go by.
    if (!block.isValid() || block.text().trimmed() != listed.trimmed())
        return PlaceCaret(line, column);
    // The spans may be older than the text. CheckNow is relied on to bring a fresh report through
    // ShowReport before they are read.
    if (marker_->Pending())
        marker_->CheckNow();
    int first = -1;
    for (const TMarkSpan& span : spans_.value(line - 1))
        if (first < 0 || span.first < first)
            first = span.first;
    if (first < 0)
        return PlaceCaret(line, column);
    PutCaret(block, first);
    return true;
}

bool TEditorDecorations::GoToError(bool forward)
{
    if (marker_->Pending())
        marker_->CheckNow();
    if (spans_.isEmpty())
        return false;
    QList<int> lines = spans_.keys();
    std::sort(lines.begin(), lines.end());
    const int current = editor_->textCursor().blockNumber();
    int target = forward ? lines.first() : lines.last();
    if (forward) {
        const auto next = std::upper_bound(lines.begin(), lines.end(), current);
        if (next != lines.end())
            target = *next;
    } else {
        const auto at = std::lower_bound(lines.begin(), lines.end(), current);
        if (at != lines.begin())
            target = *(at - 1);
    }
    int first = 0;
    if (!spans_.value(target).isEmpty())
        first = spans_.value(target).first().first;
    PutCaret(editor_->document()->findBlockByNumber(target), first);
    return true;
}

bool TEditorDecorations::FieldTab(bool forward)
{
    QTextCursor cursor = editor_->textCursor();
    const int column = cursor.positionInBlock() + 1;
    if (!forward) {
        cursor.clearSelection();
        cursor.setPosition(cursor.block().position() + PreviousFieldStart(column) - 1);
        editor_->setTextCursor(cursor);
        return true;
    }
    int next = NextFieldStart(column);
    // In the remarks, a stop every four columns from their start.
    if (next == 0)
        next = 20 + ((column - 20) / 4 + 1) * 4;
    // Blanks are inserted, so the text right of the caret moves along, and a selection is
    // replaced. In the remarks, columns 20 to 23 go to 24 and column 24 goes to 28, which adds 4
    // blanks.
    cursor.insertText(QString(next - column, QLatin1Char(' ')));
    editor_->setTextCursor(cursor);
    return true;
}

bool TEditorDecorations::eventFilter(QObject* watched, QEvent* event)
{
    // Events still come while the editor is being destroyed, when it is no
    // more than a QWidget: only the pointers are compared then.
    if (watched == viewport_) {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const QString tip = TipAt(help->pos());
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, viewport_);
            return true;
        }
        return false;
    }
    // The cast fails once the editor's own part is destroyed, so nothing below runs on an editor
    // that is only a QWidget.
    if (qobject_cast<TMyEditFile*>(watched) == nullptr)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier;
        const bool backtab = key->key() == Qt::Key_Backtab;
        // Qt reports Shift+Tab as Key_Backtab. When a condition fails the key is passed on, and
        // the editor handles it itself.
        if ((tab || backtab) && assembly_ && IsOn(TEditorSettings::FieldTab) && !editor_->isReadOnly()) {
            FieldTab(tab);
            editor_->FixPos();
            return true;
        }
        break;
    }
    case QEvent::Resize:
    case QEvent::FontChange:
        Layout();
        break;
    case QEvent::PaletteChange:
        colours_ = TEditorColours::FromPalette(editor_->palette());
        margin_->SetColours(colours_);
        overlay_->SetColours(colours_);
        ruler_->SetColours(colours_, IsOn(TEditorSettings::FieldColours));
        highlighter_->SetColours(colours_);
        break;
    case QEvent::FocusIn:
        ShowStatus();
        ShowCaretField();
        break;
    default:
        break;
    }
    return false;
}

bool TEditorDecorations::ProcessCommand(int id)
{
    if (id != CM_NEXTERROR && id != CM_PREVERROR)
        return false;
    GoToError(id == CM_NEXTERROR);
    return true;
}

bool TEditorDecorations::EnableCommand(TCommandEnabler& enabler)
{
    if (enabler.GetId() != CM_NEXTERROR && enabler.GetId() != CM_PREVERROR)
        return false;
    // A pending check is enough to enable the commands, because GoToError runs it before it looks
    // at the spans.
    enabler.Enable(IsOn(TEditorSettings::LiveMarks) && (!spans_.isEmpty() || marker_->Pending()));
    return true;
}

void AttachEditorDecorations(TMyEditFile* editor)
{
    // A second call for the same editor changes nothing. The new object is not kept here, since
    // the editor owns it as its parent.
    if (TEditorDecorations::Of(editor) == nullptr)
        new TEditorDecorations(editor);
}
