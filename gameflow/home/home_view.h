#pragma once

#include <string>

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/seams/home_seams.h"
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/helpers/event_button_view.h"
#include "ui/side_column/auto_scroll_view.h"

namespace Orvyn::CoreGame {

// The overlay of the map screen: settings and mail buttons, six notification dots, the two
// columns of event buttons that features fill, and a place at the top for feature bars.
//
// Show and hide each end after their animator state's clip; a new request cancels the
// pending end, so only the last request's end runs. The touch blocker is on from the start of
// a hide until the next show has played its in state.
class HomeView : public KestrunFramework::CustomBehaviour, public IHomeView, public ICollectionNotificationDot {
public:
    // Registers its fan-out rows.
    void Awake() override;
    Engine::Ref<Engine::Animator> animator;
    std::string inAnimationName;
    std::string outAnimationName;
    Engine::Ref<UI::EventButtonView> leftEventButtonView;
    Engine::Ref<UI::EventButtonView> rightEventButtonView;
    Engine::Ref<UI::AutoScrollView> leftAutoScrollView;
    Engine::Ref<UI::AutoScrollView> rightAutoScrollView;
    Engine::Ref<Engine::GameObject> _touchBlocker;
    Engine::Ref<Engine::GameObject> _discoveryNotificationDot;
    Engine::Ref<Engine::GameObject> _todoTaskNotificationDot;
    Engine::Ref<Engine::GameObject> _shopNotificationDot;
    Engine::Ref<Engine::GameObject> _settingsNotificationDot;
    Engine::Ref<Engine::GameObject> _mailNotificationDot;
    Engine::Ref<Engine::GameObject> _collectionNotificationDot;
    Engine::Ref<Engine::Transform> _playButton;
    Engine::Ref<Engine::Transform> _topAreaParent;

    // Each arrival on the map screen: the overlay, the bottom bar, the remove-ads icon.
    void Init() override;
    void ShowView() override;
    void HideView() override;
    void SetTouchBlockerState(bool state) override;

    void SetDiscoveryNotificationDotState();
    void SetTodoTaskDiscoveryNotificationDotState();
    void SetShopNotificationDotState();
    void SetSettingsNotificationDotState();
    void SetMailNotificationIcon();
    void SetCollectionNotificationIcon() override;

    void OnSettingButtonClick();
    void OnMailButtonClick();

    Engine::Transform* GetPlayButtonTransform() const { return _playButton.get(); }
    Engine::Transform* TopAreaParent() const { return _topAreaParent.get(); }
    bool IsWaitingForAnimation() const { return static_cast<bool>(_waitForAnimationCO); }

private:
    void StopPendingWait();
    void PlayState(const std::string& state);
    Engine::Routine WaitForClip(float seconds, bool hiding);

    Engine::Coroutine _waitForAnimationCO;
};

}  // namespace Orvyn::CoreGame
