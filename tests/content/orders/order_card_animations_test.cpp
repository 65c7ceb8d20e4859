// The glow of a complete order card and the card's three-part leaving, on their frame timing.

#include <gtest/gtest.h>

#include "content/orders/animations/order_complete_highlight_animation.h"
#include "content/orders/customers/customer_out_animation.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/framework_state.h"
#include "support/engine_fixture.h"

namespace {

using namespace Orvyn::CoreGame;

constexpr double kDt = 0.05;

// Counts frames instead of seconds: 4 frames are 0.2 s, 10 are 0.5 s.
void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step(kDt);
}

// Unlike the customer's fixture it builds no scene: each test makes the few objects its animation
// needs and fills in the component's fields itself.
class OrderCardAnimationsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    static Engine::GameObject* Ui(const char* name, Engine::Transform* parent = nullptr) {
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    }
};

TEST_F(OrderCardAnimationsTest, TheGlowGrowsInPulsesAndStartsOverEachTimeItShows) {
    Engine::GameObject* glow = nullptr;
    OrderCompleteHighLightAnimation* highlight = nullptr;
    Engine::Button* button = nullptr;
    {
        // The block closes before the first frame, so the highlight has its image, button and
        // speeds by the time it is stepped.
        Engine::ConstructionScope scope;
        Engine::GameObject* card = Ui("Card");
        glow = Ui("Glow", card->transform());
        button = Ui("Serve", card->transform())->AddComponent<Engine::Button>();
        highlight = glow->AddComponent<OrderCompleteHighLightAnimation>();
        highlight->_glowImage = glow->AddComponent<Engine::Image>();
        highlight->_goButton = button;
        highlight->_scaleSpeed = 2;  // half a second to grow in
        // A straight curve makes the scale follow the progress directly, which keeps the expected
        // sizes easy to work out: one frame is 0.05 s of the half second, about a tenth of the
        // full size.
        highlight->_glowScaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        highlight->_goButtonAnimationSpeed = 2;
        highlight->_goButtonDelay = 1;
    }
    Frames(1);
    const float early = glow->transform()->localScale().x;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f) << "the glow grows in from nothing";
    Frames(3);
    EXPECT_GT(button->transform()->localScale().x, 1.0f) << "the serve button beats";
    // 14 frames make 0.7 s. The growth took 0.5 s, so the scale must have stopped at exactly 1
    // instead of running on.
    Frames(10);
    EXPECT_FLOAT_EQ(glow->transform()->localScale().x, 1.0f);
    const float alpha = highlight->_glowImage->color().a;
    // The test sets neither bound, so the pulse is held against the component's own defaults.
    EXPECT_GE(alpha, highlight->_startValue);
    EXPECT_LE(alpha, highlight->_endvalue);
    EXPECT_NE(glow->transform()->localEulerAngles().z, 0.0f) << "the glow turns";

    // Hidden in the middle of a beat (the order stopped being ready), shown again later.
    Frames(8);
    // An assertion that stops the test, because the check after hiding would prove nothing if the
    // button were already back at its size.
    ASSERT_GT(button->transform()->localScale().x, 1.0f) << "the next beat runs";
    glow->SetActive(false);
    // Read without a frame in between: hiding the glow has to restore the button at once, since a
    // hidden animation gets no later chance.
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f) << "a cut beat leaves the button at its size";
    glow->SetActive(true);
    Frames(1);
    EXPECT_LT(glow->transform()->localScale().x, 0.5f) << "the glow grows in again";
    // 1.5 s are enough for another beat. If a beat started from a size left over by an earlier
    // one, the button would end above 1 here.
    Frames(30);
    glow->SetActive(false);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f) << "beats never add up";
}

TEST_F(OrderCardAnimationsTest, TheLeavingFadesCustomerThenPanelThenBackgroundAndCallsBackOnce) {
    CustomerOutAnimation* out = nullptr;
    Engine::RectTransform* main = nullptr;
    Engine::RectTransform* customer = nullptr;
    Engine::CanvasGroup* customerGroup = nullptr;
    Engine::CanvasGroup* panelGroup = nullptr;
    Engine::CanvasGroup* mainGroup = nullptr;
    {
        Engine::ConstructionScope scope;
        Engine::GameObject* card = Ui("Card");
        // The cast holds because Ui creates its objects with a RectTransform.
        main = static_cast<Engine::RectTransform*>(card->transform());
        main->SetSizeDelta({330, 250});
        mainGroup = card->AddComponent<Engine::CanvasGroup>();
        Engine::GameObject* figure = Ui("Customer", card->transform());
        customer = static_cast<Engine::RectTransform*>(figure->transform());
        customerGroup = figure->AddComponent<Engine::CanvasGroup>();
        Engine::GameObject* panel = Ui("Panel", card->transform());
        panelGroup = panel->AddComponent<Engine::CanvasGroup>();
        out = card->AddComponent<CustomerOutAnimation>();
        out->_maincanvasGroup = mainGroup;
        out->_mainrect = main;
        out->_customerCanvas = customerGroup;
        out->_customerRect = customer;
        out->_orderBg = panelGroup;
        out->_orderBgRect = static_cast<Engine::RectTransform*>(panel->transform());
        // The delay spaces the three parts: the customer starts at once, the panel at 0.2 s and
        // the background at 0.4 s.
        out->_delay = 0.2f;
        // At speed 2 the background needs half a second, so it is through at about 0.9 s.
        out->_bgAnimSpeed = 2;
    }
    Frames(1);
    int calls = 0;
    out->OnOrderCompleteAnimation([&] { ++calls; });
    // The customer is under way while the panel still has 0.1 s to wait, which is what separates
    // the two checks.
    Frames(2);  // 0.1 s
    EXPECT_LT(customerGroup->alpha(), 1.0f);
    EXPECT_LT(customer->localScale().y, 1.0f) << "the customer flattens";
    EXPECT_FLOAT_EQ(customer->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panelGroup->alpha(), 1.0f) << "the panel waits its turn";
    Frames(4);  // 0.3 s
    EXPECT_LT(panelGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(mainGroup->alpha(), 1.0f) << "the background starts 0.4 s after the call";
    Frames(4);  // 0.5 s
    EXPECT_LT(mainGroup->alpha(), 1.0f);
    EXPECT_EQ(calls, 0);
    // 20 frames since the call, a little past the expected end at 0.9 s, so the callback must have
    // come.
    Frames(10);  // 1.0 s: the background ended about half a second after it started
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(mainGroup->alpha(), 0.0f);
    // The width started at 330. The last frame can step past the end of the animation, so the
    // exact zero shows that the progress is capped.
    EXPECT_FLOAT_EQ(main->sizeDelta().x, 0.0f) << "the width ends at nothing, never below";
    Frames(10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
