#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/treasure_hunt/i_treasure_hunt_views.h"
#include "features/treasure_hunt/views/treasure_hunt_prefabs.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using namespace Feature::TreasureHunt;

// The home button in the home screen's left column, below pool party's.
constexpr Engine::Vector2 kButtonAnchor{0, 1};
constexpr Engine::Vector2 kButtonPosition{90, -1240};

// Makes the hunt's home button (hidden until the running hunt activates it), its popup and its
// end view when the scene starts, registers them in the library, and hands the handler's
// calls on to them.
class TreasureHuntViewsMaker : public KestrunFramework::CustomBehaviour, public ITreasureHuntViews {
public:
    Engine::Ref<HomeView> homeView;
    Engine::Ref<Engine::Transform> popupParent;

    void Start() override { Ensure(); }

    void ActiveButton() override {
        if (Ensure() && button_) button_->ActiveButton();
    }
    void SetPopup(const std::vector<TreasureHuntCardPlayerData>& cards) override {
        if (Ensure() && popup_) popup_->SetPopup(cards);
    }
    void SetButtonTimerText(const std::string& text) override {
        if (button_) button_->SetTimerText(text);
    }
    void SetPopupTimerText(const std::string& text) override {
        if (popup_) popup_->SetTimerText(text);
    }
    UI::BaseView* PopupView() override { return Ensure() ? popup_.get() : nullptr; }

private:
    bool Ensure() {
        if (popup_) return true;
        HomeView* home = homeView.get();
        if (!home || !popupParent) {
            Engine::Log::Error("TreasureHuntViewsMaker: no home screen or popup canvas; the treasure hunt shows no views");
            return false;
        }
        button_ = TreasureHuntPrefabs::BuildButton(home->transform(), kButtonAnchor, kButtonPosition);
        popup_ = TreasureHuntPrefabs::BuildPopup(popupParent.get());
        TreasureHuntEndView* end = TreasureHuntPrefabs::BuildEndView(popupParent.get());
        for (Engine::GameObject* made : {button_->gameObject(), popup_->gameObject(), end->gameObject()})
            Foundation::BehaviourReferenceCache::CacheBehaviours(made, true);
        return true;
    }

    Engine::Ref<TreasureHuntButton> button_;
    Engine::Ref<TreasureHuntPopup> popup_;
};

}  // namespace

void AddTreasureHuntViews(MainSceneParts& parts) {
    auto* maker = Service<TreasureHuntViewsMaker>(parts.services, "TreasureHuntViews");
    maker->homeView = parts.homeView;
    maker->popupParent = parts.canvas;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
