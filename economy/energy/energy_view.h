#pragma once

#include <cstdint>
#include <string>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "persistence/rewards/time_boosters_data_handler.h"
#include "ui/xp/top_view_element.h"

namespace Orvyn::CoreGame::Economy {

// The energy element of the top bar: the stored value, the countdown to the next refilled unit
// (driven by the energy component), the look of a running energy cap boost, and the plus button
// that opens the energy purchase popup. Its component id is "Energy".
class EnergyView : public UI::TopViewElement, public IEnergyView {
public:
    Engine::Ref<Engine::GameObject> boosterBgOutlineGO;
    Engine::Ref<Engine::GameObject> boosterTimerBgOutlineGO;
    std::string commonBGSprite;
    std::string commonTimerBGSprite;
    std::string boosterBGSprite;
    std::string boosterTimerBGSprite;
    Engine::Ref<Engine::Image> energyBGImage;
    Engine::Ref<Engine::Image> energyTimerBgImage;
    Engine::Ref<Engine::Text> energyCountText;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::GameObject> timerBG;
    Engine::Ref<Engine::Button> baseButton;
    Engine::Ref<Engine::GameObject> plusGO;
    Engine::Ref<Engine::Animator> timerAnimator;
    std::string timerInAnimationID = "TimerIn";
    std::string timerOutAnimationID = "TimerOut";

    void OnEnable() override;
    void OnDisable() override;

    void RemainingTimeForNextEnergy(std::int32_t seconds);
    void ActivateTimerText();
    void DeactivateTimerText();
    void SetPlusButtonState(bool isActive) override;
    void SetNormalEnergyVisibility(bool visible);
    void HideView();
    void OnEnergyPlusButtonClick();
    void OnTutorialClick();

    bool IsBoosterActive() const { return isBoosterActive; }
    void SetEnergyView(Persistence::BoosterType type, bool isActive);

private:
    void OnChangeValue(std::int32_t newValue);
    void ShowStoredValue();

    bool isBoosterActive = false;
    std::uint64_t _boostToken = 0;
};

}  // namespace Orvyn::CoreGame::Economy
