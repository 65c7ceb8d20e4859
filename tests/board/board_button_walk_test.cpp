// The board's own views on the shipped game, walked as the main scene's popups are: the storage
// bar and its screens, the order strip and its cards, the info bar and the recharge panel in
// its place, the gift stack and the mystery box's reward choice. In each state a player meets,
// every live button takes a tap at its drawn centre; the buttons that move the game on are then
// tapped for real and do what they say, and the whole walk logs no error line.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/generators/simple_source_item.h"
#include "board/guidance/info_popup.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/guidance/reward_selection_view.h"
#include "board/items/reward_items_walk.h"
#include "content/orders/views/base_order_view.h"
#include "content/orders/views/game_order_view.h"
#include "economy/storage/game_storage_handler.h"
#include "economy/storage/storage_main_view.h"
#include "economy/storage/storage_mini_view.h"
#include "economy/storage/storage_pack_iap_offer_view.h"
#include "economy/storage/storage_slot_views.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/time/utility.h"
#include "gameflow/game/core_game_play_manager.h"
#include "support/shipped_game/button_walk.h"

using namespace RewardItemsWalk;
using ButtonWalk::Lines;
using ButtonWalk::Walk;
using ButtonWalk::WalkButtons;
using Orvyn::CoreGame::GameOrderView;
using Orvyn::CoreGame::RewardSelectionView;
using Orvyn::CoreGame::StorageSystem::StorageMainView;
using Orvyn::CoreGame::StorageSystem::StorageMiniView;
using Orvyn::CoreGame::StorageSystem::StoragePackIapOfferView;

namespace {

constexpr int kTruckCell = 43;
constexpr int kBoxCell = 40;
constexpr const char* kBox = "1_Mystery Box_Blue";
constexpr const char* kStored = "2_Pizza";

class BoardButtonWalkTest : public RewardItemsWalkTest {
protected:
    // A returning player's board with something in each of the board's views: the level's
    // pizzas and honey (so its customers are ready to serve), the truck on its last charge, a
    // mystery box, a pizza in storage and two gifts on the stack. The truck dropped its
    // second-last charge just now: a spent charge comes back after its interval from the last
    // drop, so a truck saved long ago would have refilled by the time the board opens.
    static void SaveTheBoard() {
        const std::string lastDrop =
            std::to_string(Orvyn::CoreGame::Utility::GetTotalSeconds(Engine::Clocks::Device().UtcNow()));
        SaveGame({{30, "1_Pizza"},
                  {31, "1_Pizza"},
                  {32, "1_Honey"},
                  {33, "1_Honey"},
                  {kBoxCell, kBox, ItemType::RewardSelection},
                  {kTruckCell, "1_FoodTruck", ItemType::Source,
                   R"(,"stacksLimit":[12],"remainingSpawnItemCount":1,"canSpawn":true,"coolDownStartTime":0.0,)"
                   R"("lastItemSpawnTime":)" + lastDrop}},
                 {"1_Honey", "2_Gem"});
        auto record = ReadGameData("CoreGamePlayDataManager");
        ASSERT_TRUE(record.has_value());
        (*record)["storageData"] =
            nlohmann::json::parse(std::string(R"({"storageData":{"storageSlotDatas":[{"itemId":")") + kStored +
                                  R"(","data":"{\"itemId\":\")" + kStored +
                                  R"(\"}"}]},"CurrentSlotCount":5,"SingleSlotCostIndex":0,"IsOldItemGiven":true})");
        WriteGameData("CoreGamePlayDataManager", record->dump());
    }

    Engine::GameObject* BoardRoot() const {
        auto* board = game->FindOne<Orvyn::CoreGame::CoreGamePlayManager>();
        return board ? board->gameObject() : nullptr;
    }
    template <class T>
    T* Find() const {
        return game->FindOne<T>();
    }
    static bool Shown(const Engine::Component* view) { return view && view->gameObject()->activeInHierarchy(); }
    static bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }

    // Every live button of the board root as it stands, each tapped at its drawn centre.
    void WalkTheBoard(const std::string& where) { WalkButtons(BoardRoot(), where, kDt, walk); }

    Walk walk;
};

}  // namespace

