#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/generators/generator_services.h"
#include "board/guidance/info_bar_fixture.h"
#include "board/items/kinds/automatic_static_source_item.h"
#include "board/items/kinds/i_item_discovery.h"
#include "board/items/kinds/static_simple_source_item.h"
#include "board/items/kinds/static_wraped_source_item.h"
#include "contracts/ads/i_ad_availability.h"
#include "engine/random/random.h"
#include "engine/time/clock.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"

namespace {

using Orvyn::CoreGame::AdLocation;
using Orvyn::CoreGame::AutomaticStaticSourceItem;
using Orvyn::CoreGame::ItemType;
using Orvyn::CoreGame::StaticSimpleSourceItem;
using Orvyn::KestrunFramework::CustomBehaviour;

// Scripted whole-number draws; the flights' float draws get the middle of their range.
struct BagDraws final : Engine::RandomSource {
    std::deque<int> ints;
    int Range(int minInclusive, int maxExclusive) override {
        if (ints.empty() || maxExclusive <= minInclusive) return minInclusive;
        const int value = ints.front();
        ints.pop_front();
        return std::clamp(value, minInclusive, maxExclusive - 1);
    }
    float Range(float min, float max) override { return (min + max) / 2; }
    float Value() override { return 0.5f; }
};

struct AdvertsSpy : CustomBehaviour, Orvyn::CoreGame::IGeneratorAdverts, Orvyn::CoreGame::IAdAvailability {
    bool available = true;
    // Else the advert is closed before its end: neither action runs, only its hiding is told.
    bool completes = true;
    int watched = 0;
    Engine::Signal<> hidden;
    bool IsAdAvailable(AdLocation location) const override { return available && location == AdLocation::SourceCooldown; }
    void ShowRewardAd(std::function<void()> onCompleted, std::function<void()>) override {
        if (completes && onCompleted) onCompleted();
        hidden.Invoke();
    }
    Engine::ScopedConnection ConnectRewardedAdHidden(std::function<void()> handler) override {
        return hidden.Connect(std::move(handler));
    }
    void OnAdWatched(AdLocation location) override {
        if (location == AdLocation::SourceCooldown) ++watched;
    }
};

struct DiscoverySpy : CustomBehaviour, Orvyn::CoreGame::IItemDiscovery {
    std::vector<std::string> greeted;
    void OnItemInstantiate(const std::string&) override {}
    void ShowNewSourceDiscoverPopUp(const std::string& itemId) override { greeted.push_back(itemId); }
};

// The info bar's board with three bag generators: "1_Hive" (two "1_Pizza" and a "2_Pizza" a bag,
// 600 s of cool-down skipped in gems, an advert cutting 25 %, breaking after two bags into
// "3_Pizza" and "4_Pizza"), its wrapped form "1_WrapHive", and "1_AutoHive" (three "1_Pizza", a
// gap of 2 s, 60 s of cool-down). The game clock is a fake one and the draws are scripted.
class StaticSourceTest : public info_bar_test::InfoBarFixture {
protected:
    static constexpr std::int32_t kCoolDown = 600;

    std::optional<Engine::ScopedClock> clock;
    BagDraws random;
    AdvertsSpy* adverts = nullptr;

