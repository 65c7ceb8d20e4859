// The tile breaker in the shipped game, by taps on what is drawn, on the walks' clock (Monday 2
// March 2026, 09:30; the shipped window runs through 2026 and 2027 from level 3). A returning
// player past the unlock level meets the intro by itself on the map; its button plays the
// start conversation (a first run's), after which the map's event button opens the event
// screen with board 0 laid out and the 2 starting hammers. Energy spent on a generator of the
// board earns a hammer; back on the map the event's button opens the screen again, where taps
// on the tiles over the hidden items find them (each flies to its plate) and clear the board:
// its cloche's gift shows in the reward popup, the store holds it, and the next board follows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/event_kit/views/reward_slot_rise.h"
#include "features/tile_breaker/tile_breaker_ids.h"
#include "features/tile_breaker/tile_breaker_manager.h"
#include "features/tile_breaker/tile_breaker_placement.h"
#include "features/tile_breaker/views/tile_breaker_cloche_reward_view.h"
#include "features/tile_breaker/views/tile_breaker_core_icon.h"
#include "features/tile_breaker/views/tile_breaker_event_icon.h"
#include "features/tile_breaker/views/tile_breaker_event_intro_view.h"
#include "features/tile_breaker/views/tile_breaker_game_play_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/conversation_walk.h"
#include "support/shipped_game/tutorial_walk.h"
#include "features/tile_breaker/views/cloche_add_view.h"
#include "features/tile_breaker/views/cloche_animation.h"
#include "features/tile_breaker/views/hammer_offer_button.h"
#include "features/tile_breaker/views/hammer_pack_offer_view.h"
#include "features/event_kit/views/reward_slot_rise.h"
#include "gameflow/home/top_view.h"

using namespace BoardWalk;
using namespace Orvyn::Feature::TileBreaker;
using Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

constexpr int kLevel = 5;
constexpr int kTruckRow = 4;
constexpr int kTruckColumn = 1;

