// Rave reviews in the shipped game, by taps on what is drawn: a player of level 2 on a later day
// of play (the shipped configuration opens them at level 2 from the second day) finds smileys on the strip's orders and
// the board bar's button counting the round; serving a smiley order flies its smileys into the button; the complete
// round's popup comes by itself, and its claim drops the drawn items on the board's free cells (into the gift queue
// when the board is full), starts the next round on the orders still open and flies a smiley to each of them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/grid/board_manager.h"
#include "engine/prefs/preferences.h"
#include "engine/render/render_system.h"
#include "features/rave_reviews/rave_reviews_data_manager.h"
#include "features/rave_reviews/rave_reviews_handler.h"
#include "features/rave_reviews/views/rave_review_button.h"
#include "features/rave_reviews/views/rave_review_grading_view.h"
#include "features/rave_reviews/views/rave_review_view.h"
#include "foundation/time/time_handler.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "persistence/gifts/character_data_handler.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/level_loop.h"

using namespace LevelLoop;
using namespace Orvyn::Feature::RaveReviews;

namespace {

// A round of the shipped table in progress: `collected` of round `completed` + 1, no smileys on
// orders yet, so the board's start shares the round out.
void SaveRound(int collected, int completed = 0) {
    // The player started the day before the walk's (2 March 2026).
    Engine::PlayerPrefs::SetString("DayCount", "01-03-2026 00:00:00");
    Engine::PlayerPrefs::Save();
    RaveReviewsSavedData record;
    record.isEventRunning = true;
    record.currentCollectedsmileyCount = collected;
    record.raveReviewsCompletedCount = completed;
    ReturningPlayer::WriteGameData(RaveReviewsDataManager::kDataId, RaveReviewsDataManager::ToText(record));
}

class RaveReviewsWalkTest : public LevelLoopTest {
protected:
    RaveReviewsHandler* Handler() const { return game->FindOne<RaveReviewsHandler>(); }
    RaveReviewButton* Button() const { return game->FindOne<RaveReviewButton>(); }
    RaveReviewView* Popup() const { return game->FindOne<RaveReviewView>(); }
    RaveReviewGradingView* Grading() const { return game->FindOne<RaveReviewGradingView>(); }
    bool PopupOpen() const { return Popup() && Popup()->gameObject()->activeInHierarchy(); }
    static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeInHierarchy(); }

    // The cards whose rows show smileys, with the count they show.
    std::vector<std::pair<std::string, std::string>> SmileyCards() const {
        std::vector<std::pair<std::string, std::string>> cards;
        for (const auto& view : Strip()->GetOrderViews()) {
            auto* card = dynamic_cast<Orvyn::CoreGame::NormalOrderView*>(view.get());
            if (!card || !card->order || !card->_orderRewardView) continue;
            if (!card->_orderRewardView->GetSmileyRewardTransform()) continue;
            cards.emplace_back(card->order->OrderId(), card->_orderRewardView->_smileyReward->RewardText()->text());
        }
        return cards;
    }
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> ReadySmileyCard() const {
        for (const auto& view : Strip()->GetOrderViews())
            if (view && view->order && Handler()->IsThisOrderContainSmiley(view->order->OrderId()) &&
                view->completeButton && view->completeButton->gameObject()->activeInHierarchy())
                return view;
        return {};
    }
    int ItemsOnTheBoard(const std::string& itemId) const {
        int count = 0;
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (!cell->IsEmpty() && cell->BaseItem() && cell->BaseItem()->ItemId() == itemId) ++count;
        return count;
    }
    int ItemsOnTheBoard(const std::vector<std::string>& itemIds) const {
        int count = 0;
        for (const std::string& id : itemIds) count += ItemsOnTheBoard(id);
        return count;
    }
    // The tutorial comes by itself and points at the button; the player taps it, which opens the
    // round popup.
    void FollowTheTutorial(Orvyn::CoreGame::Tutorials::TutorialType type) {
        auto* tutorials = game->FindOne<Orvyn::CoreGame::TutorialManager>();
        ASSERT_NE(tutorials, nullptr);
        ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(type); }, 5.0))
            << "the tutorial " << static_cast<int>(type) << " did not start";
        Seconds(1);
        ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("rave_reviews") /
                                                      ("tutorial_" + std::to_string(static_cast<int>(type)) + ".png")));
        TapOn(Button()->SmileyTarget()->gameObject(), kDt);
        ASSERT_TRUE(StepUntil([&] { return PopupOpen(); }, 3.0)) << "the tap did not open the round popup";
        Seconds(0.5);
        EXPECT_TRUE(tutorials->IsTutorialCompleted(type));
    }
    // The round popup the claim tutorial opened, claimed by a tap on its drawn claim button.
    void ClaimTheRound() {
        ASSERT_NO_FATAL_FAILURE(FollowTheTutorial(Orvyn::CoreGame::Tutorials::TutorialType::HappyCustomerRewardClaim));
        ASSERT_TRUE(Active(Popup()->_claimButton)) << "the complete round's popup offers no claim";
        EXPECT_FALSE(Active(Popup()->_okButton));
        EXPECT_EQ(Popup()->_descriptionText->term(), RaveReviewView::kCompleteTerm);
        Seconds(0.5);
        Click(Popup()->_claimButton->GetComponent<Engine::Button>(), kDt);
        ASSERT_TRUE(StepUntil([&] { return !PopupOpen(); }, 5.0));
    }
};

}  // namespace

