// The leaderboard in the shipped game, by taps on what is drawn: the SDK's stand-in opens a
// leaderboard at the first start, the map's button opens the join popup, the join brings the
// board by itself with the player last of ten and, once, the info tutorial's hand on the info
// button, whose tap opens the rules; an order served by its drawn button sends one
// point, the SDK's next standings move the player up, and the board's button shows the rank.

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/event_system.h"
#include "engine/input/input_injector.h"
#include "engine/io/data_path.h"
#include "engine/render/render_system.h"
#include "features/leaderboard/ts_sdk_lb_manager.h"
#include "features/leaderboard/views/leaderboard_event_popup.h"
#include "features/leaderboard/views/leaderboard_meta_icon.h"
#include "features/leaderboard/views/leaderboard_rank_view.h"
#include "features/leaderboard/views/leaderboard_reward_tool_tip_ui.h"
#include "features/leaderboard/views/leaderboard_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "platform/sdk/embedded_leaderboard.h"
#include "persistence/rewards/reward_data_manager.h"
#include "platform/sdk/embedded_sdk.h"
#include "services/sdk_bridge/clients/ts_sdk_leaderboard.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/level_loop.h"
#include "support/shipped_game/tutorial_walk.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace LevelLoop;
using Orvyn::Feature::NewLeaderBoard::LBStatus;
using Orvyn::Feature::NewLeaderBoard::LeaderBoardEventPopup;
using Orvyn::Feature::NewLeaderBoard::LeaderBoardMetaIcon;
using Orvyn::Feature::NewLeaderBoard::LeaderBoardView;
using Orvyn::Feature::NewLeaderBoard::TsSdkLBManager;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

class LeaderboardWalkTest : public LevelLoopTest {
protected:
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;

    void SetUp() override {
        LevelLoopTest::SetUp();
        leaderboardOff = false;
    }
    // The stand-in answers at once and its opponents stand still, so the walk meets the same race.
    void InstallServices() override {
        LevelLoopTest::InstallServices();
        Platform::Sdk::EmbeddedSdkOptions options;
        options.callbackLatencySeconds = 0;
        options.leaderboard.opponentStepSeconds = 0;
        // The stand-in keeps its leaderboard where the game keeps its files, as the shipped one does.
        options.dataDir = Engine::DataPath::Persistent();
        sdk = std::make_shared<Platform::Sdk::EmbeddedSdk>(options);
        Platform::Services::SetSdk(sdk);
    }
    TsSdkLBManager* Manager() const { return game->FindOne<TsSdkLBManager>(); }
    LeaderBoardView* Screen() const { return game->FindOne<LeaderBoardView>(); }
    LeaderBoardMetaIcon* Icon(bool onBoard) const {
        for (const auto& icon : game->FindAll<LeaderBoardMetaIcon>())
            if (icon && icon->onBoard == onBoard) return icon.get();
        return nullptr;
    }
    LeaderBoardEventPopup* Join() const {
        for (const auto& popup : game->FindAll<LeaderBoardEventPopup>())
            if (popup && popup->kind == LeaderBoardEventPopup::Kind::Join) return popup.get();
        return nullptr;
    }
    // Frames, each after the stand-in's thread has done its due work.
    template <class Condition>
    bool Until(Condition&& done, double limit) {
        for (double t = 0; t < limit && !done(); t += kDt) {
            if (!sdk->WaitUntilIdle()) return false;
            Engine::Step(kDt);
        }
        return done();
    }
    static void Shot(const std::string& name) {
        EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("leaderboard") / (name + ".png")));
    }
    // On the map, the leaderboard joined and its first board and info tutorial closed, the
    // player fourth of ten: the stand-in's shipped table pays the first five ranks, and four
    // points, sent as the game's client sends them, lift the player past the opponents below 5.
    void JoinFourth() {
        SaveBoardAtLevel(3);
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        ASSERT_TRUE(Until([&] { return Manager()->GetLeaderboardStatus() == LBStatus::ReadyToStart; }, 5.0));
        Manager()->StartLeaderboard();
        ASSERT_TRUE(Until([&] { return Screen()->IsActive(); }, 5.0));
        auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
        ASSERT_TRUE(Until([&] { return tutorials->IsTutorialRunning(TutorialType::SDKLeaderboardInfo) && Drawn("HandImage"); }, 3.0));
        TutorialWalk::TapTarget(Screen()->TutorialTarget()->gameObject(), kDt);
        Orvyn::UI::BaseView* info = Screen()->infoView.get();
        ASSERT_TRUE(Until([&] { return info->IsActive(); }, 3.0));
        Until([&] { return false; }, 0.5);
        TapOn(ButtonUnder(info, "CloseButton"), kDt);
        ASSERT_TRUE(Until([&] { return !info->IsActive(); }, 3.0));
        Until([&] { return false; }, 0.5);
        Click(ButtonUnder(Screen(), "CloseButton"), kDt);
        ASSERT_TRUE(Until([&] { return !Screen()->IsActive(); }, 3.0));
        Orvyn::TessaraSdk::TsSdkLeaderBoard::Instance().OnLeaderboardScoreUpdate(4);
        ASSERT_TRUE(Until([&] { return Manager()->GetUserRankOrDefault(0) == 4; }, 5.0)) << "the points did not lift the player";
    }
    LeaderBoardEventPopup* EndPopup() const {
        for (const auto& popup : game->FindAll<LeaderBoardEventPopup>())
            if (popup && popup->kind == LeaderBoardEventPopup::Kind::End) return popup.get();
        return nullptr;
    }
    std::int32_t ScoreUpdates() const {
        std::int32_t n = 0;
        for (const auto& call : sdk->Calls()) n += call == "Leaderboard.onLeaderboardScoreUpdate(1)";
        return n;
    }
};

}  // namespace

