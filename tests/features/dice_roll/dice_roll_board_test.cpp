// The ring and the roll as pure rules: the path of a roll, the steering to a mystery card or a
// mini-game, what the landing and the first vault passed pay, the multiplier applied in place,
// and the ring as saved (its order kept, an unknown tile left out).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "features/dice_roll/dice_roll_board.h"
#include "features/dice_roll/dice_roll_event_data.h"
#include "features/dice_roll/dice_roll_event_player_data.h"
#include "dice_roll_scene.h"

namespace {

using namespace Orvyn::Feature::DiceRollEvent;
using DiceRollScene::Ring;
using DiceRollScene::Tile;
using Orvyn::Foundation::RewardData;

DiceRollBoard BoardOf(const DiceRollStageWiseTileData& ring) {
    DiceRollEventData data;
    data.diceRollTileDataSO.stageWiseTileData = {ring};
    return DiceRollBoard(data.GetTileData(ring.stage));
}

std::vector<std::int32_t> Path(const DiceRollResult& result) {
    std::vector<std::int32_t> ids;
    for (const DiceRollTileData& tile : result.tilePath) ids.push_back(tile.tileId);
    return ids;
}

DiceRollMysteryRewardData Card() { return {"bg", RewardData("DiceRoll_Note", 30), "Card_Notes"}; }

TEST(DiceRollBoardTest, ARollWalksTheRingAndSteersPastTheLimits) {
    const DiceRollBoard board = BoardOf(Ring(0, 1));  // mystery 4 12 20, mini-games 9 15
    struct Case {
        const char* what;
        std::int32_t tile, m, g, face;
        std::vector<std::int32_t> path;
        std::int32_t mAfter, gAfter;
    };
    const std::vector<Case> cases{
        {"round the end of the ring", 23, 0, 0, 4, {24, 1, 2, 3}, 1, 1},
        {"a tile no tile has starts before the first", 99, 0, 0, 2, {1, 2}, 1, 1},
        {"landing on a card clears its counter only", 1, 3, 5, 3, {2, 3, 4}, 0, 5},
        {"landing on a mini-game clears its counter only", 7, 3, 5, 2, {8, 9}, 3, 0},
        {"7 rolls without a card do not steer", 9, 7, 15, 1, {10}, 8, 16},
        {"8 steer to the card three steps on", 9, 8, 3, 6, {10, 11, 12}, 0, 3},
        {"no card within six: six steps, the counter grows", 13, 9, 0, 1, {14, 15, 16, 17, 18, 19}, 10, 0},
        {"the card wins over the mini-game", 1, 9, 20, 1, {2, 3, 4}, 0, 20},
        {"16 steer to the mini-game", 5, 0, 16, 1, {6, 7, 8, 9}, 0, 0},
    };
    for (const Case& c : cases) {
        const DiceRollResult result =
            board.GetDiceRollResult(c.tile, c.m, c.g, [&] { return c.face; }, [] { return Card(); });
        EXPECT_EQ(Path(result), c.path) << c.what;
        EXPECT_EQ(result.rollCountSinceMysteryCard, c.mAfter) << c.what;
        EXPECT_EQ(result.rollCountSinceMiniGame, c.gAfter) << c.what;
        EXPECT_EQ(result.playerTileId, c.tile) << c.what;
    }
}

TEST(DiceRollBoardTest, TheDevelopersRollIsClamped) {
    for (const auto& [input, face] : std::vector<std::pair<int, int>>{{-1, 1}, {0, 1}, {1, 1}, {4, 4}, {6, 6}, {9, 6}})
        EXPECT_EQ(DiceRollBoard::ClampRoll(input), face) << input;
}

TEST(DiceRollBoardTest, TheLandingAndTheFirstVaultPassedPay) {
    // Two vaults side by side (50 and 70 notes), a currency tile of 10 notes, a mini-game, a card.
    DiceRollStageWiseTileData ring;
    ring.tileData = {Tile(1, R"({"type":3,"vaultReward":{"rewardId":"DiceRoll_Note","quantity":50}})"),
                     Tile(2, R"({"type":3,"vaultReward":{"rewardId":"DiceRoll_Note","quantity":70}})"),
                     Tile(3, R"({"type":0,"reward":{"rewardId":"DiceRoll_Note","quantity":10}})"),
                     Tile(4, R"({"type":1,"gameType":1})"), Tile(5, R"({"type":2})")};
    const DiceRollBoard board = BoardOf(ring);
    int draws = 0;
    const auto roll = [&](std::int32_t tile, int face) {
        return board.GetDiceRollResult(tile, 0, 0, [face] { return face; }, [&] {
            ++draws;
            return Card();
        });
    };
    const DiceRollResult vault = roll(5, 2);  // passes vault 1, lands on vault 2
    EXPECT_EQ(vault.vaultTileId, 2);
    EXPECT_EQ(vault.vaultReward->quantity, 70);
    EXPECT_FALSE(vault.normalReward);
    DiceRollResult currency = roll(5, 3);  // passes both vaults: the first pays
    ASSERT_TRUE(currency.normalReward && currency.vaultReward);
    EXPECT_EQ(currency.vaultTileId, 1);
    const DiceRollResult game = roll(5, 4);  // a mini-game after the vaults: kept, and the first vault pays now
    EXPECT_EQ(game.miniGameType, DiceRollMiniGameType::VaultMatch);
    EXPECT_EQ(game.vaultTileId, 1);
    EXPECT_FALSE(game.normalReward);
    const DiceRollResult card = roll(3, 2);  // a card, drawn once into the result
    EXPECT_EQ(draws, 1);
    ASSERT_TRUE(card.mysteryReward);
    EXPECT_EQ(card.vaultTileId, -1);

    // x3: 10 notes and a vault of 50 become 30 and 150, in the result itself; the ring keeps its own.
    const std::vector<RewardData> all = currency.GetAllRewards(3);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].quantity, 30);
    EXPECT_EQ(all[1].quantity, 150);
    EXPECT_EQ(currency.normalReward->quantity, 30);
    EXPECT_EQ(board.GetTileData(3)->GetRewardCount(), 10);
    EXPECT_EQ(board.GetTileData(1)->GetRewardCount(), 50);
}

