/*
 * Links merge mania's views to the event handler and builds them in the main scene. The bridge
 * passes the views' reads and requests on to whichever handler the scene holds at that moment, and
 * answers with an empty value when there is none. The maker keeps one set of views at a time:
 * CreateViews fills its two references and ReleaseViews empties them, after which the views can be
 * made again. AddMergeManiaViews adds both as services, gives the maker the parents it builds
 * under, and then builds the event's tutorials.
 */
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/merge_mania/i_merge_mania_views.h"
#include "features/merge_mania/merge_mania_event_handler.h"
#include "features/merge_mania/views/i_merge_mania_view_source.h"
#include "features/merge_mania/views/merge_mania_prefabs.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/merge_mania_tutorial_builder.h"
#include "gameflow/tutorial/run_time_tutorial_steps.h"
#include "gameflow/tutorial_visuals/tutorial_object.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using MetaGame::MergeMania::EventGoalData;
using MetaGame::MergeMania::IMergeManiaViewSource;
using MetaGame::MergeMania::MergeManiaEventBarView;
using MetaGame::MergeMania::MergeManiaEventHandler;
using MetaGame::MergeMania::MergeManiaPrefabs;

// What the event's views read of the handler and hand back to it.
class MergeManiaViewSourceBridge : public KestrunFramework::CustomBehaviour, public IMergeManiaViewSource {
public:
    const EventGoalData* CurrentGoal() const override {
        const auto* handler = Handler();
        return handler ? handler->GetCurrentEventGoalData() : nullptr;
    }
    std::optional<Foundation::RewardData> LastReward() const override {
        const auto* handler = Handler();
        return handler ? handler->GetLastRewardData() : std::nullopt;
    }
    // Zero stands for a missing handler and a missing record alike, since Record() gives null for
    // both.
    std::int32_t ActualProgress() const override {
        const auto* record = Record();
        return record ? record->actualProgress : 0;
    }
    std::int32_t RemainToAddProgress() const override {
        const auto* record = Record();
        return record ? record->remainToAddProgress : 0;
    }
    // With no record the event counts as not complete.
    bool IsEventComplete() const override {
        const auto* record = Record();
        return record && record->isEventComplete;
    }
    // Without a handler the end is the earliest date there is, so a comparison with the present
    // finds it already past.
    Engine::DateTime EventEndTime() const override {
        const auto* handler = Handler();
        return handler ? handler->EventEndTime() : Engine::DateTime::MinValue();
    }
    Engine::Sprite* GoalSprite() const override {
        const auto* handler = Handler();
        return handler ? handler->GoalSprite().get() : nullptr;
    }
    // The callback is moved on to the handler; with no handler it is not called.
    void WaitAndAddProgress(bool isTokenCollectAnimation, std::function<void()> onDone) override {
        if (auto* handler = Handler()) handler->WaitAndAddProgress(isTokenCollectAnimation, std::move(onDone));
    }
    void CheckForEventEnd() override {
        if (auto* handler = Handler()) handler->CheckForEventEnd();
    }
    void ResetEvent() override {
        if (auto* handler = Handler()) handler->ResetEvent();
    }

private:
    // Looked up on every call and not kept, so no pointer here can outlive the handler.
    MergeManiaEventHandler* Handler() const { return FindOne<MergeManiaEventHandler>(); }
    const MetaGame::MergeMania::MergeManiaEventProgressData* Record() const {
        const auto* handler = Handler();
        return handler ? handler->EventProgressData() : nullptr;
    }
};

// Makes the event's views when the event loads: the bar as the first child of the home
// screen's top area, lifted by its own tutorial object, and the popup root on the popup canvas;
// both registered in the library, and taken out again when the event unloads. The popups stand
// in slots, made the first time they are looked up (see UI::LazyView): they read the event
// from the handler as they show.
class MergeManiaViewsMaker : public KestrunFramework::CustomBehaviour, public MetaGame::MergeMania::IMergeManiaViews {
public:
    // Both parents must be set before CreateViews runs; it builds nothing if either is missing.
    Engine::Ref<HomeView> homeView;
    Engine::Ref<Engine::Transform> popupParent;

    void CreateViews() override {
        // One standing view is enough to stop here, so a repeated call adds no second bar or popup
        // root.
        if (bar_ || root_) return;
        HomeView* home = homeView.get();
        Engine::Transform* top = home ? home->TopAreaParent() : nullptr;
        // Checked before anything is built: a failure leaves both references empty, and a later
        // call can try again.
        if (!top || !popupParent) {
            Engine::Log::Error("MergeManiaViewsMaker: no home screen or popup canvas; merge mania shows no views");
            return;
        }
        MergeManiaEventBarView* bar = MergeManiaPrefabs::BuildBar(top);
        bar->transform()->SetAsFirstSibling();
        // GetChild(0) needs a child to exist; a bar without one keeps its TutorialObject as built.
        if (bar->barTransform()->childCount() > 0)
            bar->TutorialObject = RunTimeTutorialSteps::LiftOf(bar->barTransform()->GetChild(0));
        bar_ = bar->gameObject();
        root_ = MergeManiaPrefabs::BuildUIRootSlots(popupParent.get());
        Foundation::BehaviourReferenceCache::CacheBehaviours(bar_, true);
        Foundation::BehaviourReferenceCache::CacheBehaviours(root_, true);
    }
    void ReleaseViews() override {
        Foundation::BehaviourReferenceCache::ReleaseAndDestroy(bar_);
        Foundation::BehaviourReferenceCache::ReleaseAndDestroy(root_);
        // CreateViews tests these two, so emptying them lets the next load of the event build its
        // views again.
        bar_ = {};
        root_ = {};
    }

private:
    Engine::Ref<Engine::GameObject> bar_;
    Engine::Ref<Engine::GameObject> root_;
};

}  // namespace

void AddMergeManiaViews(MainSceneParts& parts) {
    Service<MergeManiaViewSourceBridge>(parts.services, "MergeManiaViewSource");
    auto* maker = Service<MergeManiaViewsMaker>(parts.services, "MergeManiaViews");
    // Copied once, here, so the home view and the canvas must already be in parts; a null one
    // shows up later, as the error in CreateViews.
    maker->homeView = parts.homeView;
    maker->popupParent = parts.canvas;
    Engine::GameObject* tutorials = Engine::GameObject::Create("MergeManiaTutorials");
    MergeManiaTutorialBuilder::Build(tutorials->transform(), TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
