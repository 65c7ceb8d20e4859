#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "features/ad_pass/i_ad_pass_button.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/side_column/auto_scroll_view.h"

namespace Orvyn::Feature::AdPass {

class AdPassManager;

// The map screen's advert pass button: shown while the pass runs, with the time until the
// day's road resets and a dot while a reward can be claimed now; a tap opens the window. The
// holder stays active with the map screen, its face follows the pass; the countdown is written
// in place, so its ticks cost the map's idle frames nothing.
class AdPassButton : public KestrunFramework::CustomBehaviour, public IAdPassButton {
public:
    static constexpr std::uintptr_t kDataTag = 1;
    static constexpr std::uintptr_t kTimerTag = 2;

    // Editor-set.
    Engine::Ref<Engine::GameObject> _button;
    Engine::Ref<Engine::GameObject> _notificationGo;
    Engine::Ref<Engine::Text> _timerText;
    // The home view's side column the button sits in, when it has one.
    Engine::Ref<UI::AutoScrollView> _sideColumn;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetButton() override;
    void HideButton() override;
    void SetNotification();
    void OnTick(double remainingTime);
    void OnButtonClicked();

    bool IsShown() const { return _button && _button->activeInHierarchy(); }
    bool IsDotShown() const { return _notificationGo && _notificationGo->activeSelf(); }

private:
    AdPassManager* Manager() const;
    void CheckColumn();
};

}  // namespace Orvyn::Feature::AdPass
