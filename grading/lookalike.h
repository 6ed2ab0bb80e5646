#ifndef TELK_GRADING_LOOKALIKE_H
#define TELK_GRADING_LOOKALIKE_H

#include <cstddef>
#include <string>
#include <vector>

// Programs that load the same words, or nearly: a fact for the teacher to
// look at, not a verdict.

// Two programs whose loaded words differ in one or two words.
struct TNearPair {
    size_t first = 0;               // program indexes, first < second
    size_t second = 0;
    std::vector<int> locations;     // where they differ, in order
};

struct TLookAlikes {
    // Programs whose loaded words are identical, each group in order and
    // the groups in the order of their first programs.
    std::vector<std::vector<size_t>> same;
    // Each pair of different loaded words that differ in one or two words,
    // by the first program of each word set, in order; never chained.
    std::vector<TNearPair> near;
};

// The look-alikes among the programs' loaded words (100 words of 5
// characters each; an empty text, or words that are all zero but for end
// words, loads nothing and takes no part). Identical words are found by sorting, near pairs by the
// pigeonhole rule: two word sets that differ in at most two words agree
// exactly on one of three bands, so only those that share a band are
// compared, and within a band of many the rest is split again.
TLookAlikes FindLookAlikes(const std::vector<const std::string*>& loaded);

#endif
