// Identical and nearly identical loaded words: sorted into groups, and near
// pairs found by splitting memory into bands, never by comparing every pair.
#include "grading/lookalike.h"

#include <algorithm>
#include <cstring>

namespace {

enum : size_t { kWordChars = 5, kWords = 100, kLoadedChars = kWordChars * kWords };
enum : size_t { kMostDifferent = 2, kBands = kMostDifferent + 1 };
// Below this many word sets, comparing each pair is cheaper than sorting.
enum : size_t { kCompareEachPair = 12 };

const char* WordAt(const std::string& words, int location) { return words.data() + location * kWordChars; }

bool SameWord(const std::string& a, const std::string& b, int location)
{
    return std::memcmp(WordAt(a, location), WordAt(b, location), kWordChars) == 0;
}

// An empty submission loads nothing but zeros and the end word the loader
// puts in for it (" 99..").
bool LoadsSomething(const std::string* words)
{
    if (words == nullptr || words->size() != kLoadedChars)
        return false;
    for (int at = 0; at < static_cast<int>(kWords); ++at) {
        const char* word = WordAt(*words, at);
        if (std::memcmp(word, " 0000", kWordChars) != 0 && std::memcmp(word, " 99", 3) != 0)
            return true;
    }
    return false;
}

// The near pairs among word sets that agree outside a set of free
// locations: the free locations where they still differ are split into
// three bands, each band's equal runs searched again with that band fixed.
class TNearSearch {
public:
    explicit TNearSearch(const std::vector<const std::string*>& words) : words_(words) {}

    void Search(std::vector<size_t> members, std::vector<int> free)
    {
        if (members.size() < 2)
            return;
        DropCommonLocations(members, free);
        if (members.size() <= kCompareEachPair || free.size() <= kMostDifferent) {
            CompareEachPair(members, free);
            return;
        }
        const size_t bandSize = (free.size() + kBands - 1) / kBands;
        for (size_t start = 0; start < free.size(); start += bandSize) {
            const size_t end = std::min(free.size(), start + bandSize);
            SearchEqualRuns(members, free, start, end);
        }
    }

    std::vector<std::pair<size_t, size_t>>& Pairs() { return pairs_; }

private:
    // Locations where every member holds the same word cannot tell them
    // apart.
    void DropCommonLocations(const std::vector<size_t>& members, std::vector<int>& free) const
    {
        const std::string& first = *words_[members.front()];
        const auto common = [&](int location) {
            for (const size_t m : members)
                if (!SameWord(*words_[m], first, location))
                    return false;
            return true;
        };
        free.erase(std::remove_if(free.begin(), free.end(), common), free.end());
    }

    void CompareEachPair(const std::vector<size_t>& members, const std::vector<int>& free)
    {
        for (size_t a = 0; a < members.size(); ++a) {
            for (size_t b = a + 1; b < members.size(); ++b) {
                size_t different = 0;
                for (size_t k = 0; k < free.size() && different <= kMostDifferent; ++k)
                    different += SameWord(*words_[members[a]], *words_[members[b]], free[k]) ? 0 : 1;
                if (different <= kMostDifferent)
                    pairs_.emplace_back(std::min(members[a], members[b]), std::max(members[a], members[b]));
            }
        }
    }

    // Sorts the members by the band free[start, end), and searches each run
    // that holds the same words there with the band taken out.
    void SearchEqualRuns(std::vector<size_t> members, const std::vector<int>& free, size_t start, size_t end)
    {
        const auto compare = [&](size_t a, size_t b) {
            for (size_t k = start; k < end; ++k) {
                const int order = std::memcmp(WordAt(*words_[a], free[k]), WordAt(*words_[b], free[k]), kWordChars);
                if (order != 0)
                    return order;
            }
            return 0;
        };
        std::sort(members.begin(), members.end(), [&](size_t a, size_t b) {
            const int order = compare(a, b);
            return order != 0 ? order < 0 : a < b;
        });
        std::vector<int> rest(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(start));
        rest.insert(rest.end(), free.begin() + static_cast<std::ptrdiff_t>(end), free.end());
        for (size_t runStart = 0; runStart < members.size();) {
            size_t runEnd = runStart + 1;
            while (runEnd < members.size() && compare(members[runStart], members[runEnd]) == 0)
                ++runEnd;
            if (runEnd - runStart > 1)
                Search(std::vector<size_t>(members.begin() + static_cast<std::ptrdiff_t>(runStart),
                                           members.begin() + static_cast<std::ptrdiff_t>(runEnd)),
                       rest);
            runStart = runEnd;
        }
    }

    const std::vector<const std::string*>& words_;
    std::vector<std::pair<size_t, size_t>> pairs_;
};

std::vector<int> DifferingLocations(const std::string& a, const std::string& b)
{
    std::vector<int> locations;
    for (int at = 0; at < static_cast<int>(kWords); ++at)
        if (!SameWord(a, b, at))
            locations.push_back(at);
    return locations;
}

} // namespace

TLookAlikes FindLookAlikes(const std::vector<const std::string*>& loaded)
{
    std::vector<size_t> loading;
    for (size_t i = 0; i < loaded.size(); ++i)
        if (LoadsSomething(loaded[i]))
            loading.push_back(i);
    std::stable_sort(loading.begin(), loading.end(), [&](size_t a, size_t b) { return *loaded[a] < *loaded[b]; });
    // Each distinct word set once, by its first program.
    TLookAlikes found;
    std::vector<const std::string*> distinct;
    std::vector<size_t> firstOf;
    for (size_t start = 0; start < loading.size();) {
        size_t end = start + 1;
        while (end < loading.size() && *loaded[loading[end]] == *loaded[loading[start]])
            ++end;
        if (end - start > 1)
            found.same.emplace_back(loading.begin() + static_cast<std::ptrdiff_t>(start),
                                    loading.begin() + static_cast<std::ptrdiff_t>(end));
        distinct.push_back(loaded[loading[start]]);
        firstOf.push_back(loading[start]);
        start = end;
    }
    std::sort(found.same.begin(), found.same.end());
    std::vector<size_t> members(distinct.size());
    for (size_t i = 0; i < members.size(); ++i)
        members[i] = i;
    std::vector<int> everywhere(kWords);
    for (int at = 0; at < static_cast<int>(kWords); ++at)
        everywhere[static_cast<size_t>(at)] = at;
    TNearSearch search(distinct);
    search.Search(members, everywhere);
    std::vector<std::pair<size_t, size_t>> pairs;
    for (const auto& [a, b] : search.Pairs())
        pairs.emplace_back(std::min(firstOf[a], firstOf[b]), std::max(firstOf[a], firstOf[b]));
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    for (const auto& [a, b] : pairs)
        found.near.push_back({a, b, DifferingLocations(*loaded[a], *loaded[b])});
    return found;
}
