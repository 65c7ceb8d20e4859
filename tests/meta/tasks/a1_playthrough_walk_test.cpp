// A1 played to its end in the shipped game by taps: its first two tasks paid from the to-do
// popup (a shortage first), T1's conversation before its bench, the rows' rewards and the Small
// and Medium chests through the gift box; then T3's fountain chosen in the option chooser, its
// conversation after, its option changed later through its icon in edit mode, and the Large
// chest, the completion popup, the reveal and rate-us, up to the unlock view downloading A2.
// A2 is then played to its end, which brings "coming soon", and the area list visits A1 again.
// The records are read back after a restart at each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "meta/downloads/area_asset_state_handler.h"

#include "engine/assets/addressables.h"
#include "engine/input/input_injector.h"
#include "engine/render/render_system.h"
#include "engine/world/camera.h"
#include "features/iap_offer/iap_offer_manager.h"
#include "features/iap_offer/views/iap_offer_icon.h"
#include "features/iap_offer/views/iap_offer_view.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/shell/rate_us_popup.h"
#include "meta/area_views/area_view.h"
#include "meta/area_views/areas_view.h"
#include "meta/area_views/option_selection_view.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/decore_item_with_option.h"
#include "meta/completion/area_completion_popup.h"
#include "meta/tasks/views/area_unlock_view.h"
#include "meta/tasks/views/new_area_coming_soon_popup.h"
#include "playthrough_walk.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/offer_popups.h"

using namespace PlaythroughWalk;
using Orvyn::MetaGame::AreaCompletionPopup;
using Orvyn::MetaGame::AreaEditMode;
using Orvyn::MetaGame::AreasView;
using Orvyn::MetaGame::DecoreItemWithOption;
using Orvyn::MetaGame::OptionSelectionView;
using Orvyn::MetaGame::TaskSystem::AreaUnlockView;

