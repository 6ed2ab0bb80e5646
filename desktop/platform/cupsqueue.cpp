#include "desktop/platform/cupsqueue.h"

#include <QByteArray>

#include "desktop/platform/cupslibrary.h"

#include <algorithm>

namespace {

// The queue's IPP address on the server the connection of this thread goes to.
QByteArray QueueUri(const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    cupslib::httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                             ("/printers/" + queue).constData());
    return QByteArray(uri);
}

// The queue's jobs, all users, finished ones included; -1 when the server
// cannot be asked.
class TQueueJobs {
public:
    explicit TQueueJobs(const QByteArray& queue)
        : count_(cupslib::cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs_, queue.constData(), 0, CUPS_WHICHJOBS_ALL))
    {
    }
    ~TQueueJobs()
    {
        if (count_ > 0)
            cupslib::cupsFreeJobs(count_, jobs_);
    }
    TQueueJobs(const TQueueJobs&) = delete;
    TQueueJobs& operator=(const TQueueJobs&) = delete;

    int Count() const { return count_; }
    const cups_job_t* begin() const { return jobs_; }
    const cups_job_t* end() const { return count_ > 0 ? jobs_ + count_ : jobs_; }

private:
    cups_job_t* jobs_ = nullptr;
    int count_;
};

} // namespace

bool CupsQueueAcceptsJobs(const QString& queue)
{
    const QByteArray name = queue.toUtf8();
    ipp_t* request = cupslib::ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cupslib::ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 QueueUri(name).constData());
    cupslib::ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-is-accepting-jobs");
    // cupsDoRequest frees the request.
    ipp_t* response = cupslib::cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (response == nullptr)
        return false;
    bool accepting = false;
    if (cupslib::ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING) {
        ipp_attribute_t* attribute =
            cupslib::ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        accepting = attribute != nullptr && cupslib::ippGetBoolean(attribute, 0) != 0;
    }
    cupslib::ippDelete(response);
    return accepting;
}

int CupsLatestJob(const QString& queue)
{
    // A queue the server does not know answers with an empty list, which
    // would read as "no jobs yet": ask for the queue first.
    if (!CupsQueueAcceptsJobs(queue) && cupslib::cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        return -1;
    const TQueueJobs jobs(queue.toUtf8());
    if (jobs.Count() < 0)
        return -1;
    int latest = 0;
    for (const cups_job_t& job : jobs)
        latest = std::max(latest, job.id);
    return latest;
}

int CupsJobTakenSince(const QString& queue, int after)
{
    const TQueueJobs jobs(queue.toUtf8());
    int taken = 0;
    for (const cups_job_t& job : jobs) {
        if (job.id > after)
            taken = std::max(taken, job.id);
    }
    return taken;
}
