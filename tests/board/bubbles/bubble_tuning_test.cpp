// The bubble tuning: the percentage tables, the cohorts and the advert cap window, the four
// remote configurations with their A/B variants, and the registry's price steps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/bubbles/bubble_ad_config.h"
#include "board/bubbles/bubble_ad_controller.h"
#include "board/bubbles/bubble_probability_config.h"
#include "board/bubbles/bubble_spawn_config.h"
#include "board/bubbles/bubble_unlock_config.h"
#include "board/grid/item_handler.h"
#include "contracts/neighbours/analytics_services.h"
#include "engine/time/clock.h"
#include "foundation/time/time_handler.h"
#include "ui/sound/library_scene.h"

namespace {

using namespace Orvyn::CoreGame;
using Orvyn::KestrunFramework::CustomBehaviour;

// Stands in for the analytics service. A test writes purchases directly: at 0 the controller uses
// the non-payer limits, at 1 the payer ones.
struct PurchaseCount : CustomBehaviour, IAnalyticsDataHandler {
    std::int32_t purchases = 0;
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
    std::int32_t GetTotalIAPCount() const override { return purchases; }
    void UpdateEmptyCellTracking() override {}
};

// Gives the same variant whatever test is asked for, and keeps each registered ABTest so that a
// test can check what a configuration's Init announced.
struct Variants : CustomBehaviour, IABTestHandler {
    std::string variant = "CONTROL";
    std::vector<ABTest> added;
    void AddABTest(const ABTest& test) override { added.push_back(test); }
    std::string GetABTestType(const std::string&, ABTestConfigIDType) override { return variant; }
};

// Both day bounds are inclusive. The percentages are listed from tier 1, so the entry at index 0
// belongs to tier 1.
BubbleProbabilityDataByDays Row(std::int32_t minDays, std::int32_t maxDays, std::vector<std::int32_t> percentages) {
    return {minDays, maxDays, std::move(percentages)};
}

// The single tier range fills both pairs of bounds, so the spawn check and the advert check are
// tested against the same tiers.
BubbleCohortData Limits(std::int32_t adCap, float minutes, std::int32_t minTier = 1, std::int32_t maxTier = 5) {
    return {minTier, maxTier, minTier, maxTier, adCap, minutes};
}

// The lookup has two stages: the days select a row, then the tier minus one selects its entry. Day
// 4 with tier 3 skips the 0 to 3 row, lands in {5, 6, 7} and reads index 2, which gives 7. A miss
// at either stage gives 0, meaning no chance, and not an error.
TEST(BubbleProbabilityTable, LooksUpTheRowOfTheDaysAndTheEntryOfTheTier) {
    BubbleProbabilityDataSO table;
    table.nonPayerSpawnProbabilityData = {Row(0, 3, {50, 30}), Row(4, 10, {5, 6, 7})};
    table.payerSpawnProbabilityData = {Row(0, 10, {90, 80})};
    table.nonPayerAdProbabilityData = {Row(0, 10, {11, 12})};
    struct Case {
        std::int32_t days;
        bool payer;
        std::int32_t tier;
        std::int32_t expected;
    };
    for (const Case& c : std::vector<Case>{
             {0, false, 1, 50},   // the day of the first start is day 0
             {3, false, 2, 30},   // both ends of a row belong to it
             {4, false, 3, 7},
             {0, true, 2, 80},    // a payer reads the payer table
             {0, false, 0, 0},    // no tier 0
             {0, false, 3, 0},    // past the row's entries
             {11, false, 1, 0},   // beyond every row
         })
        EXPECT_EQ(table.GetBubbleSpawnProbabilityData(c.days, c.payer, c.tier), c.expected)
            << "days " << c.days << " payer " << c.payer << " tier " << c.tier;
    EXPECT_EQ(table.GetBubbleAdProbabilityData(2, false, 2), 12);
    EXPECT_EQ(table.GetBubbleAdProbabilityData(2, true, 2), 0) << "the payer advert table is empty";
}

// The day ranges overlap on purpose. Day 1 fits both 0 to 2 and 1 to 9, and the earlier entry
// wins, so list order matters. Day 99 fits none and gets the last cohort. Comparing addresses
// shows that the result points into the asset's own list, so it must not be kept across a change
// to that list.
TEST(BubbleCohorts, TheFirstCohortOfTheDaysElseTheLastNoneWhenEmpty) {
    BubbleAdConfigDataSO asset;
    EXPECT_EQ(asset.GetCohortConfig(0), nullptr);
    asset.cohortConfigs = {{0, 2, Limits(1, 10), Limits(2, 10)}, {1, 9, Limits(3, 10), Limits(4, 10)},
                           {10, 20, Limits(5, 10), Limits(6, 10)}};
    EXPECT_EQ(asset.GetCohortConfig(1), &asset.cohortConfigs[0]);
    EXPECT_EQ(asset.GetCohortConfig(5), &asset.cohortConfigs[1]);
    EXPECT_EQ(asset.GetCohortConfig(99), &asset.cohortConfigs[2]);
}

// The controller in a scene with the time handler's day count and the purchase count.
class BubbleAdControllerTest : public UiSceneTest {
protected:
    std::unique_ptr<Engine::ScopedClock> clock;
    BubbleAdConfigDataSO asset;
    BubbleAdController* controller = nullptr;
    PurchaseCount* purchases = nullptr;
    Orvyn::Foundation::TimeHandler* time = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        // The fake clock has to be in place before Build, because Build runs the controller's Init
        // and the window must be timed by the clock that Advance moves.
        clock = std::make_unique<Engine::ScopedClock>();
        // The payer limits come first: one advert, tiers 1 to 3. The non-payer limits follow:
        // three adverts, tiers 2 to 4. Differing caps and ranges let a test tell which set was
        // read.
        asset.cohortConfigs = {{0, 6, Limits(1, 60, 1, 3), Limits(3, 60, 2, 4)}};
        Build();
    }
    void TearDown() override {
        clock.reset();
        UiSceneTest::TearDown();
    }
    // Init runs only after the scene is built and the asset assigned. The controller works on the
    // fixture's own asset, so a test can change the tuning later by editing that member.
    void Build() {
        BuildScene([this] {
            Engine::GameObject* object = Engine::GameObject::Create("Bubbles");
            time = object->AddComponent<Orvyn::Foundation::TimeHandler>();
            // Day 1 falls inside the fixture's only cohort, days 0 to 6.
            time->CalendarDayCount = 1;
            purchases = object->AddComponent<PurchaseCount>();
            controller = object->AddComponent<BubbleAdController>();
            controller->bubbleAdConfigDataSO = Engine::Ref<BubbleAdConfigDataSO>(&asset);
        });
        controller->Init();
    }
    void Advance(double minutes) {
        clock->Fake().Advance(Engine::TimeSpan::FromMinutes(minutes));
    }
};

