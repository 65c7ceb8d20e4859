#pragma once

#include <functional>
#include <string>

#include "contracts/seams/home_seams.h"
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/home/currency_view.h"
#include "gameflow/home/leaf_view.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/xp/xp_view.h"

namespace Orvyn::CoreGame {

// The top bar with its five counters (experience, leaf, energy, coins, gems), shown on every
// screen. Screens and popups choose which counters show, and a popup that needs the counters
// above itself raises the bar's canvas to its own order plus 1 while it is open.
//
// Show and hide each end after their animator state's clip; unlike the home overlay a later
// request does not cancel an earlier one, so each end action runs when its own wait ends.
class TopView : public KestrunFramework::CustomBehaviour, public ITopView, public UI::ITopView {
public:
    using Action = std::function<void()>;

    // Registers its fan-out rows.
    void Awake() override;

    Engine::Ref<UI::XpView> xpView;
    Engine::Ref<LeafView> leafView;
    // An EnergyView: a behaviour implementing IEnergyView.
    Engine::Ref<Engine::Behaviour> energyView;
    Engine::Ref<CurrencyView> coinView;
    Engine::Ref<CurrencyView> gemView;
    Engine::Ref<Engine::Animator> animator;
    std::string inAnimationName;
    std::string outAnimationName;
    Engine::Ref<Engine::GameObject> _touchBlocker;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GraphicRaycaster> _graphicRaycaster;
    // Read from the canvas by Init.
    int defaultSortingOrder = 0;

    void Init() override;
    void ShowTopBar(Action onShowComplete) override;
    void ShowTopBar() { ShowTopBar(nullptr); }
    void HideTopBar(Action onHideComplete = nullptr) override;
    void SetTopBarButtons(bool isXpViewActive, bool isLeafViewActive, bool isEnergyViewActive, bool isCoinViewActive,
                          bool isGemViewActive) override;
    void SetTopBarPlusButtons(bool isEnergyPlus, bool isCoinPlus, bool isGemPlus, bool isXpClickable) override;
    void SetCanvasLayer(int value, bool isClickable) override;
    void ResetCanvasLayer() override;
    void SetTouchBlockerState(bool state) override;

private:
    void PlayState(const std::string& state);
    // After the state's clip, on the delayed-call service (not on the bar, which a hide
    // deactivates); at once, logged, without the service.
    void AfterClip(const std::string& state, Action action);
};

}  // namespace Orvyn::CoreGame
