#pragma once

// The daily task scene with the shipped popup and premium offer in place of the stand-in popup:
// the templates built as the main scene builds them, the touch blocker over an event system,
// and a star pass that also notes what the rows and the offer ask of it.

#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "features/daily_tasks/daily_task_scene.h"
#include "features/daily_tasks/daily_task_view_prefabs.h"
#include "ui/guards/touch_blocker.h"

namespace DailyTaskScene {

class ViewStarPass : public FakeStarPass {
public:
    bool starPassPurchased = false;
    bool rewardWaiting = false;
    std::vector<SeasonPassPurchaseType> purchases;
    int passViews = 0;
    int passOffers = 0;

    void IncrementPurchaseLifetime(SeasonPassPurchaseType type) override { purchases.push_back(type); }
    bool IsAnyRewardRemainClaim() const override { return rewardWaiting; }
    bool IsStarPassPurchased() const override { return starPassPurchased; }
    void ShowStarPassView() override { ++passViews; }
    void ShowStarPassPurchaseOffer() override { ++passOffers; }
};

class DailyTaskViewTest : public DailyTaskSceneTest {
protected:
    DailyTaskPopup* view = nullptr;
    DailyTaskChefPassOffer* offer = nullptr;
    ViewStarPass* starPass = nullptr;
    Engine::EventSystem* events = nullptr;

    // As DailyTaskSceneTest::Start, with the real views.
    void StartWithViews() {
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddTaskRewardStore();
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            bus = services->AddComponent<Orvyn::Foundation::TaskEngine>();
            starPass = services->AddComponent<ViewStarPass>();
            // From here pass and starPass name one object, so the inherited helpers and the
            // counters above see the same pass.
            RunPass(starPass);
            events = services->AddComponent<Engine::EventSystem>();
            services->AddComponent<Orvyn::UI::TouchBlocker>()->eventSystem = events;
            services->AddComponent<Orvyn::Feature::DailyTask::DailyTaskDataManager>();
            manager = services->AddComponent<DailyTaskManager>();
            manager->_dailyTaskDataSO = Engine::Ref<DailyTaskDataSO>(asset.get());
            Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
            view = DailyTaskViewPrefabs::BuildDailyTaskPopup(canvas->transform());
            offer = DailyTaskViewPrefabs::BuildChefPassOffer(canvas->transform());
        });
        LoadRecords({rewards});
        manager->Init();
    }

    // The recurring task has a view of its own; the others are matched on the index they report,
    // not on their place in the list. Null when no row carries the index.
    TaskView* Row(std::size_t index) const {
        if (index == kRecurring) return view->recurringTaskView.get();
        for (const auto& row : view->TaskViews())
            if (row && row->Index() == index) return row.get();
        return nullptr;
    }
    // Publishes just the progress still missing: the first set's Merge at 1 of 3 publishes 2, and
    // a task already at its total publishes 0.
    void Complete(std::size_t index) {
        const auto& data = TaskOf(index);
        Publish(data.taskID, data.taskTotalProgress - data.taskCurrentProgress);
    }
    // The claim button of a row, pressed as a player would.
    void PressClaim(std::size_t index) {
        Engine::Button* button = Row(index)->_unClaimTaskView->_button.get();
        // The row and its claim view must already exist, as they are dereferenced above. A failed
        // assertion leaves only this method, not the calling test.
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    static std::vector<std::string> Amounts(const BaseTaskView& face) {
        std::vector<std::string> amounts;
        for (const auto& panel : face.listOfDailyTaskPanelRewardView)
            if (panel) amounts.push_back(panel->_rewardAmount->text());
        return amounts;
    }
    // A panel without a sprite yields an empty string and keeps its place, while a null panel is
    // skipped and later entries move up.
    static std::vector<std::string> Sprites(const BaseTaskView& face) {
        std::vector<std::string> sprites;
        for (const auto& panel : face.listOfDailyTaskPanelRewardView)
            if (panel) sprites.push_back(panel->_rewardImage->sprite() ? panel->_rewardImage->sprite()->name() : "");
        return sprites;
    }
    bool TouchesHeld() const { return !events->enabled(); }
};

}  // namespace DailyTaskScene
