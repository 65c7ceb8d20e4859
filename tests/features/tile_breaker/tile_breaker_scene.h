/*
 * Builds the event's real manager, record store, reward handlers and hammer offer into a scene
 * whose surroundings are fakes, and drives them from a fixture. Start sets the game clock, builds
 * the scene, loads the records and then initialises the manager; Restart does the same in a new
 * process while the fixture keeps the assets and the journal. The fakes write their calls as text
 * lines into that one journal, which the tests search. Popups wait in the queue until a test runs
 * it, and the intro and end popups stay open until a test calls their stored action.
 */
#pragma once

// The tile breaker's manager in a small scene of its own on a scripted clock: the reward store
// (coins, gems) saving to a data folder of the test, the record, and stand-ins journaling what
// the manager asks of the scene around it: the level, the popup queue, the views (which end
// every animation at once) and the analytics.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "features/tile_breaker/i_tile_breaker_analytics.h"
#include "contracts/shop/i_shop_variant.h"
#include "features/tile_breaker/hammer_pack_offer.h"
#include "features/tile_breaker/i_tile_breaker_views.h"
#include "features/tile_breaker/tile_breaker_data_handler.h"
#include "features/tile_breaker/tile_breaker_data_manager.h"
#include "features/tile_breaker/tile_breaker_event_data_so.h"
#include "features/tile_breaker/tile_breaker_item_data_so.h"
#include "features/tile_breaker/tile_breaker_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "support/feature_scene.h"

namespace TileBreakerScene {

using namespace Orvyn::Feature::TileBreaker;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

class FakeGame : public CustomBehaviour, public Orvyn::Foundation::ICoreGameLevelSource {
public:
    std::int32_t level = 10;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

// The variant is a plain field, so a test can switch it between two purchases in the same scene.
class FakeShop : public CustomBehaviour, public Orvyn::CoreGame::IShopVariant {
public:
    std::string variant = "CONTROL";
    std::string ShopConfigType() const override { return variant; }
};

// Actions are held and not run on arrival, so a test can look at the state after the manager has
// asked for a popup and before that popup opens. The owner passed with the action is ignored.
class FakeQueue : public CustomBehaviour, public Orvyn::Persistence::IAutoPopupHandler {
public:
    std::vector<std::function<void()>> queued;
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour>, std::function<void()> action) override {
        queued.push_back(std::move(action));
    }
    // Runs what is queued, in order, also what the actions queue.
    void RunAll() {
        while (!queued.empty()) {
            // The action is moved out and its slot erased before it runs, because it may queue
            // another one and so reallocate the vector. An action that queued itself again each
            // time would keep this loop going forever.
            std::function<void()> next = std::move(queued.front());
            queued.erase(queued.begin());
            next();
        }
    }
};

// Journals what the manager asks; every animation ends at once. A popup's after-hide action is
// kept until the test hides it.
class FakeViews : public CustomBehaviour, public ITileBreakerViews {
public:
    // The journal and the manager are null until Start wires them, and the methods use both
    // unchecked.
    std::vector<std::string>* journal = nullptr;
    Action introHidden, endHidden, screenHidden;
    bool screenOpen = false;
    TileBreakerManager* manager = nullptr;

