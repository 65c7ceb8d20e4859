/*
 * Checks how the dialogue handler hands out an episode's conversations, one for each call of
 * ActiveDialog, and lets the waiting task go on. A test gives the handler an episode, registers a
 * continuation, activates the dialogue and ends the conversation through the view's buttons; that
 * end runs the continuation, and the handler's number moves to the next conversation. With nothing
 * to play, the continuation runs at once. The remaining tests question the character roster, a
 * conversation's data and a portrait built on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_scene.h"
#include "engine/core/log.h"
#include "meta/dialogue/character_dialogue_ui_animator.h"

using namespace dialogue_test;

namespace {

class DialogSystemHandlerTest : public DialogueSceneTest {
protected:
    Engine::Ref<DailogEpisodeDataSO> Episode() {
        return Engine::DataAssets::Load<DailogEpisodeDataSO>("episodes/test");
    }
    // What the task manager does around a task's dialogue: register its continuation, then play.
    void Play(std::vector<std::string>& ended, const std::string& mark) {
        // Registration has to come first: with nothing to play, ActiveDialog runs the continuation
        // before it returns.
        handler->RegisterOnCompleteAction([&ended, mark] { ended.push_back(mark); });
        handler->ActiveDialog();
    }
    // Reads the view's data and not its visibility, so pair it with Shown() to learn whether
    // anything is on screen.
    std::string Playing() const {
        return view->_conversationDataSO ? view->_conversationDataSO->conversationId : std::string("none");
    }
    void Continue() {
        // Skip comes first because a one-line conversation brings up its continue button only that
        // way. Continue then ends it and runs the registered action.
        view->OnSkipButtonClick();
        view->OnContinueButtonClicked();
    }
};

TEST_F(DialogSystemHandlerTest, TheEpisodeLoadsFromItsAssetAndPlaysInListOrderAcrossTasks) {
    auto episode = Episode();
    ASSERT_TRUE(episode);
    ASSERT_EQ(episode->Count(), 4u);
    // Indexes count from zero: 3 is the last of the four, and 4 gives an empty reference.
    EXPECT_EQ(episode->GetConversationSOById(3)->conversationId, "c3");
    EXPECT_FALSE(episode->GetConversationSOById(4)) << "past the last index";

    handler->SetNewEpisodeData(episode.get());
    std::vector<std::string> ended;
    // T1 plays before its decor, T2 before and after.
    Play(ended, "T1 before");
    EXPECT_EQ(Playing(), "c0");
    Continue();
    Play(ended, "T2 before");
    EXPECT_EQ(Playing(), "c1");
    Continue();
    Play(ended, "T2 after");
    EXPECT_EQ(Playing(), "c2");
    Continue();
    EXPECT_EQ(ended, (std::vector<std::string>{"T1 before", "T2 before", "T2 after"}));
    // The number is the index of the next conversation to play: c0, c1 and c2 are done, so it is
    // 3.
    EXPECT_EQ(handler->_currentDialogueNumber, 3);

    // A restart with both tasks decorated hands in 3: the next task plays the fourth.
    handler->Init(episode.get(), 3);
    Play(ended, "T3 before");
    EXPECT_EQ(Playing(), "c3");
    Continue();
    EXPECT_EQ(handler->_currentDialogueNumber, 4);

    // Past the end nothing plays, and the task waiting on it goes on at once with one warning.
    ended.clear();
    {
        Engine::LogCapture log;
        Play(ended, "T4 before");
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    }
    EXPECT_FALSE(Shown());
    // The number stays at the episode's count and does not grow with further calls.
    EXPECT_EQ(handler->_currentDialogueNumber, 4);
    EXPECT_EQ(ended, (std::vector<std::string>{"T4 before"}));

    // A new area starts its episode from the first conversation.
    handler->SetNewEpisodeData(episode.get());
    // The number was 4 before the episode was set; c0 shows that it went back to 0. No
    // continuation is needed for that.
    handler->ActiveDialog();
    EXPECT_EQ(Playing(), "c0");
}

TEST_F(DialogSystemHandlerTest, WithoutAnEpisodeNothingPlaysAndTheTaskGoesOn) {
    std::vector<std::string> ended;
    Play(ended, "T1 before");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(handler->_currentDialogueNumber, 0);
    EXPECT_EQ(ended, (std::vector<std::string>{"T1 before"}));
}

// A continuation that registers the next one (a task whose decor ends at once and plays its
// dialogue after) replaces the action while it runs.
TEST_F(DialogSystemHandlerTest, AContinuationMayRegisterTheNextOne) {
    handler->SetNewEpisodeData(Episode().get());
    std::vector<std::string> ended;
    handler->RegisterOnCompleteAction([&] {
        ended.push_back("before");
        // Registers and plays while the outer action is still running. If the handler cleared its
        // action after the call and not before it, "after" would be lost.
        Play(ended, "after");
    });
    handler->ActiveDialog();
    // Ends c0, whose continuation brings up c1 before this call returns.
    Continue();
    EXPECT_EQ(Playing(), "c1");
    Continue();
    EXPECT_EQ(ended, (std::vector<std::string>{"before", "after"}));
}

TEST_F(DialogSystemHandlerTest, TheRosterGivesThePortraitOfTheExpressionOrItsDefault) {
    Orvyn::CoreGame::ICharacterRoster& roster = *handler;
    // The roster takes plain numbers: character 1 is Rose, expression 1 is HAPPY and 3 is SAD.
    EXPECT_EQ(roster.GetPortraitSprite(1, 1), "rose_happy");
    EXPECT_EQ(roster.GetPortraitSprite(1, 3), "rose_default") << "SAD has no entry";
    Engine::LogCapture log;
    EXPECT_EQ(roster.GetPortraitSprite(9, 0), DialogSystemHandler::kNoPortraitSprite);
    EXPECT_TRUE(log.Contains("No character Data Found :NINA", Engine::LogLevel::Error));
}

TEST_F(DialogSystemHandlerTest, ConversationQueriesReadTheFirstLineOfTheCharacter) {
    auto three = Load("three");
    EXPECT_EQ(three->GetCharacterDiractionById(CharacterId::FELIX), DialogViewDirection::RIGHT);
    EXPECT_EQ(three->GetDialogBackgroundTypeById(CharacterId::ROSE), DialogBackgroundSize::MEDIUM);
    // Otto speaks no line in "three", so both queries about him come back as NONE.
    EXPECT_EQ(three->GetDialogBackgroundTypeById(CharacterId::OTTO), DialogBackgroundSize::NONE);
    Engine::LogCapture log;
    EXPECT_EQ(three->GetCharacterDiractionById(CharacterId::OTTO), DialogViewDirection::NONE);
    EXPECT_TRUE(log.Contains("No CharecterId Avalaible OTTO", Engine::LogLevel::Error));
}

TEST_F(DialogSystemHandlerTest, ThePortraitPlaysItsInAnimationThenSettlesOnDefault) {
    const CharacterDataSO* rose = handler->allCharacterDataSO->GetDataByCharacterId(CharacterId::ROSE);
    ASSERT_NE(rose, nullptr);
    Engine::GameObject* holder = Orvyn::UI::PopupParts::Stretch("Holder", nullptr);
    auto* portrait = CharacterDialogueUIAnimator::Instantiate(*rose, holder->transform());
    EXPECT_FLOAT_EQ(portrait->GetAnimationTime("in"), 0.5f);
    EXPECT_FLOAT_EQ(portrait->GetAnimationTime("nothing"), 0.0f);
    portrait->OnShowExpression(CharacaterExpression::HAPPY);
    EXPECT_EQ(portrait->CurrentAnimation(), "happy_idle");
    portrait->PlayInAnimation();
    // The entrance lasts 0.5: 0.15 lies inside it, and twenty more frames of a thirtieth bring the
    // time to about 0.82, past its end.
    Engine::Step(0.15);
    EXPECT_EQ(portrait->CurrentAnimation(), "in");
    for (int i = 0; i < 20; ++i) Engine::Step(kDt);
    // The entrance settles on the default idle even though HAPPY was the last expression asked
    // for.
    EXPECT_EQ(portrait->CurrentAnimation(), "default_idle");
    portrait->PlayOutAnimation();
    EXPECT_EQ(portrait->CurrentAnimation(), "out");
}

}  // namespace
