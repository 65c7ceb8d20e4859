// The offer data asset with its remote row (the rewards string, the trigger's values), the
// three triggers against the game's level, day and area, and the progress operations the
// manager relies on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/time/clock.h"
#include "features/iap_offer/area_trigger_so.h"
#include "features/iap_offer/iap_offer_data_scene.h"
#include "features/iap_offer/iap_offer_data_so.h"
#include "features/iap_offer/iap_offer_player_data.h"
#include "features/iap_offer/level_day_trigger_so.h"
#include "features/iap_offer/level_trigger_so.h"

namespace {

using namespace Orvyn::Feature::IAPOffer;
using Orvyn::Foundation::RewardData;
using Orvyn::Foundation::RewardPlayerData;

// "Gem 500, Energy 100" style, for comparing reward lists at a glance.
std::string Describe(const std::vector<RewardData>& rewards) {
    // The separator goes in only once text holds something, so an empty list gives "" and two
    // rewards give "Gem 500, Energy 100". Duration is not written, so lists that differ only in
    // duration compare as equal here.
    std::string text;
    for (const RewardData& reward : rewards)
        text += (text.empty() ? "" : ", ") + reward.rewardId.stringId + " " + std::to_string(reward.quantity);
    return text;
}

// Only the id and the rewards are set; every other field keeps its default.
IAPOfferPackDataSO Pack(const std::string& id, std::vector<RewardData> rewards) {
    IAPOfferPackDataSO pack;
    pack.packId = id;
    pack.rewards = std::move(rewards);
    return pack;
}

// Two paid packs and two free packs, each with its asset rewards, on a level trigger.
std::unique_ptr<IAPOfferDataSO> Offer() {
    auto offer = std::make_unique<IAPOfferDataSO>();
    // IsTriggered() answers false for a disabled offer whatever its trigger says, so the trigger
    // tests depend on this being set.
    offer->isEnable = true;
    offer->offerId = Orvyn::KestrunFramework::ComponentId("TestOffer");
    auto trigger = std::make_shared<LevelTriggerSO>();
    trigger->triggerLevel = 10;
    offer->trigger = trigger;
    // The four packs hold 1, 2, 3 and 4 Coin, so a reward written to the wrong pack, or a pack
    // changed by mistake, shows up in the compared text.
    offer->purchasePacks = {Pack("Paid0", {{"Coin", 1}}), Pack("Paid1", {{"Coin", 2}})};
    offer->freePacks = {Pack("Free0", {{"Coin", 3}}), Pack("Free1", {{"Coin", 4}})};
    return offer;
}

// In a rewards string '#' separates the parts, '*' the rewards of one part, and '_' a reward's id
// from its quantity. The first part belongs to paid pack 0 and the following ones to the free
// packs in order; paid pack 1 has no part of its own.
TEST(IAPOfferRewardsTest, EachPartReplacesItsPackAndEverythingElseKeepsTheAsset) {
    struct Case {
        const char* rewards;
        const char* paid0;
        const char* free0;
        const char* free1;
    };
    // In these strings 1.1 reads as Gem, 1.2 as Energy and 1.3 as Coin. The first case traces as
    // "1.1_500*1.2_100" to paid pack 0, "1.3_1000" to free pack 0 and "1.2_50" to free pack 1. An
    // empty string leaves all packs as the asset has them.
    const Case cases[] = {
        {"1.1_500*1.2_100#1.3_1000#1.2_50", "Gem 500, Energy 100", "Coin 1000", "Energy 50"},
        {"", "Coin 1", "Coin 3", "Coin 4"},
        // One part: only paid pack 0.
        {"1.1_5", "Gem 5", "Coin 3", "Coin 4"},
        // Parts beyond the free packs are ignored.
        {"1.1_5#1.3_6#1.3_7#1.3_8", "Gem 5", "Coin 6", "Coin 7"},
        // A part that yields no reward keeps that pack's rewards; an empty part too.
        {"Gem#1.3_x#1.3_9", "Coin 1", "Coin 3", "Coin 9"},
        {"#1.3_6", "Coin 1", "Coin 6", "Coin 4"},
        // Lenient tokens: no quantity is skipped, a bad tier counts as 0, an unknown id is 10 Energy.
        {"1.1*1.1_7_x*99.9_3", "Gem 7, Energy 10", "Coin 3", "Coin 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        // SplitRewards writes into the offer's packs, so each case needs a fresh offer or it would
        // see the rewards of the case before.
        auto offer = Offer();
        offer->SplitRewards(c.rewards);
        EXPECT_EQ(Describe(offer->purchasePacks[0].rewards), c.paid0);
        // The second part of a string goes to free pack 0 and never here, so the asset's 2 Coin
        // must survive every case.
        EXPECT_EQ(Describe(offer->purchasePacks[1].rewards), "Coin 2");
        EXPECT_EQ(Describe(offer->freePacks[0].rewards), c.free0);
        EXPECT_EQ(Describe(offer->freePacks[1].rewards), c.free1);
    }
}

// With an unknown id the rest of the token is dropped as well: "42.7_3_5" gives neither quantity 3
// nor duration 5, but Energy with quantity 10 and duration 0.
TEST(IAPOfferRewardsTest, AnUnknownRewardIdBecomesTenEnergyWithTierZero) {
    std::vector<RewardData> rewards;
    ASSERT_TRUE(IAPOfferDataSO::TryGetPackRewards("42.7_3_5", rewards));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].rewardId.stringId, "Energy");
    EXPECT_EQ(rewards[0].quantity, 10);
    EXPECT_EQ(rewards[0].duration, 0);
    // The vector still holds the reward of the first call. A string that yields nothing must both
    // return false and empty the vector, so that a caller cannot pick up old rewards.
    EXPECT_FALSE(IAPOfferDataSO::TryGetPackRewards("", rewards));
    EXPECT_TRUE(rewards.empty());
}