    void Note(const std::string& line) { journal->push_back(line); }
    Engine::Behaviour* GamePlayViewBehaviour() override { return nullptr; }
    Engine::Behaviour* AnnouncementViewBehaviour() override { return nullptr; }
    Engine::Behaviour* IntroViewBehaviour() override { return nullptr; }
    Engine::Behaviour* EndViewBehaviour() override { return nullptr; }
    void ShowEventIcon() override { Note("icon.show"); }
    void HideEventIcon() override { Note("icon.hide"); }
    void HideCoreIcon() override { Note("coreicon.hide"); }
    void ShowAnnouncementView() override { Note("announcement.show"); }
    void ShowIntroView(Action afterHide) override {
        Note("intro.show");
        introHidden = std::move(afterHide);
    }
    void ShowEndView(Action afterHide) override {
        Note("end.show");
        endHidden = std::move(afterHide);
    }
    // The view is marked open and its after-hide action stored before the board is laid out, so
    // anything the manager asks of the view during the layout already finds it open.
    void ShowGamePlayView(Action afterHide) override {
        Note("screen.show");
        screenOpen = true;
        screenHidden = std::move(afterHide);
        manager->EnsureBoardLaidOut();
    }
    void HideGamePlayView() override {
        // Hiding a closed screen does nothing, so a test may call this freely and the after-hide
        // action runs at most once per showing. The screen is closed and the action cleared before
        // it runs, so it may open the screen again.
        if (!screenOpen) return;
        Note("screen.hide");
        screenOpen = false;
        if (Action hidden = std::exchange(screenHidden, nullptr)) hidden();
    }
    bool IsGamePlayViewOpen() const override { return screenOpen; }
    void ResetBoard() override { Note("board.reset"); }
    void ShowNotEnoughHammers() override { Note("toast Not Enough Hammers"); }
    void PlayItemFound(TileBreakerItemId item, Action landed) override {
        // A cleared board has left the record; its breaks are counted in previousIndexHammerSpend.
        const TileBreakerPlayerData& record = *manager->Record();
        // For the two-tile soda bottle both sources give 2: the broken tiles while the board is
        // still in the record, the spent-hammer count once it has gone. The line is written before
        // the landed action runs, so it shows the state in which the manager reported the find.
        const std::size_t breaks = record.boardData ? record.boardData->breackTileIdList.size()
                                                    : static_cast<std::size_t>(record.previousIndexHammerSpend);
        Note("found " + ItemName(item) + " after " + std::to_string(breaks) + " breaks with " +
             std::to_string(manager->GetHammerCount()) + " hammers");
        landed();
    }
    void PlayClocheReward(const TileBreakerGiftRewardData& gift, Action claimed) override {
        Note("cloche " + std::to_string(static_cast<int>(gift.clocheType)));
        claimed();
    }
    void PlaceNewCloche(Action placed) override {
        Note("cloche.place");
        // The next board is laid out here, as the real step would leave it, before the caller is
        // told. The action is optional in this method, while the found, cloche and hammer
        // animations call theirs unchecked.
        manager->EnsureBoardLaidOut();
        if (placed) placed();
    }
    void FlyEarnedHammer(Engine::Transform*, Action landed) override { landed(); }
};

// The collected rewards are the one call that leaves no line; tests check the balances instead.
class FakeAnalytics : public CustomBehaviour, public ITileBreakerAnalytics {
public:
    std::vector<std::string>* journal = nullptr;
    void Note(const std::string& line) { journal->push_back(line); }
    void Tile_Break_Event_Announcement() override { Note("an.announcement"); }
    void Tile_Break_Event_Start() override { Note("an.start"); }
    void Tile_Break_Event_Reward_Collect(std::int32_t board) override { Note("an.reward " + std::to_string(board)); }
    void OnTileBreakerHammerEarnedFreeNsec(std::int32_t q) override { Note("an.free " + std::to_string(q)); }
    void OnTileBreakerHammerEarnedIAPNsec(std::int32_t q) override { Note("an.iap " + std::to_string(q)); }
    void OnTileBreakerRewardsEarnedNsec(const std::vector<RewardData>&) override {}
    void CaptureFinalNsecData() override { Note("an.final"); }
};

// Two boards of 2 x 2: a soda bottle (2 x 1), then two sweets (1 x 1); every energy pays a
// hammer. The window: March 2027, the 2nd 10:00 to the 9th 10:00, announced a day before.
inline void FillAsset(TileBreakerEventDataSO& asset, TileBreakerItemDataSO& items) {
    asset.isEnable = true;
    // The fixture's default level of 10 is well past this, so a test that wants a locked player
    // has to lower the level before Start.
    asset.unlockLevel = 3;
    asset.eventId = 1;
    asset.announcementHour = 24;
    asset.eventStartDate = Engine::DateTime(2027, 3, 2, 10, 0, 0);
    asset.eventEndDate = Engine::DateTime(2027, 3, 9, 10, 0, 0);
    asset.tileBreakerBoardDataList = {{2, 2, 1, 1, {TileBreakerItemId::SodaBottle}},
                                      {2, 2, 1, 1, {TileBreakerItemId::IceCreamCandy, TileBreakerItemId::SwirlCandy}}};
    asset._defaultGiftRewardDataSO.dataId = "Default";
    // There is one cloche per board, and they pay different currencies, so a balance shows which
    // cloche was granted and how often.
    asset._defaultGiftRewardDataSO.giftRewardDataList = {{ClocheType::Silver, {RewardData("Coin", 10)}},
                                                        {ClocheType::Gold, {RewardData("Gem", 5)}}};
    // The first and the later sessions share the same rate, so the hammers a test earns do not
    // depend on which session it is in.
    asset.energySpendTaskData.firstSessionEnergySpendHammerDataList = {{1, 1}};
    asset.energySpendTaskData.otherSessionEnergySpendHammerDataList = {{1, 1}};
    asset.sessionTimerDiffInHour = 4;
    // The gelato tub is on neither default board; it is here for the test that inserts a board of
    // its own. An item missing from this list has no size, so add it here before putting it on a
    // board that will be played.
    items.tileBreakerItemSpaceDataList = {{TileBreakerItemId::SodaBottle, "S", 2, 1},
                                          {TileBreakerItemId::IceCreamCandy, "C", 1, 1},
                                          {TileBreakerItemId::SwirlCandy, "W", 1, 1},
                                          {TileBreakerItemId::GelatoTub, "G", 2, 2}};
}

class TileBreakerSceneTest : public FeatureSceneTest {
public:
    static Engine::DateTime At(int day, int hour, int minute = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, 0, Engine::DateTimeKind::Utc);
    }

protected:
    // The 2nd at 12:00 is two hours after the window opens, so a test that just calls Start finds
    // the event running.
    TileBreakerSceneTest() : FeatureSceneTest(At(2, 12)) {}

