// Pool party's configuration: the remote row's texts (tier groups, winner ranges, whole-number
// lists) as the format has always read them, the row chosen and written into the data asset
// (missing keys take the row's defaults, bad values one warning each), and the asset's lookups.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "features/pool_party/pool_party_data_so.h"
#include "features/pool_party/pool_party_remote_config.h"
#include "support/engine_fixture.h"

namespace {

using namespace Orvyn::Feature::PoolParty;

using Tiers = std::vector<std::vector<std::int32_t>>;

// Unwraps each group to its bare number list, so a parsed result compares with the expected table
// by a plain ==.
Tiers Flat(const std::vector<OrderTierData>& groups) {
    Tiers flat;
    for (const OrderTierData& group : groups) flat.push_back(group.itemTierNumbers);
    return flat;
}

// '&' parts the milestones and '_' the tiers inside one. Pieces that are no number are dropped and
// spaces around a number are ignored. A group with text but no valid number stays as an empty
// group ("x_2&y" gives {2} and {}), so the groups after it keep their milestone, unlike after a
// wholly empty group.
TEST(PoolPartyRemoteTexts, TierGroups) {
    const struct {
        const char* text;
        Tiers tiers;
    } cases[] = {
        {"4_5_2&2_3_5&5_6_7&1_2_3&2_2_2&_1&3_4_5",
         {{4, 5, 2}, {2, 3, 5}, {5, 6, 7}, {1, 2, 3}, {2, 2, 2}, {1}, {3, 4, 5}}},
        // An empty group is dropped: the later groups move up one milestone.
        {"1_2&&3", {{1, 2}, {3}}},
        {"", {}},
        {"x_2&y", {{2}, {}}},
        {" 3 _4", {{3, 4}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Flat(PoolPartyRemoteConfig::ParseOrderTiers(c.text)), c.tiers) << c.text;
}

TEST(PoolPartyRemoteTexts, WinnerRangesAndLists) {
    // Both ends must parse or the range is 0 to 0; a third part is ignored. The parser passes a
    // negative end through as it stands.
    const struct {
        const char* text;
        float min, max;
    } ranges[] = {{"40_60", 40, 60}, {"15_25_9", 15, 25}, {"40", 0, 0}, {"40_x", 0, 0}, {"", 0, 0}, {"-3_5", -3, 5}};
    for (const auto& r : ranges) {
        const auto range = PoolPartyRemoteConfig::ApplyWinnerRange(r.text);
        EXPECT_FLOAT_EQ(range.min, r.min) << r.text;
        EXPECT_FLOAT_EQ(range.max, r.max) << r.text;
    }
    // Bad and empty entries close up rather than leave a hole: 5 is the fifth entry of the text
    // but lands at index 2. In lists read by milestone index this shifts the later values.
    EXPECT_EQ(PoolPartyRemoteConfig::ParseIntList("10&20&x&&5", '&'), (std::vector<std::int32_t>{10, 20, 5}));
    EXPECT_EQ(PoolPartyRemoteConfig::ParseIntList("1_2_3", '_'), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(PoolPartyRemoteConfig::ParseIntList("", '_').empty());
}

class PoolPartyConfigTest : public EngineTest {
protected:
    std::shared_ptr<PoolPartyDataSO> asset = std::make_shared<PoolPartyDataSO>();

    // Each call makes a new component on the same asset, so values written by one Init are still
    // there at the next.
    PoolPartyRemoteConfig* Config() {
        auto* config = Engine::GameObject::Create("PoolPartyRemoteConfig")->AddComponent<PoolPartyRemoteConfig>();
        config->_poolPartyDataSO = Engine::Ref<PoolPartyDataSO>(asset.get());
        return config;
    }
};

// Without an A/B handler the player's variant is "CONTROL"; keys the row lacks take the row's
// defaults (the shipped paying default has six groups).
TEST_F(PoolPartyConfigTest, ThePlayersRowIsWrittenIntoTheAsset) {
    // The second row is picked although its key is spelled "abtesttype". The unlockLevel of 9
    // belongs to the AB1 row and must not leak in: the chosen row has none, so the level comes out
    // as 5.
    Config()->Init(
        R"([{"ABTestType":"AB1","unlockLevel":9},{"abtesttype":"CONTROL","unlockDay":0,"pWinner":"30_35"}])");
    EXPECT_TRUE(asset->isEnable);
    EXPECT_EQ(asset->unlockAtLevel, 5);
    EXPECT_EQ(asset->unlockAtDay, 0);
    EXPECT_EQ(asset->durationHours, 6);
    EXPECT_EQ(asset->eventGapHours, 24);
    EXPECT_EQ(asset->announcementHour, 1);
    EXPECT_FLOAT_EQ(asset->payingUserWinnerRange.min, 30);
    EXPECT_FLOAT_EQ(asset->nonPayingUserWinnerRange.max, 25);
    EXPECT_EQ(asset->payingUserOrderTierData.size(), 6u);
    EXPECT_EQ(asset->nonPayingUserOrderTierData.size(), 7u);
    EXPECT_EQ(asset->orderTimeMinutes, (std::vector<std::int32_t>{10, 20, 10, 10, 10, 10, 10}));
    EXPECT_EQ(asset->autoTriggerMileStoneIndex, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PoolPartyConfigTest, NoRowForTheVariantTakesTheFirstAndNoRowsKeepTheAsset) {
    Config()->Init(R"([{"ABTestType":"AB2","unlockLevel":9}])");
    EXPECT_EQ(asset->unlockAtLevel, 9);
    // 3 is neither the 9 just written nor the default 5, so it survives only if the next two calls
    // leave the asset alone. The capture starts here to count just their warnings, one each.
    asset->unlockAtLevel = 3;
    Engine::LogCapture log;
    Config()->Init("[]");
    Config()->Init("not json");
    EXPECT_EQ(asset->unlockAtLevel, 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}

TEST_F(PoolPartyConfigTest, BadValuesCostOnlyThemselves) {
    Engine::LogCapture log;
    Config()->Init(R"([{"durationInHour":0,"cooldownHours":-2,"energyRewardCount":-1,"npWinner":"90_140",)"
                   R"("unlockLevel":7}])");
    // A zero duration falls back to 6, as if the key were missing, while the negative gap and
    // reward count are raised to 0 and the winner range's upper end is cut from 140 to 100.
    EXPECT_EQ(asset->durationHours, 6);
    EXPECT_EQ(asset->eventGapHours, 0);
    EXPECT_EQ(asset->energyRewardCount, 0);
    EXPECT_FLOAT_EQ(asset->nonPayingUserWinnerRange.max, 100);
    EXPECT_EQ(asset->unlockAtLevel, 7);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4u);
    EXPECT_TRUE(log.Contains("\"durationInHour\"", Engine::LogLevel::Warning));
}

TEST(PoolPartyDataAsset, Lookups) {
    PoolPartyDataSO asset;
    asset.orderTimeMinutes = {10, 20, 10, 10, 10, 10, 10};
    EXPECT_EQ(asset.GetOrderTimeInMinutes(1), 20);
    EXPECT_EQ(asset.GetOrderTimeInMinutes(9), 10);
    // The paying default's six groups: the seventh milestone takes the last.
    asset.payingUserOrderTierData = PoolPartyRemoteConfig::ParseOrderTiers("4_5_2&2_3_5&5_6_7&1_2_3&1_1_1&3_4_5");
    EXPECT_EQ(asset.OrderTierDataGetTierData(6, true).itemTierNumbers, (std::vector<std::int32_t>{3, 4, 5}));
    // Only the paying list was filled, so the flag picks the other, empty one, which yields an
    // empty group.
    EXPECT_TRUE(asset.OrderTierDataGetTierData(0, false).itemTierNumbers.empty());
    asset.botFrameDataList = {{"ring", "pool_party/frame_ring"}, {"star", "pool_party/frame_star"}};
    EXPECT_EQ(asset.GetBotFrameSprite("star"), "pool_party/frame_star");
    EXPECT_EQ(asset.GetBotFrameSprite("none"), "");
}

// 17 bots from 5 profiles: bots 0 to 4 take the profiles in order, the rest are drawn, and each
// wears a drawn frame.
TEST(PoolPartyDataAsset, Bots) {
    PoolPartyDataSO asset;
    for (int i = 1; i <= 5; ++i) asset.botProfileIds.emplace_back("P" + std::to_string(i));
    asset.botFrameDataList = {{"ring", "a"}, {"star", "b"}};
    Engine::ScriptedRandom draws;
    // Draws are scripted in the order they are used: first 17 - 5 = 12 profile picks, each index 4
    // (P5), then 17 frame picks alternating 0 (ring) and 1 (star). Drawing profile and frame bot
    // by bot would break this script.
    for (int i = 0; i < 12; ++i) draws.PushInt(4);
    for (int i = 0; i < 17; ++i) draws.PushInt(i % 2);
    const std::vector<BotData> bots = asset.GetBotDataList(17, draws);
    ASSERT_EQ(bots.size(), 17u);
    for (std::size_t i = 0; i < bots.size(); ++i) {
        EXPECT_EQ(bots[i].botId, std::to_string(i));
        EXPECT_EQ(bots[i].botProfileId, i < 5 ? "P" + std::to_string(i + 1) : std::string("P5"));
        EXPECT_EQ(bots[i].botframeId, i % 2 ? "star" : "ring");
    }
    // Exactly 29 draws are used; the first five bots take no profile draw.
    EXPECT_EQ(draws.Remaining(), 0u);
    asset.botFrameDataList.clear();
    // Without frames there are no bots at all, even though profiles exist.
    EXPECT_TRUE(asset.GetBotDataList(17, draws).empty());
}

}  // namespace
