#ifndef TELK_BENCH_LOOKALIKECLASS_H
#define TELK_BENCH_LOOKALIKECLASS_H

#include <string>
#include <vector>

// The loaded words of a class of count programs for the look-alike check:
// one short program whose words at (20) to (24) spell the student's number
// (its base-90 digits, each in three of the five words; no word begins with
// 99, which would end the program), so that every two
// programs differ in at least three words and none is near another, which
// leaves the check no pair to skip by luck. Every thousandth program is
// handed in twice more: once as it is (a copy) and once with the word at
// (10) changed (a near pair). 100 words of 5 characters each.
std::vector<std::string> LookAlikeClass(int count);

#endif