    void SetUp() override {
        InfoBarFixture::SetUp();
        currencyIds = RewardTestSupport::Ids({"Coin", "Gem", "Energy"}, {0, 0, 0});
        clock.emplace(Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc));
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        Engine::Random::SetSource(&random);
        const std::string bag =
            R"("_staticSourceItemData":{"cooldownTime":600,"rechargeCost":{"rewardId":"Gem","quantity":9},)"
            R"("itemDatas":[{"itemId":"1_Pizza","quantity":2},{"itemId":"2_Pizza","quantity":1}]})";
        const std::string common =
            R"("nextItemId":"None","level":1,"rechargePercentageForAd":25,"totalStack":2,)"
            R"("rewardItemsAtBreakSource":["3_Pizza","4_Pizza"],"sellingCost":{"rewardId":"Coin","quantity":7},)";
        Write("board/hive/1_Hive", R"({"$type":"StaticSourceItemDataSO","categoryId":"Hive","itemId":"1_Hive","itemType":11,)" +
                                       common + bag + "}");
        Write("board/hive/1_WrapHive",
              R"({"$type":"StaticSourceItemDataSO","categoryId":"WrapHive","itemId":"1_WrapHive","itemType":12,)" + common +
                  bag + "}");
        Write("board/hive/1_AutoHive",
              R"({"$type":"AutomaticSourceItemDataSO","categoryId":"AutoHive","itemId":"1_AutoHive","itemType":13,)"
              R"("nextItemId":"None","level":1,"itemSpwanTime":2,"_staticSourceItemData":{"cooldownTime":60,)"
              R"("rechargeCost":{"rewardId":"Gem","quantity":1},"itemDatas":[{"itemId":"1_Pizza","quantity":3}]}})");
        std::string chains;
        for (const char* chain : {"Hive", "WrapHive", "AutoHive"}) {
            Write(std::string("board/") + chain + "_chain",
                  std::string(R"({"$type":"CategoryDataSO","categoryId":")") + chain + R"(","categoryName":")" + chain +
                      R"(","baseItemDatas":["board/hive/1_)" + chain + R"("]})");
            chains += std::string(",\"board/") + chain + "_chain\"";
        }
        Write("board/catalogue",
              R"({"$type":"BoardItemsDataSO","categoryDataSOs":["board/pizza_chain","board/xp_chain","board/gem_chain")" +
                  chains + R"(],"servableChainCatagoryList":["Pizza"]})");
    }
    void TearDown() override {
        Engine::Random::SetSource(nullptr);
        InfoBarFixture::TearDown();
        Orvyn::Foundation::CustomeTimer::Reset();
        clock.reset();
    }
    void Write(const std::string& address, const std::string& json) {
        ASSERT_TRUE(content->WriteFile("data/" + address + ".json", json));
    }
    void SourceScene(std::int32_t gems, std::int32_t energy, const std::string& savedBoard = "{}") {
        Scene(Orvyn::CoreGame::BoardPrefabs::kRows, savedBoard);
        AddBar(0, gems, true);
        rewards->AddRewardValue("Energy", energy, false);
        adverts = Add<AdvertsSpy>(Engine::GameObject::Create("Adverts"));
    }
    template <class Kind = StaticSimpleSourceItem>
    Kind* Source(std::int32_t row, std::int32_t column) const {
        return dynamic_cast<Kind*>(At(row, column)->BaseItem());
    }
    void Pass(double seconds, double step = 0.25) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            clock->Fake().Advance(Engine::TimeSpan::FromSeconds(step));
            Engine::Step(static_cast<float>(step));
        }
    }
    static double Now() {
        return Orvyn::CoreGame::Utility::GetTotalSeconds(Orvyn::Foundation::CustomeTimer::GetCurrentUtcTime());
    }
    std::int32_t Energy() { return rewards->GetRewardValue("Energy"); }
    std::int64_t Pizzas() const {
        const auto ids = Released();
        return std::count(ids.begin(), ids.end(), "1_Pizza(1)");
    }
    // Every item on the board but the generators, as "id(type)", sorted.
    std::vector<std::string> Released() const {
        std::vector<std::string> ids;
        for (const auto& row : board->allCellList)
            for (const auto& cell : row.cellList)
                if (auto* item = cell->BaseItem(); item && !dynamic_cast<StaticSimpleSourceItem*>(item))
                    ids.push_back(item->ItemId() + "(" + std::to_string(static_cast<int>(item->ItemType())) + ")");
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    nlohmann::json SavedRecord(std::int32_t row, std::int32_t column) const {
        const auto cells = BoardFileCells();
        const auto found = cells.find(At(row, column)->CellId());
        if (found == cells.end() || !found->second) return nullptr;
        return nlohmann::json::parse(found->second->second);
    }
    void KillAndReload() {
        const auto text = Engine::Files::ReadAllText(BoardFile());
        ASSERT_TRUE(text);
        const std::string cells = nlohmann::json::parse(*text)["boardData"].dump();
        const std::int32_t gems = Gems();
        const std::int32_t energy = Energy();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        SourceScene(gems, energy, cells);
    }
};