// With no purchases the cap is 3 and the window 60 minutes. Three adverts use it up, 59 minutes
// later it is still closed, and one more minute makes exactly 60, which already counts as expired.
TEST_F(BubbleAdControllerTest, TheCapWindowClosesTheOfferAndOpensAgainAfterItsMinutes) {
    EXPECT_EQ(controller->GetRemainingBubbleAds(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(controller->IsEligibleForTier(2)) << "advert " << i;
        controller->OnBubbleAdWatched();
    }
    EXPECT_FALSE(controller->IsEligibleForTier(2)) << "three adverts used the window's cap";
    Advance(59);
    EXPECT_FALSE(controller->IsEligibleForTier(2));
    // A restart within the window reads the count back from its preference.
    EXPECT_NE(Engine::PlayerPrefs::GetString(BubbleAdController::kPrefKey, "").find("\"dailyBubbleAdsWatched\":3"),
              std::string::npos);
    // A second Init on the same component plays the restart. It has to restore the count of 3 from
    // the saved preference, or restarting would hand out a fresh set of adverts.
    controller->Init();
    EXPECT_EQ(controller->GetRemainingBubbleAds(), 0);
    Advance(1);
    EXPECT_EQ(controller->GetRemainingBubbleAds(), 3) << "after adCapDuration minutes the count starts again";
    EXPECT_TRUE(controller->IsEligibleForTier(2));
    EXPECT_EQ(controller->PlayerData().dailyBubbleAdsWatched, 0);
}

// As a non-payer, tier 1 is below the 2 to 4 range, 4 is its inclusive end and 5 is above it.
// After the purchase the range is 1 to 3, so the answers for 1 and 4 swap and the cap drops to 1.
// No Init runs in between: the limits are chosen anew on each query.
TEST_F(BubbleAdControllerTest, TiersFollowTheCohortOfThePlayerAndAFirstPurchaseSwitchesAtOnce) {
    EXPECT_FALSE(controller->CanSpawnBubbleForTier(1));
    EXPECT_TRUE(controller->CanSpawnBubbleForTier(4));
    EXPECT_FALSE(controller->IsEligibleForTier(5));
    purchases->purchases = 1;
    EXPECT_TRUE(controller->CanSpawnBubbleForTier(1));
    EXPECT_FALSE(controller->CanSpawnBubbleForTier(4));
    EXPECT_EQ(controller->GetRemainingBubbleAds(), 1);
}

// Covers two separate states, an asset whose cohort list is empty and no asset at all. Both leave
// the controller without a cohort, which has to refuse every tier asked here instead of being
// dereferenced.
TEST_F(BubbleAdControllerTest, WithoutCohortsNothingSpawnsAndNoAdvertIsOffered) {
    asset.cohortConfigs.clear();
    EXPECT_FALSE(controller->CanSpawnBubbleForTier(2));
    EXPECT_FALSE(controller->IsEligibleForTier(2));
    EXPECT_EQ(controller->GetAdCapDuration(), BubbleAdController::kDefaultAdCapDuration);
    controller->bubbleAdConfigDataSO = {};
    EXPECT_EQ(controller->GetCurrentCohortConfig(), nullptr);
    EXPECT_FALSE(controller->CanSpawnBubbleForTier(2));
}

// The configurations with the A/B test handler's variant.
class BubbleConfigTest : public UiSceneTest {
protected:
    Variants* variants = nullptr;
    // The configurations write what they parse into these members, so the tests read the outcome
    // straight from them.
    BubbleProbabilityDataSO probabilities;
    BubbleAdConfigDataSO cohorts;
    // Just two steps exist, which lets the unlock test send more rows than there are steps.
    BubbleDataSO step1, step2;
    BubbleProbabilityConfig* probabilityConfig = nullptr;
    BubbleAdConfig* adConfig = nullptr;
    BubbleSpawnConfig* spawnConfig = nullptr;
    BubbleUnlockConfig* unlockConfig = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([this] {
            Engine::GameObject* object = Engine::GameObject::Create("Configs");
            variants = object->AddComponent<Variants>();
            probabilityConfig = object->AddComponent<BubbleProbabilityConfig>();
            probabilityConfig->bubbleProbabilityDataSO = Engine::Ref<BubbleProbabilityDataSO>(&probabilities);
            adConfig = object->AddComponent<BubbleAdConfig>();
            adConfig->bubbleAdConfigDataSO = Engine::Ref<BubbleAdConfigDataSO>(&cohorts);
            spawnConfig = object->AddComponent<BubbleSpawnConfig>();
            unlockConfig = object->AddComponent<BubbleUnlockConfig>();
            unlockConfig->bubbleDataSOs = {Engine::Ref<BubbleDataSO>(&step1), Engine::Ref<BubbleDataSO>(&step2)};
        });
    }
};

