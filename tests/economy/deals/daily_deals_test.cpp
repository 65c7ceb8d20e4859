// The daily deals: drawn by weight per slot, kept for the day in "DailyDeals", drawn again on
// a new day, at midnight while the game runs, and whenever the saved deals no longer fit the
// slots; the shop items that sell them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../energy/economy_scene.h"
#include "economy/deals/base_shop_item.h"
#include "economy/deals/daily_deal_data_selector.h"
#include "economy/deals/daily_deals_data_handler.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "foundation/conditions/i_core_game_level_source.h"

namespace {

using namespace Orvyn::CoreGame::DailyDeals;
using Orvyn::Foundation::RewardData;

// Supplies the player's level to the unlock checks. At 10, slots that unlock at level 1 are open
// and one that unlocks at 12 is closed.
class FixedLevel : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    std::int32_t level = 10;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

// The weight counts only against the other deals of the same slot, so the weights of a slot need
// not add up to 100. The reward is one unit unless a test changes it.
DailyDealInfo Deal(std::string id, std::int32_t stock, std::string reward, std::int32_t weight) {
    DailyDealInfo info;
    info.dealId = std::move(id);
    info.stock = stock;
    info.rewardData = RewardData(std::move(reward), 1);
    info.probability = weight;
    return info;
}

std::shared_ptr<DailyDealsDataSO> Slot(std::int32_t unlock, std::vector<DailyDealInfo> deals) {
    auto slot = std::make_shared<DailyDealsDataSO>();
    slot->unlockAtLevel = unlock;
    slot->dailyDealInfos = std::move(deals);
    return slot;
}

class DailyDealsTest : public EconomyScene::EconomySceneTest {
protected:
    // The selector keeps a raw pointer to this, so it lives in the fixture and not in the scene.
    // Assigning a list replaces the script of coming draws.
    Engine::ScriptedRandom random;
    DailyDealDataSelector* selector = nullptr;
    DailyDealsDataHandler* handler = nullptr;
    FixedLevel* level = nullptr;

    // A free slot (one unit of coins or gems) and an advert slot drawn from three weighted deals.
    void Start(bool newDay = false) {
        // Every start builds new components, so these pointers are replaced and any copy taken
        // before a restart is stale.
        BuildScene([&](Engine::GameObject* services) {
            level = services->AddComponent<FixedLevel>();
            selector = services->AddComponent<DailyDealDataSelector>();
            selector->random = &random;
            selector->dealsDataSOs = {Slot(1, {Deal("FreeCoins", 1, "Coin", 50), Deal("FreeGems", 1, "Gem", 50)}),
                                      Slot(1, {Deal("AdA", 3, "Energy", 70), Deal("AdB", 2, "Coin", 20),
                                               Deal("AdC", 1, "Gem", 10)})};
            handler = services->AddComponent<DailyDealsDataHandler>();
            handler->_dailyDealDataSelector = selector;
        });
        StartStore();
        // Has to be set before the handler's Init, which Start leaves to the test. That gap also
        // lets a test change slots or levels first.
        timeHandler->IsDayChanged = newDay;
    }
    // Acts as closing and reopening the game: the scene is rebuilt while the saved deals stay in
    // the preferences.
    void Restart(bool newDay) {
        ResetProcess();
        Start(newDay);
    }
    std::string Saved() const { return Engine::PlayerPrefs::GetString("DailyDeals", ""); }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const DealPlayerData& record : handler->dealPlayerDatas) ids.push_back(record.dealId);
        return ids;
    }
};

}  // namespace

TEST(DailyDealsDrawTest, TheWeightWalkPassesEachSmallerWeightAndEndsOnTheLastIndex) {
    const DailyDealsDataSO slot = *Slot(1, {Deal("a", 1, "Coin", 70), Deal("b", 1, "Coin", 20), Deal("c", 1, "Coin", 10)});
    // The weights add up to 100, so a draw of 0.75 lands at 75, past the first 70 but short of 90,
    // which is index 1. A draw of 0.95 passes 90 and gives index 2. A draw of 1.0 runs past every
    // weight, and the walk must still end on the last index and not beyond it.
    for (const auto& [draw, index] : std::vector<std::pair<float, int>>{{0.0f, 0}, {0.69f, 0}, {0.75f, 1}, {0.95f, 2}, {1.0f, 2}}) {
        Engine::ScriptedRandom random{draw};
        EXPECT_EQ(slot.SelectedIndex(random), index) << "draw " << draw;
    }
    Engine::ScriptedRandom none;
    // A slot without deals answers -1, which callers must not use as an index.
    EXPECT_EQ(Slot(1, {})->SelectedIndex(none), -1);
}

