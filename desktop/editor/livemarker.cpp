/*
 * Checks a document once typing pauses: Schedule starts a single-shot timer whose timeout runs
 * CheckNow, and the new report is in place before checked is emitted. The document is held by
 * reference and must outlive the marker.
 */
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
    // Starting a running timer restarts it, so each edit postpones the check.
    if (kind_ != telk::DocumentKind::Other)
        timer_.start();
}

void TLiveMarker::CheckNow()
{
    // Drops a waiting check, which this one makes needless.
    timer_.stop();
    diagnostics_ = telk::Check(doc_, kind_);
    emit checked();
}