namespace {

// The task record once T2's row has left and the Medium chest is claimed: where the second
// test starts.
constexpr const char* kAfterT2 =
    R"({"areaid":"A1","runningTasks":[{"taskId":"T3","taskState":0}],"completedTaskCount":2,)"
    R"("lastRewardClaimedPercentage":66})";

class A1PlaythroughWalkTest : public PlaythroughWalkTest {
protected:
    OptionSelectionView* Chooser() const { return View<OptionSelectionView>(); }
    DecoreItemWithOption* Fountain() const {
        return dynamic_cast<DecoreItemWithOption*>(Areas()->CurrentArea()->ItemOf("T3"));
    }
    void TapThumbnail(std::size_t option) {
        TapOn(Chooser()->OptionViews()[option]->transform()->Find("Tile")->gameObject(), kDt);
        Seconds(0.5);
    }
    // The bottom bar's area button, once the areas' pictures have unlocked it, opens the list.
    void OpenTheAreaList() {
        auto* bar = View<Orvyn::CoreGame::BottomBarView>();
        ASSERT_TRUE(StepUntil([&] { return !bar->areaLockButton->activeSelf(); }, 10.0))
            << "the area button stays locked";
        Click(ButtonUnder(bar, "AreasButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<AreasView>() && View<AreasView>()->CardOf("A1"); }, 10.0))
            << "no list";
        Seconds(1.5);
    }
    // The shadows of the decor to come show at exactly these tasks' items, drawn where the
    // item stands; the other items show none.
    void ExpectShadowsOf(const std::vector<std::string>& next) {
        Orvyn::MetaGame::Area* area = Areas()->CurrentArea();
        ASSERT_NE(area, nullptr);
        for (const auto& item : area->_baseDecoreItems) {
            const bool expected = std::find(next.begin(), next.end(), item->TaskId()) != next.end();
            EXPECT_EQ(item->IsPlaceholderShown(), expected) << item->TaskId();
            if (!expected) continue;
            Engine::GameObject* shadow = item->_placeholder->transform()->Find("NextDecorShadow")->gameObject();
            const auto drawn = DrawnRect(shadow);
            ASSERT_TRUE(drawn.has_value()) << item->TaskId() << "'s shadow is not drawn";
            const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(item->transform()->position());
            EXPECT_NEAR(drawn->center().x, at.x, drawn->width) << item->TaskId() << "'s shadow is not at its place";
        }
    }
    void SaveTheOption() {
        Click(ButtonUnder(Chooser(), "SaveButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<OptionSelectionView>(); }, 3.0)) << "the chooser stays";
    }
};

}  // namespace

TEST_F(A1PlaythroughWalkTest, TheFirstTwoTasksArePaidPlayedPlacedAndRewardedWithTheirChests) {
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_EQ(Tasks()->CurrentTaskAreaData()->areaId.stringId, "A1");
    // Where the first decor will go: the bench's shadow at its place, nothing of the others.
    ASSERT_NO_FATAL_FAILURE(ExpectShadowsOf({"T1"}));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "playthrough_next_decor.png"));
    SetLeaf(0);

    // No leaf: the shortage road; then one leaf pays T1, whose conversation plays before its bench.
    ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
    ASSERT_EQ(Todo()->TaskViews().size(), 1u);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "playthrough_todo_popup.png"));
    ASSERT_NO_FATAL_FAILURE(TheShortageRoad("T1"));
    SetLeaf(1);
    ASSERT_NO_FATAL_FAILURE(PayTheRow("T1"));
    EXPECT_EQ(ReadTheConversation(), "a1_t1_start");
    ASSERT_NO_FATAL_FAILURE(TheTaskEnds());
    EXPECT_EQ(Purse("Leaf"), 0);
    EXPECT_EQ(TaskRecord(),
              R"({"areaid":"A1","runningTasks":[{"taskId":"T1","taskState":2},{"taskId":"T2","taskState":3},)"
              R"({"taskId":"T3","taskState":3}],"completedTaskCount":1,"lastRewardClaimedPercentage":0})");
    EXPECT_NE(AreaRecord().find(R"("completedTaskIds":["T1"])"), std::string::npos) << AreaRecord();
    // The bench stands; its follow-ups wait in the queue until its row has left.
    ASSERT_NO_FATAL_FAILURE(ExpectShadowsOf({}));
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());

    // T1's row leaves at the next opening: its 50 coins, then the Small chest at 33 %.
    long coins = Purse("Coin"), gems = Purse("Gem");
    ASSERT_NO_FATAL_FAILURE(TheRowLeaves("T1"));
    EXPECT_EQ(Purse("Coin"), coins + 50);
    ASSERT_TRUE(ClaimTheGiftBox()) << "no Small chest at 33 %";
    EXPECT_EQ(Purse("Coin"), coins + 50 + 40);
    EXPECT_EQ(TaskRecord(),
              R"({"areaid":"A1","runningTasks":[{"taskId":"T2","taskState":0},{"taskId":"T3","taskState":0}],)"
              R"("completedTaskCount":1,"lastRewardClaimedPercentage":33})");
    EXPECT_EQ(Todo()->TaskViews().size(), 2u) << "T1's follow-ups are not listed";
    ASSERT_NO_FATAL_FAILURE(CloseTheTodoPopup());
    // The tree and the fountain, open now, show where they will go.
    ASSERT_NO_FATAL_FAILURE(ExpectShadowsOf({"T2", "T3"}));
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());
    EXPECT_EQ(Purse("Coin"), coins + 90);

    // T2 has no conversation: two leaves pay it and its tree is placed.
    SetLeaf(2);
    ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(PayTheRow("T2"));
    ASSERT_NO_FATAL_FAILURE(TheTaskEnds());
    EXPECT_EQ(Purse("Leaf"), 0);
    EXPECT_NE(AreaRecord().find(R"("completedTaskIds":["T1","T2"])"), std::string::npos) << AreaRecord();
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());

    // Its row pays 5 gems, and the Medium chest at 66 % 80 coins and 5 gems more.
    coins = Purse("Coin"), gems = Purse("Gem");
    ASSERT_NO_FATAL_FAILURE(TheRowLeaves("T2"));
    EXPECT_EQ(Purse("Gem"), gems + 5);
    ASSERT_TRUE(ClaimTheGiftBox()) << "no Medium chest at 66 %";
    EXPECT_EQ(Purse("Coin"), coins + 80);
    EXPECT_EQ(Purse("Gem"), gems + 10);
    EXPECT_EQ(TaskRecord(), kAfterT2);
    ASSERT_NO_FATAL_FAILURE(CloseTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());
    EXPECT_EQ(Purse("Gem"), gems + 10);
}

