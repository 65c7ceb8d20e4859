/*
 * Runs the top bar: Awake registers four fan-out steps that set it up, and afterwards screens and
 * popups drive it through the setters. Showing and hiding share one path, PlayState for the
 * animator and AfterClip for what follows the clip, and the touch blocker goes on when a hide
 * starts and off when a show ends. Init must come before ResetCanvasLayer, because it records the
 * sorting order the reset returns to. The setters check each scene reference before use, so a bar
 * with parts left unset still handles the rest.
 */
#include "gameflow/home/top_view.h"

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/animation/animation_handler.h"

namespace Orvyn::CoreGame {

namespace {

template <class TElement>
void SetElement(const Engine::Ref<TElement>& element, bool active) {
    if (TElement* e = element.get()) e->gameObject()->SetActive(active);
}

}  // namespace

void TopView::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kTopViewInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(
        *this, CoreGame::FanOutOrder::kTopViewSetTopBarButtons,
        [this](const CoreGame::FanOutContext&) { SetTopBarButtons(true, true, true, true, true); });
    CoreGame::RegisterFanOutStep(
        *this, CoreGame::FanOutOrder::kTopViewSetTopBarPlusButtons,
        [this](const CoreGame::FanOutContext&) { SetTopBarPlusButtons(true, true, true, true); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kTopViewResetCanvasLayer,
                                 [this](const CoreGame::FanOutContext&) { ResetCanvasLayer(); });
}

void TopView::Init() {
    // Must run while the canvas still has its resting order: called while a popup has it raised,
    // it would save the raised value as the default.
    if (Engine::Canvas* canvas = _canvas.get()) defaultSortingOrder = canvas->sortingOrder();
    ShowTopBar(nullptr);
}

void TopView::PlayState(const std::string& state) {
    if (Engine::Animator* a = animator.get()) a->Play(state);
}

void TopView::AfterClip(const std::string& state, Action action) {
    auto* delayed = FindOne<Foundation::AnimationHandler>();
    if (!delayed) {
        Engine::Log::Warning("TopView: no delayed-call service; the bar's animation ends at once");
        // Runs before AfterClip returns, so a caller must finish its own state changes first, as
        // ShowTopBar and HideTopBar do.
        action();
        return;
    }
    delayed->WaitAndCall(Foundation::AnimationHandler::GetAnimatorClipLength(animator.get(), state), std::move(action));
}

void TopView::ShowTopBar(Action onShowComplete) {
    // The object must be active before its clip is played, since an earlier hide may have switched
    // it off.
    gameObject()->SetActive(true);
    PlayState(inAnimationName);
    // The caller's completion runs even when the bar is gone by the clip's end.
    AfterClip(inAnimationName, [unblock = Engine::BindTo(this, [this] { SetTouchBlockerState(false); }),
                                onShowComplete = std::move(onShowComplete)]() mutable {
        unblock();
        if (onShowComplete) onShowComplete();
    });
}

void TopView::HideTopBar(Action onHideComplete) {
    SetTouchBlockerState(true);
    PlayState(outAnimationName);
    AfterClip(outAnimationName, [hide = Engine::BindTo(this, [this] { gameObject()->SetActive(false); }),
                                 onHideComplete = std::move(onHideComplete)]() mutable {
        hide();
        if (onHideComplete) onHideComplete();
    });
}

void TopView::SetTopBarButtons(bool isXpViewActive, bool isLeafViewActive, bool isEnergyViewActive,
                               bool isCoinViewActive, bool isGemViewActive) {
    SetElement(xpView, isXpViewActive);
    SetElement(leafView, isLeafViewActive);
    SetElement(energyView, isEnergyViewActive);
    SetElement(coinView, isCoinViewActive);
    SetElement(gemView, isGemViewActive);
}

void TopView::SetTopBarPlusButtons(bool isEnergyPlus, bool isCoinPlus, bool isGemPlus, bool isXpClickable) {
    // Held as a plain Behaviour, so the interface has to be found at run time; the cast gives
    // null, and the step is skipped, for an unset reference or one without IEnergyView.
    if (auto* energy = dynamic_cast<IEnergyView*>(energyView.get())) energy->SetPlusButtonState(isEnergyPlus);
    if (CurrencyView* coin = coinView.get()) coin->SetPlusButtonState(isCoinPlus);
    if (CurrencyView* gem = gemView.get()) gem->SetPlusButtonState(isGemPlus);
    if (UI::XpView* xp = xpView.get()) xp->SetInteractable(isXpClickable);
}

void TopView::SetCanvasLayer(int value, bool isClickable) {
    if (Engine::Canvas* canvas = _canvas.get()) canvas->SetSortingOrder(value);
    if (Engine::GraphicRaycaster* raycaster = _graphicRaycaster.get()) raycaster->SetEnabled(isClickable);
}

// With a default of 5, a popup at order 10 sets 11 through SetCanvasLayer and this call brings 5
// back, with taps enabled.
void TopView::ResetCanvasLayer() { SetCanvasLayer(defaultSortingOrder, true); }

void TopView::SetTouchBlockerState(bool state) {
    if (Engine::GameObject* blocker = _touchBlocker.get()) blocker->SetActive(state);
}

}  // namespace Orvyn::CoreGame
