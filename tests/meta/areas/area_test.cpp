// An area's decor: restoring from the record, placing an item with its animation and
// particles, choosing and changing an option, and the reveal sequence keeping its delays.

#include <gtest/gtest.h>

#include "meta/animation/animator_play_behaviour.h"
#include "meta/areas/area_fixture.h"

namespace {

using namespace AreaTestScene;

using AreaDecorTest = AreaTest;

TEST_F(AreaDecorTest, DecorRestoresFromTheRecordWithItsStoredOption) {
    manager->record.MarkTaskComplete("A1", "T2");
    manager->record.SetTaskSelectedOption("A1", "T3", 2);
    Load();

    EXPECT_FALSE(Shown(bench));
    EXPECT_TRUE(Shown(tree));
    EXPECT_EQ(OptionsShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(flowers->SelectedOptionIndex(), 2);
    EXPECT_EQ(area->GetCompleteTaskIds(), (std::vector<std::string>{"T2", "T3"}));
    EXPECT_EQ(manager->saves, 0);

    // The placed item with options registered its icon with the shown area's events.
    EXPECT_FALSE(IconShown());
    manager->RaiseShowIconsAction();
    EXPECT_TRUE(IconShown());
    manager->RaiseHideIconsAction();
    EXPECT_FALSE(IconShown());
}

TEST_F(AreaDecorTest, AStoredOptionOutOfRangeShowsTheNearestOne) {
    for (std::int32_t stored : {7, -3}) {
        SCOPED_TRACE(stored);
        auto progress = std::make_shared<AreaPlayerData>();
        progress->MarkTaskCompleted("T3");
        progress->SetSelectedOptionIndex("T3", stored);
        area->Init(progress);
        area->LoadArea();
        EXPECT_EQ(flowers->SelectedOptionIndex(), stored > 0 ? 2 : 0);
        EXPECT_EQ(flowers->CurrentOption(), flowers->_decoreOptionObjects[stored > 0 ? 2 : 0].get());
    }
    // Without progress nothing is placed.
    area->Init(nullptr);
    EXPECT_TRUE(area->GetCompleteTaskIds().empty());
}

TEST_F(AreaDecorTest, PlacingASimpleItemAnimatesThenCelebratesThenTellsTheTaskSystem) {
    Load();
    area->StartTask("T1");
    // Confirmed at once: the task system records and saves it, the item nothing itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"task.confirm T1 0"}));
    EXPECT_EQ(manager->saves, 0);
    EXPECT_TRUE(Shown(bench));
    EXPECT_EQ(bench->animatorPlayBehaviour->gameObject()
                  ->GetComponent<Engine::Animator>()
                  ->GetCurrentAnimatorStateInfo()
                  .name,
              "Reveal");

    Engine::ParticleSystem* sparkles = EffectOf(bench->animatorPlayBehaviour.get());
    const float reveal = bench->GetAnimationTime();
    const float particles = bench->GetParticleTime();
    EXPECT_FLOAT_EQ(reveal, 0.6f);
    EXPECT_FLOAT_EQ(particles, DecorPrefabs::kSparkleDuration + DecorPrefabs::kSparkleLifetime);
    Seconds(reveal - kDt);
    EXPECT_FALSE(sparkles->isPlaying());
    Seconds(2 * kDt);
    EXPECT_TRUE(sparkles->isPlaying());
    EXPECT_TRUE(Lines("task.ui").empty());
    Seconds(particles);
    EXPECT_EQ(Lines("task.ui").size(), 1u);
    EXPECT_TRUE(Shown(bench));
    EXPECT_EQ(area->GetCompleteTaskIds(), (std::vector<std::string>{"T1"}));

    // A task id of no item is logged and changes nothing.
    area->StartTask("T9");
    EXPECT_EQ(area->GetCompleteTaskIds(), (std::vector<std::string>{"T1"}));
}

TEST_F(AreaDecorTest, AnItemPlacedOnAHiddenAreaSkipsItsAnimationButCompletesItsTask) {
    Load();
    area->gameObject()->SetActive(false);
    area->StartTask("T1");
    EXPECT_EQ(journal, (std::vector<std::string>{"task.confirm T1 0", "task.ui"}));
    // Shown placed once the area is shown again.
    area->gameObject()->SetActive(true);
    EXPECT_TRUE(Shown(bench));
}

TEST_F(AreaDecorTest, AnOptionIsChosenWhenPlacedAndChangedLaterThroughItsIcon) {
    Load();
    int exits = 0;
    edit.editMode->AreaEditModeOn([&exits] { ++exits; });
    area->StartTask("T3");
    // Option 0 at once, the view open without a close button, the task done without an
    // option stored (option 0 never is), nothing saved and nothing confirmed yet.
    EXPECT_EQ(OptionsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(optionView->opened, 1);
    EXPECT_FALSE(optionView->canClose);
    EXPECT_EQ(optionView->shownIndex, 0);
    EXPECT_EQ(optionView->optionCount, 3u);
    EXPECT_TRUE(manager->record.GetCurrentAreaPlayerData()->IsTaskCompleted("T3"));
    EXPECT_TRUE(manager->record.GetCurrentAreaPlayerData()->selectedOptionIndexesByTaskId.empty());
    EXPECT_EQ(manager->saves, 0);
    EXPECT_TRUE(Lines("task.confirm").empty());

    optionView->onOptionChange(1);
    EXPECT_EQ(OptionsShown(), (std::vector<bool>{false, true, false}));
    optionView->onOptionChange(2);
    optionView->onSuccess(2);
    // Confirmed with the chosen option already in the area record, for the task system's one
    // save of it; the item saves nothing itself.
    EXPECT_EQ(Lines("task.confirm"), (std::vector<std::string>{"task.confirm T3 2"}));
    EXPECT_EQ(manager->saves, 0);
    EXPECT_TRUE(EffectOf(flowers->_decoreOptionObjects[2]->animatorPlayBehaviour.get()) != nullptr);
    Seconds(0.6 + kDt);
    EXPECT_TRUE(EffectOf(flowers->_decoreOptionObjects[2]->animatorPlayBehaviour.get())->isPlaying());
    EXPECT_EQ(exits, 0);
    Seconds(1.0);
    // Placed: the task system's UI step, then edit mode off (its exit action runs).
    EXPECT_EQ(Lines("task.ui").size(), 1u);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(edit.editMode->IsAreaColliderEnabled());

    // Later: edit mode shows the icons and the player presses the flowers' icon.
    edit.editMode->AreaEditModeOn(nullptr);
    edit.editMode->ShowIcons();
    Engine::Step(kDt);
    ASSERT_TRUE(IconShown());
    Engine::InputInjector::Tap(ScreenOf(flowers->_decoreIcon->transform()->position()));
    Engine::Step(kDt);
    EXPECT_FALSE(IconShown());  // edit mode hid its icons
    EXPECT_EQ(optionView->opened, 2);
    EXPECT_TRUE(optionView->canClose);
    EXPECT_EQ(optionView->shownIndex, 2);

    // Browsing and closing shows the stored option again.
    optionView->onOptionChange(0);
    EXPECT_EQ(OptionsShown(), (std::vector<bool>{true, false, false}));
    optionView->onClose();
    EXPECT_EQ(OptionsShown(), (std::vector<bool>{false, false, true}));

    // Choosing option 0 through the icon stores only the done task and shows the icons again.
    Engine::InputInjector::Tap(ScreenOf(flowers->_decoreIcon->transform()->position()));
    edit.editMode->ShowIcons();
    Engine::Step(kDt);
    Engine::InputInjector::Tap(ScreenOf(flowers->_decoreIcon->transform()->position()));
    Engine::Step(kDt);
    optionView->onOptionChange(0);
    optionView->onSuccess(0);
    EXPECT_TRUE(manager->record.GetCurrentAreaPlayerData()->selectedOptionIndexesByTaskId.empty());
    EXPECT_EQ(Lines("save").size(), 1u);
    EXPECT_EQ(Lines("task.confirm").size(), 1u) << "a later change is no task";
    EXPECT_FALSE(edit.toggle->gameObject()->activeSelf());
    Seconds(1.7);
    EXPECT_TRUE(edit.toggle->gameObject()->activeSelf());
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(OptionsShown(), (std::vector<bool>{true, false, false}));
}

TEST_F(AreaDecorTest, WithoutAnOptionViewThePlacedOptionIsTakenAtOnce) {
    Load();
    Engine::Destroy(optionView);
    Engine::Step(kDt);
    area->StartTask("T3");
    EXPECT_EQ(Lines("task.confirm"), (std::vector<std::string>{"task.confirm T3 0"}));
    Seconds(1.7);
    EXPECT_EQ(Lines("task.ui").size(), 1u);
    EXPECT_EQ(OptionsShown(), (std::vector<bool>{true, false, false}));
}

// When each of the three items reappeared and celebrated, and when the sequence ended, in
// seconds since it started.
struct RevealTimes {
    std::vector<double> reveal{-1, -1, -1};
    std::vector<double> particles{-1, -1, -1};
    double end = -1;
};

class RevealSequenceTest : public AreaTest {
protected:
    void PlaceAll() {
        manager->record.MarkTaskComplete("A1", "T1");
        manager->record.MarkTaskComplete("A1", "T2");
        manager->record.SetTaskSelectedOption("A1", "T3", 1);
        // The second 2 s entry's reveal is shorter than the first's, so the entry that ends
        // the sequence shows in its timing.
        static_cast<Orvyn::MetaGame::Animation::AnimatorPlayBehaviour*>(
            flowers->_decoreOptionObjects[1]->animatorPlayBehaviour.get())
            ->animationID = "On";
        Load();
    }
    RevealTimes Watch(const std::function<bool()>& ended) {
        RevealTimes times;
        const double start = Engine::Time::time();
        std::vector<Orvyn::MetaGame::Animation::AnimatorPlayBehaviour*> behaviours;
        for (auto* behaviour : {bench->animatorPlayBehaviour.get(), tree->animatorPlayBehaviour.get(),
                                flowers->_decoreOptionObjects[1]->animatorPlayBehaviour.get()})
            behaviours.push_back(static_cast<Orvyn::MetaGame::Animation::AnimatorPlayBehaviour*>(behaviour));
        for (int frame = 0; frame < 200 && !ended(); ++frame) {
            Engine::Step(kDt);
            const double now = Engine::Time::time() - start;
            for (size_t i = 0; i < 3; ++i) {
                auto* behaviour = behaviours[i];
                if (times.reveal[i] < 0 &&
                    behaviour->animator->GetCurrentAnimatorStateInfo().name == behaviour->animationID)
                    times.reveal[i] = now;
                if (times.particles[i] < 0 && EffectOf(behaviour)->isPlaying()) times.particles[i] = now;
            }
        }
        times.end = Engine::Time::time() - start;
        return times;
    }
    // Delays 0.5, 2 and 2 s: the first 2 s entry's animation (0.6 s) ends the reveals, the
    // particles follow, and 2 s later the sequence ends.
    static void ExpectTheDelaysKept(const RevealTimes& times) {
        const double slack = kDt + 1e-6;
        EXPECT_NEAR(times.reveal[0], 0.5, slack);
        EXPECT_NEAR(times.reveal[1], 2.0, slack);
        EXPECT_NEAR(times.reveal[2], 2.0, slack);
        for (double particles : times.particles) EXPECT_NEAR(particles, 2.6, slack);
        EXPECT_NEAR(times.end, 4.6, slack);
    }
};

TEST_F(RevealSequenceTest, AVisitRevealsAtTheDelaysUnderTheTouchBlockerThenTheBackButtonLeaves) {
    PlaceAll();
    int exits = 0;
    area->PlayRevealSequence([&exits] { ++exits; });
    EXPECT_FALSE(Shown(bench));
    EXPECT_FALSE(Shown(tree));
    EXPECT_EQ(OptionsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(events->enabled());
    EXPECT_FALSE(edit.editMode->IsAreaColliderEnabled());

    // Its end shows edit mode's icons, so the visitor can change options.
    const RevealTimes times = Watch([this] { return edit.toggle->gameObject()->activeSelf(); });
    ExpectTheDelaysKept(times);
    EXPECT_TRUE(events->enabled());
    EXPECT_TRUE(Shown(bench));
    EXPECT_EQ(OptionsShown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(IconShown());
    EXPECT_TRUE(edit.backButton->gameObject()->activeSelf());
    EXPECT_EQ(exits, 0);

    // The back button ends the visit and runs its exit action.
    Engine::InputInjector::Tap({90.0f, 260.0f});
    Engine::Step(kDt);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(manager->unloads, 1);
    EXPECT_FALSE(edit.backButton->gameObject()->activeSelf());
    EXPECT_FALSE(IconShown());
    EXPECT_TRUE(edit.editMode->IsAreaColliderEnabled());
}

TEST_F(RevealSequenceTest, TheCompletionRevealKeepsTheSameDelaysWithoutTheTouchBlocker) {
    PlaceAll();
    edit.editMode->AreaEditModeOn([] { FAIL() << "the completion reveal keeps no exit action"; });
    bool ended = false;
    area->AreaCompleteRevealSequence([&ended] { ended = true; });
    EXPECT_TRUE(events->enabled());
    EXPECT_FALSE(edit.editMode->HasExitAction());
    ExpectTheDelaysKept(Watch([&ended] { return ended; }));
    EXPECT_FALSE(edit.toggle->gameObject()->activeSelf());
}

TEST_F(RevealSequenceTest, WithoutAPositiveDelayTheParticlesFollowAtOnce) {
    PlaceAll();
    for (auto& entry : area->_revealSequenceDatas) entry.delay = 0;
    bool ended = false;
    area->AreaCompleteRevealSequence([&ended] { ended = true; });
    const RevealTimes times = Watch([&ended] { return ended; });
    for (double particles : times.particles) EXPECT_NEAR(particles, kDt, 1e-6);
    EXPECT_NEAR(times.end, 2.0 + kDt, kDt + 1e-6);
}

}  // namespace
