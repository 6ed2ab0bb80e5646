#ifndef TELK_TESTS_UNPRIVILEGED_H
#define TELK_TESTS_UNPRIVILEGED_H

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

// While it lives, the test process acts as an ordinary user, so that the
// permission bits of files and folders apply to it. Run by an ordinary user
// it changes nothing. Run as root it takes the user and group ids of the
// unprivileged account "nobody" as its real and effective ids, without
// supplementary groups, keeping root as the saved id so that it can return:
// the kernel then clears the effective capabilities, and both open() and
// access() judge by the bits.
class TUnprivileged {
public:
    TUnprivileged()
    {
        if (geteuid() != 0)
            return;
        rooted_ = true;
        groups_.resize(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
        groups_.resize(static_cast<size_t>(std::max(getgroups(int(groups_.size()), groups_.data()), 0)));
        active_ = setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, 0) == 0 &&
                  setresuid(kNobody, kNobody, 0) == 0;
    }

    ~TUnprivileged()
    {
        if (!rooted_)
            return;
        // The saved id 0 lets the user come back first; as root again, the groups follow.
        if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 ||
            setgroups(groups_.size(), groups_.data()) != 0)
            _exit(99);
    }

    TUnprivileged(const TUnprivileged&) = delete;
    TUnprivileged& operator=(const TUnprivileged&) = delete;

    // False when root could not give up its rights (a container without the
    // right to change ids): permission bits do not apply then.
    bool Active() const { return active_; }

private:
    static constexpr uid_t kNobody = 65534;
    std::vector<gid_t> groups_;
    bool rooted_ = false;
    bool active_ = true;
};

#endif