// A bag gives exactly its items, one energy each, then cools down (taps refused, nothing spent)
// with a fresh bag saved; after the cool-down the second and last bag breaks the generator,
// whose first reward takes its own cell even on a full board, the second finding none.
TEST_F(StaticSourceTest, BagsCoolDownAndTheLastBreaks) {
    SourceScene(0, 10);
    Put("1_Hive", 0, 0);
    StaticSimpleSourceItem* hive = Source(0, 0);
    ASSERT_NE(hive, nullptr);
    random.ints = {2, 0, 0};
    hive->OnPointerSecondClick();
    // Each release is saved with the smaller bag, so a restart cannot give the item again.
    EXPECT_EQ(SavedRecord(0, 0)["remainingItemSpawn"], (std::vector<std::string>{"1_Pizza", "1_Pizza"}));
    for (int tap = 0; tap < 2; ++tap) hive->OnPointerSecondClick();
    EXPECT_EQ(Released(), (std::vector<std::string>{"1_Pizza(1)", "1_Pizza(1)", "2_Pizza(1)"}));
    EXPECT_EQ(Energy(), 7);
    EXPECT_TRUE(hive->IsInCoolDown());
    nlohmann::json saved = SavedRecord(0, 0);
    EXPECT_EQ(saved["canSpawn"], false);
    EXPECT_EQ(saved["coolDownCount"], 2);
    EXPECT_EQ(saved["coolDownStartTime"], Now());
    EXPECT_EQ(saved["remainingItemSpawn"], (std::vector<std::string>{"1_Pizza", "1_Pizza", "2_Pizza"}));

    hive->OnPointerSecondClick();
    EXPECT_EQ(Released().size(), 3u);
    EXPECT_EQ(Energy(), 7);

    Pass(kCoolDown + 1);
    EXPECT_FALSE(hive->IsInCoolDown());
    EXPECT_EQ(SavedRecord(0, 0)["canSpawn"], true);

    Engine::Ref<StaticSimpleSourceItem> alive(hive);
    hive->OnPointerSecondClick();
    hive->OnPointerSecondClick();
    // One cell is left for the bag's last item.
    bool spared = false;
    for (const auto& row : board->allCellList)
        for (const auto& cell : row.cellList)
            if (cell->IsEmpty() && !std::exchange(spared, true)) continue;
            else if (cell->IsEmpty()) board->SpawnItemWithNoOrderSync("7_Pizza", cell.get());
    hive->OnPointerSecondClick();
    EXPECT_FALSE(alive);
    EXPECT_EQ(At(0, 0)->BaseItem()->ItemId(), "3_Pizza");
    EXPECT_EQ(ItemCount(), board->RowCount() * board->ColumnCount());
    EXPECT_EQ(Energy(), 4);
    ExpectItemsInPlace();
}

// One unit of the recharge currency a started minute, whatever its quantity; the paid skip
// ends the cool-down for good and a refused one records the shop's location.
TEST_F(StaticSourceTest, SkipOneUnitAStartedMinute) {
    SourceScene(0, 10);
    Put("1_Hive", 2, 2);
    StaticSimpleSourceItem* hive = Source(2, 2);
    for (int tap = 0; tap < 3; ++tap) hive->OnPointerSecondClick();
    EXPECT_EQ(hive->GetSkipCost().quantity, 10);
    EXPECT_EQ(hive->GetSkipCost().rewardId.stringId, "Gem");
    Pass(kCoolDown - 61, 1.0);
    EXPECT_EQ(hive->GetCurrentSkipCost(), 2);
    Pass(1, 1.0);
    EXPECT_EQ(hive->GetCurrentSkipCost(), 1);

    Select(hive);
    EXPECT_TRUE(panel->IsShown());
    panel->OnSkipButtonClick();
    EXPECT_EQ(shop->locations, (std::vector<std::string>{"CooldownSkipSource"}));
    EXPECT_TRUE(hive->IsInCoolDown());

    rewards->AddRewardValue("Gem", 10, false);
    panel->OnSkipButtonClick();
    EXPECT_EQ(Gems(), 9);
    EXPECT_FALSE(hive->IsInCoolDown());
    EXPECT_EQ(SavedRecord(2, 2)["canSpawn"], true);
    KillAndReload();
    EXPECT_FALSE(Source(2, 2)->IsInCoolDown());
}