class TileBreakerWalkTest : public BoardWalkTest {
protected:
    void SetUp() override {
        BoardWalkTest::SetUp();
        tileBreakerOff = false;
        // The energy the walk spends would bring pool party's announcement over the board.
        PlayWithoutPoolParty();
    }
    TileBreakerManager* Manager() const { return View<TileBreakerManager>(); }
    TileBreakerGamePlayView* Screen() const { return View<TileBreakerGamePlayView>(); }
    static nlohmann::json Record() {
        return ReadGameData("TileBreakerDataManager").value_or(nlohmann::json::object());
    }
    static int SavedHammers() { return Record()["currentTokenData"].value("quantity", -1); }
    static void SaveTruckAndPurse() {
        nlohmann::json cells = nlohmann::json::object();
        cells[std::to_string(kTruckRow * 10 + kTruckColumn)] = {{"itemType", 2}, {"data", SavedFoodTruck(12)}};
        ReturningPlayer::SaveLevelAndBoard(kLevel, cells);
        ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    }
    // The tiles over each item of the board not found yet, item by item.
    std::vector<std::vector<std::int32_t>> ItemTiles() const {
        std::vector<std::vector<std::int32_t>> tiles;
        const CurrentBoardData* board = Manager()->GetSavedBoardData();
        const TileBreakerBoardData* layout = Manager()->GetCurrentBoardData();
        if (!board || !layout) return tiles;
        for (const CurrentItemPositionData& entry : board->currentItemPositionDataList) {
            const TileBreakerItemSpaceData* space =
                Manager()->tileBreakerItemDataSO->GetTileBreakerItemSpaceDataById(entry.tileBreakerItemId);
            tiles.push_back(TileBreakerPlacement::UnbrokenTiles(entry.firstTileId, layout->columnCount,
                                                                space->rowOccupancyCount, space->columnOccupancyCount,
                                                                board->breackTileIdList));
        }
        return tiles;
    }
    // The intro's button; a first run then reads the start conversation instead of meeting the
    // screen, so the map's event button opens it. The id of the conversation read.
    std::string ThroughTheIntroToTheScreen(const char* screenshot = nullptr) {
        auto* intro = View<TileBreakerEventIntroView>();
        EXPECT_TRUE(StepUntil([&] { return intro && intro->IsActive(); }, 10.0)) << "the intro did not open by itself";
        if (!intro || !intro->IsActive()) return {};
        Seconds(1);
        if (screenshot) {
            TutorialWalk::Screenshot(screenshot);
            // The rules behind the info button, until the next touch is released.
            Engine::Transform* panel = intro->transform()->Find("Panel");
            Engine::Transform* tip = panel ? panel->Find("RulesToolTip") : nullptr;
            EXPECT_TRUE(tip && !tip->gameObject()->activeSelf());
            TapOn(ButtonUnder(intro, "InfoButton"), kDt);
            Seconds(0.4);
            EXPECT_TRUE(tip && tip->gameObject()->activeInHierarchy() && Drawn("RulesToolTip"))
                << "the info button showed no rules";
            TutorialWalk::Screenshot("tile_breaker_intro_rules");
            TapOn(panel->Find("Picture")->gameObject(), kDt);
            Seconds(0.5);
            EXPECT_TRUE(tip && !tip->gameObject()->activeSelf()) << "a tap beside the rules left them open";
            EXPECT_TRUE(intro->IsActive()) << "the rules' close took the intro with it";
        }
        TapOn(ButtonUnder(intro, "OkButton"), kDt);
        EXPECT_TRUE(StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 5.0))
            << "the intro's button started no conversation";
        if (!ConversationWalk::ShownConversation(*game)) return {};
        EXPECT_FALSE(Screen()->IsActive()) << "the first run's screen opened under its conversation";
        Seconds(1);
        if (screenshot) TutorialWalk::Screenshot("tile_breaker_start_conversation");
        const std::string read = ConversationWalk::ReadThrough(*game, kDt);
        auto* icon = View<TileBreakerEventIcon>();
        EXPECT_TRUE(StepUntil([&] { return !ConversationWalk::ShownConversation(*game) && icon && Drawn("TileBreakerEventIcon"); },
                              5.0))
            << "the conversation did not leave the player on the map with the event button";
        Seconds(0.5);
        EXPECT_FALSE(Screen()->IsActive());
        TapOn(icon->gameObject(), kDt);
        EXPECT_TRUE(StepUntil([&] { return Screen()->IsActive(); }, 5.0)) << "the event button opened no screen";
        // The run's first opening places board 0's cloche on the row once the screen has shown.
        Engine::Transform* cloche = Screen()->_clocheRow->transform()->Find("Cloche0");
        EXPECT_TRUE(cloche && !cloche->gameObject()->activeSelf()) << "board 0's cloche was on the row before it was placed";
        auto* place = View<ClocheAddView>();
        EXPECT_TRUE(StepUntil([&] { return place && place->IsActive(); }, 3.0)) << "board 0's cloche was not placed";
        if (screenshot) {
            Seconds(0.7);
            TutorialWalk::Screenshot("tile_breaker_place_first_cloche");
        }
        EXPECT_TRUE(StepUntil([&] { return place && !place->IsActive(); }, 3.0)) << "the placing popup stays";
        EXPECT_TRUE(cloche && cloche->gameObject()->activeSelf()) << "the placed cloche is not on the row";
        Seconds(0.2);
        return read;
    }
    void TapTile(std::int32_t id) {
        Engine::GameObject* tile = Screen()->Tile(id);
        ASSERT_NE(tile, nullptr) << "no tile " << id;
        ASSERT_TRUE(tile->activeInHierarchy()) << "tile " << id << " is not drawn";
        TapOn(tile, kDt);
        Seconds(0.2);
    }
};

}  // namespace

