// The text line queue: producers append, consumers drain from the head.
#include <gtest/gtest.h>

#include <cstring>

#include "core/util/mylistln.h"
#include "core/util/textlines.h"

namespace {

TEST(LineQueue, DrainsInOrderOfInsertionAndEndsEmpty)
{
    TList<char*> q;
    EXPECT_EQ(q.Length(), 0);
    // Removing from an empty queue is expected to change nothing, so the length stays 0 instead of
    // going below it.
    q.Remove();
    EXPECT_EQ(q.Length(), 0);
    char buffer[8] = "one";
    q.InsertAfter(buffer);
    std::strcpy(buffer, "two");   // producers reuse one buffer
    q.InsertAfter(buffer);
    q.InsertAfter("");
    EXPECT_EQ(q.Length(), 3);
    q.Head();
    // The entry still reads "one" although buffer now holds "two", so the queue has to keep its
    // own copy of the text, not the caller's pointer.
    EXPECT_STREQ(q.Retrieve(), "one");
    q.Remove();
    EXPECT_STREQ(q.Retrieve(), "two");
    q.Remove();
    // An empty string is an entry like the others: it counts in Length and has to be removed.
    EXPECT_STREQ(q.Retrieve(), "");
    q.Remove();
    EXPECT_EQ(q.Length(), 0);
    EXPECT_EQ(q.first, nullptr);
    EXPECT_EQ(q.current, nullptr);
    EXPECT_EQ(q.last, nullptr);
}

TEST(LineQueue, RemovingTheLastEntryMakesItsPredecessorCurrentAndLast)
{
    TList<char*> q;
    q.InsertAfter("a");
    q.InsertAfter("b");
    q.InsertAfter("c");
    // No Head call is needed to reach the tail, because an insertion leaves the new entry current.
    // Remove therefore takes "c".
    q.Remove();
    EXPECT_EQ(q.Length(), 2);
    EXPECT_STREQ(q.Retrieve(), "b");
    EXPECT_EQ(q.current, q.last);
    EXPECT_EQ(q.last->next, nullptr);
}

TEST(LineQueue, InsertAfterCurrentInTheMiddleAndClear)
{
    TList<char*> q;
    q.InsertAfter("a");
    q.InsertAfter("c");
    q.Head();
    // With "a" current, "b" is linked between "a" and "c", and last must stay on "c".
    q.InsertAfter("b");
    q.Head();
    std::string order;
    for (Node<char*>* n = q.first; n; n = n->next)
        order += n->value;
    EXPECT_EQ(order, "abc");
    EXPECT_STREQ(q.last->value, "c");
    q.Clear();
    EXPECT_EQ(q.Length(), 0);
    // A cleared list has to accept entries again, so Clear may leave no stale pointer behind.
    q.InsertAfter("again");
    q.Head();
    EXPECT_STREQ(q.Retrieve(), "again");
}

TEST(LineQueue, EarlierBatchComesFirst)
{
    TList<char*> q;
    q.InsertAfter("left over\r\n");
    q.InsertAfter("new\r\n");
    q.Head();
    EXPECT_STREQ(q.Retrieve(), "left over\r\n");
}

} // namespace

// The terminal form of the system's texts, as telk-cli writes them.
TEST(TerminalText, EachCarriageReturnBeforeALineFeedGoesAndTheTextEndsWithOne)
{
    struct Case { const char* text; const char* terminal; };
    // One carriage return goes per line feed: "a\r\r\n" keeps its first. The one in "trailing\r"
    // has no line feed after it, so it stays and a line feed is added.
    const Case cases[] = {
        {"", "\n"},
        {"Halt\r\n", "Halt\n"},
        {"a\r\nb", "a\nb\n"},
        {"a\r\r\nb\r\n", "a\r\nb\n"},
        {"trailing\r", "trailing\r\n"},
        {"\r\n\r\n", "\n\n"},
        {"lone\rreturn\n", "lone\rreturn\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerminalText(c.text), c.terminal) << c.text;
}