// Both parts of the string are valid but have no pack to go to. They must be dropped, without
// indexing into the empty lists and without creating packs.
TEST(IAPOfferRewardsTest, AnOfferWithoutPacksTakesARewardsStringWithoutHarm) {
    IAPOfferDataSO offer;
    offer.SplitRewards("1.1_5#1.3_6");
    EXPECT_TRUE(offer.purchasePacks.empty());
    EXPECT_TRUE(offer.freePacks.empty());
}

TEST(IAPOfferRewardsTest, TheRemoteRowOverwritesTheTunablesTheTriggerAndTheRewards) {
    auto offer = Offer();
    OfferConfigData row;
    row.offerId = "TestOffer";
    row.isEnable = false;
    // The Level trigger starts at 10, so reading 12 back from TriggerValue() shows that the row
    // reached the trigger and not just the offer's own fields.
    row.unlockAtLevel = 12;
    row.durationHours = 24;
    row.cooldownHours = 6;
    row.cooldownLevels = 3;
    row.purchaseLimitDuration = 2;
    row.purchaseLimitGlobal = 4;
    row.autoOpenPerDay = 2;
    row.discountRate = 100;
    // A single part, so only paid pack 0 changes, from 1 Coin to 50 Gem.
    row.rewards = "1.1_50";
    // The capture has to exist before the update runs, since the line checked at the end is logged
    // during that call.
    Engine::LogCapture log;
    offer->UpdateOfferData(row);
    EXPECT_FALSE(offer->isEnable);
    EXPECT_EQ(offer->TriggerValue(), 12);
    EXPECT_EQ(offer->durationHours, 24);
    EXPECT_EQ(offer->cooldownHours, 6);
    EXPECT_EQ(offer->cooldownLevels, 3);
    EXPECT_EQ(offer->purchaseLimitDuration, 2);
    EXPECT_EQ(offer->purchaseLimitGlobal, 4);
    EXPECT_EQ(offer->autoOpenPerDay, 2);
    EXPECT_EQ(offer->discountRate, 100);
    EXPECT_EQ(Describe(offer->purchasePacks[0].rewards), "Gem 50");
    EXPECT_TRUE(log.Contains("[IAPOfferDataSO] Updating Offer Data TestOffer with config data \n durationHours: 24",
                             Engine::LogLevel::Info));
}

