/*
 * Pins down, frame by frame, how the in/out effect staggers a popup's parts, fades its backdrop
 * and canvas group, and holds input. SetUp fills a data object with simple timings, BuildPopup
 * hands it to the effect along with the requested number of parts, and the tests then step frames
 * and watch scales, alphas and the journal. With these timings an interval is 8 frames and one
 * part's scaling 16. A test that wants other data has to replace it before calling BuildPopup.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "ui/animations/pop_up_in_out_animation.h"
#include "ui/views/view_scene.h"

using namespace ViewScene;
using Orvyn::UI::PopUpAnimationDataSO;
using Orvyn::UI::PopUpInOutAnimation;

namespace {

// Frames of 1/64 s, so that the data's times fall on frame boundaries exactly.
constexpr double kFrame = 1.0 / 64;

class PopUpInOutTest : public ViewSceneTest {
protected:
    JournalView* popup = nullptr;
    PopUpInOutAnimation* effect = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::Image* backdrop = nullptr;
    std::vector<Engine::RectTransform*> parts;
    // Owned by the fixture; the effect is given the raw pointer, so the data has to stay alive
    // while a test steps frames.
    std::unique_ptr<PopUpAnimationDataSO> data = std::make_unique<PopUpAnimationDataSO>();

    void SetUp() override {
        ViewSceneTest::SetUp();
        data->interval = {0.125f, 0.125f};
        data->speed = {0.25f, 0.25f};
        data->startScale = {0, 0, 1};
        data->endScale = {1, 1, 1};
        // Straight curves make scale equal to progress, so the expected values can be worked out
        // by hand.
        for (auto* curve : {&data->xInCurve, &data->yInCurve, &data->xOutCurve, &data->yOutCurve})
            *curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        // Black throughout, with alpha rising in a straight line from 0 to 0.8: halfway through,
        // the backdrop's alpha is 0.4.
        data->bgColor =
            Engine::Gradient({{Engine::Color::black(), 0}, {Engine::Color::black(), 1}}, {{0, 0}, {0.8f, 1}});
        data->bgSpeed = {0.25f, 0.25f};
    }
    void TearDown() override {
        data.reset();
        ViewSceneTest::TearDown();
    }

    // Zero parts is a valid popup and leaves the effect's object list empty. A start delay above 0
    // also turns on the flag that goes with it. Call it once per test, as parts is appended to and
    // not cleared.
    void BuildPopup(int partCount, float startDelay = 0) {
        BuildScene([&] {
            popup = MakeView("Popup");
            group = popup->gameObject()->AddComponent<Engine::CanvasGroup>();
            backdrop = Engine::GameObject::CreateWith<Engine::RectTransform>("Backdrop", popup->transform())
                           ->AddComponent<Engine::Image>();
            effect = popup->gameObject()->AddComponent<PopUpInOutAnimation>();
            effect->_popUpAnimationDataSO = data.get();
            effect->_popUpCanvasGroup = group;
            effect->_blackBG = backdrop;
            effect->_tapBlockerImage = TapBlocker(popup);
            effect->_isStartDelay = startDelay > 0;
            effect->_startDelay = startDelay;
            for (int i = 0; i < partCount; ++i) {
                auto* part = Engine::GameObject::CreateWith<Engine::RectTransform>("Part" + std::to_string(i),
                                                                                   popup->transform());
                parts.push_back(static_cast<Engine::RectTransform*>(part->transform()));
                effect->_objects.emplace_back(parts.back());
            }
            popup->uiAnimation = effect;
        });
        // ShowView already applies one frame's worth of progress, so the frame length in force at
        // that call matters to the counts as well.
        Engine::Step(kFrame);  // frames of the test's own length from here on
    }

    // Frames until the journal shows the label; -1 when it does not within the limit.
    int FramesUntil(const std::string& label, int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            Engine::Step(kFrame);
            if (Journaled(label)) return frame;
        }
        return -1;
    }
    // The x axis stands for the whole scale, since the fixture's data treats x and y alike.
    float ScaleOf(int part) const { return parts[static_cast<size_t>(part)]->localScale().x; }
};

}  // namespace

// One row of the timing table. For 3 parts: 2 x 0.125 + 0.25 = 0.5 s, which is 32 frames; a delay
// of 0.25 s adds 16 and gives 48.
struct ShowTiming {
    int parts;
    float delay;
    int frames;  // (n - 1) x 0.125 s + 0.25 s (+ the start delay), in frames of 1/64 s
};

class PopUpInOutShowTiming : public PopUpInOutTest, public testing::WithParamInterface<ShowTiming> {};

TEST_P(PopUpInOutShowTiming, AShowOfNPartsEndsAfterNMinusOneIntervalsAndOneSpeed) {
    const ShowTiming c = GetParam();
    BuildPopup(c.parts, c.delay);
    popup->ShowView(Callback("shown"));
    EXPECT_EQ(FramesUntil("shown"), c.frames);
    // By the frame of the callback the effect has already let go of input and brought the parts to
    // full scale.
    EXPECT_TRUE(backHandler->CanBack());
    EXPECT_FALSE(effect->_tapBlockerImage->gameObject()->activeSelf());
    for (int i = 0; i < c.parts; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

// Five parts without a delay and three parts with one both take 48 frames: 4 x 8 + 16 and 16 + 2 x
// 8 + 16.
INSTANTIATE_TEST_SUITE_P(Parts, PopUpInOutShowTiming,
                         testing::Values(ShowTiming{1, 0, 16}, ShowTiming{2, 0, 24}, ShowTiming{3, 0, 32},
                                         ShowTiming{5, 0, 48}, ShowTiming{3, 0.25f, 48}));

TEST_F(PopUpInOutTest, PartsStartAnIntervalApartAndTheGroupTakesInputOnceAllHaveStarted) {
    BuildPopup(3);
    popup->ShowView(Callback("shown"));
    // Hidden pose on the first show, then part 0 moves at once.
    EXPECT_GT(ScaleOf(0), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(1), 0.0f);
    EXPECT_FALSE(backHandler->CanBack());
    EXPECT_FALSE(group->interactable());
    // The frame in which each part first moved, and the one in which the group took input.
    std::vector<int> started(3, -1);
    int interactable = -1;
    // Each entry is written once, while it is still -1, so it keeps the first frame and later
    // movement does not overwrite it.
    for (int frame = 1; frame <= 24; ++frame) {
        Engine::Step(kFrame);
        for (int i = 0; i < 3; ++i)
            if (started[static_cast<size_t>(i)] < 0 && ScaleOf(i) > 0) started[static_cast<size_t>(i)] = frame;
        if (interactable < 0 && group->interactable()) interactable = frame;
    }
    EXPECT_EQ(started, (std::vector<int>{1, 8, 16}));  // part 0 already moved in the start call
    EXPECT_EQ(interactable, 24);                       // 3 x 0.125 s
    // The last part started in frame 16 and needs 16 more, so the show ends in frame 32, eight
    // frames after the group takes input.
    EXPECT_FALSE(Journaled("shown"));
}

TEST_F(PopUpInOutTest, TheCanvasIsOpaqueWhenTheBackdropHasFadedInHalfway) {
    BuildPopup(1);
    popup->ShowView();
    Engine::StepFrames(8, kFrame);
    // 8 of the 16 frames of the backdrop: alpha doubled has reached 1.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // 0.8 x 9 / 16 = 0.45: eight stepped frames plus the one applied inside ShowView.
    EXPECT_NEAR(backdrop->color().a, 0.8f * 9 / 16, 1e-4f);  // the start frame counts too
    // Runs past the fade's 16 frames to check that the alpha rests at the gradient's end value.
    Engine::StepFrames(16, kFrame);
    EXPECT_NEAR(backdrop->color().a, 0.8f, 1e-4f);
}

TEST_F(PopUpInOutTest, AHidePopsThePartsOutLastFirstAndEndsAfterNIntervalsAndOneSpeed) {
    BuildPopup(3);
    popup->ShowView();
    // The show of three parts takes 32 frames, so the hide starts from a finished popup.
    Engine::StepFrames(40, kFrame);
    Engine::LogCapture log;
    popup->HideView(Callback("hidden"));
    // The last part shrinks within the HideView call itself, while the first waits for its turn.
    EXPECT_LT(ScaleOf(2), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
    EXPECT_FALSE(backHandler->CanBack());  // the view blocks input for its hide
    // A hide has one interval more than a show of the same parts: 3 x 8 + 16 = 40 frames against
    // 32.
    EXPECT_EQ(FramesUntil("hidden"), 40);  // 3 x 0.125 s + 0.25 s
    EXPECT_TRUE(log.Contains("PopupHide Complete", Engine::LogLevel::Warning));
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(backHandler->CanBack());
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 0.0f);
    EXPECT_NEAR(backdrop->color().a, 0.0f, 1e-4f);
}

TEST_F(PopUpInOutTest, APopupWithoutPartsCompletesItsHideInsideTheStart) {
    BuildPopup(0);
    popup->ShowView();
    Engine::StepFrames(30, kFrame);
    // Has to exist before HideView, because with no parts the completion is logged inside that
    // call.
    Engine::LogCapture log;
    popup->HideView(Callback("hidden"));
    // No frame is stepped after HideView: the callback, the log entry and the release of input are
    // all checked straight after it returns.
    EXPECT_TRUE(Journaled("hidden"));
    EXPECT_TRUE(log.Contains("PopupHide Complete", Engine::LogLevel::Warning));
    EXPECT_TRUE(backHandler->CanBack());
    EXPECT_FALSE(effect->_tapBlockerImage->gameObject()->activeSelf());
}

TEST_F(PopUpInOutTest, TheSampleAssetsHoldTheDefaultsAndTheStandardTiming) {
    PopUpAnimationDataSO::RegisterType();
    Engine::Ref<PopUpAnimationDataSO> defaults =
        Engine::DataAssets::Load<PopUpAnimationDataSO>("ui/PopUpAnimationData");
    ASSERT_TRUE(defaults);
    // Comparing with a default-constructed object ties the asset to the defaults in code: changing
    // one of the compared values on one side alone fails here. The canvas values further down are
    // checked against literals instead.
    const PopUpAnimationDataSO fresh;
    EXPECT_EQ(defaults->interval, fresh.interval);
    EXPECT_EQ(defaults->speed, fresh.speed);
    EXPECT_EQ(defaults->startScale, fresh.startScale);
    EXPECT_EQ(defaults->endScale, fresh.endScale);
    EXPECT_EQ(defaults->xInCurve, fresh.xInCurve);
    EXPECT_EQ(defaults->yOutCurve, fresh.yOutCurve);
    EXPECT_EQ(defaults->bgColor, fresh.bgColor);
    EXPECT_EQ(defaults->bgSpeed, fresh.bgSpeed);
    EXPECT_EQ(defaults->canvasAlpha, (Engine::Vector2{0, 1}));
    EXPECT_FLOAT_EQ(defaults->canvasAlphaFadeSpeed, 2.0f);

    Engine::Ref<PopUpAnimationDataSO> standard =
        Engine::DataAssets::Load<PopUpAnimationDataSO>("ui/PopUpAnimationDataStandard");
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->interval, (Engine::Vector2{0.1f, 0.1f}));
    EXPECT_EQ(standard->speed, (Engine::Vector2{0.3f, 0.3f}));
    EXPECT_FLOAT_EQ(standard->xInCurve.Evaluate(1), 1.0f);
    EXPECT_GT(standard->xInCurve.Evaluate(0.7f), 1.0f);  // overshoots before settling
    EXPECT_NEAR(standard->bgColor.Evaluate(1).a, 0.75f, 1e-4f);
}

// The default data has no lengths at all: every scale ends in its first frame instead of
// dividing by zero, and every wait of 0 takes one frame.
TEST_F(PopUpInOutTest, DataWithoutLengthsShowsAndHidesAtOnce) {
    // Must come before BuildPopup, which passes data.get() to the effect; the assignment destroys
    // the object SetUp filled, and an effect built earlier would not get the new one.
    data = std::make_unique<PopUpAnimationDataSO>();
    BuildPopup(2);
    popup->ShowView(Callback("shown"));
    EXPECT_EQ(FramesUntil("shown"), 3);  // two gaps and the last part's rest
    EXPECT_FLOAT_EQ(ScaleOf(1), 0.0f);   // the default end scale is 0 as well
    popup->HideView(Callback("hidden"));
    EXPECT_EQ(FramesUntil("hidden"), 2);
    EXPECT_FALSE(popup->IsActive());
}
