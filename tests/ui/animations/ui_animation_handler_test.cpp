#include <gtest/gtest.h>

#include "ui/animations/ui_animation_handler.h"
#include "ui/views/view_scene.h"

using namespace ViewScene;
using Orvyn::UI::ObjectAnimationData;
using Orvyn::UI::UIAnimationHandler;
using Orvyn::UI::UIAnimationObject;

namespace {

constexpr double kFrame = 1.0 / 64;

ObjectAnimationData ScaleMotion(float from, float to, float seconds) {
    ObjectAnimationData motion;
    motion.animationTime = seconds;
    motion.isScale = true;
    motion.startScale = {from, from, 1};
    motion.endScale = {to, to, 1};
    motion.scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    motion.isAlpha = true;
    motion.startAlpha = from;
    motion.endAlpha = to;
    motion.alphaCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    return motion;
}

class UIAnimationHandlerTest : public ViewSceneTest {
protected:
    JournalView* popup = nullptr;
    UIAnimationHandler* handler = nullptr;
    std::vector<UIAnimationObject*> parts;

    void BuildPopup(int partCount) {
        BuildScene([&] {
            popup = MakeView("Popup");
            handler = popup->gameObject()->AddComponent<UIAnimationHandler>();
            handler->_tapBlockerImage = TapBlocker(popup);
            popup->uiAnimation = handler;
            for (int i = 0; i < partCount; ++i) {
                auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Part" + std::to_string(i),
                                                                                     popup->transform());
                object->AddComponent<Engine::CanvasGroup>();
                auto* part = object->AddComponent<UIAnimationObject>();
                part->GetData();
                part->isInAnimation = true;
                part->inAnimationData = ScaleMotion(0, 1, 0.5f);
                part->isOutAnimation = true;
                part->outAnimationData = ScaleMotion(1, 0, 0.5f);
                parts.push_back(part);
                handler->_animationData.emplace_back(part);
            }
        });
        Engine::Step(kFrame);
    }
    int FramesUntil(const std::string& label, int limit = 400) {
        for (int frame = 1; frame <= limit; ++frame) {
            Engine::Step(kFrame);
            if (Journaled(label)) return frame;
        }
        return -1;
    }
    float ScaleOf(int part) const { return parts[static_cast<size_t>(part)]->transform()->localScale().x; }
};

}  // namespace

TEST_F(UIAnimationHandlerTest, AShowCompletesOneFrameAfterTheLastEntryStartedWhileTheEntriesPlay) {
    BuildPopup(3);
    popup->ShowView(Callback("shown"));
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 0.0f);  // the entry start pose
    EXPECT_TRUE(parts[0]->IsAnimating());
    EXPECT_FALSE(parts[1]->IsAnimating());
    EXPECT_EQ(FramesUntil("shown"), 3);
    EXPECT_TRUE(parts[2]->IsAnimating());
    EXPECT_LT(ScaleOf(2), 0.1f);
    Engine::StepFrames(40, kFrame);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 1.0f);
    EXPECT_FLOAT_EQ(parts[2]->cg->alpha(), 1.0f);
}

TEST_F(UIAnimationHandlerTest, AHideWaitsForEveryExitButAtMostTwoSeconds) {
    BuildPopup(3);
    popup->ShowView();
    Engine::StepFrames(40, kFrame);
    popup->HideView(Callback("hidden"));
    // The last exit starts in frame 2, waits its delay of 0 (a frame), moves for 32 frames and
    // reports in frame 35; the handler, which runs before it in a frame, sees that in the next.
    EXPECT_EQ(FramesUntil("hidden"), 36);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 0.0f);

    // An inactive part never reports: the hide gives up 2 s after the last part's turn.
    parts[1]->gameObject()->SetActive(false);
    journal.clear();
    popup->ShowView();
    Engine::StepFrames(40, kFrame);
    popup->HideView(Callback("hidden"));
    EXPECT_EQ(FramesUntil("hidden"), 3 + 128);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(backHandler->CanBack());
}

// With no parts the handler used to start nothing, so the view never completed and its hide
// left input blocked.
TEST_F(UIAnimationHandlerTest, AViewWithoutPartsCompletesAtOnce) {
    BuildPopup(0);
    popup->ShowView(Callback("shown"));
    EXPECT_TRUE(Journaled("shown [stack=0"));
    popup->HideView(Callback("hidden"));
    EXPECT_TRUE(Journaled("hidden"));
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(backHandler->CanBack());
    EXPECT_FALSE(handler->_tapBlockerImage->gameObject()->activeSelf());
}

TEST_F(UIAnimationHandlerTest, AHideDuringAShowDropsTheShowAndStartsEveryExitFromItsStartPose) {
    BuildPopup(3);
    popup->ShowView(Callback("shown"));
    Engine::Step(kFrame);  // parts 0 and 1 have started, part 2 not yet
    popup->HideView(Callback("hidden"));
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ScaleOf(i), 1.0f);  // the exit start pose
    EXPECT_TRUE(parts[0]->IsAnimating());
    EXPECT_FALSE(parts[2]->IsAnimating());
    Engine::StepFrames(2, kFrame);
    EXPECT_TRUE(parts[2]->IsAnimating());  // the exits start one frame apart
    EXPECT_GT(FramesUntil("hidden"), 0);
    Engine::StepFrames(10, kFrame);
    EXPECT_FALSE(Journaled("shown"));
}

// The layout's place is taken before the handler puts the part into its entry start pose;
// taken after, it was the start pose itself and the part never moved.
TEST_F(UIAnimationHandlerTest, APartTakesItsLaidOutPlaceAsTargetTheFirstTimeItEnters) {
    BuildPopup(1);
    UIAnimationObject* part = parts[0];
    part->transform()->SetLocalPosition({50, 60, 0});
    part->canGetPositionRuntime = true;
    for (ObjectAnimationData* motion : {&part->inAnimationData, &part->outAnimationData}) {
        motion->isPosition = true;
        motion->positionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    }
    part->inAnimationData.startPos = {0, -500, 0};
    part->outAnimationData.endPos = {0, -500, 0};
    popup->ShowView();
    EXPECT_FALSE(part->canGetPositionRuntime);
    EXPECT_EQ(part->inAnimationData.endPos, (Engine::Vector3{50, 60, 0}));
    EXPECT_EQ(part->outAnimationData.startPos, (Engine::Vector3{50, 60, 0}));
    Engine::StepFrames(40, kFrame);
    EXPECT_EQ(part->transform()->localPosition(), (Engine::Vector3{50, 60, 0}));
    popup->HideView();
    Engine::StepFrames(40, kFrame);
    EXPECT_EQ(part->transform()->localPosition(), (Engine::Vector3{0, -500, 0}));
    // Captured once: a later show enters to the same place.
    popup->ShowView();
    Engine::StepFrames(40, kFrame);
    EXPECT_EQ(part->transform()->localPosition(), (Engine::Vector3{50, 60, 0}));
}
