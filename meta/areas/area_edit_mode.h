#pragma once

#include <functional>

#include "contracts/neighbours/meta_services.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/input/pointer_event_data.h"
#include "engine/routine/routine.h"
#include "engine/ui/widgets/button.h"
#include "engine/world/collider2d.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/animation/long_press_animatipn.h"
#include "meta/areas/decore_icon_toggle.h"
#include "ui/views/i_back.h"

namespace Orvyn::MetaGame {

// The state of the map in which taps no longer reach the area: on while a decor item is being
// placed, while a reveal plays and while the decor icons are shown. Its box collider lies
// over the area and takes the taps on the map while edit mode is off; holding it down fills
// the long-press ring and then enters decoration (the decor icons shown, the home view and
// the top bar out of the way). The back button and the back key leave edit mode while the
// icons are shown.
class AreaEditMode : public KestrunFramework::CustomBehaviour,
                     public CoreGame::IAreaEditMode,
                     public UI::IBack,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler {
public:
    using Action = std::function<void()>;
    // Seconds after the press before the ring appears.
    static constexpr float kLongPressStartDelay = 0.1f;

    Engine::Ref<Engine::BoxCollider2D> _boxCollider2d;
    Engine::Ref<DecoreIconToggle> _decoreIconToggle;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Animation::LongPressAnimatipn> _longPressAnimatipn;
    // Game time of the last press, in seconds.
    float _clickTime = 0;
    // A release sooner than this after the press cancels the long press.
    float _waitTime = 1;

    void Awake() override;

    // Keeps the exit action (none allowed) and lets no tap reach the area.
    void AreaEditModeOn(Action exitAction);
    // Taps reach the area again, the icons hide, a visit ends and the exit action runs (it
    // is kept for the next time).
    void AreaEditModeOff();
    void ShowIcons();
    void HideIcons();
    void EnableAreaCollider() override;
    void DisableAreaCollider() override;

    void OnBackButtonClick();
    // Only while the back button is shown.
    void OnBack() override;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    bool IsAreaColliderEnabled() const { return _boxCollider2d && _boxCollider2d->enabled(); }
    bool HasExitAction() const { return static_cast<bool>(_exitAction); }

private:
    Engine::Routine StartLongPress(Engine::Vector2 pointerPosition);
    void EnterDecoration();

    Action _exitAction;
};

}  // namespace Orvyn::MetaGame
