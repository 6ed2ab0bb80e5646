// Line ends under random editing: files with LF, CRLF and lone CR ends mixed
// are edited by keys, mouse clicks, cut, paste, undo and redo in random order
// (fixed seeds), then saved. A model that knows only what each edit did to
// the text says what the file must hold: every line the edits left alone
// keeps its end, the line an edit ends on keeps its own, and each break an
// edit adds takes the end of the line it split.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>

#include <map>
#include <random>
#include <vector>

#include "appfixture.h"
#include "desktop/app/lineends.h"

namespace {

struct TModelLine {
    QString text;
    QString end;  // empty on the last line
};

// The document as the edits should have left it.
struct TModel {
    std::vector<TModelLine> lines;
    QString defaultEnd;

    // The line and column of a position in the editor's text (a break counts one).
    std::pair<size_t, int> Locate(int position) const
    {
        size_t line = 0;
        while (line + 1 < lines.size() && position > lines[line].text.size()) {
            position -= lines[line].text.size() + 1;
            ++line;
        }
        return {line, position};
    }

    // Puts text in place of the characters from start to end; what is alike
    // at the two ends of the old and the new stretch stays.
    void Replace(int start, int end, QString text)
    {
        const QString old = Text().mid(start, end - start);
        int tail = 0;
        while (tail < old.size() && tail < text.size() && old.at(old.size() - 1 - tail) == text.at(text.size() - 1 - tail))
            ++tail;
        int head = 0;
        while (head < old.size() - tail && head < text.size() - tail && old.at(head) == text.at(head))
            ++head;
        text = text.mid(head, text.size() - head - tail);
        start += head;
        end -= tail;
        const auto [first, from] = Locate(start);
        const auto [last, to] = Locate(end);
        const QString kept = lines[last].end;
        const QStringList parts =
            (lines[first].text.left(from) + text + lines[last].text.mid(to)).split(QLatin1Char('\n'));
        std::vector<TModelLine> made;
        for (int k = 0; k < parts.size(); ++k) {
            const bool lastPart = k + 1 == parts.size();
            made.push_back({parts[k], lastPart || !kept.isEmpty() ? kept : defaultEnd});
        }
        lines.erase(lines.begin() + long(first), lines.begin() + long(last) + 1);
        lines.insert(lines.begin() + long(first), made.begin(), made.end());
    }

    QString Selected(int start, int end) const
    {
        return Text().mid(start, end - start);
    }

    QString Text() const
    {
        QStringList texts;
        for (const TModelLine& line : lines)
            texts << line.text;
        return texts.join(QLatin1Char('\n'));
    }

    QByteArray Bytes() const
    {
        QByteArray bytes;
        for (const TModelLine& line : lines)
            bytes += (line.text + line.end).toLatin1();
        return bytes;
    }
};

// A file of a few short lines, each with an end drawn from LF, CRLF and a
// lone CR; the last line may have none.
TModel RandomFile(std::mt19937& random)
{
    static const char* const kEnds[] = {"\n", "\r\n", "\r"};
    static const QString kLetters = QStringLiteral("ab1 ");
    TModel model;
    const int count = 1 + int(random() % 7);
    for (int k = 0; k < count; ++k) {
        QString text;
        // A lone CR followed by an empty line that ends in LF would read as CRLF.
        const bool afterCr = k > 0 && model.lines.back().end == QLatin1String("\r");
        for (int n = int(random() % 4) + (afterCr ? 1 : 0); n > 0; --n)
            text += kLetters.at(int(random() % kLetters.size()));
        model.lines.push_back({text, QString::fromLatin1(kEnds[random() % 3])});
    }
    if (random() % 2 == 0)
        model.lines.push_back({QStringLiteral("end"), QString()});
    else
        model.lines.push_back({QString(), QString()});
    model.defaultEnd = model.lines.size() > 1 ? model.lines.front().end : QStringLiteral("\n");
    return model;
}

enum TStep { MoveKey, Click, Type, Return, Backspace, Delete, Cut, PasteCommand, PasteKey, Undo, Redo, kSteps };

const Qt::Key kMoveKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,      Qt::Key_Down,
                             Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown};
const char* const kPasted[] = {"\n", "x\ny", "\nP\n", "q", "zz\n\n"};

// One random edit sequence on one document, checked against the model.
class TSequence {
public:
    TSequence(TMyEditFile* edit, TModel model, unsigned seed)
        : edit_(edit), model_(std::move(model)), random_(seed)
    {
        states_[0] = model_;
    }

