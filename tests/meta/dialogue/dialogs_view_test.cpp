/*
 * Plays conversations through the dialogue view by calling its tap and button handlers, and checks
 * what is on screen, which analytics events went out and when the end action runs. Starting a
 * conversation shows its first line, and taps or skip bring the others. Continue runs the end
 * action, destroys the line views and hides the view, or shows the next conversation if one is
 * waiting. Frames are stepped where skipped lines come out one at a time. The conversations are
 * the fixture's, apart from one test that writes a broken one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_scene.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/ui/text.h"
#include "meta/dialogue/character_dialog_view.h"
#include "meta/dialogue/character_dialogue_ui_animator.h"
#include "meta/dialogue/dialog_chat_view.h"
#include "ui/helpers/palette.h"

using namespace dialogue_test;

namespace {

using Events = std::vector<std::string>;

class DialogsViewTest : public DialogueSceneTest {};

TEST_F(DialogsViewTest, ConversationPlaysLineByLineAndContinueEndsItAfterItsAction) {
    auto three = Load("three");
    ASSERT_TRUE(three);
    std::vector<bool> shownAtEnd;
    // Records whether the view is still up when the action runs; the length of the list tells how
    // often it ran.
    view->StartConversation(three.get(), [&] { shownAtEnd.push_back(Shown()); });
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Lines(), 1u);
    EXPECT_TRUE(SkipShown());
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(analytics->sent, Events{"Conversation_Start(three)"});

    view->OnClick();
    EXPECT_EQ(Lines(), 2u);
    EXPECT_FALSE(ContinueShown());
    // The tap that shows the last line brings the continue button in place of skip.
    view->OnClick();
    EXPECT_EQ(Lines(), 3u);
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(SkipShown());
    view->OnClick();
    EXPECT_EQ(Lines(), 3u) << "a tap after the last line adds nothing";
    Frames(3);

    // This reference does not keep the line view alive: it turns false once the view is destroyed,
    // which is checked after continue.
    Engine::Ref<CharacterDialogView> first(view->currentCharacterViewList.front().get());
    view->OnContinueButtonClicked();
    EXPECT_EQ(shownAtEnd, std::vector<bool>{true}) << "the end action runs once, before the view hides";
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ContinueShown());
    EXPECT_FALSE(first) << "the line views are destroyed";
    EXPECT_EQ(Lines(), 0u);
    EXPECT_EQ(view->_currentDialogIndex, 0);
    // The lines were brought out by taps, so no skip event stands between the two.
    EXPECT_EQ(analytics->sent, (Events{"Conversation_Start(three)", "Dialogue_Continue_Click(three)"}));
}

TEST_F(DialogsViewTest, OneLineConversationShowsContinueOnlyThroughSkip) {
    view->StartConversation(Load("one").get(), nullptr);
    // Continue comes with the tap that brings out the last line, and here no tap does that, so
    // skip is the way to the end.
    view->OnClick();
    view->OnClick();
    EXPECT_FALSE(ContinueShown()) << "its only line is out from the start";
    EXPECT_TRUE(SkipShown());
    view->OnSkipButtonClick();
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(SkipShown());
    EXPECT_EQ(Lines(), 1u);
    // Continue with no end action still hides and reports.
    view->OnContinueButtonClicked();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(analytics->sent.back(), "Dialogue_Continue_Click(one)");
}

TEST_F(DialogsViewTest, SkipRevealsTheRestOneLineAFrameAndReportsAHastySkip) {
    struct Case {
        double secondsBeforeSkip;
        Events events;
    };
    // The limit lies at two seconds: a skip after 1.5 sends both events, the hasty one first, and
    // a skip after 2.5 sends the click alone.
    for (const Case& c : {Case{1.5, {"Dialogue_Skip_Less_Than_2Sec(three)", "Dialogue_Skip_Click(three)"}},
                          Case{2.5, {"Dialogue_Skip_Click(three)"}}}) {
        SCOPED_TRACE(c.secondsBeforeSkip);
        view->StartConversation(Load("three").get(), nullptr);
        // One long step, so the whole wait passes in a single frame.
        Engine::Step(c.secondsBeforeSkip);
        // Drops the start event, so the comparison sees just what the skip sends.
        analytics->sent.clear();
        view->OnSkipButtonClick();
        EXPECT_EQ(analytics->sent, c.events);
        EXPECT_TRUE(ContinueShown());
        EXPECT_EQ(Lines(), 2u) << "the skip shows one line in its own frame";
        // The first line came with the start and the second with the skip; the third needs a
        // further frame.
        Frames(3);
        EXPECT_EQ(Lines(), 3u);
        EXPECT_TRUE(view->AllLinesShown());
        // Ends this conversation before the next pass, whose start would otherwise wait behind it.
        view->OnContinueButtonClicked();
    }
}

TEST_F(DialogsViewTest, EachLineTakesTheBubbleOfItsKindSizeAndSideAndThePortraitOfItsExpression) {
    Engine::LogCapture log;
    view->StartConversation(Load("three").get(), nullptr);
    view->OnSkipButtonClick();
    Frames(3);
    ASSERT_EQ(Lines(), 3u);
    struct Expected {
        const char* bubble;
        Engine::Color tint;
        const char* name;
        const char* animation;
        const char* picture;
        // Only the sign counts: -1 for the left side, 1 for the right.
        float frameX;
    };
    const Expected expected[] = {
        {"Bubble_SIMPLE_MEDIUM_LEFT", Orvyn::UI::Palette::kLongOrderTint, "Rose", "default_idle", "rose_default", -1},
        // Felix has no THINKING entry: his DEFAULT stands in.
        {"Bubble_THINKING_SMALL_RIGHT", Orvyn::UI::Palette::kSkyBlue, "Felix", "default_idle", "felix_default", 1},
        {"Bubble_SIMPLE_MEDIUM_LEFT", Orvyn::UI::Palette::kIconApricot, "Rose", "happy_idle", "rose_happy", -1},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CharacterDialogView* line = view->currentCharacterViewList[i].get();
        // Stops here if a part is absent, since the checks below go through these pointers.
        ASSERT_TRUE(line && line->chatView && line->portrait);
        // An instance bears its bubble prefab's name with "(Clone)" added.
        EXPECT_EQ(line->chatView->gameObject()->name(), std::string(expected[i].bubble) + "(Clone)");
        EXPECT_EQ(line->chatView->_chatBackgroundImage->color(), expected[i].tint);
        EXPECT_EQ(line->backgroundImage->_characterBackgroundImage->color(), expected[i].tint);
        EXPECT_EQ(line->charactertNameText->text(), expected[i].name);
        EXPECT_EQ(line->portrait->CurrentAnimation(), expected[i].animation);
        ASSERT_NE(line->portrait->characterPicture->sprite(), nullptr);
        EXPECT_EQ(line->portrait->characterPicture->sprite()->name(), expected[i].picture);
        // The speaker sits on the line's side of the chat.
        const float side = line->backgroundImage->transform()->position().x - line->transform()->position().x;
        // A speaker on the left has a negative offset, which times -1 is above zero. The wrong
        // side gives a negative product, and no offset at all gives zero, so both fail.
        EXPECT_GT(side * expected[i].frameX, 0);
    }
    // The bubble shows the translation of the line's term.
    const auto* words = view->currentCharacterViewList[0]->chatView->_dialogText->GetComponent<Engine::Text>();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text(), "Hello, Felix!");
    // Felix has the second line, index 1; Milo speaks none, so the lookup gives null.
    EXPECT_EQ(view->GetCharacterViewById(CharacterId::FELIX), view->currentCharacterViewList[1].get());
    EXPECT_EQ(view->GetCharacterViewById(CharacterId::MILO), nullptr);
    // Falling back to Felix's DEFAULT expression is normal and must not be logged as an error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(DialogsViewTest, ALineWithoutBubbleOrCharacterIsLoggedAndTheConversationStillEnds) {
    // The first line lacks two things: character 14 has no data, and type 2 with size 3 on side 1
    // has no bubble. The second is an ordinary line of Rose's.
    Conversation("broken", {Line("broken_1", 14, 0, 2, 3, 1, 1), Line("broken_2", 1, 0, 1, 2, 1, 1)});
    Engine::LogCapture log;
    bool ended = false;
    view->StartConversation(Load("broken").get(), [&] { ended = true; });
    EXPECT_TRUE(log.Contains("no bubble for the line \"broken_1\"", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("No character Data Found :MILO", Engine::LogLevel::Error));
    // The line keeps its place in the list without a bubble, so the tap below reaches the last
    // line and brings up continue.
    ASSERT_EQ(Lines(), 1u);
    EXPECT_EQ(view->currentCharacterViewList[0]->chatView.get(), nullptr);
    view->OnClick();
    ASSERT_TRUE(ContinueShown());
    view->OnContinueButtonClicked();
    EXPECT_TRUE(ended);
}

TEST_F(DialogsViewTest, AConversationStartedDuringAnotherWaitsForItsContinue) {
    std::vector<std::string> ends;
    view->StartConversation(Load("one").get(), [&] {
        ends.push_back("one");
        // As a long order's end action may: the next conversation from inside the end.
        view->StartConversation(Load("c1").get(), [&] { ends.push_back("c1"); });
    });
    // Asked for while "one" is still up, so it waits first in the queue. The start of c1 comes
    // later, from inside the end of "one", and goes behind it.
    view->StartConversation(Load("three").get(), [&] { ends.push_back("three"); });
    view->OnSkipButtonClick();
    view->OnContinueButtonClicked();
    EXPECT_EQ(ends, std::vector<std::string>{"one"});
    EXPECT_TRUE(Shown()) << "the waiting conversation follows";
    EXPECT_EQ(view->_conversationDataSO->conversationId, "three");
    // The waiting conversation begins with a fresh list: the line of "one" is gone.
    EXPECT_EQ(Lines(), 1u);
    view->OnSkipButtonClick();
    Frames(3);
    view->OnContinueButtonClicked();
    EXPECT_EQ(view->_conversationDataSO->conversationId, "c1");
    // The only line of c1 is out from the start, and its continue handler works without a skip
    // before it.
    view->OnContinueButtonClicked();
    EXPECT_EQ(ends, (std::vector<std::string>{"one", "three", "c1"}));
    EXPECT_FALSE(Shown());
}

TEST_F(DialogsViewTest, TheLongOrdersStartAConversationByItsIdAndAnUnknownIdEndsAtOnce) {
    Orvyn::CoreGame::IDialogsView& seam = *view;
    int ended = 0;
    seam.StartConversation("one", [&] { ++ended; });
    EXPECT_TRUE(Shown());
    view->OnSkipButtonClick();
    view->OnContinueButtonClicked();
    EXPECT_EQ(ended, 1);

    Engine::LogCapture log;
    // No frame is stepped: the action runs inside the call, so an order is not left waiting for a
    // conversation that does not exist.
    seam.StartConversation("nowhere", [&] { ++ended; });
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log.Contains("no conversation \"nowhere\"", Engine::LogLevel::Error));
}

TEST_F(DialogsViewTest, TheBackKeyLeavesTheConversationShown) {
    view->StartConversation(Load("three").get(), nullptr);
    // The key neither hides the view nor brings out another line.
    view->OnBack();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Lines(), 1u);
}

}  // namespace