TEST_F(TileBreakerWalkTest, EnergyEarnsAHammerWhoseTapsFindTheItemsAndClearTheBoardWithItsCloche) {
    SaveTruckAndPurse();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NE(Manager(), nullptr);
    ASSERT_TRUE(Manager()->IsEventRunning()) << "the shipped row did not switch the tile breaker on";
    EXPECT_EQ(ThroughTheIntroToTheScreen("tile_breaker_intro"), "tile_breaker_start");
    ASSERT_TRUE(Screen()->IsActive());
    EXPECT_TRUE(Record().value("isEventStarted", false));
    EXPECT_EQ(SavedHammers(), 2) << "a run starts with 2 hammers";
    ASSERT_FALSE(Record()["boardData"].is_null()) << "the screen laid out board 0";
    TutorialWalk::Screenshot("tile_breaker_screen_board_0");

    // The event's tutorial points at a tile over the soda bottle; the player's tap breaks it.
    auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::TileBreaker) && Drawn("HandImage"); },
                          3.0))
        << "the screen started no tutorial";
    Seconds(0.5);
    Engine::Transform* target = Screen()->TutorialTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(TutorialWalk::ShownOver(target->gameObject(), true, false));
    TutorialWalk::Screenshot("tile_breaker_tutorial");
    TutorialWalk::TapTarget(target->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialCompleted(TutorialType::TileBreaker); }, 3.0))
        << "the tutorial's tap did not complete it";
    Seconds(0.5);
    EXPECT_FALSE(target->gameObject()->activeInHierarchy()) << "the tutorial's tile was not broken";
    EXPECT_EQ(SavedHammers(), 1);
    EXPECT_EQ(Record()["boardData"]["breackTileIdList"].size(), 1u);
    TapOn(ButtonUnder(Screen(), TileBreakerGamePlayView::kCloseButton), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Screen()->IsActive(); }, 3.0)) << "the close button did not close the screen";

    // Energy spent on a generator: a hammer at the table's first total.
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    auto* core = View<TileBreakerCoreIcon>();
    ASSERT_TRUE(core && Drawn("TileBreakerCoreIcon")) << "the board shows no tile breaker icon";
    EXPECT_EQ(core->_progressText->text(), "0/2");
    EXPECT_EQ(core->_hammerCountText->text(), "1");
    TapCell(kTruckRow, kTruckColumn);  // selects the truck
    for (int i = 0; i < 8 && Manager()->GetHammerCount() < 2; ++i) {
        TapCell(kTruckRow, kTruckColumn);
        if (Manager()->GetHammerCount() < 2) Seconds(0.3);
    }
    // The earned hammer flies from the truck to the icon, whose badge counts it once landed.
    Seconds(0.7);
    TutorialWalk::Screenshot("tile_breaker_hammer_flight");
    EXPECT_TRUE(StepUntil([&] { return core->_hammerCountText->text() == "2"; }, 3.0))
        << "the icon's badge did not count the earned hammer";
    Seconds(1);
    EXPECT_EQ(Manager()->GetHammerCount(), 2) << "the energy spent earned no hammer";
    EXPECT_EQ(SavedHammers(), 2);
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());

    // The map's button opens the screen again; the tiles over the items are tapped.
    auto* icon = View<TileBreakerEventIcon>();
    ASSERT_TRUE(StepUntil([&] { return icon && Drawn("TileBreakerEventIcon"); }, 5.0)) << "the map shows no event button";
    TutorialWalk::Screenshot("tile_breaker_map_button");
    TapOn(icon->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Screen()->IsActive(); }, 5.0)) << "the event button opened no screen";
    Seconds(1);
    // A tap on the current cloche lists its gift; the next tap anywhere hides the list.
    TapOn(Screen()->_clocheRow->transform()->Find("Cloche0")->gameObject(), kDt);
    Seconds(0.3);
    TileBreakerClocheRewardView* list = Screen()->_clocheRewardView.get();
    ASSERT_TRUE(list->IsShown()) << "the cloche's tap listed no rewards";
    ASSERT_TRUE(list->rewardItemViews[0]->gameObject()->activeSelf());
    EXPECT_EQ(list->rewardItemViews[0]->RewardText()->text(), "x50");
    EXPECT_FALSE(list->rewardItemViews[1]->gameObject()->activeSelf());
    TutorialWalk::Screenshot("tile_breaker_cloche_rewards");
    TapOn(Screen()->_progressText.get(), kDt);
    Seconds(0.3);
    EXPECT_FALSE(list->IsShown()) << "the next tap did not hide the list";

    const std::vector<std::vector<std::int32_t>> items = ItemTiles();
    ASSERT_EQ(items.size(), 2u) << "board 0 hides a soda bottle and a lollipop";
    std::size_t taps = 0;
    for (const auto& tiles : items) taps += tiles.size();
    ASSERT_EQ(taps, 2u) << "three tiles cover the two items, one broken by the tutorial";
    const long coins = Purse("Coin");

    Engine::Transform* boardRoot = Screen()->_boardRoot->transform();
    const TileBreakerItemId firstItem = Manager()->GetSavedBoardData()->currentItemPositionDataList[0].tileBreakerItemId;
    Engine::Transform* found = boardRoot->Find("Item" + ItemName(firstItem));
    ASSERT_NE(found, nullptr);
    for (std::int32_t tile : items[0]) ASSERT_NO_FATAL_FAILURE(TapTile(tile));
    EXPECT_EQ(Screen()->FlightsUnderWay(), 1) << "the found item flies to its plate";
    // It waits on the board until the hammer over its last tile has landed, then flies over
    // the tiles still standing.
    ASSERT_TRUE(StepUntil([&] { return found->parent() != boardRoot; }, 1.0)) << "the found item never left the board";
    EXPECT_FALSE(Screen()->Tile(items[0].back())->activeSelf()) << "the item left before its last tile broke";
    // It swells and settles off the board before it flies; where it lands, a burst of light.
    const Engine::Vector3 off = found->position();
    Seconds(0.2);
    EXPECT_GT(found->localScale().x, 1.1f) << "the found item flew without its punch";
    EXPECT_FLOAT_EQ(found->position().x, off.x) << "the found item flew during its punch";
    Engine::GameObject* firstPlate = Screen()->Plate(firstItem);
    ASSERT_NE(firstPlate, nullptr);
    ASSERT_TRUE(StepUntil([&] { return firstPlate->transform()->Find("LandingBurst") != nullptr; }, 2.0))
        << "no burst where the item landed";
    EXPECT_EQ(Screen()->FlightsUnderWay(), 0);
    TutorialWalk::Screenshot("tile_breaker_item_landing");
    Seconds(0.6);
    EXPECT_EQ(firstPlate->transform()->Find("LandingBurst"), nullptr) << "the landing burst outlived itself";
    EXPECT_EQ(Record()["boardData"]["currentItemPositionDataList"].size(), 1u);

    for (std::int32_t tile : items[1]) ASSERT_NO_FATAL_FAILURE(TapTile(tile));
    auto* reward = View<ClocheAnimation>();
    auto* top = View<Orvyn::CoreGame::TopView>();
    ASSERT_NE(top, nullptr);
    const int barLayer = top->_canvas->sortingOrder();
    ASSERT_TRUE(StepUntil([&] { return reward && reward->gameObject()->activeInHierarchy(); }, 5.0)) << "the cleared board showed no cloche gift";
    // The gift's cloche flies in from the row, which no longer shows it, under the top bar.
    Engine::GameObject* rowCloche = Screen()->_clocheRow->transform()->Find("Cloche0")->gameObject();
    EXPECT_FALSE(rowCloche->activeSelf()) << "the screen's cloche stayed on the row under the gift";
    EXPECT_GT(top->_canvas->sortingOrder(), reward->_canvas->sortingOrder()) << "the top bar is under the gift";
    EXPECT_FALSE(reward->IsClaimable());
    TapOn(ButtonUnder(reward, "TapToClaim"), kDt);
    Seconds(0.1);
    ASSERT_TRUE(reward->IsShown()) << "the claim took a tap before the cloche had opened";
    Seconds(0.9);
    EXPECT_TRUE(reward->IsClaimable());
    EXPECT_FLOAT_EQ(Screen()->Plate(firstItem)->transform()->localScale().x, 0) << "the plates did not shrink away";
    TutorialWalk::Screenshot("tile_breaker_cloche_gift");
    EXPECT_EQ(Record().value("currentBoardIndex", -1), 1);
    EXPECT_EQ(SavedHammers(), 0);
    EXPECT_EQ(Purse("Coin"), coins + 50) << "the cloche of board 0 grants 50 coins, once";
    TapOn(ButtonUnder(reward, "TapToClaim"), kDt);
    // The coins fly out of the box to the raised bar; then the bar is given back.
    Seconds(0.3);
    EXPECT_TRUE(reward->IsShown());
    EXPECT_FALSE(reward->_rewardSlots[0]->activeSelf()) << "the claimed coins stayed in the box";
    TutorialWalk::Screenshot("tile_breaker_cloche_gift_claimed");
    ASSERT_TRUE(StepUntil([&] { return !reward->gameObject()->activeInHierarchy(); }, 5.0))
        << "the claim did not close the reward popup";
    EXPECT_EQ(top->_canvas->sortingOrder(), barLayer) << "the top bar was not given back";
    EXPECT_EQ(Purse("Coin"), coins + 50) << "the claim paid the cloche again";
    // The next board's cloche drops in and flies to its place in the row; then the board follows.
    // The progress along the row moves to the next cloche meanwhile, over half a second.
    auto* place = View<ClocheAddView>();
    ASSERT_TRUE(StepUntil([&] { return place && place->IsActive(); }, 2.0)) << "no cloche was placed";
    Engine::RectTransform* fill = Screen()->_clochProgressFill.get();
    const float full = Screen()->_clocheRow->GetComponent<Engine::RectTransform>()->sizeDelta().x *
                       Manager()->GetCurrentProgress();
    ASSERT_GT(full, 0);
    Seconds(0.2);
    EXPECT_GT(fill->sizeDelta().x, 0) << "the progress did not move";
    EXPECT_LT(fill->sizeDelta().x, full) << "the progress jumped to the next cloche";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(fill->sizeDelta().x, full);
    TutorialWalk::Screenshot("tile_breaker_place_cloche");
    ASSERT_TRUE(StepUntil([&] { return !place->IsActive(); }, 3.0)) << "the placing popup stays";
    // The old board slides out to the right and the next one, laid out between, in from the left.
    ASSERT_TRUE(StepUntil([&] { return boardRoot->localPosition().x > 100; }, 1.0)) << "the board did not slide out";
    EXPECT_EQ(Screen()->Tile(12), nullptr) << "the old board was rebuilt before it slid out";
    ASSERT_TRUE(StepUntil([&] { return boardRoot->localPosition().x < -100; }, 1.0)) << "the next board did not slide in";
    EXPECT_NE(Screen()->Tile(12), nullptr) << "the next board was not filled before it slid in";
    // Its plates grow in one after the other.
    const TileBreakerItemId lastItem = Manager()->GetCurrentBoardData()->itemIdList.back();
    EXPECT_LT(Screen()->Plate(lastItem)->transform()->localScale().x, 1) << "the new board's plates did not grow in";
    ASSERT_TRUE(StepUntil([&] { return boardRoot->localPosition().x > -500; }, 1.0));
    TutorialWalk::Screenshot("tile_breaker_board_sliding_in");
    ASSERT_TRUE(StepUntil([&] { return !Screen()->IsBoardSliding(); }, 2.0));
    EXPECT_FLOAT_EQ(boardRoot->localPosition().x, 0);
    ASSERT_FALSE(Record()["boardData"].is_null()) << "the next board was laid out";
    EXPECT_EQ(Manager()->GetCurrentBoardData()->rowCount, 4);
    EXPECT_TRUE(StepUntil([&] { return Screen()->Plate(lastItem)->transform()->localScale().x == 1; }, 1.0))
        << "the new board's last plate never reached its size";
    TutorialWalk::Screenshot("tile_breaker_board_1");
    EXPECT_EQ(Purse("Coin"), coins + 50);

    // Without a hammer a tap shows the toast and the tile stays.
    const std::int32_t tile = ItemTiles().front().front();
    ASSERT_NO_FATAL_FAILURE(TapTile(tile));
    EXPECT_TRUE(Screen()->Tile(tile)->activeInHierarchy());
    EXPECT_TRUE(Record()["boardData"]["breackTileIdList"].empty());
}