TEST_F(DailyDealsTest, TheFirstStartDrawsEverySlotWithFullStockAndTheSameDayKeepsItsStock) {
    random = {0.75f, 0.75f};  // the gems of slot 0, AdB of slot 1
    Start();
    handler->Init();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"FreeGems", "AdB"}));
    // Only the id and the remaining stock are saved. The reward is found again in the slot's data
    // after a restart, as the check on currentDealsInfo below shows.
    EXPECT_EQ(Saved(), R"([{"dealId":"FreeGems","remainStock":1},{"dealId":"AdB","remainStock":2}])");
    EXPECT_TRUE(handler->IsFreeDealAvailable());
    // FreeGems has a stock of 1, so this use empties it and the next one is refused.
    ASSERT_TRUE(handler->UseStock(0));
    EXPECT_FALSE(handler->IsFreeDealAvailable());
    EXPECT_FALSE(handler->UseStock(0));

    Restart(false);
    handler->Init();
    EXPECT_EQ(random.Remaining(), 0u) << "no draw on the same day";
    EXPECT_EQ(Ids(), (std::vector<std::string>{"FreeGems", "AdB"}));
    EXPECT_EQ(handler->currentDealsInfo[1].rewardData.rewardId.stringId, "Coin");
    EXPECT_FALSE(handler->IsFreeDealAvailable());
    EXPECT_TRUE(handler->IsDealWithAdAvailable());

    // Two draws of 0.0 pick the first deal of each slot, so the new day's deals differ from the
    // saved ones and cannot be mistaken for them.
    random = {0.0f, 0.0f};
    Restart(true);
    handler->Init();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"FreeCoins", "AdA"}));
    EXPECT_TRUE(handler->IsFreeDealAvailable());
}

TEST_F(DailyDealsTest, MidnightWhileRunningDrawsOnceAndRestoresTheStock) {
    random = {0.0f, 0.0f};
    Start();
    handler->Init();
    // Uses up the free deal, so finding it available after midnight proves that the stock was
    // renewed.
    handler->UseStock(0);
    Pass(15 * 3600);  // 09:00 to 00:00 of the next day
    // Holds exactly enough draws for one round of the two slots. The event is raised twice for the
    // same day, and the second time must leave the deals alone.
    random = {0.75f, 0.75f};
    Orvyn::Foundation::TimeHandler::RaiseOnDayChange();
    Orvyn::Foundation::TimeHandler::RaiseOnDayChange();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"FreeGems", "AdB"}));
    EXPECT_TRUE(handler->IsFreeDealAvailable());
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(DailyDealsTest, SavedDealsThatDoNotFitTheSlotsAreDrawnAgainWithAnErrorLine) {
    struct Case {
        const char* saved;
        const char* why;
    };
    // One id that no slot knows, three records for two slots, and JSON that is cut off.
    for (const Case& c : {Case{R"([{"dealId":"Gone","remainStock":1},{"dealId":"AdA","remainStock":3}])", "stale id"},
                          Case{R"([{"dealId":"FreeCoins","remainStock":1},{"dealId":"AdA","remainStock":3},{"dealId":"AdA","remainStock":3}])",
                               "longer than the slots"},
                          Case{R"([{"dealId":"FreeCoins")", "unparsable"}}) {
        Engine::PlayerPrefs::SetString("DailyDeals", c.saved);
        // The draws give FreeGems and AdA. No saved text contains FreeGems, so its presence shows
        // a real redraw and not a repair of the old records.
        random = {0.75f, 0.0f};
        // The day has not changed, so the mismatch is the only reason left for drawing again.
        Restart(false);
        // Opened after the restart, so only lines logged by Init are counted.
        Engine::LogCapture log;
        handler->Init();
        EXPECT_EQ(Ids(), (std::vector<std::string>{"FreeGems", "AdA"})) << c.why;
        EXPECT_EQ(handler->currentDealsInfo.size(), 2u) << c.why;
        EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u) << c.why;
    }
}

TEST_F(DailyDealsTest, LockedSlotsAreLeftOutAndTheFreeDealWaitsForItsSlot) {
    random = {0.0f, 0.0f};
    Start();
    // The player's level is 10, so slot 0, the free one, is closed. It is still drawn with full
    // stock, and only its availability waits.
    selector->dealsDataSOs[0]->unlockAtLevel = 12;
    handler->Init();
    EXPECT_FALSE(handler->IsDealUnlock(0));
    EXPECT_TRUE(handler->IsDealUnlock(1));
    EXPECT_FALSE(handler->IsFreeDealAvailable());
    // Init is not called again: the level is read at each question and not stored when the deals
    // are drawn.
    level->level = 12;
    EXPECT_TRUE(handler->IsFreeDealAvailable());
}