TEST_F(LeaderboardWalkTest, JoinedFromTheMapsButtonAndAServedOrderMovesThePlayersBar) {
    SaveBoardAtLevel(3);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NE(Manager(), nullptr);
    ASSERT_TRUE(Until([&] { return Manager()->GetLeaderboardStatus() == LBStatus::ReadyToStart; }, 5.0))
        << "the SDK's stand-in opened no leaderboard";
    ASSERT_TRUE(Until([&] { return Icon(false) && Icon(false)->button->activeInHierarchy(); }, 3.0));
    Shot("map_button");
    // Its shine sweeps over it.
    Engine::GameObject* stripe = Icon(false)->shineEffect->gameObject();
    ASSERT_TRUE(Until([&] { return stripe->activeInHierarchy(); }, 5.0)) << "the map's button never shone";
    Until([&] { return false; }, 0.25);
    Shot("map_button_shine");

    // The leaderboard's popups and board wait in their slot until the button's tap asks for the
    // join popup; made then, they show what the scene's own made at the start showed.
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("LeaderboardUIRoot");
    ASSERT_NE(slot, nullptr) << "the leaderboard's views have no slot";
    EXPECT_FALSE(slot->IsBuilt()) << "the start made the leaderboard's views it did not show";
    Click(Icon(false)->button->GetComponent<Engine::Button>(), kDt);
    EXPECT_TRUE(slot->IsBuilt()) << "the button's tap made no join popup";
    ASSERT_TRUE(Until([&] { return Join()->IsActive(); }, 3.0)) << "the button did not open the join popup";
    Seconds(1);
    Shot("join_popup");
    TapOn(ButtonUnder(Join(), "JoinButton"), kDt);
    ASSERT_TRUE(Until([&] { return Screen()->IsActive(); }, 5.0)) << "the join did not bring the board by itself";
    EXPECT_EQ(Manager()->GetLeaderboardStatus(), LBStatus::Running);
    EXPECT_EQ(Manager()->GetLeaderboardPlayers().size(), 10u);
    EXPECT_EQ(Manager()->GetUserRankOrDefault(0), 10);
    // With no reward due the settled board hands over to its info tutorial, a hand on the info button.
    auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
    ASSERT_TRUE(Until([&] { return tutorials->IsTutorialRunning(TutorialType::SDKLeaderboardInfo) && Drawn("HandImage"); }, 3.0))
        << "the settled board started no info tutorial";
    Until([&] { return false; }, 0.5);
    Shot("board_info_tutorial");
    Orvyn::UI::BaseView* info = Screen()->infoView.get();
    ASSERT_NE(Screen()->TutorialTarget(), nullptr);
    TutorialWalk::TapTarget(Screen()->TutorialTarget()->gameObject(), kDt);
    ASSERT_TRUE(Until([&] { return info->IsActive(); }, 3.0)) << "the tutorial's tap did not open the rules";
    EXPECT_EQ(TutorialWalk::SavedState(TutorialType::SDKLeaderboardInfo), 2) << "the info tutorial was not saved as done";
    Until([&] { return false; }, 1.0);
    Shot("board_info");
    TapOn(ButtonUnder(info, "CloseButton"), kDt);
    ASSERT_TRUE(Until([&] { return !info->IsActive(); }, 3.0));
    Until([&] { return false; }, 1.0);
    Shot("board_joined");
    Click(ButtonUnder(Screen(), "CloseButton"), kDt);
    ASSERT_TRUE(Until([&] { return !Screen()->IsActive(); }, 3.0));

    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> card;
    for (const auto& view : Strip()->GetOrderViews())
        if (view && view->completeButton && view->completeButton->gameObject()->activeInHierarchy()) card = view;
    ASSERT_TRUE(card) << "no card is ready to serve";
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    Click(card->completeButton.get(), kDt);
    ASSERT_TRUE(Until([&] { return ScoreUpdates() == 1 && Manager()->GetUserRankOrDefault(0) < 10; }, 8.0))
        << "the served order did not reach the SDK as one point";
    Until([&] { return false; }, 0.5);
    Shot("board_feedback");

    // The board's own button shows the climb.
    ASSERT_TRUE(Until([&] { return Icon(true) && Icon(true)->button->activeInHierarchy(); }, 3.0));
    EXPECT_EQ(Icon(true)->_playerRankText->text(), std::to_string(Manager()->GetUserRankOrDefault(0)));
    Shot("board_button");

    // A tap on the board's button opens the board, the player's bar where the served order put it.
    // The served order's flight keeps the touch blocker up (the event system off) a while.
    ASSERT_TRUE(Until([&] { return Engine::EventSystem::current() != nullptr; }, 5.0)) << "the touch blocker stayed up";
    Click(Icon(true)->button->GetComponent<Engine::Button>(), kDt);
    ASSERT_TRUE(Until([&] { return Screen()->IsActive(); }, 3.0)) << "the board's button did not open the board";
    // Half way through its climb the player's bar passes over the bars stepping aside.
    Until([&] { return false; }, 0.92);
    EXPECT_TRUE(Screen()->IsAnimating());
    Shot("board_move");
    Until([&] { return false; }, 1.2);
    EXPECT_FALSE(tutorials->IsAnyTutorialActive()) << "the info tutorial came twice";
    Shot("board_from_button");

    // The leader's gift box shows what first place pays, until the next touch.
    Orvyn::Feature::NewLeaderBoard::LeaderBoardRewardToolTipUI* tip = Screen()->rewardToolTip.get();
    TapOn(Screen()->playerBarList[0]->_rewardGiftBoxImage->GetComponent<Engine::Button>(), kDt);
    ASSERT_TRUE(Until([&] { return tip->IsShown(); }, 2.0)) << "the leader's gift box opened nothing";
    EXPECT_EQ(tip->Owner(), Screen()->playerBarList[0].get());
    Until([&] { return false; }, 0.5);
    Shot("board_gift_tooltip");
    const auto clock = RectCentreOf(Screen()->remainingTimerClock->gameObject());
    ASSERT_TRUE(clock);
    Engine::InputInjector::Tap(*clock);
    ASSERT_TRUE(Until([&] { return !tip->IsShown(); }, 2.0)) << "the next touch left the tooltip open";

    // The served order's point was the stand-in SDK's too: the game's next start on the same
    // data folder finds the same leaderboard, the player where the point put them.
    const std::int32_t rank = Manager()->GetUserRankOrDefault(0);
    Restart();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    EXPECT_EQ(sdk->Leaderboard().State().phase, Platform::Sdk::EmbeddedLeaderboard::Phase::Running);
    EXPECT_EQ(sdk->Leaderboard().State().playerScore, 1);
    ASSERT_TRUE(Until([&] { return Manager()->GetLeaderboardStatus() == LBStatus::Running; }, 5.0))
        << "the restarted game found no running leaderboard";
    EXPECT_EQ(Manager()->GetUserRankOrDefault(0), rank);
    EXPECT_EQ(ScoreUpdates(), 0) << "the restart sent the point again";
}

