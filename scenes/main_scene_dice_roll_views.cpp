#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "features/dice_roll/views/dice_roll_event_button.h"
#include "features/dice_roll/views/dice_roll_game_play_view.h"
#include "features/dice_roll/views/dice_roll_prefabs.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "gameflow/home/gameplay_view.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using namespace Feature::DiceRollEvent;

// The dice roll's faces, inside the interface the manager builds for each run (the popup root
// on the popup canvas, the button in the home screen's left column), and the merge board's
// widget, made on the board's bar the first time the board shows it. The first board screen is
// placed with the scene, inactive, so the library's scan lists it and every walk of the scene's
// views meets it whether or not a run is on; the first run takes it into its root, a later run
// (the first one's root gone with it) builds its own. What is made at run time is registered at
// once, so the manager and the views find each other.
class DiceRollViewsMaker : public KestrunFramework::CustomBehaviour, public IDiceRollThemeViews {
public:
    Engine::Ref<GameplayView> boardBar;
    Engine::Ref<Engine::Transform> popupParent;

    // Inside the scene's build, before the library's scan.
    void Place() {
        if (screen_ || !popupParent) return;
        screen_ = DiceRollPrefabs::BuildScreen(popupParent.get());
        confirmation_ = screen_->leaveConfirmation ? screen_->leaveConfirmation->gameObject() : nullptr;
    }

    void BuildTheme(const EventThemeData&, Engine::Transform* root, Engine::Transform* button) override {
        if (!root || !button) {
            Engine::Log::Error("DiceRollViewsMaker: no interface root or button; the dice roll shows no views");
            return;
        }
        if (screen_ && screen_->transform()->parent() == popupParent.get()) {
            screen_->transform()->SetParent(root, false);
            if (confirmation_) confirmation_->transform()->SetParent(root, false);
        } else {
            screen_ = DiceRollPrefabs::BuildScreen(root);
        }
        button_ = DiceRollPrefabs::BuildButton(button);
        Foundation::BehaviourReferenceCache::CacheBehaviours(Engine::Ref<Engine::GameObject>(root->gameObject()), true);
        Foundation::BehaviourReferenceCache::CacheBehaviours(Engine::Ref<Engine::GameObject>(button->gameObject()), true);
    }
    void InitViews() override {
        if (DiceRollGamePlayView* screen = screen_.get()) screen->Init();
        if (DiceRollEventButton* button = button_.get()) button->Init();
    }
    void SetNotification(int) override {
        if (DiceRollEventButton* button = button_.get()) button->SetNotification();
        if (DiceRollEventProgressView* widget = widget_.get()) widget->SetNotification();
    }
    void ShowBoardWidget(bool shown) override {
        if (!shown) {
            if (DiceRollEventProgressView* widget = widget_.get()) widget->gameObject()->SetActive(false);
            return;
        }
        if (!widget_) {
            GameplayView* bar = boardBar.get();
            if (!bar) return;
            widget_ = DiceRollPrefabs::BuildWidget(bar->transform());
            Foundation::BehaviourReferenceCache::CacheBehaviours(Engine::Ref<Engine::GameObject>(widget_->gameObject()), true);
        }
        widget_->gameObject()->SetActive(true);
        widget_->Init();
    }
    void DestroyBoardWidget() override {
        if (DiceRollEventProgressView* widget = widget_.get()) {
            Foundation::BehaviourReferenceCache::ReleaseBehaviours(Engine::Ref<Engine::GameObject>(widget->gameObject()), true);
            Engine::Destroy(widget->gameObject());
        }
        widget_ = {};
    }

private:
    Engine::Ref<DiceRollGamePlayView> screen_;
    Engine::Ref<Engine::GameObject> confirmation_;
    Engine::Ref<DiceRollEventButton> button_;
    Engine::Ref<DiceRollEventProgressView> widget_;
};

}  // namespace

void AddDiceRollViews(MainSceneParts& parts) {
    auto* maker = Service<DiceRollViewsMaker>(parts.services, "DiceRollViews");
    maker->boardBar = parts.boardBar;
    maker->popupParent = parts.canvas;
    maker->Place();
}

}  // namespace Orvyn::CoreGame::MainSceneContent