    // The fixture owns the assets, so they outlive a restart, and what a test changes in them is
    // met by the next Start. The raw pointers below belong to the scene and are assigned anew by
    // Start, so do not keep a copy of one across a restart.
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> hammerIds;
    std::unique_ptr<HammerPackOfferDataSO> offerAsset = std::make_unique<HammerPackOfferDataSO>();
    FakeShop* shop = nullptr;
    HammerPackOffer* offer = nullptr;
    std::unique_ptr<TileBreakerEventDataSO> asset = std::make_unique<TileBreakerEventDataSO>();
    std::unique_ptr<TileBreakerItemDataSO> items = std::make_unique<TileBreakerItemDataSO>();
    std::vector<std::string> journal;
    FakeGame* game = nullptr;
    FakeQueue* queue = nullptr;
    FakeViews* views = nullptr;
    TileBreakerDataManager* store = nullptr;
    TileBreakerManager* manager = nullptr;
    // The seed is fixed but the generator is not reset by a restart, so later layouts continue the
    // same sequence. Tests read the item positions from the record and do not assume them.
    Engine::EngineRandom draws{11};
    std::int32_t level = 10;
    std::int32_t runCount = 1;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        hammerIds = RewardStore::Ids({"Hammer"}, {0});
        // The first list is what variant AB2 is granted and the second what AB1 is granted. The
        // amounts all differ, so a wrong list or a wrong pack shows up in the hammer count.
        offerAsset->smallHammerPackData = {{RewardData("Hammer", 10)}, {RewardData("Hammer", 12)}, "mz.hammers.small"};
        offerAsset->mediumHammerPackData = {{RewardData("Hammer", 35), RewardData("Coin", 100)},
                                            {RewardData("Hammer", 40)}, "mz.hammers.medium"};
        offerAsset->largeHammerPackData = {{RewardData("Hammer", 70), RewardData("Gem", 20)}, {RewardData("Hammer", 80)},
                                           "mz.hammers.large"};
        offerAsset->allPackProductId = "mz.hammers.all";
        FillAsset(*asset, *items);
    }
    void Start() {
        // The game clock is anchored to the scripted time before anything is built, so a test sets
        // its date first and calls Start afterwards.
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::CoreGame::TileBreakerDataHandler>("TileBreakerDataHandler", *hammerIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            game = services->AddComponent<FakeGame>();
            game->level = level;
            queue = services->AddComponent<FakeQueue>();
            views = services->AddComponent<FakeViews>();
            views->journal = &journal;
            services->AddComponent<FakeAnalytics>()->journal = &journal;
            store = services->AddComponent<TileBreakerDataManager>();
            manager = services->AddComponent<TileBreakerManager>();
            manager->tileBreakerEventDataSO = Engine::Ref<TileBreakerEventDataSO>(asset.get());
            manager->tileBreakerItemDataSO = Engine::Ref<TileBreakerItemDataSO>(items.get());
            manager->random = &draws;
            manager->eventRunCount = runCount;
            views->manager = manager;
            shop = services->AddComponent<FakeShop>();
            offer = services->AddComponent<HammerPackOffer>();
            offer->_hammerPackOfferDataSO = Engine::Ref<HammerPackOfferDataSO>(offerAsset.get());
        });
        // The saved records must be in place before Init, which decides from them whether to
        // resume a run or to begin a new one.
        LoadRecords({rewards, store});
        manager->Init();
    }
    void Restart(Engine::DateTime utc) {
        // The level and the run count live in scene objects, so they are copied out before the new
        // process and handed back by Start. The clock is moved between the two steps, so the new
        // launch sees only the new time.
        level = game->level;
        runCount = manager->eventRunCount;
        NewProcess();
        clock->SetDeviceUtc(utc);
        Start();
    }
    // The manager must hold a record, so test the pointer first where it may be null. Call this
    // again after a step that can reset the run, because the record may have been replaced.
    const TileBreakerPlayerData& Record() const { return *manager->Record(); }
    // The whole line has to match, and lines from before a restart still count until the journal
    // is cleared.
    bool Has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
    // The tiles over every item not found yet, in the record's order.
    std::vector<std::int32_t> ItemTiles() const;
    // Taps every tile over the items of the current board; false when a tap was refused.
    bool ClearBoard();
    // The intro shown and closed.
    void StartTheRun() {
        queue->RunAll();
        // This returns from the helper alone, so tests call it inside a check for fatal failures;
        // otherwise they would go on without a started run.
        ASSERT_TRUE(views->introHidden) << "the intro did not open";
        std::exchange(views->introHidden, nullptr)();
    }
    // The trigger goes straight to the manager, so the hammers it earns can be checked as soon as
    // this returns.
    void Energy(std::int32_t spent) {
        Orvyn::Foundation::SpawnItemByEnergyTriggerData trigger;
        trigger.value = spent;
        manager->OnEnergySpendTaskUpdate(trigger);
    }
};

}  // namespace TileBreakerScene