// The end with a reward in the shipped game: the SDK's end brings the board by itself, the
// settled board hands over to the rank reward view, whose tap flies the rank's rewards to the
// counters standing over it and pays them once; the end popup follows and its button tells the
// SDK the end flow is done with the reward granted.
TEST_F(LeaderboardWalkTest, TheEndsRewardIsClaimedOnTheRankViewAndTheEndPopupClosesTheFlow) {
    using Orvyn::Feature::NewLeaderBoard::LeaderBoardRankView;
    ASSERT_NO_FATAL_FAILURE(JoinFourth());
    auto* store = View<Orvyn::Persistence::RewardDataManager>();
    const std::int32_t coins = store->GetRewardValue("Coin");
    sdk->Leaderboard().End(true);
    ASSERT_TRUE(Until([&] { return Manager()->GetLeaderboardStatus() == LBStatus::Ended; }, 5.0));
    ASSERT_TRUE(Manager()->CanGrantReward());

    LeaderBoardRankView* rank = game->FindOne<LeaderBoardRankView>();
    ASSERT_NE(rank, nullptr);
    ASSERT_TRUE(Until([&] { return rank->IsActive(); }, 10.0)) << "the ended board did not hand over to the rank reward view";
    Until([&] { return false; }, 1.0);
    Shot("rank_view");
    TapOn(ButtonUnder(rank, "LeaderBoardRankView"), kDt);
    Until([&] { return false; }, 0.7);
    Shot("rank_claim");
    EXPECT_GT(store->GetRewardValue("Coin"), coins) << "the claim paid nothing";
    const std::int32_t paid = store->GetRewardValue("Coin");

    LeaderBoardEventPopup* end = EndPopup();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(Until([&] { return end->IsActive(); }, 8.0)) << "no end popup after the claim";
    Until([&] { return false; }, 1.0);
    EXPECT_EQ(Icon(false)->_remainingTimerClock->_timerText->text(), "Finished") << "the map's button still counts down";
    Shot("end_popup");
    TapOn(ButtonUnder(end, "OkayButton"), kDt);
    ASSERT_TRUE(Until([&] { return sdk->Leaderboard().State().phase == Platform::Sdk::EmbeddedLeaderboard::Phase::Done; }, 5.0))
        << "the end popup's button did not finish the end flow";
    EXPECT_TRUE(sdk->Leaderboard().State().reportedGranted);
    EXPECT_EQ(store->GetRewardValue("Coin"), paid) << "the reward was paid twice";
}

