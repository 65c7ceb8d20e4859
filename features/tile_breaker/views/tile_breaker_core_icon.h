#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/reward_fx/i_flight_receivers.h"

namespace Orvyn::Feature::TileBreaker {

// The event's icon beside the merge board while it runs: the current board's cloche, the items
// found on it out of its count, the hammer balance and the time left. Earned hammers fly to its
// hammer; a tap opens the event screen.
class TileBreakerCoreIcon : public KestrunFramework::CustomBehaviour, public UI::ITileBreakerCoreIcon {
public:
    Engine::Ref<Engine::Transform> _hammerImageTransForm;
    Engine::Ref<Engine::Image> _clocheImage;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<UI::UIPerfectFill> _progressFillBar;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::Text> _hammerCountText;
    Engine::Ref<Engine::GameObject> _hammerBadge;

    Engine::Transform* hammerImageTransForm() const override { return _hammerImageTransForm.get(); }

    void Start() override { CheckForEventActive(); }
    void OnEnable() override;
    void OnDisable() override;

    // Hidden while the event does not run or is completed, shown otherwise.
    void CheckForEventActive();
    void ShowIcon();
    void HideIcon();
    void SetView();
    // The badge shows the count, and only above 0.
    void SetHammerText(std::int32_t count);
    void OnProgressBarClick();

private:
    std::uint64_t listening_ = 0;
};

}  // namespace Orvyn::Feature::TileBreaker