TEST_F(RaveReviewsWalkTest, SmileyOrdersFillTheButtonAndTheRoundsClaimDropsItsItemsOnTheBoard) {
    SaveBoardAtLevel(2);
    SaveRound(9);
    BootOnTheBoard(Options());
    ASSERT_NE(Handler(), nullptr);
    ASSERT_TRUE(Handler()->IsEventRunningRightNow());
    auto* time = game->FindOne<Orvyn::Foundation::TimeHandler>();
    ASSERT_TRUE(time && time->CalendarDayCount > 1);

    // The round's 10 smileys, 9 collected, shared out on the level's orders (one each for their
    // easy items), and the bar's button counting them.
    const auto cards = SmileyCards();
    ASSERT_FALSE(cards.empty()) << "no order on the strip carries smileys";
    for (const auto& [orderId, text] : cards) EXPECT_EQ(text, "+1") << orderId;
    ASSERT_TRUE(Button() && Button()->IsShown());
    EXPECT_EQ(Button()->_progressText->text(), "9/10");
    EXPECT_TRUE(Active(Button()->_normalSmiley));
    EXPECT_FALSE(Active(Button()->_excitedSmiley));

    // The intro tutorial comes by itself once; the player taps the button, reads the popup and
    // taps OK.
    ASSERT_NO_FATAL_FAILURE(FollowTheTutorial(Orvyn::CoreGame::Tutorials::TutorialType::HappyCustomerIntro));
    EXPECT_TRUE(Button()->IsIntroTutorialCalled());
    EXPECT_FALSE(Active(Popup()->_claimButton));
    EXPECT_EQ(Popup()->_progressText->text(), "9/10");
    EXPECT_EQ(Popup()->_descriptionText->term(), RaveReviewView::kInProgressTerm);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("rave_reviews") / "intro.png"));
    Click(Popup()->_okButton->GetComponent<Engine::Button>(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !PopupOpen(); }, 3.0));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("rave_reviews") / "strip.png"));

    // Serving a smiley order: its smiley flies into the button, which turns excited.
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> served = ReadySmileyCard();
    ASSERT_TRUE(served) << "no smiley order is ready";
    Click(served->completeButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !served; }, 8.0)) << "the served card stayed";
    ASSERT_TRUE(StepUntil([&] { return Button()->_progressText->text() == "10/10"; }, 5.0))
        << Button()->_progressText->text();
    EXPECT_TRUE(Active(Button()->_excitedSmiley));
    EXPECT_TRUE(Active(Button()->_exclamationMark));
    EXPECT_EQ(ReadGameData(RaveReviewsDataManager::kDataId).value_or(nlohmann::json{})["currentCollectedsmileyCount"],
              10);

    // The claim: the drawn items land on free cells, the next round (15) starts on the orders
    // still open, and a smiley flies to each of them.
    const std::vector<std::string> drawn = {"1_Pizza", "2_Pizza", "1_Honey", "2_Honey", "1_Dessert", "2_Dessert"};
    const int before = ItemsOnTheBoard(drawn);
    ASSERT_NO_FATAL_FAILURE(ClaimTheRound());
    // Each placed item sparkles where it lands while the items arrive.
    ASSERT_TRUE(StepUntil([&] { return !Handler()->FeedbackEffects().empty(); }, 3.0)) << "no feedback effect";
    Seconds(0.2);
    EXPECT_GE(Handler()->FeedbackEffects().size(), 3u);
    EXPECT_TRUE(Drawn("Sparkle")) << "the feedback effect is not drawn";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("rave_reviews") / "feedback.png"));
    ASSERT_TRUE(StepUntil([&] { return Grading()->gameObject()->activeInHierarchy(); }, 5.0))
        << "the smileys did not fly";
    EXPECT_GE(ItemsOnTheBoard(drawn) - before, 3) << "the round's 3 or 4 items are on the board";
    EXPECT_EQ(Handler()->RaveReviewsCompletedCount(), 1);
    EXPECT_EQ(Button()->_progressText->text(), "0/15");
    const auto next = SmileyCards();
    ASSERT_FALSE(next.empty()) << "the new round put no smileys on the open orders";
    // On the game clock: the overlay ends a second after the last smiley set off (and the
    // pause after it), cutting the 1.5 s flights short.
    ASSERT_TRUE(StepUntil([&] { return Grading()->SpawnedInstances().size() == next.size(); }, 3.0));
    const Engine::Vector3 spawn = Grading()->GetSpawnPosition();
    double shown = 0;
    bool shot = false;
    while (Grading()->gameObject()->activeInHierarchy() && shown < 3.0) {
        Engine::Step(kDt);
        shown += kDt;
        if (!shot && shown >= 0.5) {
            ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("rave_reviews") / "flying.png"));
            shot = true;
        }
    }
    const double expected = Grading()->delayBetweenSpawnsSeconds + RaveReviewGradingView::kEndAfterLastStartSeconds;
    EXPECT_NEAR(shown, expected, 2 * kDt) << "the overlay did not end a second after the last smiley set off";
    ASSERT_FALSE(Grading()->gameObject()->activeInHierarchy());
    // Each smiley was on its way to where its order's row is drawn.
    ASSERT_EQ(Grading()->SpawnedInstances().size(), next.size());
    std::vector<Engine::Vector3> rows;
    for (const auto& view : Strip()->GetOrderViews())
        if (auto* card = dynamic_cast<Orvyn::CoreGame::NormalOrderView*>(view.get()))
            if (Engine::Transform* row =
                    card->_orderRewardView ? card->_orderRewardView->GetSmileyRewardTransform() : nullptr)
                rows.push_back(RaveReviewGradingView::WhereDrawnHere(*row, *Grading()->transform()));
    const auto distance = [](Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Engine::Vector3 at = Grading()->SpawnedInstances()[i]->transform()->position();
        EXPECT_LT(distance(at, rows[i]), 0.5f * distance(spawn, rows[i])) << "smiley " << i;
    }
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("rave_reviews") / "claimed.png"));
}