// The event screen's offer button, counting down to the event's end, and its hammer balance
// both open the hammer offer (each opening counted), over which the top bar stands with the
// energy, coins and gems and no plus buttons until it closes. A pack bought through the store
// stand-in adds its hammers to the balance, a copy of its hammer slot rising out of the slot and
// gone once faded, and the bundle adds all three packs' hammers with one purchase of its own id.
TEST_F(TileBreakerWalkTest, TheOfferButtonAndTheBalanceOpenTheHammerOfferWhosePacksAddTheirHammers) {
    alsoCompleted = {TutorialType::TileBreaker};
    SaveTruckAndPurse();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ThroughTheIntroToTheScreen();
    ASSERT_TRUE(Screen()->IsActive());
    ASSERT_EQ(Manager()->GetHammerCount(), 2);

    HammerOfferButton* button = Screen()->_hammerOfferButton.get();
    ASSERT_TRUE(button && button->IsShown()) << "no offer button while the event runs";
    EXPECT_EQ(button->_remainingTimerClock->EndTime(), Manager()->GetCurrentEventEndDate());
    const std::string countdown = button->_remainingTimerClock->_timerText->text();
    EXPECT_FALSE(countdown.empty() || countdown == "--") << "the offer button's countdown reads " << countdown;

    auto* offer = View<HammerPackOfferView>();
    auto* top = View<Orvyn::CoreGame::TopView>();
    ASSERT_NE(top, nullptr);
    const int barLayer = top->_canvas->sortingOrder();
    TapOn(ButtonUnder(Screen(), TileBreakerGamePlayView::kHammerButton), kDt);
    ASSERT_TRUE(StepUntil([&] { return offer && offer->IsActive(); }, 3.0)) << "the balance opened no offer";
    Seconds(1);
    EXPECT_EQ(Record().value("totalOfferOpenedUser", -1), 1);
    EXPECT_EQ(top->_canvas->sortingOrder(), offer->_canvas->sortingOrder() + 1) << "the top bar is not over the offer";
    EXPECT_FALSE(top->xpView->gameObject()->activeSelf());
    EXPECT_FALSE(top->leafView->gameObject()->activeSelf());
    EXPECT_TRUE(top->coinView->gameObject()->activeSelf());
    EXPECT_TRUE(top->gemView->gameObject()->activeSelf());
    TutorialWalk::Screenshot("tile_breaker_hammer_offer");
    TapOn(ButtonUnder(offer, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !offer->IsActive(); }, 3.0)) << "the close button did not close the offer";
    Seconds(0.5);
    EXPECT_EQ(top->_canvas->sortingOrder(), barLayer) << "the offer kept the top bar";
    EXPECT_TRUE(top->xpView->gameObject()->activeSelf());

    TapOn(ButtonUnder(Screen(), TileBreakerGamePlayView::kOfferButton), kDt);
    ASSERT_TRUE(StepUntil([&] { return offer->IsActive(); }, 3.0)) << "the offer button opened no offer";
    Seconds(1);
    EXPECT_EQ(Record().value("totalOfferOpenedUser", -1), 2);
    EXPECT_FALSE(offer->_smallHammerPackView->_basePurchaseButton->_iapPriceText->text().empty());
    EXPECT_EQ(offer->_smallHammerPackView->rewardsView()[0]->RewardText()->text(), "x10");

    Click(offer->_smallHammerPackView->_basePurchaseButton->GetComponent<Engine::Button>(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Manager()->GetHammerCount() == 12; }, 5.0)) << "the small pack added no hammers";
    Orvyn::UI::RewardItemView* hammerSlot = offer->_smallHammerPackView->rewardsView()[0].get();
    const auto rising = [&] {
        for (int i = 0; i < hammerSlot->transform()->childCount(); ++i)
            if (hammerSlot->transform()->GetChild(i)->gameObject()->name() == HammerPackOfferView::kRiseName)
                return hammerSlot->transform()->GetChild(i);
        return static_cast<Engine::Transform*>(nullptr);
    };
    // The purchase's rewards start half a second after it; the hammer rises above its slot.
    ASSERT_TRUE(StepUntil([&] { return rising() != nullptr; }, 2.0)) << "no hammer rose off its slot";
    Seconds(0.3);
    ASSERT_NE(rising(), nullptr) << "the rising hammer went at once";
    EXPECT_GT(rising()->localPosition().y, Orvyn::MetaGame::EventKit::RewardSlotRise::kStartHeight) << "the hammer did not rise";
    TutorialWalk::Screenshot("tile_breaker_hammer_rise");
    ASSERT_TRUE(StepUntil([&] { return rising() == nullptr; }, 2.0)) << "the rising hammer was never destroyed";
    Seconds(0.5);
    EXPECT_EQ(SavedHammers(), 12);
    EXPECT_EQ(Screen()->_hammerCountText->text(), "12") << "the screen's balance did not follow";

    const long coins = Purse("Coin");
    TapOn(offer->_basePurchaseButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Manager()->GetHammerCount() == 12 + 10 + 35 + 70; }, 5.0))
        << "the bundle did not add the three packs' hammers";
    Seconds(0.6);
    TutorialWalk::Screenshot("tile_breaker_hammer_offer_bought");
    Seconds(1.5);
    EXPECT_EQ(Purse("Coin"), coins + 100) << "the medium pack's coins";
    EXPECT_EQ(Record().value("totalOfferPurchaseCount", -1), 2);
    EXPECT_EQ(Record()["totalOfferPurchaseIDList"], nlohmann::json::array({"mz.hammers.small", "mz.hammers.all"}));
    TapOn(ButtonUnder(offer, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !offer->IsActive(); }, 3.0)) << "the close button did not close the offer";
    EXPECT_TRUE(Screen()->IsActive());
}