// An offer written out (as a bundle file holds it) and read again keeps its trigger's type and
// values, for each kind of trigger.
TEST(IAPOfferRewardsTest, AnOfferWrittenAndReadAgainKeepsItsTrigger) {
    RegisterIAPOfferDataAssets();
    auto levelDay = std::make_shared<LevelDayTriggerSO>();
    levelDay->triggerLevel = 7;
    levelDay->triggerDay = 3;
    auto area = std::make_shared<AreaTriggerSO>();
    area->triggerArea = 4;
    auto level = std::make_shared<LevelTriggerSO>();
    level->triggerLevel = 11;
    // The expected text is compared exactly, so the key order counts too: "$type" first, then the
    // trigger's values in the order shown.
    const std::vector<std::pair<std::shared_ptr<BaseTriggerSO>, std::string>> cases{
        {levelDay, R"({"$type":"LevelDayTriggerSO","triggerLevel":7,"triggerDay":3})"},
        {area, R"({"$type":"AreaTriggerSO","triggerArea":4})"},
        {level, R"({"$type":"LevelTriggerSO","triggerLevel":11})"},
    };
    for (const auto& [trigger, expected] : cases) {
        SCOPED_TRACE(expected);
        auto offer = Offer();
        offer->trigger = trigger;
        // The whole offer is written, not just its trigger, because the trigger has to survive as
        // a nested object whose class is known only from "$type".
        const std::string written = Engine::FullJsonDetail::Write(*offer).dump();
        std::unique_ptr<Engine::DataAsset> read = Engine::detail::BuildDataAsset(
            written, "offers/test", "test", &Engine::detail::FactoryOf<IAPOfferDataSO>());
        // The builder hands back the base class. The cast gives null both for a failed read and
        // for another class, and the asserts print the written text to tell which it was.
        auto* again = dynamic_cast<IAPOfferDataSO*>(read.get());
        ASSERT_NE(again, nullptr) << written;
        ASSERT_NE(again->trigger, nullptr) << written;
        // Writing the trigger once more compares type and values together. For the level and day
        // trigger this matters, as TriggerValue() gives only its day and would miss a lost level.
        EXPECT_EQ(WriteTrigger(again->trigger).dump(), expected);
        EXPECT_EQ(again->TriggerValue(), offer->TriggerValue());
    }
}

class IAPOfferTriggerTest : public IAPOfferDataScene::OfferSceneTest {};

TEST_F(IAPOfferTriggerTest, EachTriggerReadsItsLevelDayOrArea) {
    Build();
    LevelDayTriggerSO levelDay;
    LevelTriggerSO level;
    AreaTriggerSO area;
    // One row feeds all three triggers. The area trigger has no column of its own and takes
    // unlockAtLevel as its area number, hence 3 for it below.
    OfferConfigData row;
    row.unlockAtLevel = 3;
    row.unlockAtDay = 1;
    for (BaseTriggerSO* trigger : std::vector<BaseTriggerSO*>{&levelDay, &level, &area})
        trigger->UpdateTriggerData(row);
    // The trigger with two conditions reports its day, not its level: 1 from unlockAtDay, not 3
    // from unlockAtLevel.
    EXPECT_EQ(levelDay.GetTriggerValue(), 1);
    EXPECT_EQ(level.GetTriggerValue(), 3);
    EXPECT_EQ(area.GetTriggerValue(), 3);

    struct Case {
        std::int32_t level;
        int calendarDay;
        const char* areaId;
        bool levelDay, levelOnly, area;
    };
    // Level 3 meets a trigger level of 3, so the bound is inclusive. The area is compared by the
    // number in its id: "A12" counts as 12 and is open from 3 on, though as text it would sort
    // before "A3". An empty area id stays closed. In the third row level 2 keeps the level and day
    // trigger closed although its day has come.
    const Case cases[] = {
        // triggerDay 1 is closed on the install day, open on the next calendar day.
        {3, 1, "A2", false, true, false},
        {3, 2, "A3", true, true, true},
        {2, 2, "A12", false, false, true},
        {9, 5, "", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " day " + std::to_string(c.calendarDay) + " " + c.areaId);
        // The triggers are not rebuilt between cases; they read these facts on each IsTriggered()
        // call, so changing the scene is enough.
        facts->level = c.level;
        time->CalendarDayCount = c.calendarDay;
        facts->areaId = c.areaId;
        EXPECT_EQ(levelDay.IsTriggered(), c.levelDay);
        EXPECT_EQ(level.IsTriggered(), c.levelOnly);
        EXPECT_EQ(area.IsTriggered(), c.area);
    }
}