    // Runs count random steps; false, with log() saying which, when the
    // editor's text left the model's.
    bool Run(int count)
    {
        for (int k = 0; k < count; ++k) {
            const TStep step = TStep(random_() % kSteps);
            Do(step);
            log_ << QString::number(int(step));
            if (edit_->GetText() != model_.Text())
                return false;
        }
        return true;
    }

    const TModel& Model() const { return model_; }
    QString Log() const { return log_.join(QLatin1Char(' ')); }

private:
    void Do(TStep step)
    {
        int start = edit_->textCursor().selectionStart();
        int end = edit_->textCursor().selectionEnd();
        const int length = edit_->document()->characterCount() - 1;
        const int before = edit_->document()->availableUndoSteps();
        switch (step) {
        case MoveKey:
            QTest::keyClick(edit_, kMoveKeys[random_() % 8], random_() % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            return;
        case Click:
            ClickAt(int(random_() % unsigned(length + 1)), random_() % 3 == 0);
            return;
        case Type: {
            const QString typed(QLatin1Char("cd9 "[random_() % 4]));
            QTest::keyClicks(edit_, typed);
            Edited(before, start, end, typed);
            return;
        }
        case Return:
            QTest::keyClick(edit_, Qt::Key_Return);
            Edited(before, start, end, QStringLiteral("\n"));
            return;
        case Backspace:
            QTest::keyClick(edit_, Qt::Key_Backspace);
            Edited(before, start == end ? std::max(0, start - 1) : start, end, QString());
            return;
        case Delete:
            QTest::keyClick(edit_, Qt::Key_Delete);
            Edited(before, start, start == end ? std::min(length, end + 1) : end, QString());
            return;
        case Cut:
            if (start != end)
                clipboard_ = model_.Selected(start, end);
            edit_->CmEditCut();
            Edited(before, start, end, QString());
            return;
        case PasteCommand:
        case PasteKey:
            Paste(step, before, start, end);
            return;
        case Undo:
        case Redo:
            if (step == Undo && random_() % 2 == 0)
                edit_->CmEditUndo();
            else
                QTest::keySequence(edit_, step == Undo ? QKeySequence::Undo : QKeySequence::Redo);
            Restore();
            return;
        case kSteps:
            return;
        }
    }

    void Paste(TStep step, int before, int start, int end)
    {
        if (clipboard_.isEmpty() || random_() % 2 == 0)
            clipboard_ = QString::fromLatin1(kPasted[random_() % 5]);
        QApplication::clipboard()->setText(clipboard_);
        if (step == PasteCommand)
            edit_->CmEditPaste();
        else
            QTest::keySequence(edit_, QKeySequence::Paste);
        Edited(before, start, end, clipboard_);
    }

    // Undo and redo bring back the model's state at the history's new place;
    // a place no edit left the model at leaves the text apart from it.
    void Restore()
    {
        const auto state = states_.find(edit_->document()->availableUndoSteps());
        if (state != states_.end())
            model_ = state->second;
        else
            model_.lines = {{QStringLiteral("(a place in the undo history no edit made)"), QString()}};
    }

    // Clicks where the text's position lies (with Shift: extends the selection).
    void ClickAt(int position, bool extend)
    {
        QTextCursor at(edit_->document());
        at.setPosition(position);
        const QPoint point = edit_->cursorRect(at).center();
        if (!edit_->viewport()->rect().contains(point))
            return;
        QTest::mouseClick(edit_->viewport(), Qt::LeftButton, extend ? Qt::ShiftModifier : Qt::NoModifier, point);
    }

    // The model takes the edit; the undo history, which may have grown by a
    // step or merged the edit into the last one, maps to the model's states.
    void Edited(int before, int start, int end, const QString& text)
    {
        if (start == end && text.isEmpty())
            return;  // nothing to do, and the redo history stays
        model_.Replace(start, end, text);
        states_.erase(states_.upper_bound(before), states_.end());
        states_[edit_->document()->availableUndoSteps()] = model_;
    }

    TMyEditFile* edit_;
    TModel model_;
    std::mt19937 random_;
    std::map<int, TModel> states_;
    QString clipboard_;
    QStringList log_;
};

} // namespace

