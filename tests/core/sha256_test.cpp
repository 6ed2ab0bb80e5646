// The SHA-256 digest against the standard's own examples, and against
// lengths on each side of the padding's block boundaries (55 bytes leave
// room for the length in the last block, 56 do not).
#include <gtest/gtest.h>

#include <string>

#include "core/util/sha256.h"

namespace {

// Checks Sha256Hex against known digests, one message for each table row. The rows pair a message
// with its expected lowercase hex text, and a single parameterised test compares the two. The
// lengths are chosen around the block size, and one message holds bytes that are not text.
struct TDigestCase {
    const char* what;
    // A std::string carries its own length, so a message may contain a NUL. Such a row must pass
    // the length, as in the last one with 5, or the literal would end at its first NUL.
    std::string message;
    const char* digest;
};

class Sha256Test : public testing::TestWithParam<TDigestCase> {};

TEST_P(Sha256Test, GivesTheKnownDigest)
{
    // The description is added to a failure because these tests are known only by their index.
    EXPECT_EQ(Sha256Hex(GetParam().message), GetParam().digest) << GetParam().what;
}

// 119 and 120 bytes repeat the 55 and 56 byte cases one block later: 64 + 55 and 64 + 56. No name
// generator is given, as descriptions with spaces could not serve as test names.
INSTANTIATE_TEST_SUITE_P(
    KnownVectors, Sha256Test,
    testing::Values(
        TDigestCase{"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        TDigestCase{"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        TDigestCase{"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                    "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        TDigestCase{"896 bits",
                    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrs"
                    "mnopqrstnopqrstu",
                    "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        TDigestCase{"a million a", std::string(1000000, 'a'),
                    "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        TDigestCase{"55 bytes", std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        TDigestCase{"56 bytes", std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        TDigestCase{"63 bytes", std::string(63, 'x'), "75220b47218278e656f2013bb8f0c455a25eaf01e86c64924e9d48d89776d6f2"},
        TDigestCase{"64 bytes", std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        TDigestCase{"119 bytes", std::string(119, 'x'),
                    "000b48d4edf0fa7bee3c6236ecd2785baa5db4eeb8bb54341b029e0d9fa5fb0c"},
        TDigestCase{"120 bytes", std::string(120, 'x'),
                    "13f05a0b594787f5ecd315edc96141bd3243203d1b7d4f0836f37308b276ba98"},
        TDigestCase{"a NUL, high bytes and line ends", std::string("\0\x80\xff\n\r", 5),
                    "06f2b69601a911e0fc907a634331ae7dd8d0e33e75769b2b0afb47a331903600"}));

} // namespace