TEST_F(IAPOfferTriggerTest, TheOfferOpensOnlyWhenSwitchedOnAndByItsTriggersType) {
    Build();
    auto offer = Offer();
    // Exactly the trigger's level, the lowest at which the offer opens.
    facts->level = 10;
    EXPECT_TRUE(offer->IsTriggered());
    // Asked with a type, the offer answers true only if its own trigger is of that type, so a
    // level offer stays closed to an area check even while its level is met.
    EXPECT_TRUE(offer->IsTriggered(OfferTriggerType::Level));
    EXPECT_FALSE(offer->IsTriggered(OfferTriggerType::Area));
    offer->isEnable = false;
    EXPECT_FALSE(offer->IsTriggered());
    // Switched on again first, so that the missing trigger is the only reason left for the offer
    // to stay closed.
    offer->isEnable = true;
    offer->trigger.reset();
    EXPECT_FALSE(offer->IsTriggered());
    EXPECT_EQ(offer->TriggerValue(), 0);
}

TEST_F(IAPOfferTriggerTest, ANewWindowKeepsTheTotalPurchasesAndStartsAtTheClocksNow) {
    Engine::ScopedClock clock{Engine::DateTime(2026, 12, 30, 10, 0, 0, Engine::DateTimeKind::Utc)};
    // The game clock is anchored to the scripted clock before the scene is built, so the start
    // time stored by the reset can be compared with GetCurrentTime().
    Orvyn::Foundation::CustomeTimer::startTime = clock->UtcNow();
    Orvyn::Foundation::CustomeTimer::SetTickTime();
    Build();
    // Differs from the default level of 1, so lastStartLevel below can only match if the reset
    // reads it from the scene.
    facts->level = 14;
    IAPOfferPlayerData data;
    IAPOfferPlayerProgress& progress = data.GetOrCreateProgress("TestOffer");
    EXPECT_FALSE(progress.HasDurationStarted());
    progress.purchasedPackIds = {"Paid0"};
    progress.claimedFreePackIds = {"Free0"};
    progress.autoOpenCount = 2;
    // Each call raises both the window's count and the total. After two calls and a reset the
    // window's count is back at 0 while the total stays 2, which is what lets a total limit hold
    // across windows.
    progress.IncrementPurchaseLimit();
    progress.IncrementPurchaseLimit();
    EXPECT_TRUE(progress.HasPurchasedPack("Paid0"));
    EXPECT_TRUE(progress.HasClaimedFreePack("Free0"));

    progress.ResetOfferRuntimeData();
    EXPECT_TRUE(progress.HasDurationStarted());
    EXPECT_EQ(progress.durationStartTime, Orvyn::Foundation::CustomeTimer::GetCurrentTime());
    EXPECT_EQ(progress.lastStartLevel, 14);
    EXPECT_EQ(progress.autoOpenCount, 0);
    EXPECT_FALSE(progress.HasPurchasedPack("Paid0"));
    EXPECT_FALSE(progress.HasClaimedFreePack("Free0"));
    EXPECT_EQ(progress.purchaseLimitDuration, 0);
    EXPECT_EQ(progress.purchaseLimitGlobal, 2);

    // The same entry is found again; another offer is appended after it.
    EXPECT_EQ(&data.GetOrCreateProgress("TestOffer"), &data.offerProgress[0]);
    // The earlier progress reference is not used from here on, because appending an entry may move
    // the ones before it.
    data.GetOrCreateProgress("Other").autoOpenCount = 3;
    ASSERT_EQ(data.offerProgress.size(), 2u);
    EXPECT_EQ(data.offerProgress[1].offerId, "Other");
    // The first entry's count is already 0 from the reset above, so it is the second one, set to
    // 3, that shows the call going through the whole list.
    data.ResetAllAutoOpenCounts();
    EXPECT_EQ(data.offerProgress[1].autoOpenCount, 0);
}