// AB1 matches the second row and gives 70. AB7 matches none, so row zero applies and gives 10,
// which also shows that a later Init replaces the 70 left by the first.
TEST_F(BubbleConfigTest, TheVariantOfThePlayerPicksItsRowAndAnUnknownOnePicksRowZero) {
    const std::string value =
        R"([{"aBTestType":"CONTROL","nonPayerSpawnProbabilityData":[{"minDays":0,"maxDays":3,"probabilities":[10]}]},)"
        R"({"aBTestType":"AB1","nonPayerSpawnProbabilityData":[{"minDays":0,"maxDays":3,"probabilities":[70]}],)"
        R"("payerAdProbabilityData":[{"minDays":0,"maxDays":3}]}])";
    variants->variant = "AB1";
    probabilityConfig->Init(value);
    EXPECT_EQ(probabilities.GetBubbleSpawnProbabilityData(0, false, 1), 70);
    // A row sent without a probabilities list is kept with an empty one, so its lookups find no
    // entry.
    ASSERT_EQ(probabilities.payerAdProbabilityData.size(), 1u);
    EXPECT_TRUE(probabilities.payerAdProbabilityData[0].probabilities.empty());
    ASSERT_EQ(variants->added.size(), 1u);
    EXPECT_EQ(variants->added[0].variants.size(), 3u) << "\"None\" and the two rows";

    variants->variant = "AB7";
    probabilityConfig->Init(value);
    EXPECT_EQ(probabilities.GetBubbleSpawnProbabilityData(0, false, 1), 10);
}

