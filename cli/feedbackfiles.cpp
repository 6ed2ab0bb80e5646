/*
 * Gives each graded program a feedback file of its own in one folder. Name comes first, since
 * Ready and Write use the folder and names it stores; Write's index is the program's position in
 * the context.
 */
#include "cli/feedbackfiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "cli/outputfile.h"
#include "grading/feedback.h"

bool TFeedbackFiles::Name(const std::string& folder, const TReportContext& context, std::string& error)
{
    folder_ = folder;
    names_.clear();
    std::map<std::string, size_t> owner;
    for (size_t i = 0; i < context.programs.size(); ++i) {
        names_.push_back(FeedbackFileName(context.programs[i], context.StudentOf(i)));
        // On a duplicate name emplace keeps the earlier index, so the message can name both
        // programs.
        const auto [first, added] = owner.emplace(names_.back(), i);
        if (!added) {
            error = "--feedback-dir: " + context.programs[first->second] + " and " + context.programs[i]
                    + " would share the file " + names_.back();
            return false;
        }
    }
    return true;
}

bool TFeedbackFiles::Ready(std::string& error) const
{
    struct stat info;
    if (::mkdir(folder_.c_str(), 0777) != 0 && errno != EEXIST) {
        error = folder_ + ": " + std::strerror(errno);
        return false;
    }
    // mkdir also reports EEXIST for a plain file, so this check is what tells a folder apart.
    if (::stat(folder_.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = folder_ + ": not a folder";
        return false;
    }
    return true;
}

void TFeedbackFiles::Write(size_t index, const std::string& text)
{
    // Also keeps back() below from running on an empty string.
    if (!Wanted())
        return;
    const std::string path = folder_ + (folder_.back() == '/' ? "" : "/") + names_[index];
    std::string reason;
    if (!WriteWholeFile(path, text, reason) && failure_.empty())
        failure_ = path + ": " + reason;
}