// A watched advert takes a quarter of the 600 s off, kept in the saved start so a reload sees
// it, and uses one advert of the allowance; with none left the button is not offered.
TEST_F(StaticSourceTest, AdvertCutIsSavedAndGatedOnTheAllowance) {
    SourceScene(0, 10);
    Put("1_Hive", 1, 1);
    StaticSimpleSourceItem* hive = Source(1, 1);
    for (int tap = 0; tap < 3; ++tap) hive->OnPointerSecondClick();
    const double start = SavedRecord(1, 1)["coolDownStartTime"];
    Select(hive);
    EXPECT_TRUE(Shown(panel->_adButton));
    panel->OnAdButtonClick();
    EXPECT_EQ(adverts->watched, 1);
    EXPECT_FLOAT_EQ(hive->TotalRemainSeconds(), kCoolDown - 150);
    EXPECT_EQ(SavedRecord(1, 1)["coolDownStartTime"], start - 150);

    Pass(10);
    KillAndReload();
    EXPECT_FLOAT_EQ(Source(1, 1)->TotalRemainSeconds(), kCoolDown - 160);

    adverts->available = false;
    Select(Source(1, 1));
    EXPECT_FALSE(Shown(panel->_adButton));
}

// An advert closed before its end cuts nothing and leaves the generator waiting for no advert:
// the next return from a pause catches the cool-down up with the clock, and the advert button
// is offered again.
TEST_F(StaticSourceTest, AnAdvertClosedEarlyCutsNothingAndLeavesNothingWaiting) {
    SourceScene(0, 10);
    Put("1_Hive", 1, 1);
    StaticSimpleSourceItem* hive = Source(1, 1);
    for (int tap = 0; tap < 3; ++tap) hive->OnPointerSecondClick();
    const double start = SavedRecord(1, 1)["coolDownStartTime"];
    Select(hive);
    adverts->completes = false;
    panel->OnAdButtonClick();
    EXPECT_EQ(adverts->watched, 0);
    EXPECT_FLOAT_EQ(hive->TotalRemainSeconds(), kCoolDown);
    EXPECT_EQ(SavedRecord(1, 1)["coolDownStartTime"], start);

    hive->OnApplicationPause(true);
    clock->Fake().Advance(Engine::TimeSpan::FromSeconds(100));
    hive->OnApplicationFocus(true);
    EXPECT_FLOAT_EQ(hive->TotalRemainSeconds(), kCoolDown - 100) << "the generator still waits for the closed advert";
    Select(hive);
    EXPECT_TRUE(Shown(panel->_adButton));
}

// Killed at any moment, the generator comes back as its saved start says.
TEST_F(StaticSourceTest, ReloadResumesTheCoolDown) {
    SourceScene(0, 10);
    Put("1_Hive", 3, 3);
    for (int tap = 0; tap < 3; ++tap) Source(3, 3)->OnPointerSecondClick();
    Pass(200);
    KillAndReload();
    EXPECT_TRUE(Source(3, 3)->IsCoolingDown());
    EXPECT_FLOAT_EQ(Source(3, 3)->TotalRemainSeconds(), kCoolDown - 200);
    EXPECT_EQ(Source(3, 3)->RemainingSpawnItemCount(), 3);

    clock->Fake().Advance(Engine::TimeSpan::FromSeconds(kCoolDown));
    KillAndReload();
    EXPECT_FALSE(Source(3, 3)->IsInCoolDown());
    Source(3, 3)->OnPointerSecondClick();
    EXPECT_EQ(Released().size(), 4u);
}