// A lapse with the reward still to hand out, in the shipped game: the common reward popup comes
// by itself, its tap pays the rank's reward once, the end popup follows and its button tells the
// SDK the reset is done; the buttons go.
TEST_F(LeaderboardWalkTest, ALapseWithARewardIsClaimedFromTheRewardPopupAndTheEndPopupResets) {
    ASSERT_NO_FATAL_FAILURE(JoinFourth());
    auto* store = View<Orvyn::Persistence::RewardDataManager>();
    const std::int32_t coins = store->GetRewardValue("Coin");
    sdk->Leaderboard().Expire(true);
    auto* popup = View<Orvyn::UI::RewardCollectionPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Until([&] { return popup->IsActive(); }, 8.0)) << "the lapse brought no reward popup";
    EXPECT_EQ(Manager()->GetLeaderboardStatus(), LBStatus::Expired);
    Until([&] { return false; }, 1.0);
    EXPECT_EQ(Icon(false)->_remainingTimerClock->_timerText->text(), "Finished") << "the map's button still counts down";
    Shot("lapse_reward");
    TapOn(ButtonUnder(popup, "TapToClaim"), kDt);
    LeaderBoardEventPopup* end = EndPopup();
    ASSERT_TRUE(Until([&] { return end->IsActive(); }, 8.0)) << "no end popup after the lapse's claim";
    EXPECT_EQ(store->GetRewardValue("Coin"), coins + 150) << "the fourth rank's 150 coins";
    Until([&] { return false; }, 1.0);
    TapOn(ButtonUnder(end, "OkayButton"), kDt);
    ASSERT_TRUE(Until([&] { return sdk->Leaderboard().State().phase == Platform::Sdk::EmbeddedLeaderboard::Phase::Done; }, 5.0))
        << "the end popup's button did not report the reset";
    EXPECT_EQ(Manager()->GetLeaderboardStatus(), LBStatus::None);
    EXPECT_FALSE(Icon(false)->button->activeSelf()) << "the map's button stayed after the reset";
    EXPECT_EQ(store->GetRewardValue("Coin"), coins + 150) << "the reward was paid twice";
}
