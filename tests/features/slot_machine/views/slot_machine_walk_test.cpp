// The slot machine in the shipped game, by taps on what is drawn, on the walks' clock (Monday 2
// March 2026; the shipped edition runs from 2026 to 2036). In the day's first session nothing
// begins at the start; leaving the board begins the edition, whose announcement opens by itself
// and leads to the machine screen. The next session's board shows the token reward on the order
// cards; serving an order pays its tokens; the widget opens the machine; a tap spins once; the
// information tutorial opens the rules; holding the spin button past the hold time turns on
// automatic spins, whose points fill the road until its first milestone pays.

#include <gtest/gtest.h>

#include <string>

#include "content/levels/core_level_manager.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/normal_order_view.h"
#include "content/orders/views/order_reward_container.h"
#include "content/orders/views/order_reward_item_view.h"
#include "engine/input/input_injector.h"
#include "engine/render/render_system.h"
#include "features/slot_machine/slot_machine_event_manager.h"
#include "features/slot_machine/views/slot_machine_announcement_popup.h"
#include "features/slot_machine/views/slot_machine_event_button.h"
#include "features/slot_machine/views/slot_machine_event_info_view.h"
#include "features/slot_machine/views/slot_machine_event_progress_view.h"
#include "features/slot_machine/views/slot_machine_multiplier_selector.h"
#include "features/slot_machine/views/slot_machine_spin_ui_slot.h"
#include "features/slot_machine/views/slot_machine_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/tutorial_walk.h"
#include "ui/effects/move_with_curve.h"
#include "ui/views/lazy_view.h"

using namespace BoardWalk;
using namespace Orvyn::Feature::SlotMachine;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

// Past the shipped unlock level (3).
constexpr int kLevel = 5;
// Tokens the saved record holds before the second session, enough for the road's first
// milestone (20 points) by automatic spins.
constexpr int kTokens = 40;
constexpr int kFirstMilestoneCoins = 100;

// Left in screenshots/slot_machine/ for a look by eye.
void Screenshot(const std::string& name) {
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("slot_machine") / (name + ".png")));
}

class SlotMachineWalkTest : public BoardWalkTest {
protected:
    void SetUp() override {
        BoardWalkTest::SetUp();
        slotMachineOff = false;
    }

    SlotMachineEventManager* Manager() const { return View<SlotMachineEventManager>(); }
    SlotMachineView* Screen() const { return View<SlotMachineView>(); }
    static nlohmann::json Record() { return ReadGameData("SlotMachineDataManager").value_or(nlohmann::json::object()); }
    Orvyn::CoreGame::NormalOrderView* FirstCard() const {
        auto* strip = View<Orvyn::CoreGame::GameOrderView>();
        if (!strip || strip->GetOrderViews().empty()) return nullptr;
        return dynamic_cast<Orvyn::CoreGame::NormalOrderView*>(strip->GetOrderViews().front().get());
    }
    // The spin button held where it is drawn for the seconds, then released; the game's clock
    // passes with the frames, as the hold tutorial measures the press on it.
    void HoldTheSpinButton(double seconds) {
        Engine::GameObject* button = ButtonUnder(Screen(), "SpinButton")->gameObject();
        const auto point = SceneTaps::TapPointOf(button);
        ASSERT_TRUE(point.has_value());
        Engine::InputInjector::PointerDown(*point);
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) {
            clock->Advance(Engine::TimeSpan::FromSeconds(kDt));
            Engine::Step(kDt);
        }
        Engine::InputInjector::PointerUp(*point);
        Engine::Step(kDt);
    }
    // Point icons on their way from the reels to the road bar.
    int PointsInFlight() const {
        int flying = 0;
        for (const auto& reel : Screen()->spinSlots)
            for (const auto& copy : reel->pointAnimation->animationObjects()) flying += copy ? 1 : 0;
        return flying;
    }
    void WaitForTheSequence() {
        ASSERT_TRUE(StepUntil([&] { return !Screen()->IsAnimationPlaying(); }, 12.0)) << "the spin did not end";
    }
};

}  // namespace

