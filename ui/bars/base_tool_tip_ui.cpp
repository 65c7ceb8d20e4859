/*
 * Opens and closes a tooltip by activating its own object, with a scale effect around each change
 * where one is set. Showing arms an optional delay; that delay, a tap or a direct call leads to
 * HideToolTip, and the object is switched off once the reverse effect completes. The two running
 * flags keep repeated calls from starting an effect twice, and OnDisable clears them. The derived
 * tooltips only fill in content.
 */
#include "ui/bars/base_tool_tip_ui.h"

#include "engine/core/bind_to.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

bool BaseToolTipUI::IsShown() const { return gameObject()->activeSelf(); }

void BaseToolTipUI::ShowToolTip(bool hideOnMouseDown) {
    // Stored before the early return, so a repeated call on an open tooltip still changes how a
    // press is treated, though it restarts neither the effect nor the delay.
    _hideOnMouseDown = hideOnMouseDown;
    if (IsShown() || _isAnimationInRunning) return;
    _isAnimationInRunning = true;
    _shownInFrame = Engine::Time::frameCount();
    gameObject()->SetActive(true);
    if (ScaleWithCurve* scale = _scaleWithCurve.get())
        scale->StartAnimation(Engine::BindTo(this, &BaseToolTipUI::OnShowAnimationComplete));
    else
        OnShowAnimationComplete();
    if (_autoHideDelay > 0 && gameObject()->activeInHierarchy()) {
        if (_hideRoutine) StopCoroutine(_hideRoutine);
        _hideRoutine = StartCoroutine(HideAfterDelay(_autoHideDelay));
    }
}

Engine::Routine BaseToolTipUI::HideAfterDelay(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The handle is dropped first because this routine is ending and must not be stopped by a
    // later show.
    _hideRoutine = {};
    HideToolTip();
}

void BaseToolTipUI::HideToolTip() {
    if (_isAnimationOutRunning) return;
    if (!IsShown()) {
        // Completion runs even when nothing is open, so an override of it is still told.
        OnHideAnimationComplete();
        return;
    }
    _isAnimationOutRunning = true;
    ScaleWithCurve* scale = _scaleWithCurve.get();
    if (scale && scale->gameObject()->activeInHierarchy())
        scale->StartReverseAnimation(Engine::BindTo(this, &BaseToolTipUI::OnHideAnimationComplete), kHideSpeed);
    else
        OnHideAnimationComplete();
}

void BaseToolTipUI::OnHideAnimationComplete() {
    gameObject()->SetActive(false);
    _isAnimationOutRunning = false;
}

void BaseToolTipUI::OnShowAnimationComplete() { _isAnimationInRunning = false; }

void BaseToolTipUI::Update() {
    // The frame of the tap that opened the tooltip does not count: the input was handled
    // before this update ran.
    if (Engine::Time::frameCount() == _shownInFrame) return;
    if (_hideOnMouseDown && Engine::Input::GetMouseButtonDown(0)) HideToolTip();
    // A press and a release in one frame may both get here; the second call finds the hide already
    // running or done.
    if (Engine::Input::GetMouseButtonUp(0)) HideToolTip();
}

void BaseToolTipUI::OnDisable() {
    if (ScaleWithCurve* scale = _scaleWithCurve.get()) scale->ResetScale();
    _isAnimationInRunning = false;
    _isAnimationOutRunning = false;
    _hideRoutine = {};
    // When a parent was deactivated, this object's own flag is still set; clearing it keeps the
    // tooltip from reappearing with the parent.
    gameObject()->SetActive(false);
}

void RewardToolTipUI::SetReward(const std::vector<Foundation::RewardData>& rewards) {
    for (size_t i = 0; i < _rewardItemViews.size(); ++i) {
        IRewardItemView* view = _rewardItemViews[i].get();
        if (!view) continue;
        // The view interface gives no access to the game object, so the cast reaches for the
        // component behind it.
        auto* component = dynamic_cast<Engine::Component*>(view);
        if (i < rewards.size()) {
            // Filled before it is activated, so old content does not show.
            view->Init(rewards[i]);
            if (component) component->gameObject()->SetActive(true);
        } else if (component) {
            component->gameObject()->SetActive(false);
        }
    }
}

void TextToolTipUi::SetToolTip(const std::string& description) {
    if (_toolTipText) _toolTipText->SetTerm(description);
}

void TextToolTipUi::SetLocalizeParameters(const std::vector<std::string>& parameters) {
    Engine::LocalisationParams* holder = localizationParams.get();
    if (!holder) return;
    // Names count from 1: the value at index 0 goes to Count1.
    for (size_t i = 0; i < parameters.size(); ++i)
        holder->SetParameterValue("Count" + std::to_string(i + 1), parameters[i], true);
}

}  // namespace Orvyn::UI
