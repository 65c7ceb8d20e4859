// A long order's story in the shipped game: accepting the request plays its conversation,
// read line by line with taps on the chat and ended with the drawn continue button, whose end
// brings the accepted popup.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "analytics/events/sent_events.h"
#include "content/orders/long_order/order_invite_icon.h"
#include "content/orders/long_order/order_request_accepted_view.h"
#include "content/orders/long_order/order_request_start_view.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "meta/dialogue/character_dialog_view.h"
#include "ui/helpers/palette.h"
#include "support/drawn.h"
#include "support/pixels.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/conversation_walk.h"
#include "support/shipped_game/welcome_back_walk.h"

using namespace BoardWalk;
using namespace Orvyn::CoreGame;

namespace {

class LongOrderConversationWalkTest : public TimedBoardWalkTest {
protected:

    // The drawn texts of the frame about to be shown that read exactly so.
    static std::vector<Engine::DrawCommand> DrawnTexts(const std::string& text) {
        std::vector<Engine::DrawCommand> found;
        for (const Engine::DrawCommand& command : Engine::DrawListBuilder::Build().commands)
            if (command.text == text) found.push_back(command);
        return found;
    }
};

TEST_F(LongOrderConversationWalkTest, AcceptingTheRequestPlaysItsConversationThroughToTheAcceptedPopup) {
    SaveBoard(10, {{30, "1_Pizza"}});
    // The player has met the long orders' tutorials (their own walk leads through them), so the
    // request opens from the icon once the start's update bonus and offers are out of the way.
    ToTheMap();
    if (!StepUntil([&] { return Shown<OrderRequestStartView>(); }, 5.0)) {
        // An offer that opened by itself over the map is closed first.
        OfferPopups::CloseTheOffers(*game, kDt);
        TapOn(View<OrderInviteIcon>(), kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<OrderRequestStartView>(); }, 3.0)) << "the request did not open";
    }
    Seconds(1);
    Click(ButtonUnder(View<OrderRequestStartView>(), "StartButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 3.0))
        << "no conversation after the start";
    Seconds(1);
    auto* view = ConversationWalk::ShownConversation(*game);
    EXPECT_EQ(view->_conversationDataSO->conversationId, "long_order_cake_start");
    EXPECT_FALSE(Shown<OrderRequestAcceptedView>()) << "the accepted popup waits for the conversation";
    ASSERT_EQ(view->currentCharacterViewList.size(), 1u);
    EXPECT_TRUE(Drawn("SkipButton"));
    EXPECT_FALSE(Drawn("ContinueButton"));
    // The first line is Rose's, in words the player can read whole.
    const auto first = DrawnTexts("Felix, the garden party is tomorrow and we have no cake!");
    ASSERT_EQ(first.size(), 1u) << "the first line is not drawn";
    EXPECT_TRUE(TestDrawn::ShownWhole(first.front()));
    EXPECT_EQ(DrawnTexts("Rose").size(), 1u);

    // A tap on the chat brings Felix's thought.
    TapOn(view->parentTransform->parent()->gameObject(), kDt);
    Seconds(1);
    ASSERT_EQ(view->currentCharacterViewList.size(), 2u);
    EXPECT_EQ(view->currentCharacterViewList[1]->charecterId, Orvyn::MetaGame::DialogSystem::CharacterId::FELIX);
    const auto thought = DrawnTexts("A cake... who bakes the best cakes around here?");
    ASSERT_EQ(thought.size(), 1u);
    EXPECT_TRUE(TestDrawn::ShownWhole(thought.front()));
    EXPECT_EQ(DrawnTexts("Felix").size(), 1u);
    // The chat as the player sees it, kept for a look by eye: Rose's pink bubble on the left,
    // Felix's sky-blue thought on the right.
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("dialogue") / "long_order_conversation.png"));
    SDL_Surface* picture = Engine::RenderSystem::RenderOffscreen();
    ASSERT_NE(picture, nullptr);
    const struct {
        std::size_t line;
        Engine::Color colour;
    } bubbles[] = {{0, Orvyn::UI::Palette::kLongOrderTint}, {1, Orvyn::UI::Palette::kSkyBlue}};
    for (const auto& bubble : bubbles) {
        auto* chat = view->currentCharacterViewList[bubble.line]->chatView.get();
        ASSERT_NE(chat, nullptr);
        // Just inside the bubble's lower left corner, clear of its words.
        const auto corners = static_cast<Engine::RectTransform*>(chat->transform())->GetWorldCorners();
        const Engine::Vector2 corner = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
        EXPECT_EQ(TestPixels::PixelAtFromBottom(picture, static_cast<int>(corner.x) + 6, static_cast<int>(corner.y) + 6),
                  Engine::Color32(bubble.colour))
            << "line " << bubble.line;
    }

    // The last, longest line takes the large bubble and still shows whole.
    TapOn(view->parentTransform->parent()->gameObject(), kDt);
    Seconds(1);
    EXPECT_TRUE(Drawn("ContinueButton"));
    EXPECT_FALSE(Drawn("SkipButton"));
    const auto last = DrawnTexts("Our chef, of course! Let's ask for a layer cake and a slice for the judges.");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_TRUE(TestDrawn::ShownWhole(last.front()));

    EXPECT_EQ(ConversationWalk::ReadThrough(*game, kDt), "long_order_cake_start");
    ASSERT_TRUE(StepUntil([&] { return Shown<OrderRequestAcceptedView>(); }, 3.0))
        << "the conversation's end did not bring the accepted popup";
    EXPECT_EQ(ConversationWalk::ShownConversation(*game), nullptr);
    EXPECT_EQ(SentEvents::SentStartingWith("kv Conversation_Start"),
              (std::vector<std::string>{"kv Conversation_Start(ConversationId=long_order_cake_start)"}));
    EXPECT_EQ(SentEvents::SentStartingWith("kv Dialogue_"),
              (std::vector<std::string>{"kv Dialogue_Continue_Click(ConversationId=long_order_cake_start)"}));
}

}  // namespace