TEST_F(SlotMachineWalkTest, AnEditionBegunByLeavingTheBoardPaysTokensForOrdersSpinsByTapAndHoldAndPaysTheRoad) {
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->State(), SlotMachineState::None) << "the day's first session begins nothing at the start";
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    auto* levels = View<Orvyn::CoreGame::CoreLevelManager>();
    ASSERT_TRUE(levels && !levels->GetCurrentLevelDataSO()->orderDatas.empty());
    // The items of the first order card, which the next session's board holds.
    ASSERT_NE(FirstCard(), nullptr);
    const auto wanted = FirstCard()->order->orderData.itemIds;
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());

    // Leaving the board began the edition; its announcement opens by itself in its running
    // layout and leads to the machine screen.
    EXPECT_EQ(Manager()->State(), SlotMachineState::Running);
    auto* popup = View<SlotMachineAnnouncementPopup>();
    ASSERT_TRUE(StepUntil([&] { return popup->IsShowing(); }, 8.0)) << "no announcement opened";
    Seconds(1);
    EXPECT_EQ(popup->CurrentLayout(), SlotMachineAnnouncementPopup::Layout::Running);
    EXPECT_TRUE(Drawn("SlotMachineIcon")) << "the map shows the machine's button";
    Screenshot("slot_machine_announcement");
    TapOn(ButtonUnder(popup, "OkButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Screen()->IsShowing(); }, 5.0)) << "the announcement led to no machine";
    Seconds(1);
    EXPECT_EQ(Record().value("spin", 0), SlotMachinePlayerData::kStartTokens);
    Screenshot("slot_machine_screen");
    TapOn(ButtonUnder(Screen(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Screen()->IsShowing(); }, 3.0));

    // The next session: the board holds the first order's items, the record tokens to play.
    Restart(Options(), [&] {
        nlohmann::json cells = nlohmann::json::object();
        int cell = 60;
        for (const auto& id : wanted)
            cells[std::to_string(cell++)] = {{"itemType", 1}, {"data", nlohmann::json{{"itemId", id.stringId}}.dump()}};
        ReturningPlayer::SaveLevelAndBoard(kLevel, cells);
        nlohmann::json record = Record();
        record["spin"] = kTokens;
        ReturningPlayer::WriteGameData("SlotMachineDataManager", record.dump());
    });
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    // The running edition's start draws no machine: its slot waits until something looks it up.
    Orvyn::UI::LazyView* slot = nullptr;
    for (const auto& each : Orvyn::KestrunFramework::CustomBehaviour::FindAllInLibrary<Orvyn::UI::LazyView>())
        if (each && each->ViewName() == "SlotMachineView") slot = each.get();
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->IsBuilt()) << "the start made the machine screen";
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    Orvyn::CoreGame::NormalOrderView* card = FirstCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->IsOrderComplete());
    Orvyn::CoreGame::OrderRewardItemView* tokenReward = card->_orderRewardView->slotMachineReward.get();
    ASSERT_NE(tokenReward, nullptr);
    EXPECT_TRUE(tokenReward->gameObject()->activeInHierarchy()) << "the card shows the order's tokens";
    auto* widget = View<SlotMachineEventProgressView>();
    EXPECT_TRUE(widget->gameObject()->activeInHierarchy()) << "the board shows the machine's widget";
    Screenshot("slot_machine_board");
    const auto reward = Manager()->OrderExtraFor(card->order->orderData);
    ASSERT_TRUE(reward.has_value());
    Click(card->completeButton.get(), kDt);
    Seconds(3);
    EXPECT_EQ(Record().value("spin", 0), kTokens + reward->quantity) << "the served order paid its tokens";

    // The widget opens the machine; a tap on the spin button spins once.
    TapOn(ButtonUnder(widget, "Face"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Screen()->IsShowing(); }, 5.0)) << "the widget opened no machine";
    Seconds(1);
    // Made late, it was given the edition as one made with the scene: its reels and time left.
    EXPECT_TRUE(slot->IsBuilt());
    EXPECT_FALSE(Screen()->spinSlots.empty());
    EXPECT_EQ(Screen()->timerText->text(), Manager()->TimerText());
    // Coins come only from the road here, and from coin jackpots on the way.
    const long coins = Purse("Coin");
    const int before = Record().value("spin", 0);
    TapOn(ButtonUnder(Screen(), "SpinButton"), kDt);
    EXPECT_TRUE(Screen()->IsAnimationPlaying());
    Seconds(0.6);
    Screenshot("slot_machine_reels_spinning");
    ASSERT_NO_FATAL_FAILURE(WaitForTheSequence());
    EXPECT_EQ(Record().value("spin", 0), before - 1) << "a tap is one spin";
    EXPECT_FALSE(Screen()->IsAutoSpinActive());
    Screenshot("slot_machine_after_spin");

    // The first spin brings the information tutorial: its hand on the information button.
    auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::SlotMachineInfo) && Drawn("HandImage"); },
                          5.0))
        << "the first spin brought no information tutorial";
    Seconds(0.5);
    Screenshot("slot_machine_info_tutorial");
    TutorialWalk::TapTarget(Screen()->InfoButton()->gameObject(), kDt);
    auto* info = View<SlotMachineEventInfoView>();
    ASSERT_TRUE(StepUntil([&] { return info->IsActive(); }, 3.0)) << "the tutorial's tap opened no rules";
    Seconds(0.5);
    EXPECT_TRUE(tutorials->IsTutorialCompleted(TutorialType::SlotMachineInfo));
    TapOn(ButtonUnder(info, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !info->IsActive(); }, 3.0));

    // A hold shorter than the hold time is one spin and no more.
    // (A free spin won by the first spin is taken before a token: the spins are counted.)
    const int beforeShort = Screen()->SpinsStarted();
    ASSERT_NO_FATAL_FAILURE(HoldTheSpinButton(0.8));
    ASSERT_NO_FATAL_FAILURE(WaitForTheSequence());
    Seconds(1);
    EXPECT_FALSE(Screen()->IsAutoSpinActive());
    EXPECT_EQ(Screen()->SpinsStarted(), beforeShort + 1);

    // Held past the hold time: one spin, then automatic spins once it ends, until the road's
    // first milestone has paid (a jackpot on the way may have reached it already).
    const int spinsBefore = Screen()->SpinsStarted();
    ASSERT_NO_FATAL_FAILURE(HoldTheSpinButton(1.7));
    EXPECT_TRUE(Screen()->IsAutoSpinActive()) << "the hold turned on no automatic spins";
    Screenshot("slot_machine_auto_spin");
    // The points of a spin fly from their reels to the road bar.
    ASSERT_TRUE(StepUntil([&] { return PointsInFlight() > 0; }, 30.0)) << "no point flew to the road bar";
    Engine::Step(kDt * 4);
    Screenshot("slot_machine_points_flying");
    ASSERT_TRUE(StepUntil([&] { return Screen()->SpinsStarted() >= spinsBefore + 2; }, 20.0))
        << "no automatic spin followed the hold's spin";
    ASSERT_TRUE(StepUntil([&] { return Record().value("progress", 0) >= 20 && !Screen()->IsAnimationPlaying(); }, 120.0))
        << "automatic spins did not reach the first milestone: " << Record().dump() << " auto "
        << Screen()->IsAutoSpinActive() << " spins " << Screen()->SpinsStarted();
    EXPECT_GE(Record()["claimIndex"].size(), 1u);
    EXPECT_GE(Purse("Coin"), coins + kFirstMilestoneCoins) << "the first milestone paid its coins";
    Screenshot("slot_machine_road_paid");

    // A tap during automatic spins stops them.
    TapOn(ButtonUnder(Screen(), "SpinButton"), kDt);
    EXPECT_FALSE(Screen()->IsAutoSpinActive());
    ASSERT_NO_FATAL_FAILURE(WaitForTheSequence());
    const int after = Screen()->SpinsStarted();
    Seconds(4);
    EXPECT_EQ(Screen()->SpinsStarted(), after) << "no spin after the stop";
}

