/*
 * Turns data into bytes and back in two ways: a component's listed fields as JSON, and a single
 * string as a framed binary record. The JSON test overwrites one record and compares its whole
 * output. The binary tests compare exact bytes, then damage them.
 */
#include "engine/storage/record.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"

namespace engine {
namespace {

using namespace std::string_literals;

struct Record : Component {
    enum class Held { Nothing, Shark };

    int lives = 3;
    bool dead = false;
    Held held = Held::Shark;
    std::string name = "a\"b";
    std::vector<int> passedOver{1, 2};

    void listFields(Fields& fields) override {
        // The vector is listed too, yet it stays out of the JSON, where the enum appears as its
        // number.
        fields("lives", lives)("dead", dead)("list", passedOver)("held", held, {"nothing", "shark"})("name", name);
    }
};

constexpr std::string_view untouched = R"({"lives":3,"dead":false,"held":1,"name":"a\"b"})";

TEST(RecordJson, OverwritesTheKeysPresentOrNothing) {
    Record record;
    // One record serves each bad input, so a key applied before a later one fails would show up
    // here. 4294967297 is 2^32 + 1 and would pass as 1 if it were cut to 32 bits.
    for (const std::string_view bad : {"", "[]", R"({"lives":1)", R"({"lives":1,"dead":0})", R"({"lives":1.5})",
                                       R"({"lives":4294967297})", R"({"lives":1,"held":2})", R"({"name":null})"}) {
        EXPECT_FALSE(overwriteFromJson(record, bad)) << bad;
        EXPECT_EQ(recordToJson(record), untouched);
    }
    EXPECT_TRUE(overwriteFromJson(record, R"({"held":0,"stranger":[],"lives":-1})"));
    EXPECT_EQ(recordToJson(record), R"({"lives":-1,"dead":false,"held":0,"name":"a\"b"})");
}

TEST(TextRecord, IsByteExact) {
    const std::string header = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;
    // The length counts bytes, seven bits at a time with the lowest first, and the high bit means
    // more follow. 300 is 2 * 128 + 44, which gives 0x80 + 44 = 0xAC and then 2.
    const std::pair<std::string, std::string> lengths[] = {
        {"", "\0"s},
        {std::string(127, 'x'), "\x7F"},
        {std::string(128, 'x'), "\x80\x01"},
        {std::string(300, 'x'), "\xAC\x02"},
        {"é€", "\x05"},
    };
    for (const auto& [text, length] : lengths) {
        EXPECT_EQ(encodeTextRecord(text), header + length + text + "\x0B");
        EXPECT_EQ(decodeTextRecord(encodeTextRecord(text)), text);
    }
}

TEST(TextRecord, RefusesEveryTruncationAndEveryFlippedBitOfItsFrame) {
    // The text repeats the record's closing byte, so a decoder that searched for it would stop too
    // early.
    const std::string text(200, '\x0B');
    const std::string bytes = encodeTextRecord(text);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        EXPECT_FALSE(decodeTextRecord(bytes.substr(0, index))) << index;
        // The header has 22 bytes and a length of 200 takes two more, so the text starts at 24. A
        // flip inside it just gives another valid text.
        const bool inText = index >= 24 && index < 24 + text.size();
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = bytes;
            flipped[index] = static_cast<char>(flipped[index] ^ (1 << bit));
            EXPECT_EQ(decodeTextRecord(flipped).has_value(), inText) << index;
        }
    }
}

}  // namespace
}  // namespace engine
