// The flash sale: refresh windows of the local day, the saved deals and their stock, purchases,
// the item queries other views make, and redraws.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../energy/economy_scene.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"

namespace {

using namespace Orvyn::CoreGame::DailyDeals;
using Orvyn::Foundation::RewardData;

class FixedLevel : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    // Above the unlock level of 5 that Start sets, so the sale is open unless a test lowers it.
    std::int32_t level = 10;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

FlashSaleDealInfo Deal(std::string id, std::string item, std::int32_t stock, std::int32_t price) {
    return FlashSaleDealInfo{std::move(id), stock, RewardData(std::move(item), 1), RewardData("Gem", price)};
}

class FlashSaleTest : public EconomyScene::EconomySceneTest {
protected:
    // The selector keeps a pointer to this member. NextDraw replaces the answers in place, so it
    // works before Start as well as on a running scene.
    Engine::ScriptedRandom random;
    FlashSaleDataSelector* selector = nullptr;
    FlashSaleHandler* sale = nullptr;
    FixedLevel* level = nullptr;

    // One set of three deals (uniform picks) and two wanted per draw.
    void Start(Engine::DateTime localNow, std::int32_t refreshHours = 6) {
        // The clock is set before the scene is built, so whatever reads the time while starting
        // already sees the test's hour.
        Orvyn::Foundation::CustomeTimer::startTime = localNow;
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        BuildScene([&](Engine::GameObject* services) {
            level = services->AddComponent<FixedLevel>();
            selector = services->AddComponent<FlashSaleDataSelector>();
            selector->random = &random;
            auto set = std::make_shared<FlashSaleDealsDataSO>();
            // d0 and d2 sell the same item with different stock and price, which is how a test can
            // tell which of the two answered.
            set->flashSaleDealInfos = {Deal("d0", "Milk_1", 2, 5), Deal("d1", "Bread_2", 1, 9), Deal("d2", "Milk_1", 3, 7)};
            // As large as the set itself, so the limit per set never blocks a pick.
            set->maxItems = 3;
            set->probability = 1;
            selector->flashSaleDataSO->flashSaleDealsDatas = {set};
            selector->flashSaleDataSO->totalDeals = 2;
            selector->flashSaleDataSO->unlockLevel = 5;
            selector->flashSaleDataSO->refreshTimeInHour = refreshHours;
            sale = services->AddComponent<FlashSaleHandler>();
            sale->saleDataSelector = selector;
        });
        StartStore();
        // Set after StartStore and before the test calls Init, so that the window number is what
        // decides about a redraw.
        timeHandler->IsDayChanged = false;
    }
    // Set draws then the deal picks, for a draw of two.
    void NextDraw(int first, int second) { random = {0.0f, first, 0.0f, second}; }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& deal : sale->currentDealsInfo) ids.push_back(deal.dealId);
        return ids;
    }
};

Engine::DateTime At(int hour, int minute) { return Engine::DateTime(2025, 6, 1, hour, minute, 0, Engine::DateTimeKind::Utc); }

}  // namespace

TEST_F(FlashSaleTest, WindowsAreCountedFromMidnightInWholeWindowsOfTheDay) {
    struct Case {
        int hour, minute;
        std::int32_t window;
        float seconds;
    };
    // With windows of 6 hours the window is hour / 6 + 1, rounded down before adding. At 5:59 that
    // is 0 + 1 with 60 seconds left, while 6:00 already opens window 2 with its full 21600
    // seconds. At 23:00 it is 3 + 1, and the 3600 seconds run to midnight.
    for (const Case& c : {Case{5, 59, 1, 60.0f}, Case{6, 0, 2, 21600.0f}, Case{0, 0, 1, 21600.0f}, Case{23, 0, 4, 3600.0f}}) {
        ResetProcess();
        Start(At(c.hour, c.minute));
        EXPECT_EQ(sale->GetTodayExpectedRefreshCount(), c.window) << c.hour << ":" << c.minute;
        // The interval read below is worked out by this call.
        sale->SetRemainingHourToRefresh();
        EXPECT_FLOAT_EQ(sale->IntervalInSeconds(), c.seconds) << c.hour << ":" << c.minute;
    }
}

TEST_F(FlashSaleTest, AWindowLengthOfZeroIsRefusedAtLoadAndTheDayIsOneWindow) {
    NextDraw(0, 1);
    Start(At(13, 0), 0);
    Engine::LogCapture log;
    sale->Init();
    EXPECT_TRUE(log.Contains("refreshTimeInHour", Engine::LogLevel::Error));
    // A length of 0 cannot divide the day, so 24 takes its place. At 13:00 the single window has
    // 11 hours left, or 39600 seconds.
    EXPECT_EQ(sale->RefreshTimeInHour(), 24);
    EXPECT_EQ(sale->GetTodayExpectedRefreshCount(), 1);
    EXPECT_FLOAT_EQ(sale->IntervalInSeconds(), 11.0f * 3600);
}

