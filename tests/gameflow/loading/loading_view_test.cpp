/*
 * Drives the loading view with fixed time steps and checks the bar, the scene change, the dots,
 * the tip and the version text. SetLoadingPercentage sets a target, and each Engine::Step moves
 * the shown fill towards it, so the tests compare the target (fillValue) with the drawn value
 * (CurrentFill). Reaching 1 ends the loading scene and runs the action given to Init. The last
 * test needs no scene and looks at the tips asset alone.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/localisation/localisation.h"
#include "engine/random/random.h"
#include "gameflow/loading/loading_scene.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"

using Orvyn::CoreGame::LoadingView;
using Orvyn::CoreGame::SceneNames;
using Orvyn::CoreGame::TipsDataSO;

namespace {

// Fill per second: 0.75, so an empty bar needs 4/3 s to fill.
constexpr float kRate = LoadingView::kDefaultFillRate;

}  // namespace

// Targets rise 0.125 at a time (one counted step of eight); the bar chases each at no more
// than its rate, never passes it, and waits there until the next.
TEST_F(LoadingSceneTest, BarFollowsEachTargetAtMostAtItsRateAndStopsThere) {
    constexpr double kDt = 1.0 / 60.0;
    LoadingView* view = Boot(kDt);
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->fillValue(), LoadingView::kStartFillValue);
    // The bar must first reach its starting target, otherwise the first measured steps would mix
    // that travel with the travel to 0.125.
    for (int i = 0; i < 60 && view->CurrentFill() < LoadingView::kStartFillValue; ++i) Engine::Step(kDt);
    ASSERT_FLOAT_EQ(view->CurrentFill(), LoadingView::kStartFillValue);

    float previous = view->CurrentFill();
    float fastest = 0;
    for (int step = 1; step <= 7; ++step) {
        const float target = step / 8.0f;
        view->SetLoadingPercentage(target);
        // Longer than the 0.125 needs at the rate (1/6 s), so the bar sits at each target.
        for (int frame = 0; frame < 20; ++frame) {
            Engine::Step(kDt);
            const float fill = view->CurrentFill();
            fastest = std::max(fastest, fill - previous);
            // A target below the start value does not pull the bar back, so the larger of the two
            // is the limit.
            EXPECT_LE(fill, std::max(target, LoadingView::kStartFillValue) + 1e-6f) << "step " << step;
            previous = fill;
        }
        EXPECT_NEAR(view->CurrentFill(), std::max(target, LoadingView::kStartFillValue), 1e-6f) << "step " << step;
    }
    // One frame may add 0.75 / 60 = 0.0125. The upper bound catches jumps; the lower one catches a
    // bar that creeps along slower than its rate.
    EXPECT_LE(fastest, kRate * kDt + 1e-5);
    EXPECT_GT(fastest, kRate * kDt * 0.9);
}

// From half full to a target of 1 takes 0.5 / 0.75 s; only then does the loading scene go and
// the completion run, once.
TEST_F(LoadingSceneTest, FullTargetCompletesTheBarAfterItsTravelThenRunsTheActionOnce) {
    constexpr double kDt = 0.01;
    LoadingView* view = Boot(kDt);
    ASSERT_NE(view, nullptr);
    int completions = 0;
    view->Init([&] { ++completions; });
    view->SetLoadingPercentage(0.5f);
    for (int i = 0; i < 200 && view->CurrentFill() < 0.5f; ++i) Engine::Step(kDt);
    ASSERT_FLOAT_EQ(view->CurrentFill(), 0.5f);
    // Another 0.3 s at half fill gives the main scene time to load, so that the wait measured
    // below is the bar's travel alone.
    for (int i = 0; i < 30; ++i) Engine::Step(kDt);
    ASSERT_TRUE(Loaded(SceneNames::kMainScene));

    view->SetLoadingPercentage(1.0f);
    double waited = 0;
    while (completions == 0 && waited < 2) {
        // Checked before each step, so the loading scene must still stand right up to the frame
        // that runs the completion.
        EXPECT_TRUE(Loaded(SceneNames::kLoadingScene));
        Engine::Step(kDt);
        waited += kDt;
    }
    EXPECT_EQ(completions, 1);
    // 0.5 / 0.75 is about 0.667 s; two frames of slack (0.02 s) cover the rounding to whole steps.
    EXPECT_NEAR(waited, 0.5 / kRate, 2 * kDt);

    for (int i = 0; i < 10; ++i) Engine::Step(kDt);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Loaded(SceneNames::kLoadingScene));
    EXPECT_TRUE(Loaded(SceneNames::kMainScene));
    EXPECT_EQ(LoadingView::Instance(), nullptr);
}

TEST_F(LoadingSceneTest, MainSceneLoadsBesideTheLoadingSceneAfterAFifthOfASecond) {
    constexpr double kDt = 0.05;
    // Boot is not used because it takes a varying number of steps, and this test depends on the
    // exact count.
    Engine::SceneManager::LoadScene(SceneNames::kLoadingScene);
    Engine::Step(kDt);
    Engine::Step(kDt);
    ASSERT_NE(LoadingView::Instance(), nullptr);
    EXPECT_EQ(LoadingView::Instance()->loadOperation(), nullptr);
    // Four steps of 0.05 s make up the fifth of a second; before them no load operation exists,
    // after them it must.
    for (int i = 0; i < 4; ++i) Engine::Step(kDt);
    ASSERT_NE(LoadingView::Instance()->loadOperation(), nullptr);
    for (int i = 0; i < 5; ++i) Engine::Step(kDt);
    EXPECT_TRUE(Loaded(SceneNames::kLoadingScene));
    EXPECT_TRUE(Loaded(SceneNames::kMainScene));
    EXPECT_EQ(mainBuilds, 1);
}

TEST_F(LoadingSceneTest, TargetIsClampedAndANonNumberIgnored) {
    LoadingView* view = Boot(0.02);
    ASSERT_NE(view, nullptr);
    // The order matters: the case before NAN leaves 0.375 as the target, which is the value an
    // ignored input has to preserve. No step runs in between, so the target of 1 cannot complete
    // the bar.
    const std::vector<std::pair<float, float>> cases = {{1.7f, 1.0f}, {-0.3f, 0.0f}, {0.375f, 0.375f}, {NAN, 0.375f}};
    for (const auto& [given, kept] : cases) {
        view->SetLoadingPercentage(given);
        EXPECT_FLOAT_EQ(view->fillValue(), kept) << given;
    }
}

// The dots count up with 0.3 s between frames, rest 0.65 s on three, and start again: a
// cycle of 1.55 s. Each wait ends on a frame, so a phase may run up to a frame long per wait.
TEST_F(LoadingSceneTest, DotsCycleEveryOneAndAHalfSeconds) {
    constexpr double kDt = 0.01;
    LoadingView* view = Boot(kDt);
    ASSERT_NE(view, nullptr);
    view->Init(nullptr);
    Engine::Text* dots = view->_loadingDotAnimationText.get();
    ASSERT_NE(dots, nullptr);

    std::vector<std::pair<std::string, double>> changes = {{dots->text(), 0.0}};
    // Two cycles take 3.1 s, and eight waits that each end up to a frame late add at most 0.08 s.
    // So 3.2 s holds all eight changes and stops well before a ninth at about 3.4 s.
    for (double t = kDt; t < 3.2; t += kDt) {
        Engine::Step(kDt);
        if (dots->text() != changes.back().first) changes.emplace_back(dots->text(), t);
    }
    const std::vector<std::pair<std::string, double>> expected = {
        {"", 0.0}, {".", 0.3}, {"..", 0.3}, {"...", 0.3}, {"", 0.65}, {".", 0.3}, {"..", 0.3}, {"...", 0.3}, {"", 0.65}};
    ASSERT_EQ(changes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].first, expected[i].first) << i;
        if (i == 0) continue;
        // Gaps between changes are compared, not absolute times, so that the lateness of one wait
        // does not add to the next.
        const double phase = changes[i].second - changes[i - 1].second;
        EXPECT_GE(phase, expected[i].second - 1e-6) << i;
        EXPECT_LE(phase, expected[i].second + 2.5 * kDt) << i;
    }
}

TEST_F(LoadingSceneTest, ShowsTheVersionAndARandomTipFromTheTipsAsset) {
    // The scripted source yields 2, so the tip at index 2 is expected; hence the check below for
    // at least three tips.
    Engine::ScriptedRandom random{2};
    Engine::Random::SetSource(&random);
    LoadingView* view = Boot(0.02);
    // The source is a local object, so it is unhooked before the first assertion that could leave
    // the test early.
    Engine::Random::SetSource(nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->_tipsDataSO);
    ASSERT_GE(view->_tipsDataSO->_tipsText.size(), 3u);
    // Compares the localisation term, not the shown words, so the check does not depend on the
    // language.
    EXPECT_EQ(view->_tipsText->term(), view->_tipsDataSO->_tipsText[2]);
    EXPECT_TRUE(view->_tipsText->gameObject()->activeSelf());
    EXPECT_EQ(view->_appVersionText->text(), Platform::Services::Phone()->VersionText());
    EXPECT_FALSE(view->_appVersionText->text().empty());
}

// Runs without the fixture, so it has to create the main localisation itself and release it, and
// clear the loaded assets, at its end.
TEST(TipsDataSO, EachTipHasAnEnglishTextAndAnEmptyListGivesNoTerm) {
    Engine::Localisation& localisation = Engine::Localisation::ResetMain();
    localisation.AddLanguage({"English", "en", true, false, {{"Play", "Play"}}});
    EXPECT_GT(Orvyn::CoreGame::LoadingPrefabs::AddLoadingTerms(localisation), 0u);
    // Adding the loading terms must leave an entry that was there before untouched.
    EXPECT_EQ(localisation.TryGetTranslation("Play"), "Play");

    TipsDataSO::RegisterType();
    auto tips = Engine::DataAssets::Load<TipsDataSO>(Orvyn::CoreGame::LoadingPrefabs::kTipsAsset);
    ASSERT_TRUE(tips);
    ASSERT_FALSE(tips->_tipsText.empty());
    for (const std::string& term : tips->_tipsText) EXPECT_TRUE(localisation.TryGetTranslation(term).has_value()) << term;

    TipsDataSO empty;
    Engine::LogCapture log;
    EXPECT_EQ(empty.GetRandomTips(), "");
    EXPECT_TRUE(log.Contains("no tips to choose from", Engine::LogLevel::Error));
    Engine::DataAssets::Clear();
    Engine::Localisation::ReleaseMain();
}
