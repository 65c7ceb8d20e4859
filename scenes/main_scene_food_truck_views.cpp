/*
 * Puts the food truck race's views into the main scene and joins them to the event's handler. One
 * service forwards what the views read and order to the handler. Another builds the popup slots,
 * the home button and the board widget once, and has each popup reported to the handler when it is
 * made. The entry function fills in the maker's parents before it places the views, since placing
 * reads them, and then builds the tutorial, whose hooks look up the race view only when they run.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/button.h"
#include "features/food_truck/food_truck_event_handler.h"
#include "features/food_truck/i_food_truck_views.h"
#include "features/food_truck/views/food_truck_announcement_popup.h"
#include "features/food_truck/views/food_truck_participate_popup.h"
#include "features/food_truck/views/food_truck_prefabs.h"
#include "features/food_truck/views/food_truck_race_view.h"
#include "features/food_truck/views/i_food_truck_view_source.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/food_truck_tutorial_builder.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Events::FoodTruckEvent::FoodTruckEventHandler;
using Events::FoodTruckEvent::FoodTruckPrefabs;
using Events::FoodTruckEvent::FoodTruckRaceView;
using Events::FoodTruckEvent::PlayerID;
using Events::FoodTruckEvent::PlayerRaceData;

// What the race's views read of the manager and hand back to it.
class FoodTruckViewSourceBridge : public KestrunFramework::CustomBehaviour,
                                  public Events::FoodTruckEvent::IFoodTruckViewSource {
public:
    // The handler is looked up again on every call and no pointer is kept, so the bridge does not
    // depend on which service was added first. With no handler the reads give a neutral value,
    // here 0.
    std::int32_t CurrentRaceIndex() const override {
        const auto* handler = Handler();
        return handler ? handler->CurrentRaceIndex() : 0;
    }
    std::int32_t CurrentRaceGoal() const override {
        const auto* handler = Handler();
        return handler ? handler->RaceGoal() : 0;
    }
    std::vector<Foundation::RewardData> RewardsOfRank(std::int32_t rank) const override {
        const auto* handler = Handler();
        return handler ? handler->RewardsOfRank(rank) : std::vector<Foundation::RewardData>{};
    }
    std::int32_t GetScoreAccordingToPlayerName(PlayerID playerID) const override {
        const auto* handler = Handler();
        return handler ? handler->GetScoreAccordingToPlayerName(playerID) : 0;
    }
    // The fallback is 1 where the scores fall back to 0, so a view that asks without a handler is
    // told first place and not a rank of 0.
    std::int32_t GetRankAccordingToPlayerName(PlayerID playerID) const override {
        const auto* handler = Handler();
        return handler ? handler->GetRankAccordingToPlayerName(playerID) : 1;
    }
    std::int32_t PendingScore() const override {
        const auto* handler = Handler();
        return handler ? handler->PendingScore() : 0;
    }
    // A missing handler counts as an ended event. This agrees with EventEndTime below, which then
    // gives the earliest date there is.
    bool IsEventEnd() const override {
        const auto* handler = Handler();
        return !handler || handler->IsEventEnd();
    }
    Engine::DateTime EventEndTime() const override {
        const auto* handler = Handler();
        return handler ? handler->EventEndTime() : Engine::DateTime::MinValue();
    }
    std::string AvatarOf(const PlayerRaceData& racer) const override {
        const auto* handler = Handler();
        return handler ? handler->AvatarOf(racer) : std::string();
    }
    // This and the commands after it do nothing without a handler and return nothing, so a view
    // cannot tell a dropped command from one that was carried out.
    void UpdatePlayersScore() override {
        if (auto* handler = Handler()) handler->UpdatePlayersScore();
    }
    void OnPlayerReachedGoal(PlayerID playerID) override {
        if (auto* handler = Handler()) handler->OnPlayerReachedGoal(playerID);
    }
    void CheckForEndRace() override {
        if (auto* handler = Handler()) handler->CheckForEndRace();
    }
    void ClaimRankReward() override {
        if (auto* handler = Handler()) handler->ClaimRankReward();
    }
    void StartRace() override {
        if (auto* handler = Handler()) handler->StartRace();
    }
    void ShowEventPopup() override {
        if (auto* handler = Handler()) handler->ShowEventPopup();
    }
    void ShowEventEndPopup() override {
        if (auto* handler = Handler()) handler->ShowEventEndPopup();
    }
    void ResetEvent() override {
        if (auto* handler = Handler()) handler->ResetEvent();
    }

private:
    // Const, yet it returns a handler that can be changed, so the const reads and the commands
    // above share one lookup.
    FoodTruckEventHandler* Handler() const { return FindOne<FoodTruckEventHandler>(); }
};

// The race's views: the popup root on the popup canvas, the button on the map's overlay and the
// widget on the board's bar (so it shows only with the board). They are placed with the scene,
// inactive, so the library's scan lists them and every walk of the scene's views meets them
// whether or not a race week runs; the event's initialisation finds them made. The popups stand
// in slots, made the first time they are looked up (see UI::LazyView): they read the race from
// the handler as they show.
class FoodTruckViewsMaker : public KestrunFramework::CustomBehaviour, public Events::FoodTruckEvent::IFoodTruckViews {
public:
    // All three are set from outside before Place runs. A missing home view or board bar leaves
    // out just the view that would hang from it, while a missing popup parent stops the placing
    // altogether.
    Engine::Ref<HomeView> homeView;
    Engine::Ref<GameplayView> boardBar;
    Engine::Ref<Engine::Transform> popupParent;

    // Inside the scene's build, before the library's scan.
    void Place() {
        // The root doubles as the mark that placing is done, so a second call cannot build a
        // second set of views. When the popup canvas is missing the root stays empty, and a later
        // call tries again.
        if (root_) return;
        if (!popupParent) {
            Engine::Log::Error("FoodTruckViewsMaker: no popup canvas; the food truck race shows no views");
            return;
        }
        slots_ = FoodTruckPrefabs::BuildUIRootSlots(popupParent.get());
        root_ = slots_.root;
        // A popup made after the manager handed the popups their countdowns gets its own.
        HandOnceMade<Events::FoodTruckEvent::FoodTruckAnnouncementPopup>(slots_.announcement);
        HandOnceMade<Events::FoodTruckEvent::FoodTruckParticipatePopup>(slots_.participate);
        HandOnceMade<FoodTruckRaceView>(slots_.race);
        if (HomeView* home = homeView.get()) button_ = FoodTruckPrefabs::BuildEventButton(home->transform())->gameObject();
        if (GameplayView* bar = boardBar.get())
            widget_ = FoodTruckPrefabs::BuildProgressView(bar->transform())->gameObject();
    }
    // Placed with the scene; a maker added after the scan places and registers them now.
    void CreateViews() override {
        // Views that were placed with the scene are left alone here, registration included,
        // because the library's scan lists them. Going on would register them a second time.
        if (root_) return;
        Place();
        // Any of the three may be empty after Place. With a canvas and a home view but no board
        // bar, for example, the root and the button are registered and the widget is skipped.
        for (Engine::GameObject* made : {root_.get(), button_.get(), widget_.get()})
            if (made) Foundation::BehaviourReferenceCache::CacheBehaviours(made, true);
    }

    // Tells whether the popup itself has been made, not just its slot. The slots are filled in by
    // Place, so the root is tested before any slot is followed. A value outside the three cases
    // falls through to false.
    bool IsMade(Events::FoodTruckEvent::FoodTruckTimedPopup popup) const override {
        if (!root_) return false;
        switch (popup) {
            case Events::FoodTruckEvent::FoodTruckTimedPopup::Announcement: return slots_.announcement->IsBuilt();
            case Events::FoodTruckEvent::FoodTruckTimedPopup::Participate: return slots_.participate->IsBuilt();
            case Events::FoodTruckEvent::FoodTruckTimedPopup::Race: return slots_.race->IsBuilt();
        }
        return false;
    }

private:
    template <class View>
    void HandOnceMade(UI::LazyView* slot) {
        // The callback can run long after Place has returned, so it holds the maker through a Ref
        // and tests it before use. The handler is also looked up at that moment, which lets one
        // added after the views be found. If the handler or the expected view is missing, the
        // popup is still made but is not reported.
        slot->WhenMade([self = Engine::Ref<FoodTruckViewsMaker>(this)](Engine::GameObject& made) {
            const FoodTruckViewsMaker* maker = self.get();
            auto* handler = maker ? maker->FindOne<FoodTruckEventHandler>() : nullptr;
            if (auto* view = made.GetComponentInChildren<View>(true); view && handler) handler->OnPopupMade(*view);
        });
    }

    FoodTruckPrefabs::UIRootSlots slots_;
    Engine::Ref<Engine::GameObject> root_;
    Engine::Ref<Engine::GameObject> button_;
    Engine::Ref<Engine::GameObject> widget_;
};

}  // namespace

void AddFoodTruckViews(MainSceneParts& parts) {
    Service<FoodTruckViewSourceBridge>(parts.services, "FoodTruckViewSource");
    auto* maker = Service<FoodTruckViewsMaker>(parts.services, "FoodTruckViews");
    maker->homeView = parts.homeView;
    maker->boardBar = parts.boardBar;
    maker->popupParent = parts.canvas;
    // Placing during the scene's build means that a later CreateViews finds the root and returns
    // at once.
    maker->Place();
    Engine::GameObject* tutorials = Engine::GameObject::Create("FoodTruckTutorials");
    FoodTruckTutorialBuilder::Build(
        tutorials->transform(),
        {.letsGoButton = []() -> Engine::Button* {
             // Gives the button only while the race view is showing and the button is active along
             // with all its parents, and null otherwise. A view that is showing with its button
             // hidden therefore offers the tutorial no target.
             const FoodTruckRaceView* race = KestrunFramework::CustomBehaviour::FindOneInLibrary<FoodTruckRaceView>();
             Engine::GameObject* go = race && race->IsShowing() ? race->_letsGoButton.get() : nullptr;
             return go && go->activeInHierarchy() ? go->GetComponent<Engine::Button>() : nullptr;
         },
         .onLetsGo =
             [] {
                 // Goes through the view's own click method, so the tutorial's tap and the view
                 // share one path and a change to that method reaches both.
                 if (auto* race = KestrunFramework::CustomBehaviour::FindOneInLibrary<FoodTruckRaceView>())
                     race->OnLetsGoButtonClick();
             }},
        TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