TEST_F(BubbleConfigTest, UnreadableOrEmptyValuesKeepTheEditorTuning) {
    probabilities.nonPayerSpawnProbabilityData = {Row(0, 9, {40})};
    cohorts.cohortConfigs = {{0, 9, Limits(1, 5), Limits(2, 5)}};
    // The four inputs fail in different ways: nothing at all, text that is not JSON, an array
    // without variants, and an object where an array is expected.
    for (const std::string value : {"", "not json", "[]", R"({"a":1})"}) {
        probabilityConfig->Init(value);
        adConfig->Init(value);
        EXPECT_EQ(probabilities.GetBubbleSpawnProbabilityData(0, false, 1), 40) << value;
        EXPECT_EQ(cohorts.cohortConfigs.size(), 1u) << value;
    }
    // Unlike "[]" above, this value does contain a row for CONTROL, the default variant. Its empty
    // list is therefore a real choice and clears the cohorts, and AB1's filled list must not leak
    // in.
    adConfig->Init(R"([{"aBTestType":"CONTROL","cohortConfigs":[]},{"aBTestType":"AB1","cohortConfigs":[)"
                   R"({"minDays":0,"maxDays":1,"payerCohortData":{"adCap":9}}]}])");
    EXPECT_TRUE(cohorts.cohortConfigs.empty()) << "the chosen variant's list replaces the asset's, even empty";
}

// Level ranges include both ends: level 10 still has a cap of 1, level 11 moves to 3, and level 25
// lies past every row and keeps the last row's 3.
TEST_F(BubbleConfigTest, TheSpawnConfigurationGivesTheCapOfTheLevelsRowAndTheLastRowBeyond) {
    spawnConfig->Init(R"({"unlockAtLevel":4,"bubbleSpawnData":[{"levelRange":{"min":1,"max":10},"maxBubbleSpawn":1},)"
                      R"({"levelRange":{"min":11,"max":20},"maxBubbleSpawn":3}]})");
    EXPECT_EQ(spawnConfig->GetUnlockAtLevel(), 4);
    EXPECT_EQ(spawnConfig->GetMaxBubbleSpawn(10), 1);
    EXPECT_EQ(spawnConfig->GetMaxBubbleSpawn(11), 3);
    EXPECT_EQ(spawnConfig->GetMaxBubbleSpawn(25), 3);
    // No rows would never let a bubble out: the default configuration applies instead.
    spawnConfig->Init(R"({"unlockAtLevel":2,"bubbleSpawnData":[]})");
    // The default replaces the whole configuration, not just the missing rows: the 2 that was sent
    // is dropped as well.
    EXPECT_EQ(spawnConfig->GetUnlockAtLevel(), 3);
    EXPECT_GT(spawnConfig->GetMaxBubbleSpawn(1), 0);
}