TEST(DiceRollBoardTest, TheSavedRingIsTheRecordsTextInItsOwnOrder) {
    const std::string text =
        R"({"1":{"data":{"type":0,"reward":{"rewardId":"DiceRoll_Note","quantity":10,"duration":0}}},)"
        R"("2":{"data":{"type":2}},"3":{"data":{"type":1,"gameType":2}},)"
        R"("4":{"data":{"type":3,"vaultReward":{"rewardId":"DiceRoll_Note","quantity":50,"duration":0}}}})";
    DiceRollStageWiseTileData ring;
    for (const auto& [id, json] : std::vector<std::pair<int, std::string>>{
             {1, R"({"type":0,"reward":{"rewardId":"DiceRoll_Note","quantity":10,"duration":0}})"},
             {2, R"({"type":2})"},
             {3, R"({"type":1,"gameType":2})"},
             {4, R"({"type":3,"vaultReward":{"rewardId":"DiceRoll_Note","quantity":50,"duration":0}})"}})
        ring.tileData.push_back(Tile(id, json));
    EXPECT_EQ(Engine::FullJson::ToJson(BoardOf(ring).GetSaveData()), text);

    // Read back in the written order, not by id, and written again the same.
    const std::string shuffled = R"({"3":{"data":{"type":1,"gameType":2}},"1":{"data":{"type":2}}})";
    std::size_t skipped = 9;
    const DiceRollBoard read = DiceRollBoard::FromSaveData(*Engine::FullJson::FromJson<DiceRollSavedRing>(shuffled), skipped);
    EXPECT_EQ(skipped, 0u);
    EXPECT_EQ(Engine::FullJson::ToJson(read.GetSaveData()), shuffled);
    EXPECT_EQ(read.Tiles().front().GetMiniGameType(), DiceRollMiniGameType::CashRain);
}

TEST(DiceRollBoardTest, ASavedTileOfAnUnknownTypeIsLeftOutWithOneWarning) {
    Engine::LogCapture capture;
    std::size_t skipped = 0;
    const DiceRollBoard read = DiceRollBoard::FromSaveData(
        *Engine::FullJson::FromJson<DiceRollSavedRing>(R"({"1":{"data":{"type":2}},"2":{"data":{"type":7}}})"), skipped);
    EXPECT_EQ(skipped, 1u);
    ASSERT_EQ(read.Tiles().size(), 1u);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("DiceRollDataManager: the saved tile \"2\" of tileData has the unknown type 7"));
}

}  // namespace
