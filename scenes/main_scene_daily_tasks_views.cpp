#include "contracts/popups/i_star_pass_purchase_offer_pop_up.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "features/daily_tasks/daily_task_chef_pass_offer.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "features/daily_tasks/daily_task_popup.h"
#include "features/daily_tasks/daily_task_view_prefabs.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The tasks' own icon sits in the home overlay's left column beside the star pass's button,
// whose tasks it opens without the pass's window.
constexpr Engine::Vector2 kIconAnchor{0, 1};
constexpr Engine::Vector2 kIconPosition{270, -280};

// The last view of type T built on the popup canvas as a popup's own root, as the pass's offer
// is: its roots alone are asked, where a walk through every view under them cost a start half
// a million instructions.
template <class T>
T* LastOnCanvasRoots(const MainSceneParts& parts) {
    if (!parts.canvas) return nullptr;
    for (int i = parts.canvas->childCount() - 1; i >= 0; --i)
        if (T* found = parts.canvas->GetChild(i)->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace

void AddDailyTaskViews(MainSceneParts& parts) {
    using namespace Feature::DailyTask;
    DailyTaskViewPrefabs::Register();
    // On the popup canvas, drawn in the order built. A premium row's Unlock opens one of two
    // offers over the popup: the star pass's (for a player without its premium track, built
    // with the star pass's views before) moves after the popup, and the daily tasks' own offer
    // is built after it.
    // Made when first looked up (see UI::LazyView): the icon's tap, the star pass, the queue.
    // The manager keeps the day's set and the dots it sets on the popup until then.
    UI::LazyView* popup = UI::LazyView::Add<DailyTaskPopup>(parts.canvas, "DailyTaskPopup", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(DailyTaskViewPrefabs::BuildDailyTaskPopup(c));
    });
    if (auto* manager = parts.services->GetComponentInChildren<DailyTaskManager>(true)) {
        manager->PopupMadeLate();
        const Engine::Ref<DailyTaskManager> held(manager);
        popup->WhenMade([held](Engine::GameObject& made) {
            auto* view = made.GetComponent<DailyTaskPopup>();
            if (DailyTaskManager* m = held.get(); m && view) m->HandPopup(*view);
        });
    }
    if (auto* passOffer = dynamic_cast<Engine::Component*>(LastOnCanvasRoots<IStarPassPurchaseOfferPopUp>(parts)))
        passOffer->transform()->SetAsLastSibling();
    UI::LazyView::Add<DailyTaskChefPassOffer>(parts.canvas, "DailyTaskChefPassOffer", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(DailyTaskViewPrefabs::BuildChefPassOffer(c));
    });
    auto* home = parts.homeView;
    if (!home) {
        Engine::Log::Error("GameScenes: no home screen; the daily tasks have no icon");
        return;
    }
    DailyTaskViewPrefabs::BuildIcon(home->transform(), kIconAnchor, kIconPosition);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