// Rows are matched to steps by position, the first row to step1 and the second to step2. A row
// overwrites both the limit and the price list of its step.
TEST_F(BubbleConfigTest, TheUnlockConfigurationSetsThePriceStepsOnlyWhenSwitchedOn) {
    step1.maxBlastedBubble = 7;
    step1.unlockCost = {{"Gem", 1}};
    unlockConfig->Init(R"({"isEnable":false,"bubbleUnlockDatas":[{"maxBlastedBubble":2,"unlockCost":[{"currencyId":"Coin","quantity":5}]}]})");
    EXPECT_EQ(step1.maxBlastedBubble, 7);
    unlockConfig->Init(R"({"isEnable":true,"bubbleUnlockDatas":[)"
                       R"({"maxBlastedBubble":2,"unlockCost":[{"currencyId":"Coin","quantity":5},{"currencyId":"Gem","quantity":8}]},)"
                       R"({"maxBlastedBubble":4,"unlockCost":[{"currencyId":"Gem","quantity":9}]},)"
                       R"({"maxBlastedBubble":6,"unlockCost":[]}]})");
    EXPECT_EQ(step1.maxBlastedBubble, 2);
    ASSERT_EQ(step1.unlockCost.size(), 2u);
    EXPECT_EQ(step1.unlockCost[1].rewardId.stringId, "Gem");
    EXPECT_EQ(step1.unlockCost[1].quantity, 8);
    EXPECT_EQ(step2.maxBlastedBubble, 4) << "the third row has no step and is left out";
}

// The registry's price steps by the number of bubbles bought with currency.
class BubblePriceStepTest : public UiSceneTest {
protected:
    BubbleDataSO first, second, last;
    ItemHandler* items = nullptr;

    // Each price is the base plus the tier minus one, so a quantity identifies both the step and
    // the entry it came from.
    static std::vector<Orvyn::Foundation::RewardData> Prices(std::int32_t base) {
        return {{"Gem", base}, {"Gem", base + 1}, {"Gem", base + 2}};
    }
    void SetUp() override {
        UiSceneTest::SetUp();
        first.maxBlastedBubble = 2;
        first.unlockCost = Prices(10);
        second.maxBlastedBubble = 5;
        second.unlockCost = Prices(20);
        last.maxBlastedBubble = 0;  // never read: the last step has no limit
        last.unlockCost = Prices(30);
        BuildScene([this] { items = Engine::GameObject::Create("Board")->AddComponent<ItemHandler>(); });
        items->bubbleDataSOs = {Engine::Ref<BubbleDataSO>(&first), Engine::Ref<BubbleDataSO>(&second),
                                Engine::Ref<BubbleDataSO>(&last)};
    }
};

// A step's maxBlastedBubble is an exclusive bound on the total bought, not on purchases within
// that step. With limits 2 and 5, counts 0 and 1 use step 0, counts 2 to 4 step 1, and 5 onwards
// the last step.
TEST_F(BubblePriceStepTest, PricesRiseWithTheBubblesBoughtAndTheLastStepHasNoLimit) {
    const std::vector<std::pair<int, int>> stepByCount = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {50, 2}};
    int bought = 0;
    // The counts must be in ascending order, since the loop can only add purchases.
    for (const auto& [count, step] : stepByCount) {
        while (bought < count) {
            items->UpdatedBubbleBlastCount();
            ++bought;
        }
        EXPECT_EQ(items->GetBubbleSOIndexBasedOnBlastBubble(), step) << count << " bought";
    }
    EXPECT_EQ(items->BubbleBlastCount(), 50) << "kept under \"BubbleBlastCount\"";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("BubbleBlastCount", 0), 50);
    // With 50 bought the last step applies, whose base is 30, so the third entry costs 32.
    EXPECT_EQ(items->GetBubbleUnlockCostByTier(3)->quantity, 32) << "level 3 pays the third entry";
}

// Nothing is bought here, so the first step's prices 10, 11 and 12 apply. Tier 9 is held to the
// last entry and tier 0 to the first, unlike the probability table, where both would give 0.
TEST_F(BubblePriceStepTest, ALevelPastTheTablePaysItsLastPriceAndNoStepsOfferNoPrice) {
    EXPECT_EQ(items->GetBubbleUnlockCostByTier(3)->quantity, 12);
    EXPECT_EQ(items->GetBubbleUnlockCostByTier(9)->quantity, 12);
    EXPECT_EQ(items->GetBubbleUnlockCostByTier(0)->quantity, 10);
    items->bubbleDataSOs.clear();
    EXPECT_FALSE(items->GetBubbleUnlockCostByTier(1).has_value());
    // The index is 0 even with no steps, so it is not proof that a step exists; the empty optional
    // above is what tells a caller there is no price.
    EXPECT_EQ(items->GetBubbleSOIndexBasedOnBlastBubble(), 0);
}

}  // namespace
