#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/button.h"
#include "features/balloon_rise/balloon_rise_handler.h"
#include "features/balloon_rise/i_balloon_rise_views.h"
#include "features/balloon_rise/views/balloon_rise_popup.h"
#include "features/balloon_rise/views/balloon_rise_prefabs.h"
#include "features/balloon_rise/views/i_balloon_rise_view_source.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/balloon_rise_tutorial_builder.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Events::BalloonRise::BalloonRiseHandler;
using Events::BalloonRise::BalloonRisePopup;
using Events::BalloonRise::BalloonRisePrefabs;
using Events::BalloonRise::RoadMilestone;

// What the event's views read of the manager and hand back to it.
class BalloonRiseViewSourceBridge : public KestrunFramework::CustomBehaviour,
                                    public Events::BalloonRise::IBalloonRiseViewSource {
public:
    std::vector<RoadMilestone> Milestones() const override {
        std::vector<RoadMilestone> road;
        const auto* handler = Handler();
        const auto* set = handler ? handler->CurrentBalloonRiseMilestoneDataSO() : nullptr;
        if (!set) return road;
        road.reserve(set->mileStoneDataList.size());
        for (const auto& m : set->mileStoneDataList)
            road.push_back({.level = m.MilestoneLevel(), .value = m.MilestonePoint(), .rewards = m.RewardDataList()});
        return road;
    }
    std::int32_t ProgressPoint() const override {
        const auto* handler = Handler();
        return handler ? handler->ProgressPoint() : 0;
    }
    std::int32_t RemainingPointToAdd() const override {
        const auto* handler = Handler();
        return handler ? handler->RemainingPointToAdd() : 0;
    }
    std::int32_t LastClaimedMilestoneLevel() const override {
        const auto* handler = Handler();
        return handler ? handler->LastClaimedMilestoneID() : 0;
    }
    Engine::DateTime EventEndTime() const override {
        const auto* handler = Handler();
        return handler ? handler->EventEndTime() : Engine::DateTime::MinValue();
    }
    void GiveReward(const std::vector<Foundation::RewardData>& rewards) override {
        if (auto* handler = Handler()) handler->GiveReward(rewards);
    }
    void UpdatePoint() override {
        if (auto* handler = Handler()) handler->UpdatePoint();
    }
    void CheckForEndEvent() override {
        if (auto* handler = Handler()) handler->CheckForEndEvent();
    }

private:
    BalloonRiseHandler* Handler() const { return FindOne<BalloonRiseHandler>(); }
};

// The event's views: the popup root on the popup canvas, the button on the map's overlay and the
// widget on the board's bar (so it shows only with the board). They are placed with the scene,
// inactive, so the library's scan lists them and every walk of the scene's views meets them
// whether or not a balloon week runs; the event's initialisation finds them made. The popups
// stand in a slot, made the first time they are looked up (see UI::LazyView): they read the
// event from the handler as they show.
class BalloonRiseViewsMaker : public KestrunFramework::CustomBehaviour, public Events::BalloonRise::IBalloonRiseViews {
public:
    Engine::Ref<HomeView> homeView;
    Engine::Ref<GameplayView> boardBar;
    Engine::Ref<Engine::Transform> popupParent;

    // Inside the scene's build, before the library's scan.
    void Place() {
        if (root_) return;
        if (!popupParent) {
            Engine::Log::Error("BalloonRiseViewsMaker: no popup canvas; balloon rise shows no views");
            return;
        }
        slot_ = UI::LazyView::Add(popupParent.get(), "BalloonRiseUIRoot", BalloonRisePrefabs::UIRootViews(),
                                  &BalloonRisePrefabs::BuildUIRoot);
        root_ = slot_->gameObject();
        // What the manager's Init handed a popup made with the scene: its road for the window.
        slot_->WhenMade([self = Engine::Ref<BalloonRiseViewsMaker>(this)](Engine::GameObject& made) {
            const BalloonRiseViewsMaker* maker = self.get();
            const auto* handler = maker ? maker->FindOne<BalloonRiseHandler>() : nullptr;
            if (!handler || !handler->IsRoadSet()) return;
            if (auto* popup = made.GetComponentInChildren<BalloonRisePopup>(true)) popup->SetView();
        });
        if (HomeView* home = homeView.get())
            button_ = BalloonRisePrefabs::BuildEventButton(home->transform())->gameObject();
        if (GameplayView* bar = boardBar.get())
            widget_ = BalloonRisePrefabs::BuildProgressView(bar->transform(), BalloonRiseHandler::kTokenTargetId)
                          ->gameObject();
    }
    // Placed with the scene; a maker added after the scan places and registers them now.
    void CreateViews() override {
        if (root_) return;
        Place();
        for (Engine::GameObject* made : {root_.get(), button_.get(), widget_.get()})
            if (made) Foundation::BehaviourReferenceCache::CacheBehaviours(made, true);
    }

    Events::BalloonRise::IBalloonRisePopup* MadePopup() override {
        return root_ && slot_->IsBuilt() ? slot_->Get<BalloonRisePopup>() : nullptr;
    }

private:
    UI::LazyView* slot_ = nullptr;
    Engine::Ref<Engine::GameObject> root_;
    Engine::Ref<Engine::GameObject> button_;
    Engine::Ref<Engine::GameObject> widget_;
};

}  // namespace

void AddBalloonRiseViews(MainSceneParts& parts) {
    Service<BalloonRiseViewSourceBridge>(parts.services, "BalloonRiseViewSource");
    auto* maker = Service<BalloonRiseViewsMaker>(parts.services, "BalloonRiseViews");
    maker->homeView = parts.homeView;
    maker->boardBar = parts.boardBar;
    maker->popupParent = parts.canvas;
    maker->Place();
    Engine::GameObject* tutorials = Engine::GameObject::Create("BalloonRiseTutorials");
    BalloonRiseTutorialBuilder::Build(
        tutorials->transform(),
        {.goButton = []() -> Engine::Button* {
             const BalloonRisePopup* popup = KestrunFramework::CustomBehaviour::FindOneInLibrary<BalloonRisePopup>();
             Engine::GameObject* go = popup && popup->IsShowing() ? popup->_goButton.get() : nullptr;
             return go && go->activeInHierarchy() ? go->GetComponent<Engine::Button>() : nullptr;
         },
         .onGo =
             [] {
                 if (auto* popup = KestrunFramework::CustomBehaviour::FindOneInLibrary<BalloonRisePopup>())
                     popup->OnGoButtonClick();
             }},
        TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
