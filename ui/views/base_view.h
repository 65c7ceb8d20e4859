#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/views/base_popup_open_condition.h"
#include "ui/views/base_ui_animation.h"
#include "ui/views/i_back.h"

namespace Orvyn::UI {

class BackHandler;
class IAutoPopupHandler;
class INudgeHandler;
class SoundHandler;

// Base of every popup, panel and full-screen view. One show sequence and one hide sequence
// for all of them: the view reports itself to the automatic popup queue, plays its effect
// (when it has one), joins the back-key stack, plays the popup sound and stops the board's
// hint hand; hiding runs the reverse. Callers attach one-shot callbacks that run when the
// effect has completed.
//
// The order of the show steps is part of the contract: without an effect the show callback
// runs before the view is on the back-key stack and before BeforeShowFX.
//
// The services (back handler, sound handler, popup queue, hint hand) are looked up in the
// component library at every use; one that is not registered is skipped.
class BaseView : public KestrunFramework::CustomBehaviour, public IBack {
public:
    using Action = std::function<void()>;

    // Order in the automatic popup queue; smaller values open first.
    int32_t priorityToShow = 0;
    // Plays the show and hide effect; none: the view shows and hides at once.
    Engine::Ref<BaseUiAnimation> uiAnimation;
    // All must hold before the automatic popup queue opens the view.
    std::vector<Engine::Ref<BasePopupOpenCondition>> popupOpenConditions;

    // The destruction step: the view leaves the popup queue and the back-key stack.
    void OnDestroy() override;

    virtual void BeforeShowFX();
    virtual void AfterShowFxComplete();
    // An empty hook that no sequence calls.
    virtual void BeforeHideFX();
    virtual void AfterHideFxComplete();
    virtual void ShowWithoutFx();
    // Completes the hide at once: no effect, no sound, no input blocking.
    virtual void HideWithoutFx();
    // Appends the callback, then runs the overridable ShowView().
    virtual void ShowView(Action onShowView);
    virtual void ShowView();
    virtual void HideView(Action onHideView);
    virtual void HideView();
    void OnBack() override;
    virtual void OnCloseButtonClick();

    void RegisterAfterShowFXAction(Action onShowView);
    void RegisterAfterHideFXAction(Action onHideView);
    void ResetAfterShowFXAction() { _onShowView.clear(); }
    void ResetAfterHideFXAction() { _onHideView.clear(); }

    // Every open condition holds, tested in list order up to the first that does not; true
    // for an empty list. A condition that was destroyed does not hold.
    bool CanShowPopup() const;
    // The view's own object is active (its parents are not considered).
    bool IsActive() const;

    // Pending callbacks, for tests and diagnostics.
    size_t PendingShowCallbacks() const { return _onShowView.size(); }
    size_t PendingHideCallbacks() const { return _onHideView.size(); }

protected:
    BackHandler* GetBackHandler() const;
    SoundHandler* GetSoundHandler() const;
    IAutoPopupHandler* GetAutoPopupHandler() const;
    INudgeHandler* GetNudgeHandler() const;

private:
    void RunShowSequence(bool withEffect);
    void PlayPopupSound() const;
    static void Invoke(std::vector<Action>& pending);

    std::vector<Action> _onShowView;
    std::vector<Action> _onHideView;
};

}  // namespace Orvyn::UI
