/*
 * Forwards calls to the functions of the same name in libcups.so.2, which is opened at run time by
 * the first call that needs it. A wrapper looks its function up once, on its own first call, and
 * keeps the pointer, null included, in a static local. With a null pointer it returns a failure
 * value or does nothing, so callers need no separate test for the library.
 */
#include "desktop/platform/cupslibrary.h"

#include <dlfcn.h>

namespace {

// The library, opened on first use; null when it cannot be.
void* Library()
{
    // Runs once, even when threads race to it, and a failed open is remembered until the program
    // restarts. The handle is never closed, because the wrappers keep pointers into the library.
    static void* const library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
    return library;
}

// The library's function name as a pointer of the type of ours; null when
// the library or the function is missing.
template <class TFunction>
TFunction* Find(const char* name)
{
    void* library = Library();
    return library != nullptr ? reinterpret_cast<TFunction*>(dlsym(library, name)) : nullptr;
}

} // namespace

namespace cupslib {

int httpAssembleURI(http_uri_coding_t encoding, char* uri, int urilen, const char* sch,
                    const char* username, const char* host, int port, const char* resource)
{
    // The leading :: names the declaration in the CUPS header, so the pointer type follows that
    // header and not this wrapper.
    static auto* const call = Find<decltype(::httpAssembleURI)>("httpAssembleURI");
    return call != nullptr ? call(encoding, uri, urilen, sch, username, host, port, resource)
                           : HTTP_URI_STATUS_BAD_ARGUMENTS;
}

int cupsGetJobs2(http_t* http, cups_job_t** jobs, const char* name, int myjobs, int whichjobs)
{
    static auto* const call = Find<decltype(::cupsGetJobs2)>("cupsGetJobs2");
    // -1 differs from 0, which means an empty list; TQueueJobs frees a list only for a count above
    // 0.
    return call != nullptr ? call(http, jobs, name, myjobs, whichjobs) : -1;
}

void cupsFreeJobs(int num_jobs, cups_job_t* jobs)
{
    static auto* const call = Find<decltype(::cupsFreeJobs)>("cupsFreeJobs");
    if (call != nullptr)
        call(num_jobs, jobs);
}

ipp_t* ippNewRequest(ipp_op_t op)
{
    static auto* const call = Find<decltype(::ippNewRequest)>("ippNewRequest");
    return call != nullptr ? call(op) : nullptr;
}

ipp_attribute_t* ippAddString(ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name,
                              const char* language, const char* value)
{
    static auto* const call = Find<decltype(::ippAddString)>("ippAddString");
    // A null from ippNewRequest may be passed straight in, so a caller can build a request without
    // testing each step.
    return call != nullptr && ipp != nullptr ? call(ipp, group, value_tag, name, language, value) : nullptr;
}

ipp_t* cupsDoRequest(http_t* http, ipp_t* request, const char* resource)
{
    static auto* const call = Find<decltype(::cupsDoRequest)>("cupsDoRequest");
    return call != nullptr && request != nullptr ? call(http, request, resource) : nullptr;
}

ipp_status_t ippGetStatusCode(ipp_t* ipp)
{
    static auto* const call = Find<decltype(::ippGetStatusCode)>("ippGetStatusCode");
    // This status is greater than IPP_STATUS_OK_CONFLICTING, so the callers' comparison takes it
    // as a failure.
    return call != nullptr ? call(ipp) : IPP_STATUS_ERROR_INTERNAL;
}

ipp_attribute_t* ippFindAttribute(ipp_t* ipp, const char* name, ipp_tag_t value_tag)
{
    static auto* const call = Find<decltype(::ippFindAttribute)>("ippFindAttribute");
    return call != nullptr ? call(ipp, name, value_tag) : nullptr;
}

int ippGetBoolean(ipp_attribute_t* attr, int element)
{
    static auto* const call = Find<decltype(::ippGetBoolean)>("ippGetBoolean");
    return call != nullptr ? call(attr, element) : 0;
}

void ippDelete(ipp_t* ipp)
{
    static auto* const call = Find<decltype(::ippDelete)>("ippDelete");
    if (call != nullptr)
        call(ipp);
}

ipp_status_t cupsLastError()
{
    static auto* const call = Find<decltype(::cupsLastError)>("cupsLastError");
    return call != nullptr ? call() : IPP_STATUS_ERROR_INTERNAL;
}

} // namespace cupslib