TEST_F(FlashSaleTest, ALaterWindowRedrawsWhileTheSameWindowKeepsTheDealsAndTheirStock) {
    NextDraw(0, 1);
    Start(At(7, 0));  // window 2
    sale->Init();
    ASSERT_EQ(Ids(), (std::vector<std::string>{"d0", "d1"}));
    EXPECT_EQ(sale->flashSalePlayerData.todayRefreshCount, 2);
    // Takes d0 from 2 units to 1, a mark that a redraw would wipe out.
    EXPECT_TRUE(sale->PurchaseDeal(0));

    ResetProcess();
    // 11:59 is still window 2. No draw is scripted before this start, since the deals must come
    // from the saved data.
    Start(At(11, 59));
    sale->Init();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"d0", "d1"}));
    EXPECT_EQ(sale->flashSalePlayerData.flashSaleDealInfos[0].stock, 1) << "the same window keeps the stock";

    ResetProcess();
    NextDraw(2, 1);
    Start(At(13, 0));  // window 3 > 2
    sale->Init();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"d2", "d1"}));
    EXPECT_EQ(sale->flashSalePlayerData.todayRefreshCount, 3);
}

TEST_F(FlashSaleTest, BuyingTheLastUnitTakesTheItemOffSaleAndARedrawRestoresFullStock) {
    NextDraw(1, 0);
    Start(At(9, 0));
    sale->Init();
    ASSERT_EQ(Ids(), (std::vector<std::string>{"d1", "d0"}));
    const std::int32_t gemsBefore = rewards->GetRewardValue("Gem");
    int updates = 0;
    // The callback refers to a local counter, so it is removed under the same owner before the
    // test ends.
    sale->RegisterOnUpdateData(this, [&] { ++updates; });
    EXPECT_TRUE(sale->IsItemAvailableInSale("Bread_2"));
    EXPECT_EQ(sale->GetItemSalePrice("Bread_2")->quantity, 9);
    sale->PurchaseItem("Bread_2");
    EXPECT_FALSE(sale->IsItemAvailableInSale("Bread_2"));
    // A sold-out deal keeps its place in the list, so index 0 is still d1. The refused purchase
    // sends no update, which is why the count below stays at 1.
    EXPECT_FALSE(sale->PurchaseDeal(0)) << "no stock left";
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(rewards->GetRewardValue("Gem"), gemsBefore) << "the price is taken by the button, not here";
    const std::string saved = Engine::PlayerPrefs::GetString("FlashSale", "");
    // The sold-out state is saved too, so a restart in the same window cannot bring the unit back.
    EXPECT_NE(saved.find(R"("dealId":"d1","stock":0)"), std::string::npos) << saved;

    NextDraw(1, 2);
    // Draws again within window 2, so the refresh count does not move. d1 is picked a second time
    // and comes back with its full stock of 1.
    sale->RefreshAllData();  // a paid redraw
    EXPECT_EQ(Ids(), (std::vector<std::string>{"d1", "d2"}));
    EXPECT_TRUE(sale->IsItemAvailableInSale("Bread_2"));
    EXPECT_EQ(sale->flashSalePlayerData.todayRefreshCount, 2);
    EXPECT_EQ(updates, 2);
    sale->UnRegisterOnUpdateData(this);
}

TEST_F(FlashSaleTest, TwoDealsOfOneItemAnswerAndSellThroughTheFirst) {
    NextDraw(2, 0);  // d2 (Milk_1, 3 in stock, 7 gems) then d0 (Milk_1, 2, 5 gems)
    Start(At(9, 0));
    sale->Init();
    // The first deal in draw order answers, not the cheaper one: 7 gems from d2 although d0 asks
    // 5.
    EXPECT_EQ(sale->GetItemSalePrice("Milk_1")->quantity, 7);
    sale->PurchaseItem("Milk_1");
    // d2 went from 3 to 2 and d0 still has its own 2, so only the first deal was touched.
    EXPECT_EQ(sale->flashSalePlayerData.flashSaleDealInfos[0].stock, 2);
    EXPECT_EQ(sale->flashSalePlayerData.flashSaleDealInfos[1].stock, 2);
    sale->PurchaseItem("Unknown_1");  // sells nothing
    EXPECT_EQ(sale->flashSalePlayerData.flashSaleDealInfos[0].stock, 2);
}

TEST_F(FlashSaleTest, ALockedSaleOffersNothingAndLoadsOnceTheLevelIsReached) {
    // Nothing is scripted for this start, as a locked sale should not draw.
    Start(At(9, 0));
    level->level = 4;
    sale->Init();
    EXPECT_FALSE(sale->IsLoaded());
    EXPECT_FALSE(sale->IsItemAvailableInSale("Milk_1"));
    NextDraw(0, 1);
    level->level = 5;
    // Reaching the unlock level exactly is enough. The level source is changed first, so it agrees
    // with the level passed here.
    sale->OnLevelChange(5);
    EXPECT_TRUE(sale->IsLoaded());
    EXPECT_TRUE(sale->IsItemAvailableInSale("Milk_1"));
}

TEST_F(FlashSaleTest, MidnightWhileRunningRedrawsForTheFirstWindow) {
    NextDraw(0, 1);
    Start(At(23, 0));
    sale->Init();
    EXPECT_EQ(sale->flashSalePlayerData.todayRefreshCount, 4);
    Pass(3600);
    NextDraw(2, 1);
    // The window number falls from 4 to 1, so a rule that only looks for a later window would keep
    // the old deals. The day change is what forces this redraw, and its answers must be scripted
    // beforehand.
    Orvyn::Foundation::TimeHandler::RaiseOnDayChange();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"d2", "d1"}));
    EXPECT_EQ(sale->flashSalePlayerData.todayRefreshCount, 1);
}
