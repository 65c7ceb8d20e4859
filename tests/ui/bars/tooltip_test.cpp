/*
 * Drives tooltips through injected pointer input and stepped frames to pin down when they open,
 * close and ignore requests. A tooltip starts inactive; showing it activates it and plays its
 * scale curve, and a tap, a press or the delay plays the curve backwards before it is hidden. Two
 * further tests cover tooltips that fill in content: one spreads rewards over a fixed set of
 * views, the other puts localised parameters into a text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_injector.h"
#include "engine/localisation/localisation.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"
#include "ui/bars/base_tool_tip_ui.h"

using Engine::GameObject;
using Orvyn::UI::BaseToolTipUI;

namespace {

constexpr double kFrame = 1.0 / 32.0;

// Records what it was given as text, such as "Coin x50", so that a test can tell which reward
// reached which view.
struct RewardView : Engine::Behaviour, Orvyn::UI::IRewardItemView {
    std::string shown;
    void Init(const Orvyn::Foundation::RewardData& reward) override {
        shown = reward.rewardId.stringId + " x" + std::to_string(reward.quantity);
    }
};

struct TooltipTest : EngineTest {
    template <class T = BaseToolTipUI>
    T* MakeTooltip() {
        GameObject* go = GameObject::CreateWith<Engine::RectTransform>("Tooltip");
        // Switched off before the components are added, so the curve and its time are in place
        // before the tooltip is first activated by a show.
        go->SetActive(false);
        auto* scale = go->AddComponent<Orvyn::UI::ScaleWithCurve>();
        // Eight frames of 1/32 s; the frame counts in the tests are chosen around this.
        scale->time = 0.25f;
        auto* tip = go->AddComponent<T>();
        tip->_scaleWithCurve = scale;
        return tip;
    }
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Step(kFrame);
    }
};

}  // namespace

TEST_F(TooltipTest, ShownTwicePlaysItsShowOnceAndAnyLaterTapClosesIt) {
    BaseToolTipUI* tip = MakeTooltip();
    // A delay of 0 turns the automatic hide off. The 200 frames stepped below are 6.25 s, well
    // past the default of 3 s.
    tip->_autoHideDelay = 0;
    // Opened by a tap: that tap does not close it.
    Engine::InputInjector::Tap({10, 10});
    Engine::Step(kFrame);
    tip->ShowToolTip(false);
    EXPECT_TRUE(tip->IsShown());
    EXPECT_TRUE(tip->isAnimationInRunning());
    Engine::Step(kFrame);
    tip->ShowToolTip(false);  // already showing: nothing more
    Engine::StepFrames(12, kFrame);
    EXPECT_FALSE(tip->isAnimationInRunning());
    EXPECT_FLOAT_EQ(tip->transform()->localScale().x, 1.0f);
    Engine::StepFrames(200, kFrame);  // no delay: it stays
    EXPECT_TRUE(tip->IsShown());

    // A press alone does not close it unless asked; the release does, in reverse at speed 4.
    Engine::InputInjector::PointerDown({50, 50});
    Engine::Step(kFrame);
    EXPECT_TRUE(tip->IsShown());
    EXPECT_FALSE(tip->isAnimationOutRunning());
    Engine::InputInjector::PointerUp({50, 50});
    Engine::Step(kFrame);
    EXPECT_TRUE(tip->isAnimationOutRunning());
    // The reverse play takes 0.25 / 4 = 0.0625 s, which is two frames; four leave room for the
    // hide to finish.
    Engine::StepFrames(4, kFrame);  // a quarter of the show time
    EXPECT_FALSE(tip->IsShown());
    EXPECT_FALSE(tip->isAnimationOutRunning());
}

TEST_F(TooltipTest, HidesByItselfAfterItsDelayAndOnAPressWhenAsked) {
    BaseToolTipUI* tip = MakeTooltip();  // 3 s by default
    // The argument asks for closing on the press itself, without waiting for the release.
    tip->ShowToolTip(true);
    // 95 frames are 2.97 s, just short of the delay. Ten more make 3.28 s, enough for the delay
    // and the short reverse play.
    Engine::StepFrames(95, kFrame);
    EXPECT_TRUE(tip->IsShown());
    Engine::StepFrames(10, kFrame);
    EXPECT_FALSE(tip->IsShown());

    tip->ShowToolTip(true);
    Engine::StepFrames(10, kFrame);
    Engine::InputInjector::PointerDown({5, 5});
    Engine::Step(kFrame);
    EXPECT_TRUE(tip->isAnimationOutRunning());
}

TEST_F(TooltipTest, AHideDuringTheShowDoesNotBlockTheNextShow) {
    BaseToolTipUI* tip = MakeTooltip();
    tip->ShowToolTip(false);
    // Two of the eight frames have played, so the hide cuts the show off half done. If the show
    // still counted as running afterwards, the next one would be taken for a repeat and ignored.
    Engine::StepFrames(2, kFrame);
    tip->HideToolTip();
    Engine::StepFrames(8, kFrame);
    ASSERT_FALSE(tip->IsShown());
    tip->ShowToolTip(false);
    EXPECT_TRUE(tip->IsShown());
    // Hiding a tooltip that is not shown only completes the hide.
    tip->gameObject()->SetActive(false);
    tip->HideToolTip();
    EXPECT_FALSE(tip->IsShown());
    EXPECT_FALSE(tip->isAnimationOutRunning());
}

TEST_F(TooltipTest, RewardListsShowOneViewPerRewardAndHideTheRest) {
    auto* tip = MakeTooltip<Orvyn::UI::RewardToolTipUI>();
    std::vector<RewardView*> views;
    for (int i = 0; i < 3; ++i) {
        views.push_back(GameObject::Create("Reward " + std::to_string(i), tip->transform())->AddComponent<RewardView>());
        tip->_rewardItemViews.emplace_back(views.back());
    }
    using Orvyn::Foundation::RewardData;
    // Two rewards for three views: the views are filled in order and the spare one is switched
    // off.
    tip->SetReward({RewardData("Coin", 50), RewardData("Gem", 5)});
    EXPECT_EQ(views[0]->shown, "Coin x50");
    EXPECT_EQ(views[1]->shown, "Gem x5");
    EXPECT_TRUE(views[1]->gameObject()->activeSelf());
    EXPECT_FALSE(views[2]->gameObject()->activeSelf());
    // Four rewards for three views: the fourth has no view and is not shown, and the view hidden
    // by the shorter list must be switched on again.
    tip->SetReward({RewardData("A", 1), RewardData("B", 2), RewardData("C", 3), RewardData("D", 4)});
    EXPECT_EQ(views[2]->shown, "C x3");
    EXPECT_TRUE(views[2]->gameObject()->activeSelf());
}

TEST_F(TooltipTest, TextTooltipsFillNumberedParametersThatAreTermsThemselves) {
    Engine::LanguageData english;
    english.name = "English";
    // Each term translates to itself, so the expected text differs from the key only by the
    // filled-in parameters.
    english.terms = {{"Unlocks at level {[Count1]} in {[Count2]}", "Unlocks at level {[Count1]} in {[Count2]}"},
                     {"Dog Rescue", "Dog Rescue"}};
    Engine::Localisation::ResetMain().AddLanguage(english);
    Engine::Localisation::Main().SetCurrentLanguage("English");
    auto* tip = MakeTooltip<Orvyn::UI::TextToolTipUi>();
    tip->gameObject()->AddComponent<Engine::Text>();
    tip->_toolTipText = tip->gameObject()->AddComponent<Engine::LocalisedText>();
    tip->localizationParams = tip->gameObject()->AddComponent<Engine::LocalisationParams>();
    tip->SetToolTip("Unlocks at level {[Count1]} in {[Count2]}");
    // Values go in by position, the first to Count1. "12" has no term and comes through unchanged,
    // while "Dog Rescue" is looked up.
    tip->SetLocalizeParameters({"12", "Dog Rescue"});
    EXPECT_EQ(tip->_toolTipText->text(), "Unlocks at level 12 in Dog Rescue");
    for (const auto& p : tip->localizationParams->parameters()) EXPECT_TRUE(p.localise) << p.name;
    // The main localisation is global, so it is released to keep these terms out of later tests.
    Engine::Localisation::ReleaseMain();
}
