/*
 * Puts a known record file on disk, makes the game read or write it by loading, restarting or
 * showing the keeper object, and compares the outcome. The file must come back byte for byte, must
 * not overwrite newer values on a later menu visit, and must be refused whole when damaged. The
 * same text serves all the tests, so a change to the record's fields has to be made in it too.
 */
#include "engine/storage/record.h"

#include <numeric>
#include <sstream>

#include "support/tiny_game.h"

namespace {

using testing_support::TinyGame;

const std::string file = "Save_0.pso";
// The lives differ from one another, and so do the healths, the states and the stages, so a value
// that lands in the wrong field can be told from the right one.
const std::string savedText =
    R"({"playerOneName":"é€","playerTwoName":"","p1currentLivesSave":4,"p1currentHealthSave":120,"P1currentState":7,)"
    R"("p1MulticurrentLivesSave":2,"p1MulticurrentHealthSave":35,"P1MulticurrentState":1,"p2currentLivesSave":5,)"
    R"("p2currentHealthSave":60,"P2currentState":3,"p1StageNo":12,"p2StageNo":25,"P1HasDied":true,)"
    R"("P2HasDied":true,"Difficulty":2})";

TEST(RecordFile, IsReadAndWrittenBackByteForByte) {
    using namespace std::string_literals;
    // The s suffix keeps the length. Taken as a plain literal, the string would end at its first
    // byte, which is zero.
    const std::string bytes = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\xD4\x02"s + savedText + "\x0B";
    TinyGame game;
    game.userFiles.write(file, bytes);
    game.load("[{extends: kept/state}]");
    EXPECT_EQ(game.record().P1currentState, game::PUSTATE::TAXI);
    // The file is emptied once it has been read, so matching bytes can only come from a new write
    // during the restart.
    game.userFiles.write(file, "");
    game.restart();
    EXPECT_EQ(game.userFiles.read(file), bytes);
}

TEST(RecordFile, ASecondVisitToTheMenuDoesNotBringTheOldFileBack) {
    TinyGame game;
    game.userFiles.write(file, engine::encodeTextRecord(savedText));
    game.begin(1);
    // The file says 2. A 0 in the menu means that memory won over the file, and a 0 after the
    // restart means that it was saved.
    game.record().Difficulty = 0;
    game.openMenu();
    EXPECT_EQ(game.record().Difficulty, 0);
    game.restart();
    game.openMenu();
    EXPECT_EQ(game.record().Difficulty, 0);
}

std::vector<std::string> entriesOf(game::SaveManager& record) {
    std::vector<std::string> entries;
    std::istringstream text(engine::recordToJson(record));
    // Cuts at each comma, so a comma inside a value would make two entries; the names in savedText
    // have none.
    for (std::string entry; std::getline(text, entry, ',');) entries.push_back(entry);
    return entries;
}

TEST(RecordFile, NoTruncationOrBitFlipLeavesAHalfReadRecord) {
    TinyGame game;
    game.load("[{name: Keeper, persistSO: {persisterName: Save, objectsToPersist: [kept/game_record]}}]");
    const std::string fresh = engine::recordToJson(game.record());
    const auto read = [&](const std::string& bytes) {
        // Hiding and showing the keeper makes it read again. The record is reset in between, or
        // values from the previous reading would look like a half-read file.
        game.find("Keeper").hide();
        engine::overwriteFromJson(game.record(), fresh);
        game.userFiles.write(file, bytes);
        game.find("Keeper").show();
        return entriesOf(game.record());
    };
    const std::string bytes = engine::encodeTextRecord(savedText);
    const auto untouched = entriesOf(game.record());
    const auto whole = read(bytes);
    // If the sound file were refused too, the loops below would pass without testing anything.
    ASSERT_NE(whole, untouched);

    for (std::size_t length = 0; length < bytes.size(); ++length) EXPECT_EQ(read(bytes.substr(0, length)), untouched);
    for (std::size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        std::string flipped = bytes;
        // Bit 13, for example, is bit 5 of byte 1.
        flipped[bit / 8] ^= static_cast<char>(1 << bit % 8);
        const auto entries = read(flipped);
        if (entries == untouched) continue;
        // The file has no checksum: a flip inside one key or value can give another sound file.
        ASSERT_EQ(entries.size(), whole.size());
        // Counts the entries that differ from the sound reading. It walks both lists together,
        // which is why their sizes are asserted first.
        EXPECT_LE(
            std::inner_product(entries.begin(), entries.end(), whole.begin(), 0, std::plus(), std::not_equal_to()), 1);
    }
    // The refused files together give one warning, not one each.
    EXPECT_EQ(game.takeWarnings().size(), 1U);
}

}  // namespace
