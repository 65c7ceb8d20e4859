/*
 * Checks number labels that count from one value to another, and the particle pool that plays when
 * currency lands. The standard count writes its first step inside the call and then one step per
 * 1/30 s, so each test starts a count, steps frames of that length and compares the texts seen and
 * the completions. One counter component serves several labels at a time, with at most one count
 * running per label. The linear count instead follows elapsed time, and is tested with a different
 * frame length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"
#include "ui/counters/count_step.h"
#include "ui/counters/counter_animation.h"
#include "ui/counters/top_view_element_animation.h"

using Engine::GameObject;
using Orvyn::UI::CounterAnimation;

namespace {

// One frame per update of the standard count, so a frame number can be read as an update number.
constexpr double kTick = 1.0 / 30.0;

struct CounterAnimationTest : EngineTest {
    CounterAnimation* counter = nullptr;
    Engine::Text* text = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        counter = GameObject::Create("Counter")->AddComponent<CounterAnimation>();
        text = GameObject::CreateWith<Engine::RectTransform>("Coins")->AddComponent<Engine::Text>();
        text->SetText("0");
        Engine::Step(kTick);
    }

    // The text after each frame until the count completes (or the frame limit).
    std::vector<std::string> Run(int frames, int& completions, int stopAfterCompletions = 1) {
        std::vector<std::string> shown{text->text()};
        for (int i = 0; i < frames && completions < stopAfterCompletions; ++i) {
            Engine::Step(kTick);
            if (shown.back() != text->text()) shown.push_back(text->text());
        }
        return shown;
    }
};

}  // namespace

TEST(CountStepTest, RoundsTheShareAwayFromZero) {
    struct Case {
        int from, to, step;
    };
    // The difference is divided by 30 updates: 1000 / 30 = 33.3 gives 34, -45 / 30 = -1.5 gives
    // -2, and 31 / 30 gives 2. Rounding toward zero would give a step of 0 for small differences,
    // and such a count would not move.
    for (const Case& c : {Case{0, 300, 10}, Case{0, 7, 1}, Case{0, -45, -2}, Case{0, 1000, 34}, Case{1000, 999, -1},
                          Case{10, 10, 0}, Case{0, 30, 1}, Case{0, 31, 2}, Case{100, 40, -2}})
        EXPECT_EQ(CounterAnimation::StandardStep(c.from, c.to), c.step) << c.from << " -> " << c.to;
    EXPECT_EQ(Orvyn::UI::CountStep(10, 0), 0);  // no updates: no step
}

TEST_F(CounterAnimationTest, TheStandardCountTakesThirtyUpdatesOfThirtyFour) {
    int completions = 0;
    double completedAfter = -1;
    const double t0 = Engine::Time::timeAsDouble();
    counter->PlayCounterAnimationBasedOnTimeNew(text, 0, 1000, [&] {
        ++completions;
        completedAfter = Engine::Time::timeAsDouble() - t0;
    });
    std::vector<std::string> shown = Run(60, completions);
    std::vector<std::string> expected;
    // 29 steps of 34 reach 986; the thirtieth would be 1020 and is held to 1000.
    for (int k = 1; k <= 29; ++k) expected.push_back(std::to_string(34 * k));
    expected.push_back("1000");  // the last update clamped
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAfter, 1.0, 1e-9);  // one update per 1/30 s, then one last wait
}

TEST_F(CounterAnimationTest, FallsAndSmallDifferences) {
    int completions = 0;
    counter->PlayCounterAnimationBasedOnTimeNew(text, 1000, 999, [&] { ++completions; });
    // The single step is written in the call, so 999 is the first and only text; the completion
    // follows one update later.
    EXPECT_EQ(Run(5, completions), std::vector<std::string>{"999"});
    EXPECT_EQ(completions, 1);

    // The previous count has completed by now, so its action cannot raise the counter again after
    // this reset.
    completions = 0;
    counter->PlayCounterAnimationBasedOnTimeNew(text, 10, 3, [&] { ++completions; });
    EXPECT_EQ(Run(30, completions), (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3"}));

    completions = 0;
    counter->PlayCounterAnimationBasedOnTimeNew(text, 0, -45, [&] { ++completions; });
    std::vector<std::string> shown = Run(40, completions);
    EXPECT_EQ(shown.size(), 23u);  // 22 steps of -2, then -45
    EXPECT_EQ(shown.front(), "-2");
    EXPECT_EQ(shown.back(), "-45");
}

// The action runs inside the call, so callers must be ready for it before the call returns.
TEST_F(CounterAnimationTest, EqualValuesCompleteAtOnceWithoutWriting) {
    text->SetText("untouched");
    int completions = 0;
    counter->PlayCounterAnimationBasedOnTimeNew(text, 5, 5, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(text->text(), "untouched");
    counter->PlayCounterAnimationBasedOnTimeNew(text, 5, 5, nullptr);  // no action: fine
}

TEST_F(CounterAnimationTest, ANewCountForTheSameTextReplacesTheOldOthersGoOn) {
    Engine::Text* gems = GameObject::CreateWith<Engine::RectTransform>("Gems")->AddComponent<Engine::Text>();
    std::vector<std::string> journal;
    counter->PlayCounterAnimationBasedOnTimeNew(text, 0, 1000, [&] { journal.push_back("coins first"); });
    counter->PlayCounterAnimationBasedOnTimeNew(gems, 0, 60, [&] { journal.push_back("gems"); });
    Engine::StepFrames(5, kTick);
    // One update in the call and five frames make six: 6 * 34 = 204.
    EXPECT_EQ(text->text(), "204");
    counter->PlayCounterAnimationBasedOnTimeNew(text, 500, 530, [&] { journal.push_back("coins second"); });
    // 500 plus a step of 1; the 204 on the label plays no part.
    EXPECT_EQ(text->text(), "501");  // from the value its caller passes
    Engine::StepFrames(40, kTick);
    EXPECT_EQ(text->text(), "530");
    EXPECT_EQ(gems->text(), "60");
    // The replaced count's action is dropped, not run early or late. Gems end at frame 30 and the
    // second coin count, begun at frame 5, at frame 35, which gives this order.
    EXPECT_EQ(journal, (std::vector<std::string>{"gems", "coins second"}));
}

TEST_F(CounterAnimationTest, AnInactiveTextIsLeftAloneAndDeactivatingStopsACount) {
    int completions = 0;
    text->gameObject()->SetActive(false);
    counter->PlayCounterAnimationBasedOnTimeNew(text, 0, 100, [&] { ++completions; });
    Engine::StepFrames(40, kTick);
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(completions, 0);

    text->gameObject()->SetActive(true);
    counter->PlayCounterAnimationBasedOnTimeNew(text, 0, 100, [&] { ++completions; });
    Engine::StepFrames(3, kTick);
    // Switching the label off ends the count for good: switching it on again neither resumes it
    // nor runs its action.
    text->gameObject()->SetActive(false);
    const std::string cut = text->text();
    text->gameObject()->SetActive(true);
    Engine::StepFrames(40, kTick);
    EXPECT_EQ(text->text(), cut);
    EXPECT_EQ(completions, 0);
}

TEST_F(CounterAnimationTest, LinearCounts) {
    // 0.1 s per unit, as the gift stacks pass it: 0 -> 4 over 0.4 s, cut toward zero.
    Engine::StepFrames(1, 0.05);
    counter->PlayCounterAnimationBasedOnTime(text, 0, 4, 0.4f);
    std::vector<std::string> shown{text->text()};
    for (int i = 0; i < 12; ++i) {
        Engine::Step(0.05);
        shown.push_back(text->text());
    }
    // The call already counts 0.05 s: 4 * 0.05 / 0.4 = 0.5, cut to 0. The next frame gives 1, then
    // 1.5 cut to 1, and 4 is reached at 0.4 s, seven frames after the call.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "1", "2", "2", "3", "3", "4", "4", "4", "4", "4", "4"}));

    // A time of 0: the end value after the first frame.
    Engine::Text* energy = GameObject::CreateWith<Engine::RectTransform>("Energy")->AddComponent<Engine::Text>();
    counter->PlayCounterAnimationBasedOnTime(energy, 7, -3, 0);
    EXPECT_EQ(energy->text(), "-3");
    // A destroyed text ends the count quietly.
    counter->PlayCounterAnimation(energy, 0, 100, 1);
    Engine::Destroy(energy->gameObject());
    Engine::StepFrames(3, 0.05);
}

TEST_F(CounterAnimationTest, LandingBurstsComeFromAPoolThatGrows) {
    Engine::Prefab burst = Engine::Prefabs::Register("tests/ui/landing", [] {
        GameObject* root = GameObject::Create("Landing");
        root->AddComponent<Engine::ParticleSystem>()->main.loop = false;
        return root;
    });
    GameObject* element = GameObject::Create("Coin Element");
    // Kept inactive until the particle template is set, because activation is what fills the pool.
    element->SetActive(false);
    auto* landing = element->AddComponent<Orvyn::UI::TopViewElementAnimation>();
    landing->currencyReachedParticle = burst;
    element->SetActive(true);
    ASSERT_EQ(landing->pool().size(), 5u);
    for (const auto& ps : landing->pool()) EXPECT_FALSE(ps->gameObject()->activeSelf());
    // No frame passes between the calls, so the first five bursts are still playing at the sixth,
    // and the pool has to add one.
    for (int i = 0; i < 6; ++i) landing->PlayCurrencyReachedParticle();
    ASSERT_EQ(landing->pool().size(), 6u);
    for (const auto& ps : landing->pool()) EXPECT_TRUE(ps->isPlaying());
    // The template registry is global; clearing it keeps this template from reaching other tests.
    Engine::Prefabs::Clear();
}