TEST_F(A1PlaythroughWalkTest, TheLastTasksOptionIsChosenAndTheAreaEndsWithTheUnlockViewDownloadingA2) {
    ASSERT_TRUE(GameDataStorage::SaveData(TaskManager::kId, kAfterT2));
    ASSERT_TRUE(GameDataStorage::SaveData(
        AreaManager::kDataId, R"({"currentAreaId":"A1","currentAreaPlayerData":{"completedTaskIds":["T1","T2"]}})"));
    ASSERT_NO_FATAL_FAILURE(ToTheMap());

    // Three leaves pay T3; its placing opens the chooser, whose tapped option is saved.
    SetLeaf(3);
    ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(PayTheRow("T3"));
    ASSERT_TRUE(StepUntil([&] { return Shown<OptionSelectionView>(); }, 5.0)) << "the placing opens no chooser";
    Seconds(1);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "playthrough_option_chooser.png"));
    // Each thumbnail shows whole, none under the chooser's buttons.
    for (const auto& option : Chooser()->OptionViews())
        for (const char* part : {"Tile", "SelectEffect"}) {
            const auto drawn = DrawnRect(option->transform()->Find(part)->gameObject());
            if (!drawn) continue;
            for (const char* name : {"SaveButton", "CloseButton"})
                if (const auto button = DrawnRect(ButtonUnder(Chooser(), name)->gameObject())) {
                    EXPECT_FALSE(TestDrawn::Overlap(*drawn, *button)) << "the " << name << " covers a thumbnail";
                }
        }
    TapThumbnail(1);
    ASSERT_NO_FATAL_FAILURE(SaveTheOption());
    EXPECT_EQ(ReadTheConversation(), "a1_t3_end");
    ASSERT_NO_FATAL_FAILURE(TheTaskEnds());
    EXPECT_EQ(Purse("Leaf"), 0);
    EXPECT_NE(AreaRecord().find(R"("selectedOptionIndexesByTaskId":{"T3":1})"), std::string::npos) << AreaRecord();
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());
    EXPECT_EQ(Fountain()->SelectedOptionIndex(), 1);

    // Later, edit mode from the area list: the fountain's icon opens the chooser again.
    ASSERT_NO_FATAL_FAILURE(OpenTheAreaList());
    Click(ButtonUnder(View<AreasView>()->CardOf("A1"), "EditButton"), kDt);
    Seconds(1);
    Engine::GameObject* icon = Fountain()->_decoreIcon->gameObject();
    ASSERT_TRUE(icon->activeInHierarchy()) << "edit mode shows no icon over the fountain";
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(icon->transform()->position());
    Engine::InputInjector::Tap({at.x, at.y});
    Engine::Step(kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<OptionSelectionView>(); }, 2.0)) << "the icon opens no chooser";
    TapThumbnail(2);
    ASSERT_NO_FATAL_FAILURE(SaveTheOption());
    EXPECT_EQ(Fountain()->SelectedOptionIndex(), 2);
    auto* edit = View<AreaEditMode>();
    // The icons and the back button come back once the new option's animation has played.
    ASSERT_TRUE(StepUntil([&] { return edit->_backButton->gameObject()->activeInHierarchy(); }, 5.0))
        << "edit mode's back button does not come back";
    Click(edit->_backButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<AreasView>(); }, 3.0)) << "edit mode's back does not reopen the list";
    Click(ButtonUnder(View<AreasView>(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<AreasView>(); }, 3.0));
    Seconds(1);
    EXPECT_NE(AreaRecord().find(R"("selectedOptionIndexesByTaskId":{"T3":2})"), std::string::npos) << AreaRecord();
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());

    // T3's row leaves with 20 energy; the Large chest at 100 % completes the area.
    const long coins = Purse("Coin"), gems = Purse("Gem");
    ASSERT_NO_FATAL_FAILURE(TheRowLeaves("T3"));
    ASSERT_TRUE(ClaimTheGiftBox()) << "no Large chest at 100 %";
    EXPECT_EQ(Purse("Coin"), coins + 150);
    EXPECT_EQ(Purse("Gem"), gems + 10);
    EXPECT_EQ(TaskRecord(),
              R"({"areaid":"A1","runningTasks":[],"completedTaskCount":3,"lastRewardClaimedPercentage":100})");

    // The completion popup, its continue, the reveal, and rate-us; its close opens the unlock view.
    // (A slow connection, so that A2's download is seen step by step.)
    Engine::Addressables::SetDownloadBytesPerFrame("A2", 100);
    ASSERT_TRUE(StepUntil([&] { return Shown<AreaCompletionPopup>(); }, 5.0)) << "no completion popup";
    Seconds(1.5);
    Click(ButtonUnder(View<AreaCompletionPopup>(), "TapToContinueButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::CoreGame::RateUsPopup>(); }, 20.0))
        << "no rate-us after the reveal";
    Seconds(0.5);
    Click(ButtonUnder(View<Orvyn::CoreGame::RateUsPopup>(), "Close"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<AreaUnlockView>(); }, 5.0)) << "no unlock view after rate-us";
    EXPECT_NE(AreaRecord().find(R"("A1")"), std::string::npos);

    // A2 downloads with its bar moving, and its unlock hands the map to A2.
    auto* unlock = View<AreaUnlockView>();
    EXPECT_EQ(unlock->NextAreaId(), "A2");
    EXPECT_EQ(View<Orvyn::MetaGame::AreaAssetStateHandler>()->GetAssetState("A2"),
              Orvyn::MetaGame::AssetState::NOT_DOWNLOAD)
        << "A2's content is on the device before its unlock";
    float seen = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (unlock->_downloadFillBarGO->activeInHierarchy())
                seen = std::max(seen, unlock->_downloadFillBar->value());
            return ButtonUnder(unlock, "UnlockButton")->gameObject()->activeInHierarchy();
        },
        20.0))
        << "A2 never becomes ready to unlock";
    EXPECT_GT(seen, 0.0f) << "the download bar never moved";
    Seconds(1);
    Click(ButtonUnder(unlock, "UnlockButton"), kDt);
    ASSERT_TRUE(StepUntil(
        [&] {
            return Areas()->CurrentAreaId() == "A2" && Tasks()->CurrentTaskAreaData() &&
                   Tasks()->CurrentTaskAreaData()->areaId.stringId == "A2";
        },
        20.0))
        << "A2 is not opened";
    Seconds(2);
    EXPECT_FALSE(Shown<AreaUnlockView>());
    EXPECT_EQ(TaskRecord(), R"({"areaid":"A2","runningTasks":[{"taskId":"T1","taskState":0}],"completedTaskCount":0,)"
                            R"("lastRewardClaimedPercentage":0})");
    EXPECT_NE(AreaRecord().find(R"("currentAreaId":"A2")"), std::string::npos) << AreaRecord();

    // A2's offer comes with A2, in this run: it opens by itself and its icon stands in the home
    // screen's left column, drawn and taking taps once the popup is closed.
    auto* offers = game->FindOne<Orvyn::Feature::IAPOffer::IAPOfferManager>();
    ASSERT_NE(offers, nullptr);
    auto* areaOffer = dynamic_cast<Orvyn::Feature::IAPOffer::IAPOfferView*>(offers->TryGetOfferView("NewAreaOffer"));
    auto* areaIcon = dynamic_cast<Orvyn::Feature::IAPOffer::IAPOfferIcon*>(offers->TryGetOfferIcon("NewAreaOffer"));
    ASSERT_NE(areaOffer, nullptr) << "A2's offer was not loaded";
    ASSERT_NE(areaIcon, nullptr);
    EXPECT_TRUE(StepUntil([&] { return areaOffer->gameObject()->activeInHierarchy(); }, 10.0))
        << "A2's offer did not open by itself at A2's unlock";
    OfferPopups::CloseTheOffers(*game, kDt);
    Seconds(1);
    ASSERT_TRUE(areaIcon->IsShown()) << "no icon of A2's offer before a restart";
    ASSERT_TRUE(offers->iconParent);
    EXPECT_TRUE(areaIcon->transform()->IsChildOf(offers->iconParent.get()))
        << "the offer's icon is not in the left column's offers";
    const auto tap = TapPointOf(areaIcon->_button.get());
    ASSERT_TRUE(tap.has_value()) << "the offer's icon is not drawn";
    EXPECT_EQ(HitAt(*tap).clickHandler, areaIcon->_button.get())
        << "the offer's icon is covered by " << PathOf(HitAt(*tap).top);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "playthrough_a2_offer_icon.png"));

    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());
    EXPECT_EQ(Areas()->CurrentAreaId(), "A2");
}

