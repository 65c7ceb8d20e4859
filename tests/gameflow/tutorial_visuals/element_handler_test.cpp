/*
 * Checks the overlay's element handler: how it flips the pointing hand near the screen edges, dims
 * the screen, relays highlighter touches, runs the tap and drag hands and cuts a hole in the dim.
 * Each test builds the tutorial scene first, then drives `handler` directly and reads the hand,
 * masks and background it changed. The animated parts move on only through Frames(), so a test has
 * to run frames before it can see a fade or a movement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "gameflow/tutorial_visuals/highlighter_size_controller.h"
#include "gameflow/tutorial_visuals/tutorial_chat_view.h"
#include "gameflow/tutorial_visuals/tutorial_dim_background.h"
#include "tutorial_visuals_scene.h"

using namespace TutorialVisualsScene;

namespace {

class ElementHandlerTest : public TutorialVisualsTest {
protected:
    Engine::GameObject* Background() const { return handler->tutorialBackGroundImage->gameObject(); }
    float HandScaleX() const { return Hand()->transform()->localScale().x; }
    Engine::Vector3 HandPoint() const { return Hand()->handTransform->position(); }
};

// One row of the mirroring table. The hand needs 90 pixels plus the padding on a side to fit
// there, and is mirrored only when the right side fails and the left one holds. At x 1050 with
// padding 20 the right needs 1160 of 1080 pixels, while the left still has 1050 - 110 = 940, so it
// flips.
struct MirrorCase {
    const char* name;
    float targetX;   // screen pixels on a 1080-pixel-wide screen
    float padding;   // handSidePaddingWorld, in the overlay's units (pixels)
    bool mirrored;
};

}  // namespace

// The 120-pixel hand, authored at scale 1.5, counts as 90 pixels each side of its target.
TEST_F(ElementHandlerTest, TheHandIsMirroredOnlyWhereItLeavesTheScreenOnTheRightButFitsOnTheLeft) {
    const MirrorCase cases[] = {
        {"middle", 540, 20, false},
        {"near the left edge", 30, 20, false},
        {"near the right edge", 1050, 20, true},
        {"right edge, just fits", 970, 20, false},  // 970 + 90 + 20 = 1080: still on screen
        {"right edge, just over", 971, 20, true},
        {"fits on neither side", 1050, 1100, false},
    };
    BuildTutorialScene();
    // The uneven authored scale shows that a flip changes only the sign of x: its size stays 1.5
    // and y stays 1.25.
    Hand()->transform()->SetLocalScale({1.5f, 1.25f, 1.0f});  // as authored
    for (const MirrorCase& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::GameObject* target = Box(std::string("Target ") + row.name, {row.targetX, 900}, {10, 10});
        handler->handSidePaddingWorld = row.padding;
        // All rows share one hand, so a row also checks that the flip before it is undone: "right
        // edge, just fits" has to bring x back from -1.5 to 1.5.
        handler->AdjustHandFlipForTarget(target->transform());
        EXPECT_FLOAT_EQ(HandScaleX(), row.mirrored ? -1.5f : 1.5f);
        EXPECT_FLOAT_EQ(Hand()->transform()->localScale().y, 1.25f);
    }
    const Engine::Vector3 before = Hand()->transform()->localScale();
    // Without a target the hand keeps the scale the last row left it with.
    handler->AdjustHandFlipForTarget(nullptr);
    EXPECT_EQ(Hand()->transform()->localScale(), before);
}

// Hanging 150 pixels below its fingertip (120 at the authored 1.25), a hand on a button of
// the bottom bar would leave the screen and cover the button's name: it stands above it.
TEST_F(ElementHandlerTest, TheHandPointsFromAboveOnlyWhereItWouldLeaveTheScreenAtTheBottom) {
    // A hanging hand needs 150 pixels plus the padding below the target. At y 90 that gives 90 -
    // 170 = -80, so the hand stands above. With padding 2000 standing would need 90 + 2150 = 2240
    // of 1920 pixels, so neither way fits and it keeps hanging.
    struct Case {
        const char* name;
        float targetY;  // screen pixels from the bottom of a 1920-pixel-high screen
        float padding;
        bool fromAbove;
    } const cases[] = {
        {"middle", 960, 20, false},
        {"near the top", 1900, 20, false},
        {"a bottom bar button", 90, 20, true},
        {"bottom, just fits", 170, 20, false},  // 170 - 150 - 20 = 0: still on screen
        {"bottom, just over", 169, 20, true},
        {"fits neither way", 90, 2000, false},
    };
    BuildTutorialScene();
    Hand()->transform()->SetLocalScale({1.5f, 1.25f, 1.0f});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::GameObject* target = Box(std::string("Target ") + row.name, {540, row.targetY}, {10, 10});
        handler->handSidePaddingWorld = row.padding;
        handler->AdjustHandFlipForTarget(target->transform());
        // The fingertip is the picture's top-left corner when it hangs, its bottom-left one
        // when it stands; the picture is never turned upside down.
        const auto* picture = static_cast<const Engine::RectTransform*>(Hand()->handTransform.get());
        // The pivot is the point of the picture held on the target: y 1 puts the picture below it,
        // y 0 above it. Turning by pivot leaves the y scale positive.
        EXPECT_EQ(picture->pivot(), Engine::Vector2(0.0f, row.fromAbove ? 0.0f : 1.0f));
        EXPECT_FLOAT_EQ(Hand()->transform()->localScale().y, 1.25f);
        // At x 540 the sideways rule never flips the hand: with padding 20 it fits on the right
        // (650), with padding 2000 it fits on neither side.
        EXPECT_FLOAT_EQ(HandScaleX(), 1.5f);
    }
}

TEST_F(ElementHandlerTest, RegistrationsDimTheScreenAndRelayTheHighlighterTouchesUntilDeregistered) {
    BuildTutorialScene();
    std::vector<std::string> calls;
    // Registered with false, the tap leaves the dim off; the pointer-down registration that
    // follows switches it on at alpha 0.8.
    handler->RegisterOnHighlighterTap([&] { calls.push_back("tap"); }, false);
    EXPECT_FALSE(Background()->activeSelf());
    handler->RegisterOnHighligherPointerDown([&] { calls.push_back("down"); });
    EXPECT_TRUE(Background()->activeSelf());
    EXPECT_FLOAT_EQ(handler->tutorialBackGroundImage->color().a, 0.8f);
    handler->RegisterOnHighlighterPointerUp([&] { calls.push_back("up"); });
    handler->RegisterOnHighlighterEndDrag([&] { calls.push_back("drag"); });

    handler->OnHighlighterPointerDown();
    handler->OnHighlighterPointerUp();
    handler->OnHighlighterEndDrag();
    handler->OnHighlighterClicked();
    // The calls come in the order of the events, not of the registrations, where the tap came
    // first.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "drag", "tap"}));

    handler->DeregisterOnHighlighterActions();
    handler->OnHighlighterClicked();
    handler->OnHighlighterPointerDown();
    // Still the four calls from before: neither the click nor the pointer-down got through after
    // deregistering.
    EXPECT_EQ(calls.size(), 4u);

    // A tap on the UI highlighter's object reaches the step.
    handler->RegisterOnHighlighterTap([&] { calls.push_back("tap"); }, true);
    TutorialHighlighterMask* ui = Mask(TutorialHighliterType::UiHighlighter);
    // The mask has to be active and under the tap point before the tap is injected, and frames
    // must run afterwards for the input to be handled.
    ui->transform()->SetPosition({540, 900, 0});
    ui->gameObject()->SetActive(true);
    Frames(1);
    Engine::InputInjector::Tap({540, 900});
    Frames(2);
    EXPECT_EQ(calls.back(), "tap");
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(ElementHandlerTest, TheBackKeyIsOffWhileTheDimShowsAndTheForcedStopHidesEverything) {
    BuildTutorialScene();
    Engine::GameObject* target = Box("Target", {540, 900}, {200, 100});
    handler->SetActivateBackGround(true, 0.5f);
    EXPECT_FALSE(backHandler->CanBack());
    EXPECT_FLOAT_EQ(handler->tutorialBackGroundImage->color().a, 0.5f);
    handler->SetActiveTapHand(true, target->transform());
    // The bubble and a highlighter are switched on by hand, so that finding them off after the
    // stop proves that the stop did it.
    handler->tutorialChatView->gameObject()->SetActive(true);
    Mask(TutorialHighliterType::BoardHighlighter)->gameObject()->SetActive(true);
    EXPECT_TRUE(Hand()->gameObject()->activeSelf());

    handler->StopTutorialFourceFully();
    EXPECT_FALSE(Background()->activeSelf());
    EXPECT_TRUE(backHandler->CanBack());
    EXPECT_FALSE(Hand()->gameObject()->activeSelf());
    EXPECT_FALSE(handler->tutorialChatView->gameObject()->activeSelf());
    for (const HighlighterData& data : handler->highlighterDatas) EXPECT_FALSE(data.transform->gameObject()->activeSelf());
}

TEST_F(ElementHandlerTest, TheTapHandFadesInOnItsTargetAndKeepsTapping) {
    BuildTutorialScene();
    Engine::GameObject* target = Box("Target", {300, 700}, {200, 100});
    handler->SetActiveTapHand(true, target->transform());
    // No frame has run yet, so the fade still stands at its start.
    EXPECT_FLOAT_EQ(Hand()->hand->color().a, 0.0f);
    Frames(15);  // fade-in at 2 per second: 0.5 s
    EXPECT_FLOAT_EQ(Hand()->hand->color().a, 1.0f);
    EXPECT_NEAR(HandPoint().x, 300, 0.01);
    EXPECT_NEAR(HandPoint().y, 700, 0.01);
    // The set holds each sprite once however often it returns, so its size is the number of
    // different pictures seen in 40 frames.
    std::set<const Engine::Sprite*> shown;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        shown.insert(Hand()->hand->sprite());
    }
    EXPECT_EQ(shown.size(), 2u);  // open and pressing, again and again

    handler->SetActiveTapHand(false, nullptr);
    EXPECT_FALSE(Hand()->gameObject()->activeSelf());
}

TEST_F(ElementHandlerTest, TheDragHandMovesFromStartToEndAndStartsAgainUntilHidden) {
    BuildTutorialScene();
    Engine::GameObject* from = Box("From", {200, 600}, {100, 100});
    Engine::GameObject* to = Box("To", {800, 600}, {100, 100});
    handler->SetActiveDragHand(true, from->transform(), to->transform());
    std::vector<float> xs;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        xs.push_back(HandPoint().x);
    }
    // It reaches the end, and later stands at the start again for the next round.
    const auto atEnd = std::find_if(xs.begin(), xs.end(), [](float x) { return std::fabs(x - 800) < 0.01f; });
    // The next search starts from `atEnd`, so it must be a real position. Starting there also
    // keeps the first round's own start at x 200 from counting as the second round.
    ASSERT_NE(atEnd, xs.end());
    EXPECT_NE(std::find_if(atEnd, xs.end(), [](float x) { return std::fabs(x - 200) < 0.01f; }), xs.end());
    handler->SetActiveDragHand(false, nullptr, nullptr);
    // Hiding the hand has to end the movement too: 20 further frames leave it where it stood.
    const float stopped = HandPoint().x;
    Frames(20);
    EXPECT_FLOAT_EQ(HandPoint().x, stopped);
}

TEST_F(ElementHandlerTest, AHighlighterCutsTheDimUntilItsTargetIsLifted) {
    BuildTutorialScene();
    Engine::GameObject* target = Box("Cell", {540, 900}, {100, 100});
    handler->SetActivateBackGround(true, 0.8f);
    HighlighterSizeController* size = overlay->AddComponent<HighlighterSizeController>();
    size->_highlighterSpriteRenderer = TutorialHighliterType::BoardHighlighter;
    size->_width = 2.0f;
    size->_height = 1.5f;
    // The size factors apply to the 100 x 100 target and the offset shifts the centre: 540 + 10 =
    // 550, 200 wide and 150 high. The cut therefore runs from x 450 to 650 and from y 825 to 975,
    // and the points probed below lie just inside and just outside it.
    size->_offset = {10, 0};
    size->SetHighlighterTransform(target->transform());
    size->ActiveHighlighter();
    TutorialHighlighterMask* mask = Mask(TutorialHighliterType::BoardHighlighter);
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_NEAR(mask->transform()->position().x, 550, 0.01);

    TutorialDimBackground* dim = handler->tutorialBackGroundImage.get();
    dim->Refresh();
    const auto covers = [&](Engine::Vector2 point) {
        // The dim is a list of rectangles around the cuts, so a point is dark when one of them
        // contains it.
        return std::any_of(dim->shades().begin(), dim->shades().end(), [&](const Engine::Rect& r) { return r.Contains(point); });
    };
    EXPECT_FALSE(covers({550, 900}));  // the cut: 200 x 150 around the target
    EXPECT_FALSE(covers({645, 970}));
    EXPECT_TRUE(covers({655, 900}));
    EXPECT_TRUE(covers({550, 980}));
    EXPECT_TRUE(covers({10, 10}));

    mask->backSortingOrder = mask->frontSortingOrder;  // what a lift does
    dim->Refresh();
    // With equal back and front orders the mask cuts nothing, and a single rectangle is enough for
    // the dim.
    EXPECT_EQ(dim->shades().size(), 1u);

    size->DeactivateHighlighter();
    EXPECT_FALSE(mask->gameObject()->activeSelf());
}
