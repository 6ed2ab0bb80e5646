#ifndef TELK_PLATFORM_CUPSQUEUE_H
#define TELK_PLATFORM_CUPSQUEUE_H

#include <QString>

// What the print system says of a queue, asked of the CUPS server the user
// prints with (CUPS_SERVER, or the machine's own). A print job to a queue
// counts as printed only when the queue took it: the queue accepted jobs
// before, and the job stands in its list after.

// True when the server answers and the queue exists and accepts jobs.
bool CupsQueueAcceptsJobs(const QString& queue);

// The highest job id the queue has ever given (0 for none), or -1 when the
// server cannot be asked or has no such queue.
int CupsLatestJob(const QString& queue);

// The id of the newest job the queue took after job after (a CupsLatestJob
// answer); 0 when there is none, or the server cannot be asked.
int CupsJobTakenSince(const QString& queue, int after);

#endif
