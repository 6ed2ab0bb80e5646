#include "desktop/editor/livemarker.h"

#include "core/assembler/livecheck.h"
#include "core/run/datacheck.h"
#include "core/machine/codecheck.h"
#include "core/machine/telkstrc.h"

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
    switch (kind_) {
    case telk::DocumentKind::Assembly:
        if (!assembler_)
            assembler_ = std::make_unique<TAsmLiveChecker>();
        assembler_->Check(doc_, report_);
        break;
    case telk::DocumentKind::MachineCode:
        if (!machine_)
            machine_ = std::make_unique<TTelkStruct>(1u);
        CheckMachineCode(doc_, *machine_, report_);
        break;
    case telk::DocumentKind::DataSet:
        CheckDataSet(doc_, report_);
        break;
    case telk::DocumentKind::Other:
        report_.Clear();
        break;
    }
    emit checked();
}
