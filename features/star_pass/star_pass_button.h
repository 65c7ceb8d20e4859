#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn::Feature::StarPass {

// What the map's and the board's star pass buttons share. The component sits on a holder that
// stays active, so a hidden face can be shown again; the face carries the time left and the
// dot. While its holder is active with a pass running it listens to the pass's points and
// claims and keeps its dot and the window's dots up to date.
class StarPassButton : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::GameObject> _button;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::GameObject> notificationIcon;

    void OnEnable() override;
    void OnDisable() override { DeRagisterEvent(); }
    void OnDestroy() override { DeRagisterEvent(); }

    // The dots: the button's, the window's and the daily task popup's.
    void OnStarPointAdded(std::int32_t points);
    void OnTaskStateChanged() { OnStarPointAdded(0); }
    void DeRagisterEvent();
    virtual void OnStarPassViewClick();

    bool IsShown() const;

protected:
    void ShowFace();
    void HideFace();
    // The board's button shows itself when its holder wakes with a pass running.
    virtual void OnBecameActive() {}

private:
    void Register();

    bool registered_ = false;
};

}  // namespace Orvyn::Feature::StarPass
