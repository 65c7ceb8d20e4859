// The customer of an order card: the arrival plays out, requests chain into their follow-ups,
// a hidden customer plays nothing, and the leaving clip ends with its action.

#include <gtest/gtest.h>

#include <memory>

#include "content/orders/customers/customer_data_so.h"
#include "content/orders/customers/customer_skeleton_animation.h"
#include "engine/anim/animation_library.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/animation/animation_handler.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "support/engine_fixture.h"

namespace {

using namespace Orvyn::CoreGame;

// Frame length in seconds. The clip lengths below are multiples of it, and the checks sit at least
// one frame away from the moment a clip changes.
constexpr double kDt = 0.05;

// Builds one customer from a small data asset and steps the engine by hand, so a test can ask for
// the running clip at a known time.
class CustomerAnimationTest : public EngineTest {
protected:
    CustomerSkeletonAnimation* customer = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The framework state and the animation library are reached through static calls and
        // outlive a test, so both are emptied before and after each one.
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::AnimationLibrary::Clear();
        Engine::AnimationLibrary::Register(
            "test/Customer", Engine::SkeletonData::Parse(R"({"animations":[{"name":"in","duration":0.8},
                {"name":"idle","duration":1.6},{"name":"happy","duration":1.0},{"name":"happy_idle","duration":1.6},
                {"name":"out","duration":0.7}]})",
                                                         "test/Customer"));
        CustomerDataSO asset;
        asset.customerDatas.push_back({static_cast<CustomerType>(3), "test/Customer", ""});
        // A row ties an expression to its clip and names the follow-up: "in" (0.8 s) leads to
        // "idle", "happy" (1.0 s) to "happy_idle". None ends the chain, as it does for the two
        // idles and for "out".
        asset.expressions = {
            {CustomerExpression::InAnimation, "in", false, CustomerExpression::IdelAnimation},
            {CustomerExpression::IdelAnimation, "idle", true, CustomerExpression::None},
            {CustomerExpression::HappyAnimation, "happy", false, CustomerExpression::HappyIdelAnimation},
            {CustomerExpression::HappyIdelAnimation, "happy_idle", true, CustomerExpression::None},
            {CustomerExpression::OutAnimation, "out", false, CustomerExpression::None},
        };
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject::Create("Delays")->AddComponent<Orvyn::Foundation::AnimationHandler>();
        Engine::GameObject* card = Engine::GameObject::CreateWith<Engine::RectTransform>("Card");
        customer = asset.Build(*asset.GetSkeletonCustomer(static_cast<CustomerType>(3)), card->transform());
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // The scan comes after the card and the customer have been built, so they are already in
        // the scene it goes through.
        library->ScanScene();
    }
    void TearDown() override {
        Engine::AnimationLibrary::Clear();
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    static void Seconds(double seconds) {
        // The tolerance absorbs the rounding of the repeated addition. Twenty additions of 0.05
        // may end a hair below 1.0, and a plain comparison would then run a 21st frame.
        for (double t = 0; t < seconds - 1e-9; t += kDt) Engine::Step(kDt);
    }
};

TEST_F(CustomerAnimationTest, TheArrivalIsNotCutShortButTheNextRequestPlays) {
    Engine::Step(kDt);
    customer->PlayAnimation(CustomerExpression::InAnimation);
    Seconds(0.2);
    EXPECT_EQ(customer->CurrentClip(), "in");

    // Held only: the arrival plays on.
    customer->PlayAnimation(CustomerExpression::HappyAnimation);
    Seconds(0.2);
    EXPECT_EQ(customer->currentCustomerExpression, CustomerExpression::HappyAnimation);
    EXPECT_EQ(customer->CurrentClip(), "in");

    // The held request is no longer the arrival, so this one plays, and chains on.
    customer->PlayAnimation(CustomerExpression::HappyAnimation);
    // This is 0.6 s after the arrival was requested, before its 0.8 s clip could have run out.
    // "happy" must therefore come from the second request, not from a chain, which would have led
    // to "idle".
    Seconds(0.2);
    EXPECT_EQ(customer->CurrentClip(), "happy");
    // Now 1.2 s have passed since the request, more than the 1.0 s of "happy", so its follow-up is
    // running.
    Seconds(1.0);
    EXPECT_EQ(customer->CurrentClip(), "happy_idle");
    EXPECT_EQ(customer->currentCustomerExpression, CustomerExpression::None) << "reset once its clip time passed";
}

TEST_F(CustomerAnimationTest, AnArrivalLeftAloneChainsIntoIdle) {
    Engine::Step(kDt);
    customer->PlayAnimation(CustomerExpression::InAnimation);
    Seconds(0.2);
    EXPECT_EQ(customer->CurrentClip(), "in");
    // Together 1.1 s, past the 0.8 s arrival and well inside the first round of "idle".
    Seconds(0.9);
    EXPECT_EQ(customer->CurrentClip(), "idle");
}

TEST_F(CustomerAnimationTest, AHiddenCustomerKeepsTheRequestButPlaysNothing) {
    Engine::Step(kDt);
    customer->gameObject()->SetActive(false);
    customer->PlayAnimation(CustomerExpression::HappyAnimation);
    EXPECT_EQ(customer->currentCustomerExpression, CustomerExpression::HappyAnimation);
    Seconds(0.5);
    EXPECT_EQ(customer->CurrentClip(), "");
    // At 1.1 s the 1.0 s of "happy" would be over. The request is dropped on that schedule even
    // though no clip was played.
    Seconds(0.6);
    EXPECT_EQ(customer->currentCustomerExpression, CustomerExpression::None);
}

TEST_F(CustomerAnimationTest, TheLeavingActionRunsAfterTheOutClipAndBothPauses) {
    Engine::Step(kDt);
    int left = 0;
    customer->PlayCustomerOutAnimation([&left] { ++left; });
    Seconds(0.2);
    EXPECT_EQ(customer->CurrentClip(), "out");
    // The total is 0.8 s, one tenth short of the first pause plus the clip; the next 0.2 s cover
    // the rest and the second pause.
    Seconds(0.6);
    EXPECT_EQ(left, 0) << "0.2 s plus the 0.7 s clip have not passed";
    Seconds(0.2);
    EXPECT_EQ(left, 1);
    // A further second shows that the action is not repeated.
    Seconds(1.0);
    EXPECT_EQ(left, 1);
}

TEST(CustomerDataSO, AnUnknownCustomerTypeFallsBackToTheFirstCustomer) {
    CustomerDataSO asset;
    // With no customers there is no first one to fall back to, so the answer is null.
    EXPECT_EQ(asset.GetSkeletonCustomer(static_cast<CustomerType>(4)), nullptr);
    asset.customerDatas.push_back({static_cast<CustomerType>(1), "a", "figure/a"});
    asset.customerDatas.push_back({static_cast<CustomerType>(2), "b", "figure/b"});
    EXPECT_EQ(asset.GetSkeletonCustomer(static_cast<CustomerType>(2))->skeletonDataName, "b");
    // Type 9 is not in the list, so the entry added first answers, whatever its own type is.
    EXPECT_EQ(asset.GetSkeletonCustomer(static_cast<CustomerType>(9))->skeletonDataName, "a");
}

}  // namespace