TEST_F(A1PlaythroughWalkTest, A2IsPlayedToItsEndThenComingSoonShowsAndTheAreaListVisitsA1) {
    ASSERT_TRUE(GameDataStorage::SaveData(
        TaskManager::kId, R"({"areaid":"A2","runningTasks":[{"taskId":"T1","taskState":0}],"completedTaskCount":0,)"
                          R"("lastRewardClaimedPercentage":0})"));
    ASSERT_TRUE(GameDataStorage::SaveData(
        AreaManager::kDataId,
        R"({"currentAreaId":"A2","currentAreaPlayerData":{},"completedAreaDataDict":{"A1":{}}})"));
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_EQ(Tasks()->CurrentTaskAreaData()->areaId.stringId, "A2");

    // T1 with its conversation before, its row's 80 coins and the Small chest at 50 %.
    SetLeaf(2);
    ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(PayTheRow("T1"));
    EXPECT_EQ(ReadTheConversation(), "a2_t1_start");
    ASSERT_NO_FATAL_FAILURE(TheTaskEnds());
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());
    const long coins = Purse("Coin");
    ASSERT_NO_FATAL_FAILURE(TheRowLeaves("T1"));
    EXPECT_EQ(Purse("Coin"), coins + 80);
    ASSERT_TRUE(ClaimTheGiftBox()) << "no chest at 50 %";
    ASSERT_NO_FATAL_FAILURE(CloseTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());

    // T2, the last: its row's 8 gems, the chest at 100 %, the completion and its reveal.
    SetLeaf(3);
    ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(PayTheRow("T2"));
    ASSERT_NO_FATAL_FAILURE(TheTaskEnds());
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());
    const long gems = Purse("Gem");
    ASSERT_NO_FATAL_FAILURE(TheRowLeaves("T2"));
    EXPECT_EQ(Purse("Gem"), gems + 8);
    ASSERT_TRUE(ClaimTheGiftBox()) << "no chest at 100 %";
    EXPECT_EQ(TaskRecord(),
              R"({"areaid":"A2","runningTasks":[],"completedTaskCount":2,"lastRewardClaimedPercentage":100})");
    ASSERT_TRUE(StepUntil([&] { return Shown<AreaCompletionPopup>(); }, 5.0)) << "no completion popup";
    Seconds(1.5);
    Click(ButtonUnder(View<AreaCompletionPopup>(), "TapToContinueButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::CoreGame::RateUsPopup>(); }, 20.0))
        << "no rate-us after the reveal";
    Seconds(0.5);
    // The area's completion opened the offer of a new area as well (the offers hear the
    // completed area); the player closes it.
    EXPECT_FALSE(OfferPopups::Open(*game).empty()) << "the area's completion opened no offer";
    OfferPopups::CloseTheOffers(*game, kDt);
    Click(ButtonUnder(View<Orvyn::CoreGame::RateUsPopup>(), "Close"), kDt);

    // No area after A2: "coming soon", whose continue closes it.
    auto* soon = View<Orvyn::MetaGame::TaskSystem::NewAreaComingSoonPopup>();
    ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::MetaGame::TaskSystem::NewAreaComingSoonPopup>(); }, 5.0))
        << "no coming-soon popup after the last area";
    EXPECT_FALSE(Shown<AreaUnlockView>());
    Seconds(1);
    Click(ButtonUnder(soon, "ContinueButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<Orvyn::MetaGame::TaskSystem::NewAreaComingSoonPopup>(); }, 3.0));
    Seconds(1);
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());

    // The area list's A1 card visits A1; leaving the visit brings the list back.
    ASSERT_NO_FATAL_FAILURE(OpenTheAreaList());
    Orvyn::MetaGame::AreaView* a1 = View<AreasView>()->CardOf("A1");
    ASSERT_TRUE(StepUntil([&] { return a1->_viewButtonGO->activeInHierarchy(); }, 10.0)) << "A1 cannot be visited";
    Click(ButtonUnder(a1, "ViewButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Areas()->VisitedArea() != nullptr; }, 10.0)) << "no visit";
    EXPECT_EQ(Areas()->VisitedArea()->AreaId(), "A1");
    auto* edit = View<AreaEditMode>();
    ASSERT_TRUE(StepUntil([&] { return edit->_backButton->gameObject()->activeInHierarchy(); }, 15.0))
        << "the visit offers no way back";
    Click(edit->_backButton.get(), kDt);
    Seconds(1);
    EXPECT_EQ(Areas()->VisitedArea(), nullptr);
    EXPECT_TRUE(Shown<AreasView>());
    ASSERT_NO_FATAL_FAILURE(RestartAndReadBack());
}
