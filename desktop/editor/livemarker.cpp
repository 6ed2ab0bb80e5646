#include "desktop/editor/livemarker.h"

TLiveMarker::TLiveMarker(const TDocumentLines& doc, QObject* parent) : QObject(parent), doc_(doc)
{
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &TLiveMarker::CheckNow);
}

TLiveMarker::~TLiveMarker() = default;

void TLiveMarker::SetKind(telk::DocumentKind kind)
{
    if (kind_ == kind)
        return;
    kind_ = kind;
    CheckNow();
}

void TLiveMarker::Schedule()
{
    if (kind_ != telk::DocumentKind::Other)
        timer_.start();
}

void TLiveMarker::CheckNow()
{
    timer_.stop();
    report_.Clear();
    // The core's diagnostics, each a mark on its field; those of the whole
    // document are also its own texts.
    for (const telk::Diagnostic& d : telk::Check(doc_, kind_)) {
        TLiveMark mark;
        mark.line = d.line - 1;
        mark.firstColumn = d.firstColumn;
        mark.lastColumn = d.lastColumn;
        mark.letters = d.letter;
        mark.text = d.legend;
        report_.marks.push_back(mark);
        if (d.field == telk::Field::Line)
            report_.documentTexts.push_back(d.legend);
    }
    emit checked();
}
