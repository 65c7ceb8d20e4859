/*
 * Drives two popup animations frame by frame and checks where they stand at chosen moments. The
 * object mover and the skeletal character each have a fixture that builds a small scene by hand,
 * sets the component's fields and leaves it to the tests to start a move or an animation. Time
 * passes only through Engine::Step in steps of kDt, so a result is read a known number of frames
 * after the start. Several endings are checked twice, once before they are due and once after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/curves/animation_curve.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/framework_state.h"
#include "meta/completion/skeletal_character_popup_animation.h"
#include "meta/completion/translate_object.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::MetaGame::SkeletalCharacterPopupAnimation;
using Orvyn::MetaGame::TranslateObject;

// Steps of an eighth of a second add up exactly.
constexpr double kDt = 0.125;

// Resets the framework's static state before and after each test, so that nothing registered by
// one test is seen by the next.
class PopupAnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    static void Seconds(double seconds) {
        // Rounds up to whole frames: 0.625 gives five steps, 0.3 gives three. The small margin
        // keeps a rounding error in the sum from adding a frame.
        for (double t = 0; t < seconds - 1e-9; t += kDt) Engine::Step(kDt);
    }
};

class TranslateObjectTest : public PopupAnimationTest {
protected:
    TranslateObject* move = nullptr;
    Engine::GameObject* mover = nullptr;
    Engine::Transform* start = nullptr;
    Engine::Transform* end = nullptr;
    int arrived = 0;

    void SetUp() override {
        PopupAnimationTest::SetUp();
        {
            // The scope closes before the step below, so the first frame runs on a finished scene
            // with the fields set.
            Engine::ConstructionScope scope;
            Build();
        }
        // The move's first share is the frame time of the frame it starts in.
        Engine::Step(kDt);
    }
    void Build() {
        mover = Engine::GameObject::Create("Character");
        start = Engine::GameObject::Create("Start")->transform();
        end = Engine::GameObject::Create("End")->transform();
        // From -4 to 4 in one second, a linear move covers one unit of x in each frame of an
        // eighth.
        start->SetPosition({-4, 0, 0});
        end->SetPosition({4, 2, 0});
        move = Engine::GameObject::Create("Move")->AddComponent<TranslateObject>();
        move->objectToTranslate = mover;
        move->startPos = start;
        move->endPos = end;
        move->time = 1.0f;
        move->animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    }
    Engine::Vector3 At() const { return mover->transform()->position(); }
};

TEST_F(TranslateObjectTest, ALinearMoveIsHalfwayAtHalfTimeAndExactlyAtTheEndWhenDone) {
    move->OnTranslate([this] { ++arrived; });
    EXPECT_FLOAT_EQ(At().x, -4.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(At().x, 0.0f);
    EXPECT_FLOAT_EQ(At().y, 1.0f);
    EXPECT_EQ(arrived, 0);
    // Nine frames in all, where eight fill the second: the object must land on the end itself and
    // not be carried past it.
    Seconds(0.625);
    EXPECT_EQ(At(), end->position());
    EXPECT_EQ(arrived, 1);
    Seconds(1);
    EXPECT_EQ(arrived, 1);

    // Back again, to the start.
    move->OnReverseTranslate([this] { ++arrived; });
    Seconds(1.125);
    EXPECT_EQ(At(), start->position());
    EXPECT_EQ(arrived, 2);
}

// An end that moves during the move is still where the object lands.
TEST_F(TranslateObjectTest, BothEndsAreReadAnewEachFrame) {
    move->OnTranslate(nullptr);
    Seconds(0.5);
    end->SetPosition({4, -6, 0});
    Engine::Step(kDt);
    // Five frames in, the share is 0.625 of the way to the new end, so y is -3.75; an end read
    // once at the start would give 1.25.
    EXPECT_FLOAT_EQ(At().y, -6.0f * 0.625f);
    Seconds(0.625);
    EXPECT_EQ(At(), end->position());
}

TEST_F(TranslateObjectTest, NoTimeOrNoObjectEndsAtOnceWithTheAction) {
    move->time = 0;
    // No frame is stepped here: the object is placed and the action called inside OnTranslate
    // itself.
    move->OnTranslate([this] { ++arrived; });
    EXPECT_EQ(At(), end->position());
    EXPECT_EQ(arrived, 1);
    // With nothing to move, the action still runs, so a caller waiting for it goes on.
    move->objectToTranslate = nullptr;
    move->OnReverseTranslate([this] { ++arrived; });
    EXPECT_EQ(arrived, 2);
}

class CharacterAnimationTest : public PopupAnimationTest {
protected:
    SkeletalCharacterPopupAnimation* character = nullptr;
    Engine::SkeletonAnimation* skeleton = nullptr;

    void SetUp() override {
        PopupAnimationTest::SetUp();
        Engine::ConstructionScope scope;
        auto* root = Engine::GameObject::Create("Popup");
        auto* figure = Engine::GameObject::Create("Character", root->transform());
        skeleton = figure->AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(Engine::SkeletonData::Parse(
            R"({"animations": [{"name": "in", "duration": 0.5}, {"name": "cheer", "duration": 1.0},
                               {"name": "idle", "duration": 2.0}, {"name": "out", "duration": 0.25}]})",
            "Character"));
        // Starts switched off, so that a test can see PlayInAnimation switch it on.
        figure->SetActive(false);
        character = root->AddComponent<SkeletalCharacterPopupAnimation>();
        character->charactorToAnimate = skeleton;
        character->inAnimId = "in";
        character->actionToPerformAnimId = "cheer";
        character->idleAnimId = "idle";
        character->outAnimationId = "out";
    }
    // Reads track 0; an empty track gives an empty name.
    std::string Current() const {
        const auto entry = skeleton->AnimationState().GetCurrent(0);
        return entry ? entry->animationName() : std::string();
    }
    // Needs an animation on track 0, so call it after one of the Play methods.
    bool Loops() const { return skeleton->AnimationState().GetCurrent(0)->loop; }
};

TEST_F(CharacterAnimationTest, TheActionFollowsTheEntranceAndEndsInALoopingIdle) {
    character->PlayInAnimation();
    EXPECT_TRUE(skeleton->gameObject()->activeSelf());
    EXPECT_EQ(Current(), "in");
    EXPECT_FALSE(Loops());
    // No frame lies between the two calls: the action replaces the entrance at once and does not
    // wait for its 0.5 seconds.
    character->PlayActionToPerformAnimation();
    EXPECT_EQ(Current(), "cheer");
    // The cheer lasts 1.0: seven frames reach 0.875 and still show it, two more reach 1.125 and
    // show the idle.
    Seconds(0.875);
    EXPECT_EQ(Current(), "cheer");
    Seconds(0.25);
    EXPECT_EQ(Current(), "idle");
    EXPECT_TRUE(Loops());
    EXPECT_FLOAT_EQ(character->GetOutAnimationTime(), 0.25f);
    EXPECT_FLOAT_EQ(character->GetAnimationTime("missing"), 0.0f);
}

// Leaving ends the pending idle and switches the character off once the leave has played.
TEST_F(CharacterAnimationTest, TheOutAnimationStopsThePendingIdleAndHidesTheCharacter) {
    character->PlayActionToPerformAnimation();
    character->PlayOutAnimation();
    EXPECT_EQ(Current(), "out");
    Engine::Step(kDt);
    EXPECT_TRUE(skeleton->gameObject()->activeSelf());
    // This reaches 1.625 seconds, past the 0.25 of the leave and past the 1.0 at which the idle
    // was due. A pending idle that was not stopped would have replaced "out" by now.
    Seconds(1.5);
    EXPECT_FALSE(skeleton->gameObject()->activeSelf());
    EXPECT_EQ(Current(), "out");
}

TEST_F(CharacterAnimationTest, TheOutAnimationOfAnInactivePopupLeavesTheCharacterActive) {
    character->PlayIdleAnimation();
    // The component sits on the root that is switched off here. The leave still starts, but the
    // character is not hidden after it.
    character->gameObject()->SetActive(false);
    skeleton->gameObject()->SetActive(true);
    character->PlayOutAnimation();
    EXPECT_EQ(Current(), "out");
    Seconds(1);
    EXPECT_TRUE(skeleton->gameObject()->activeSelf());
}

}  // namespace
