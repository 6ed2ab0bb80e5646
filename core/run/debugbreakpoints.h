#ifndef TELK_EXECUTION_DEBUGBREAKPOINTS_H
#define TELK_EXECUTION_DEBUGBREAKPOINTS_H

#include <bitset>
#include <vector>

// The locations at which the step debugger's Go and Animate stop before the
// instruction there runs. A document window keeps its own set, so the
// breakpoints outlive a Restart and the debugger itself.
class TBreakpoints {
public:
    // Sets a breakpoint at location, or clears the one there; false for a
    // location outside 00..99, which changes nothing.
    bool Toggle(int location)
    {
        if (!Inside(location))
            return false;
        set_.flip(static_cast<size_t>(location));
        return true;
    }

    // True when location holds a breakpoint (never outside 00..99).
    bool Has(int location) const { return Inside(location) && set_.test(static_cast<size_t>(location)); }

    bool Empty() const { return set_.none(); }
    void Clear() { set_.reset(); }

    // The locations holding a breakpoint, in ascending order.
    std::vector<int> Locations() const
    {
        std::vector<int> locations;
        for (int i = 0; i < 100; ++i)
            if (set_.test(static_cast<size_t>(i)))
                locations.push_back(i);
        return locations;
    }

private:
    static bool Inside(int location) { return location >= 0 && location < 100; }

    std::bitset<100> set_;
};

#endif