// A tap swings the hammer over the tile: the tile takes no second tap meanwhile (the hammer is
// spent once), and as the hammer lands the ice bursts at the tile's place, the board shakes and
// comes back to its rest place, and the tile is gone.
TEST_F(TileBreakerWalkTest, ABreakSwingsTheHammerThenBurstsTheIceShakesTheBoardAndHidesTheTile) {
    alsoCompleted = {TutorialType::TileBreaker};
    SaveTruckAndPurse();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ThroughTheIntroToTheScreen();
    ASSERT_TRUE(Screen()->IsActive());
    ASSERT_EQ(Manager()->GetHammerCount(), 2);
    // A tile over no item, so nothing flies off.
    std::vector<std::int32_t> covered;
    for (const auto& tiles : ItemTiles()) covered.insert(covered.end(), tiles.begin(), tiles.end());
    std::int32_t id = 0;
    while (std::find(covered.begin(), covered.end(), id) != covered.end()) ++id;
    Engine::GameObject* tile = Screen()->Tile(id);
    ASSERT_NE(tile, nullptr);
    Engine::Transform* board = Screen()->_boardRoot->transform();
    const Engine::Vector3 rest = board->localPosition();

    TapOn(tile, kDt);
    EXPECT_EQ(Manager()->GetHammerCount(), 1);
    EXPECT_TRUE(Screen()->IsTileBreaking(id));
    EXPECT_TRUE(tile->activeSelf()) << "the tile went before the hammer landed";
    TapOn(tile, kDt);
    EXPECT_EQ(Manager()->GetHammerCount(), 1) << "a second tap on a breaking tile spent a hammer";
    EXPECT_EQ(Record()["boardData"]["breackTileIdList"].size(), 1u);
    Seconds(0.15);
    ASSERT_TRUE(tile->activeSelf()) << "the hammer landed early";
    TutorialWalk::Screenshot("tile_breaker_hammer_swing");

    const auto shaken = [&] { return board->localPosition().x != rest.x || board->localPosition().y != rest.y; };
    ASSERT_TRUE(StepUntil(shaken, 1.0)) << "the board did not shake";
    EXPECT_FALSE(tile->activeSelf()) << "the tile stayed after the hammer landed";
    Engine::Transform* burst = board->Find("IceBreak");
    ASSERT_NE(burst, nullptr) << "no ice burst under the board";
    const auto at = burst->GetComponent<Engine::RectTransform>()->anchoredPosition();
    const auto from = tile->GetComponent<Engine::RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, from.x);
    EXPECT_FLOAT_EQ(at.y, from.y);
    Seconds(0.1);
    TutorialWalk::Screenshot("tile_breaker_ice_break");
    ASSERT_TRUE(StepUntil([&] { return !shaken(); }, 1.0)) << "the board stayed off its rest place";
    Seconds(0.5);
    EXPECT_FALSE(shaken());
    EXPECT_EQ(board->Find("IceBreak"), nullptr) << "the burst outlived itself";
    EXPECT_EQ(Manager()->GetHammerCount(), 1);
}