// A removal eats into the last entry of its id first and moves towards the front until its
// quantity is used up; an entry that reaches zero is erased, not kept at 0.
TEST(IAPOfferOwedRewardsTest, RemovingWalksFromTheLastEntryOfTheSameId) {
    struct Case {
        const char* name;
        std::vector<RewardPlayerData> owed;
        std::vector<RewardData> removed;
        std::vector<RewardPlayerData> left;
    };
    // In "passes other ids" 25 Gem takes the whole last entry of 20, steps over the Coin, and
    // takes the remaining 5 from the first entry, leaving 15. In "more than owed" 20 of the 50 are
    // found and the other 30 are dropped, never going negative. A quantity of 0 or -4 changes
    // nothing, so a negative one cannot add rewards.
    const Case cases[] = {
        {"spans two entries", {{"Gem", 20, 0}, {"Gem", 20, 0}}, {{"Gem", 30}}, {{"Gem", 10, 0}}},
        {"passes other ids",
         {{"Gem", 20, 0}, {"Coin", 5, 0}, {"Gem", 20, 0}},
         {{"Gem", 25}},
         {{"Gem", 15, 0}, {"Coin", 5, 0}}},
        {"exact quantity", {{"Gem", 20, 0}, {"Coin", 5, 0}}, {{"Coin", 5}}, {{"Gem", 20, 0}}},
        {"more than owed", {{"Gem", 20, 0}, {"Coin", 5, 0}}, {{"Gem", 50}}, {{"Coin", 5, 0}}},
        {"nothing or less", {{"Gem", 20, 0}}, {{"Gem", 0}, {"Gem", -4}, {"Coin", 3}}, {{"Gem", 20, 0}}},
        {"several rewards",
         {{"Gem", 20, 0}, {"Coin", 5, 0}},
         {{"Gem", 5}, {"Coin", 2}},
         {{"Gem", 15, 0}, {"Coin", 3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IAPOfferPlayerData data;
        data.unclaimedOfferRewards = c.owed;
        data.RemoveMissingRewards(c.removed);
        // An assert and not an expect, as the loop below indexes the remaining entries by the
        // expected size.
        ASSERT_EQ(data.unclaimedOfferRewards.size(), c.left.size());
        for (std::size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_EQ(data.unclaimedOfferRewards[i].rewardId, c.left[i].rewardId);
            EXPECT_EQ(data.unclaimedOfferRewards[i].quantity, c.left[i].quantity);
        }
    }
}

TEST(IAPOfferOwedRewardsTest, AddedRewardsComeBackInOrderAndClearEmptiesThem) {
    IAPOfferPlayerData data;
    // The owed entries are kept as RewardPlayerData and handed back as RewardData, so Describe can
    // check their order and quantities.
    data.AddMissingRewards({{"Coin", 1000}, {"Energy", 50, 0}});
    EXPECT_EQ(Describe(data.GetAllUnclaimedRewards()), "Coin 1000, Energy 50");
    data.ClearMissingRewards();
    EXPECT_TRUE(data.GetAllUnclaimedRewards().empty());
}

}  // namespace