// Selling pays the selling cost and leaves the cell to the undo offer; the undo brings the
// generator back with its bag and takes the price back.
TEST_F(StaticSourceTest, SaleAndItsUndo) {
    SourceScene(0, 10);
    Put("1_Hive", 2, 3);
    Put("1_Hive", 4, 4);  // a second one, so the sale is offered
    Source(2, 3)->OnPointerSecondClick();
    Select(Source(2, 3));
    ASSERT_TRUE(Shown(bar->_sellButton));
    bar->OnSellButtonClick();
    EXPECT_EQ(Coins(), 7);
    EXPECT_TRUE(At(2, 3)->IsEmpty());
    bar->OnUndoButtonClick();
    ASSERT_NE(Source(2, 3), nullptr);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Source(2, 3)->RemainingSpawnItemCount(), 2);
}

// The wrapped form releases its bag wrapped.
TEST_F(StaticSourceTest, WrappedFormReleasesWrappedItems) {
    SourceScene(0, 10);
    Put("1_WrapHive", 0, 0);
    ASSERT_NE(Source<Orvyn::CoreGame::StaticWrapedSourceItem>(0, 0), nullptr);
    random.ints = {2};
    Source(0, 0)->OnPointerSecondClick();
    EXPECT_EQ(Released(), (std::vector<std::string>{"2_Pizza(3)"}));
}

// The automatic form waits a second, then releases into a free cell of its ring, one item every
// 2 s; with no free neighbour it waits, while a tap, free of energy, releases onto the nearest
// free cell anywhere. Taps in the first second or in the gap are refused.
TEST_F(StaticSourceTest, AutomaticReleasesIntoItsRingWithAGap) {
    SourceScene(0, 0);
    Put("1_AutoHive", 0, 0);
    auto* hive = Source<AutomaticStaticSourceItem>(0, 0);
    ASSERT_NE(hive, nullptr);
    EXPECT_EQ(hive->NearestCells().size(), 3u);
    hive->OnPointerSecondClick();
    EXPECT_TRUE(Released().empty());

    Pass(1.1, 0.05);
    EXPECT_EQ(Pizzas(), 1);
    EXPECT_TRUE(hive->IsInMiniCool());
    hive->OnPointerSecondClick();
    EXPECT_EQ(Pizzas(), 1);
    Pass(1.0, 0.05);
    EXPECT_EQ(Pizzas(), 1);
    Pass(1.2, 0.05);
    EXPECT_EQ(Pizzas(), 2);

    // The ring full: nothing comes out by itself, while a tap still releases, away from it.
    for (const auto& cell : hive->NearestCells())
        if (cell->IsEmpty()) board->SpawnItemWithNoOrderSync("7_Pizza", cell.get());
    Pass(3, 0.05);
    EXPECT_EQ(Pizzas(), 2);
    hive->OnPointerSecondClick();
    EXPECT_EQ(Pizzas(), 3);
    EXPECT_EQ(Energy(), 0);
    // The bag is empty: the cool-down, with no releases of its own.
    EXPECT_TRUE(hive->IsInCoolDown());
    hive->OnPointerSecondClick();
    EXPECT_EQ(Pizzas(), 3);
}

}  // namespace

// Each bag generator made on the board asks for the new-source greeting, as the other
// generators do.
TEST_F(StaticSourceTest, NewBagGeneratorsAskForTheNewSourceGreeting) {
    SourceScene(0, 10);
    auto* discovery = Add<DiscoverySpy>(Engine::GameObject::Create("Discovery"));
    Put("1_Hive", 1, 1);
    Put("1_WrapHive", 2, 2);
    Put("1_AutoHive", 3, 3);
    EXPECT_EQ(discovery->greeted, (std::vector<std::string>{"1_Hive", "1_WrapHive", "1_AutoHive"}));
}
