#ifndef TELK_PLATFORM_CUPSLIBRARY_H
#define TELK_PLATFORM_CUPSLIBRARY_H

#include <cups/cups.h>

// The few functions of the print system's library that the program asks
// its queues with, loaded when first called rather than at start (the
// library and the dozen it needs would add a tenth to the program's start
// and memory before any print). Each behaves as the library's function of
// the same name; where the library cannot be loaded, each fails as the
// library does when no server answers (null, -1, an error status).
namespace cupslib {

int httpAssembleURI(http_uri_coding_t encoding, char* uri, int urilen, const char* sch,
                    const char* username, const char* host, int port, const char* resource);
int cupsGetJobs2(http_t* http, cups_job_t** jobs, const char* name, int myjobs, int whichjobs);
void cupsFreeJobs(int num_jobs, cups_job_t* jobs);
ipp_t* ippNewRequest(ipp_op_t op);
ipp_attribute_t* ippAddString(ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name,
                              const char* language, const char* value);
ipp_t* cupsDoRequest(http_t* http, ipp_t* request, const char* resource);
ipp_status_t ippGetStatusCode(ipp_t* ipp);
ipp_attribute_t* ippFindAttribute(ipp_t* ipp, const char* name, ipp_tag_t value_tag);
int ippGetBoolean(ipp_attribute_t* attr, int element);
void ippDelete(ipp_t* ipp);
ipp_status_t cupsLastError();

} // namespace cupslib

#endif