class TLineEndsTest : public QObject {
    Q_OBJECT

private slots:
    void textMovedInOneGroupKeepsEveryLineEnd_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("to");  // where it goes in the text without it
        QTest::addColumn<QString>("saved");
        // The text: "A1\r\nB2\nC3\r\nD4\nE5"; Qt reports the two steps as
        // one stretch from line 2 to line 4.
        QTest::newRow("a letter down to another line") << 3 << 1 << 10 << "A1\r\n2\nC3\r\nD4B\nE5";
        QTest::newRow("a letter up to another line") << 9 << 1 << 2 << "A1D\r\nB2\nC3\r\n4\nE5";
        QTest::newRow("a whole line down") << 3 << 3 << 9 << "A1\r\nC3\r\nD4\nB2\r\nE5";
    }
    void textMovedInOneGroupKeepsEveryLineEnd()
    {
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(int, to);
        QFETCH(QString, saved);
        QTextDocument document(QStringLiteral("A1\nB2\nC3\nD4\nE5"));
        ApplyLineEnds(document, {"\r\n", "\n", "\r\n", "\n"}, QStringLiteral("\r\n"));
        TLineEndKeeper keeper(document, true, TLineEndKeeper::TFollow::Differences);
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        cursor.setPosition(from);
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
        const QString moved = cursor.selectedText();
        cursor.removeSelectedText();
        keeper.TakeDifference();
        cursor.setPosition(to);
        cursor.insertText(moved);
        cursor.endEditBlock();
        keeper.Finish();
        QCOMPARE(TextWithLineEnds(document, QStringLiteral("\r\n")), saved);
        // Undone in one step, every line has its end back.
        document.undo();
        QCOMPARE(TextWithLineEnds(document, QStringLiteral("\r\n")), QStringLiteral("A1\r\nB2\nC3\r\nD4\nE5"));
    }

    void droppedTextTakesTheEndOfTheLineItSplits()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("drop.asm"));
        QVERIFY(WriteFile(path, "A1\r\nB2\nC3\r\n"));
        TAppFixture fx;
        TMyEditFile* edit = fx.Open(path)->tedit;
        QTextCursor at(edit->document()->findBlockByNumber(1));
        at.movePosition(QTextCursor::Right);
        QMimeData data;
        data.setText(QStringLiteral("x\ny"));
        const QPoint point = edit->cursorRect(at).center();
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit->viewport(), &enter);
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit->viewport(), &drop);
        QCOMPARE(edit->GetText(), QStringLiteral("A1\nBx\ny2\nC3\n"));
        QVERIFY(fx.Trigger(CM_FILESAVE));
        QCOMPARE(ReadFile(path), QByteArray("A1\r\nBx\ny2\nC3\r\n"));
    }

    void randomEditsKeepEveryLineEndTheyShould()
    {
        // A thousand saves, each synced: a memory disk where there is one.
        QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/telk-XXXXXX")
                                                                    : QDir::tempPath() + QStringLiteral("/telk-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("mixed.asm"));
        TAppFixture fx;
        QVERIFY(WriteFile(path, QByteArray()));
        TMyMDIChild* doc = fx.Open(path);
        QVERIFY(doc != nullptr);
        const QDateTime start = QDateTime::currentDateTime();
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            std::mt19937 random(seed);
            const TModel file = RandomFile(random);
            // Each file is another on disk (a time of its own), so the
            // window, unchanged since its save, reads it again quietly.
            QVERIFY(WriteFile(path, file.Bytes()));
            QFile touched(path);
            QVERIFY(touched.open(QIODevice::ReadWrite) &&
                    touched.setFileTime(start.addSecs(seed), QFileDevice::FileModificationTime));
            touched.close();
            doc->tedit->CheckDiskChange();
            QCOMPARE(doc->tedit->GetText(), file.Text());
            TSequence sequence(doc->tedit, file, seed);
            const bool followed = sequence.Run(16);
            QVERIFY2(followed, qPrintable(QStringLiteral("seed %1, steps %2: the text left the model")
                                              .arg(seed)
                                              .arg(sequence.Log())));
            doc->tedit->document()->setModified(true);
            QVERIFY(fx.Trigger(CM_FILESAVE));
            QVERIFY2(ReadFile(path) == sequence.Model().Bytes(),
                     qPrintable(QStringLiteral("seed %1, steps %2: saved %3, expected %4")
                                    .arg(seed)
                                    .arg(sequence.Log(), QString::fromLatin1(ReadFile(path).toPercentEncoding()),
                                         QString::fromLatin1(sequence.Model().Bytes().toPercentEncoding()))));
        }
        QVERIFY(TNextAnswer::Misses().isEmpty());
    }
};

QTEST_MAIN(TLineEndsTest)
#include "lineends_test.moc"