// The machine screen's first-time tutorials as the player meets them: the first show points at
// the spin button (36), whose tap spins; the spin brings the information one (37); a later show
// with tokens to bet points at the multiplier button (38), whose tap opens the strip; the next
// one points at the spin button to be held (39): a tap does not spin then, and the hold turns on
// automatic spins and ends the tutorial.
TEST_F(SlotMachineWalkTest, TheScreensTutorialsPointAtTheSpinTheInformationTheMultiplierAndTheHold) {
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());
    auto* popup = View<SlotMachineAnnouncementPopup>();
    ASSERT_TRUE(StepUntil([&] { return popup->IsShowing(); }, 8.0)) << "no announcement opened";
    Seconds(1);
    TapOn(ButtonUnder(popup, "OkButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Screen()->IsShowing(); }, 5.0));

    auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
    Engine::GameObject* spin = Screen()->spinButton->gameObject();
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::SlotMachineFreeSpin) && Drawn("HandImage"); },
                          5.0))
        << "the first show brought no spin tutorial";
    Seconds(0.5);
    EXPECT_TRUE(TutorialWalk::ShownOver(spin, true, false));
    Screenshot("slot_machine_spin_tutorial");
    TutorialWalk::TapTarget(spin, kDt);
    EXPECT_TRUE(Screen()->IsAnimationPlaying()) << "the tutorial's tap spun nothing";
    ASSERT_NO_FATAL_FAILURE(WaitForTheSequence());
    EXPECT_EQ(Screen()->SpinsStarted(), 1) << "the tutorial's tap is one spin";
    EXPECT_TRUE(tutorials->IsTutorialCompleted(TutorialType::SlotMachineFreeSpin));
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::SlotMachineInfo) && Drawn("HandImage"); },
                          5.0));
    Seconds(0.5);
    TutorialWalk::TapTarget(Screen()->InfoButton()->gameObject(), kDt);
    auto* info = View<SlotMachineEventInfoView>();
    ASSERT_TRUE(StepUntil([&] { return info->IsActive(); }, 3.0));
    Seconds(0.5);
    TapOn(ButtonUnder(info, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !info->IsActive(); }, 3.0));
    TapOn(ButtonUnder(Screen(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Screen()->IsShowing(); }, 3.0));

    // A later session with tokens to bet and no free spin held.
    Restart(Options(), [&] {
        nlohmann::json record = Record();
        record["spin"] = kTokens;
        record["freeSpin"] = 0;
        ReturningPlayer::WriteGameData("SlotMachineDataManager", record.dump());
    });
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    // The new process's scene.
    tutorials = View<Orvyn::CoreGame::TutorialManager>();
    spin = Screen()->spinButton->gameObject();
    auto openTheScreen = [&] {
        TapOn(ButtonUnder(View<SlotMachineEventButton>()->transform()->Find("RunningFace"), "SlotMachineIcon"), kDt);
        ASSERT_TRUE(StepUntil([&] { return Screen()->IsShowing(); }, 5.0)) << "the map's button opened no machine";
    };
    ASSERT_NO_FATAL_FAILURE(openTheScreen());
    Engine::GameObject* multiplier = Screen()->spinPointMultiplier->multiplierButton->gameObject();
    ASSERT_TRUE(
        StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::SlotMachineMultiplier) && Drawn("HandImage"); },
                  5.0))
        << "a show with tokens to bet brought no multiplier tutorial";
    Seconds(0.5);
    EXPECT_TRUE(TutorialWalk::ShownOver(multiplier, true, false));
    Screenshot("slot_machine_multiplier_tutorial");
    TutorialWalk::TapTarget(multiplier, kDt);
    Seconds(0.5);
    EXPECT_TRUE(tutorials->IsTutorialCompleted(TutorialType::SlotMachineMultiplier));
    EXPECT_TRUE(Screen()->spinPointMultiplier->IsShown()) << "the tutorial's tap opened no multipliers";
    TapOn(ButtonUnder(Screen(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Screen()->IsShowing(); }, 3.0));

    ASSERT_NO_FATAL_FAILURE(openTheScreen());
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::SlotMachineAutoSpin) && Drawn("HandImage"); },
                          5.0))
        << "the next show brought no hold tutorial";
    Seconds(0.5);
    EXPECT_TRUE(TutorialWalk::ShownOver(spin, true, false));
    Screenshot("slot_machine_hold_tutorial");
    const int spins = Screen()->SpinsStarted();
    TapOn(ButtonUnder(Screen(), "SpinButton"), kDt);
    Seconds(1);
    EXPECT_EQ(Screen()->SpinsStarted(), spins) << "a tap spun during the hold tutorial";
    EXPECT_TRUE(tutorials->IsTutorialRunning(TutorialType::SlotMachineAutoSpin));
    ASSERT_NO_FATAL_FAILURE(HoldTheSpinButton(2.5));
    EXPECT_TRUE(Screen()->IsAutoSpinActive()) << "the hold turned on no automatic spins";
    EXPECT_TRUE(tutorials->IsTutorialCompleted(TutorialType::SlotMachineAutoSpin));
    ASSERT_TRUE(StepUntil([&] { return Screen()->SpinsStarted() > spins; }, 20.0)) << "no automatic spin came";
    Screenshot("slot_machine_hold_tutorial_done");
    TapOn(ButtonUnder(Screen(), "SpinButton"), kDt);
    EXPECT_FALSE(Screen()->IsAutoSpinActive());
}
