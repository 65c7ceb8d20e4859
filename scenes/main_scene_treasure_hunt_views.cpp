#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/treasure_hunt/i_treasure_hunt_views.h"
#include "features/treasure_hunt/views/treasure_hunt_prefabs.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using namespace Feature::TreasureHunt;

// The home button in the home screen's left column, below pool party's.
constexpr Engine::Vector2 kButtonAnchor{0, 1};
constexpr Engine::Vector2 kButtonPosition{90, -1240};

// Makes the hunt's home button (hidden until the running hunt activates it) when the scene
// starts, and places its popup and its end view, which a start does not draw, as slots made the
// first time they are looked up (see UI::LazyView): the button's tap, the popup queue or the
// popup's last card. It hands the handler's calls on, and keeps what they set of the popup
// (the cards, the timer's text) until the popup is made, so a popup made late shows what one
// made with the scene would.
class TreasureHuntViewsMaker : public KestrunFramework::CustomBehaviour, public ITreasureHuntViews {
public:
    Engine::Ref<HomeView> homeView;
    Engine::Ref<Engine::Transform> popupParent;

    void Start() override { Ensure(); }

    void ActiveButton() override {
        if (Ensure() && button_) button_->ActiveButton();
    }
    void SetPopup(const std::vector<TreasureHuntCardPlayerData>& cards) override {
        if (!Ensure()) return;
        cards_ = cards;
        if (TreasureHuntPopup* popup = MadePopup()) return popup->SetPopup(cards);
        // The popup's own setting of the button's dot, which the button shows from the start.
        if (button_) button_->SetNotificationIconVisibility(!cards.empty());
    }
    void SetButtonTimerText(const std::string& text) override {
        if (button_) button_->SetTimerText(text);
    }
    void SetPopupTimerText(const std::string& text) override {
        timerText_ = text;
        if (TreasureHuntPopup* popup = MadePopup()) popup->SetTimerText(text);
    }
    UI::BaseView* PopupView() override {
        UI::LazyView* slot = Ensure() ? popupSlot_.get() : nullptr;
        return slot ? slot->Get<TreasureHuntPopup>() : nullptr;
    }

private:
    bool Ensure() {
        if (button_) return true;
        HomeView* home = homeView.get();
        if (!home || !popupParent) {
            Engine::Log::Error("TreasureHuntViewsMaker: no home screen or popup canvas; the treasure hunt shows no views");
            return false;
        }
        button_ = TreasureHuntPrefabs::BuildButton(home->transform(), kButtonAnchor, kButtonPosition);
        UI::LazyView* popup = UI::LazyView::Add<TreasureHuntPopup>(popupParent.get(), "TreasureHuntPopup", [](Engine::Transform* c) {
            return UI::LazyView::RootOf(TreasureHuntPrefabs::BuildPopup(c));
        });
        popup->WhenMade([self = Engine::Ref<TreasureHuntViewsMaker>(this)](Engine::GameObject& made) {
            auto* view = made.GetComponent<TreasureHuntPopup>();
            TreasureHuntViewsMaker* maker = self.get();
            if (!view || !maker) return;
            if (maker->cards_) view->SetPopup(*maker->cards_);
            if (maker->timerText_) view->SetTimerText(*maker->timerText_);
        });
        popupSlot_ = popup;
        UI::LazyView* end = UI::LazyView::Add<TreasureHuntEndView>(popupParent.get(), "TreasureHuntEndView", [](Engine::Transform* c) {
            return UI::LazyView::RootOf(TreasureHuntPrefabs::BuildEndView(c));
        });
        for (Engine::GameObject* made : {button_->gameObject(), popup->gameObject(), end->gameObject()})
            Foundation::BehaviourReferenceCache::CacheBehaviours(made, true);
        return true;
    }
    TreasureHuntPopup* MadePopup() {
        UI::LazyView* slot = popupSlot_.get();
        return slot && slot->IsBuilt() ? slot->Get<TreasureHuntPopup>() : nullptr;
    }

    Engine::Ref<TreasureHuntButton> button_;
    Engine::Ref<UI::LazyView> popupSlot_;
    std::optional<std::vector<TreasureHuntCardPlayerData>> cards_;
    std::optional<std::string> timerText_;
};

}  // namespace

void AddTreasureHuntViews(MainSceneParts& parts) {
    auto* maker = Service<TreasureHuntViewsMaker>(parts.services, "TreasureHuntViews");
    maker->homeView = parts.homeView;
    maker->popupParent = parts.canvas;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