TEST_F(BoardButtonWalkTest, EveryButtonOfTheBoardsViewsTakesATapAndDoesItsWork) {
    SaveTheBoard();
    BootToTheMap();
    Engine::LogCapture log;
    OpenTheBoard();
    ASSERT_NE(BoardRoot(), nullptr);
    auto* bar = Find<StorageMiniView>();
    auto* screen = Find<StorageMainView>();
    auto* pack = Find<StoragePackIapOfferView>();
    auto* strip = Find<GameOrderView>();
    auto* info = Find<Orvyn::CoreGame::ItemInfoView>();
    auto* recharge = Find<Orvyn::CoreGame::RechargePanelView>();
    auto* choice = Find<RewardSelectionView>();
    for (const Engine::Component* view :
         std::vector<const Engine::Component*>{bar, screen, pack, strip, info, recharge, choice, GiftView()})
        ASSERT_NE(view, nullptr) << "a view of the board was not found";

    // The board as it opens: the storage bar with its stored pizza, the strip's ready cards,
    // the gift stack and the info bar's default text.
    ASSERT_TRUE(Shown(bar) && Shown(strip) && Shown(GiftView())) << "the board's bars are not all shown";
    ASSERT_FALSE(strip->GetOrderViews().empty()) << "the strip shows no customer";
    WalkTheBoard("the board as it opens");

    // The info bar for a simple item, for the truck, and the recharge panel once the truck's
    // last charge is spent.
    TapCell(30);
    Seconds(0.5);
    ASSERT_TRUE(info->IsShown());
    WalkTheBoard("a pizza selected");
    TapCell(kTruckCell);
    Seconds(0.5);
    WalkTheBoard("the truck selected");
    const int pizzas = static_cast<int>(CellsOf("1_Pizza").size() + CellsOf("2_Pizza").size());
    TapCell(kTruckCell);
    Seconds(1);
    EXPECT_EQ(static_cast<int>(CellsOf("1_Pizza").size() + CellsOf("2_Pizza").size()), pizzas + 1)
        << "the truck's last charge dropped nothing";
    ASSERT_TRUE(recharge->IsShown()) << "the recharge panel does not show for the spent truck";
    WalkTheBoard("the truck recharging");
    // Its info button tells what the truck is, in the info popup, which closes again.
    Click(recharge->_infoButton.get(), kDt);
    Seconds(1);
    auto* about = Find<Orvyn::CoreGame::InfoPopup>();
    ASSERT_TRUE(Shown(about)) << "the recharge panel's info button opens no info popup";
    Click(ButtonUnder(about, "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Shown(about));
    // Its skip pays the gems and the truck drops again.
    const long gems = Purse("Gem");
    Click(recharge->_skipButton.get(), kDt);
    Seconds(1);
    EXPECT_LT(Purse("Gem"), gems) << "the skip took no gems";
    EXPECT_FALSE(recharge->IsShown()) << "the recharge panel stays after the skip";

    // The mystery box's choice: its entries and close button, then a reward picked and confirmed.
    TapCell(kBoxCell);
    TapCell(kBoxCell);
    Seconds(1);
    ASSERT_TRUE(Shown(choice)) << "the reward choice did not open";
    WalkButtons(choice->gameObject(), "the reward choice", kDt, walk);
    Click(ButtonUnder(choice->_rewardViews[0].get(), "RewardButton"), kDt);
    ASSERT_TRUE(Shown(choice->_confirmButton.get())) << "picking a reward shows no confirm button";
    WalkButtons(choice->gameObject(), "the reward choice with a pick", kDt, walk);
    const std::string picked = choice->_rewardViews[0]->RewardId();
    Click(choice->_confirmButton.get(), kDt);
    Seconds(1);
    EXPECT_FALSE(Shown(choice));
    ASSERT_NE(CellAt(kBoxCell)->BaseItem(), nullptr);
    EXPECT_EQ(CellAt(kBoxCell)->BaseItem()->ItemId(), picked) << "the box was not replaced by the pick";

    // The gift stack puts its top gift on the board.
    const int empty = Board()->GetEmptySpaceCount();
    Click(ButtonUnder(GiftView(), "GiftButton"), kDt);
    Seconds(1);
    EXPECT_EQ(Board()->GetEmptySpaceCount(), empty - 1) << "the gift stack placed nothing";
    EXPECT_EQ(SavedGifts(), std::vector<std::string>{"1_Honey"});

    // The storage screen, its pack popup, and the bar's slot that sends the stored pizza back.
    Click(ButtonUnder(bar, "StorageButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Shown(screen)) << "the storage button opens no storage screen";
    if (Shown(pack)) {  // the pack offers itself on the day's first visit
        WalkButtons(pack->gameObject(), "the storage pack popup", kDt, walk);
        Click(ButtonUnder(pack, "CloseButton"), kDt);
        Seconds(1);
        EXPECT_FALSE(Shown(pack));
    }
    WalkButtons(screen->gameObject(), "the storage screen", kDt, walk);
    ASSERT_TRUE(Shown(screen->_storagePackIcon.get())) << "the storage screen shows no pack icon";
    Click(ButtonUnder(screen, "StoragePackIcon"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Shown(pack)) << "the pack icon opens no pack popup";
    WalkButtons(pack->gameObject(), "the storage pack popup", kDt, walk);
    Click(ButtonUnder(pack, "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Shown(pack));
    Click(ButtonUnder(screen, "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Shown(screen)) << "the storage screen's close button leaves it open";
    ASSERT_FALSE(bar->storageSlotViewList.empty());
    const int stored = static_cast<int>(CellsOf(kStored).size());
    TapOn(bar->storageSlotViewList.front().get(), kDt);
    Seconds(1);
    EXPECT_EQ(static_cast<int>(CellsOf(kStored).size()), stored + 1) << "the tapped slot sent nothing to the board";

    // A ready customer served from its card's button leaves the strip.
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> card;
    for (const auto& view : strip->GetOrderViews())
        if (view && Shown(view->completeButton.get())) card = view;
    ASSERT_TRUE(card) << "no card is ready to serve";
    WalkTheBoard("the board after the walk");
    Click(card->completeButton.get(), kDt);
    EXPECT_TRUE(StepUntil([&] { return !card; }, 8.0)) << "the served card stayed";

    EXPECT_GE(walk.tapped, 25u) << "the walk found too few buttons to tap";
    EXPECT_TRUE(walk.failures.empty()) << "buttons a tap does not reach:" << Lines(walk.failures);
    std::vector<std::string> errors;
    for (const auto& line : log.Entries())
        if (line.level == Engine::LogLevel::Error) errors.push_back(line.message);
    EXPECT_TRUE(errors.empty()) << "error lines on the walk:" << Lines(errors);
}