// In the last chance (the time over with hammers left) the screen opens by itself without the
// hammer offer's button: the offer ended with the event.
TEST_F(TileBreakerWalkTest, TheLastChanceScreenHasNoOfferButton) {
    alsoCompleted = {TutorialType::TileBreaker};
    SaveTruckAndPurse();
    // The shipped window runs through 2027; the remote row of this walk ends it on Thursday.
    SetRemoteValue("TileBreakerRemoteConfig", nlohmann::json::array({{{"ABTestType", "CONTROL"},
                                                                      {"isEnable", true},
                                                                      {"unlockLevel", 3},
                                                                      {"eventId", 1},
                                                                      {"announcementHour", 24},
                                                                      {"eventStartDate", "2026-01-01T00:00:00"},
                                                                      {"eventEndDate", "2026-03-05T00:00:00"}}}));
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ThroughTheIntroToTheScreen();
    ASSERT_TRUE(Screen()->IsActive());
    HammerOfferButton* button = Screen()->_hammerOfferButton.get();
    ASSERT_TRUE(button && button->IsShown()) << "no offer button while the event runs";
    TapOn(ButtonUnder(Screen(), TileBreakerGamePlayView::kCloseButton), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Screen()->IsActive(); }, 3.0)) << "the close button did not close the screen";

    clock->Advance(Engine::TimeSpan::FromDays(3));
    ASSERT_TRUE(StepUntil([&] { return Manager()->IsLastChance() && Screen()->IsActive(); }, 10.0))
        << "the time over with hammers left opened no last chance";
    Seconds(1);
    EXPECT_FALSE(button->IsShown()) << "the last chance shows the offer's button";
    EXPECT_FALSE(button->gameObject()->activeInHierarchy());
    TutorialWalk::Screenshot("tile_breaker_last_chance");
}