// A new player's first day has no smileys: the feature opens from the second day.
TEST_F(RaveReviewsWalkTest, TheFirstDayOfPlayHasNone) {
    SaveBoardAtLevel(2);
    BootOnTheBoard(Options());
    ASSERT_NE(Handler(), nullptr);
    EXPECT_FALSE(Handler()->IsEventRunningRightNow());
    EXPECT_TRUE(SmileyCards().empty());
    EXPECT_FALSE(Button()->IsShown());
    EXPECT_FALSE(ReadGameData(RaveReviewsDataManager::kDataId).has_value());
}

TEST_F(RaveReviewsWalkTest, AFullBoardSendsTheRoundsItemsToTheGiftQueue) {
    SaveBoardAtLevel(2);
    SaveRound(10);
    BootOnTheBoard(Options());
    ASSERT_NE(Handler(), nullptr);
    ASSERT_TRUE(Handler()->IsSmileyCompleted())
        << Handler()->CurrentCollectedReviewsCount() << "/" << Handler()->GetTotalRequiredSmileyCount() << " "
        << Handler()->RaveReviewsCompletedCount();
    // Every free cell filled.
    for (Orvyn::CoreGame::Cell* cell = AnEmptyCell(); cell; cell = AnEmptyCell())
        Board()->GenerateItemAtCellWithoutAnimation("1_Gem", cell);
    auto* gifts = game->FindOne<Orvyn::Persistence::CharacterDataHandler>();
    ASSERT_NE(gifts, nullptr);
    const int queued = gifts->GetGiftListCount();
    ASSERT_NO_FATAL_FAILURE(ClaimTheRound());
    Seconds(3);
    const int granted = gifts->GetGiftListCount() - queued;
    EXPECT_GE(granted, 3) << "the round's items wait at the gift character";
    EXPECT_LE(granted, 4);
    EXPECT_EQ(AnEmptyCell(), nullptr);
    EXPECT_EQ(Handler()->RaveReviewsCompletedCount(), 1);
}
