/*
 * Checks the tutorial's chat bubble on a 1080 x 1920 screen: which text it shows, where it stands
 * and how it is kept inside the edges. The tests set `description`, move `place` where needed,
 * call ActivateChatView() and read the view back through the fixture's helpers. After a change to
 * the text, the place or the size they activate again before they look.
 */
#include <gtest/gtest.h>

#include "engine/localisation/localisation.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/text.h"
#include "gameflow/tutorial_visuals/chat_description_controller.h"
#include "gameflow/tutorial_visuals/tutorial_chat_view.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"
#include "tutorial_visuals_scene.h"

using namespace TutorialVisualsScene;

namespace {

class ChatBubbleTest : public TutorialVisualsTest {
protected:
    ChatDescriptionController* chat = nullptr;
    Engine::GameObject* place = nullptr;

    // The English terms are loaded before the scene is built, so the translations are there at the
    // first activation. `chat` and its dialogue location are wired together inside the build
    // callback.
    void SetUp() override {
        TutorialVisualsTest::SetUp();
        Engine::Localisation& terms = Engine::Localisation::ResetMain();
        terms.LoadFolder(Engine::Localisation::DefaultFolder());
        terms.SetCurrentLanguage("English");
        BuildTutorialScene([&] {
            place = Box("DialoguePlace", {540, 1200}, {10, 10});
            chat = overlay->AddComponent<ChatDescriptionController>();
            chat->_dialogueLocation = place->transform();
        });
    }
    void TearDown() override {
        TutorialVisualsTest::TearDown();
        Engine::Localisation::ReleaseMain();
    }

    TutorialChatView* View() const { return handler->tutorialChatView.get(); }
    std::string Shown() const { return View()->chatdialogText->gameObject()->GetComponent<Engine::Text>()->text(); }
    // Taking no arguments, this hides the base class's Box() that builds objects; the
    // using-declaration below brings that one back beside it. The rectangle is dereferenced
    // unchecked, so the view must have one.
    Engine::Rect Box() const { return *TutorialScreenSpace::ScreenRectOf(View()->transform()); }
    Engine::Rect Guide() const {
        return *TutorialScreenSpace::ScreenRectOf(View()->transform()->Find("Character"));
    }
    using TutorialVisualsTest::Box;
};

}  // namespace

TEST_F(ChatBubbleTest, TheBubbleShowsTheTranslationOfItsTermAtItsPlace) {
    chat->description = "Tutorial/ServeOrder";
    chat->ActivateChatView();
    EXPECT_TRUE(View()->gameObject()->activeSelf());
    EXPECT_EQ(Shown(), "Your order is ready. Tap Serve!");
    EXPECT_NEAR(View()->transform()->position().x, 540, 0.01);
    EXPECT_NEAR(View()->transform()->position().y, 1200, 0.01);

    chat->description = "Tutorial/NoSuchLine";
    chat->ActivateChatView();
    EXPECT_EQ(Shown(), "Tutorial/NoSuchLine");  // an untranslated term shows as written

    chat->DeactivateChatView();
    EXPECT_FALSE(View()->gameObject()->activeSelf());
}

TEST_F(ChatBubbleTest, ABubbleHalfOutsideTheSafeAreaIsPulledInsideAndAnOversizedOneShrinks) {
    chat->description = "Tutorial/Welcome";
    static_cast<Engine::RectTransform*>(place->transform())->SetAnchoredPosition({1000, 1900});
    chat->ActivateChatView();
    Engine::Rect box = Box();
    // Flush with the right edge and still 560 wide, the bubble now spans x 520 to 1080.
    EXPECT_FLOAT_EQ(box.xMax(), 1080);
    // The guide's head rises 20 above the bubble: it is what meets the top edge.
    EXPECT_FLOAT_EQ(box.yMax(), 1900);
    EXPECT_FLOAT_EQ(Guide().yMax(), 1920);
    EXPECT_FLOAT_EQ(box.width, 560);  // moved, not scaled

    // Pulled in from the left, the guide standing out past the bubble's left edge stays whole.
    static_cast<Engine::RectTransform*>(place->transform())->SetAnchoredPosition({40, 900});
    chat->ActivateChatView();
    EXPECT_FLOAT_EQ(Guide().xMin(), 0);
    // The guide stands out 20 pixels to the left, so the bubble stops at 20 to let the guide start
    // at 0.
    EXPECT_FLOAT_EQ(Box().xMin(), 20);

    // At twice the screen's width no move can bring the bubble inside: 1080 / 2160 gives the scale
    // 0.5, used on both axes to keep the proportions.
    static_cast<Engine::RectTransform*>(View()->transform())->SetSizeDelta({2160, 180});
    static_cast<Engine::RectTransform*>(place->transform())->SetAnchoredPosition({100, 100});
    chat->ActivateChatView();
    box = Box();
    EXPECT_FLOAT_EQ(View()->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(View()->transform()->localScale().y, 0.5f);
    EXPECT_GE(box.xMin(), -0.01f);
    EXPECT_LE(box.xMax(), 1080.01f);
    EXPECT_GE(box.yMin(), -0.01f);
}
