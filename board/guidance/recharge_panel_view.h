#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/component_id.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// Shown in place of the info bar while a recharging generator is selected: its countdown, the
// skip with its cost, the advert and the tutorial's free skip. Like the bar, the component stays
// on and switches its object `_panel`.
class RechargePanelView : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* kInfoPopupLocation = "RechargePanelView";

    // ---- Set by the builder ----
    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::Text> _skipCostText;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Button> _adButton;
    Engine::Ref<Engine::Image> _skipCostImage;
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Engine::Button> _tutorialFreeButton;
    // Hidden by the tutorial's free skip.
    Engine::Ref<Engine::GameObject> _tutorialMarker;

    void Awake() override;

    // Hides the info bar; a pending sale or deletion becomes final.
    void SetView(const KestrunFramework::ComponentId& rewardId, const KestrunFramework::ComponentId& itemId);
    void SetSkipButton(const Foundation::RewardData& skipCost, Action action);
    // With an advert available at the generators' location, a free skip needs no advert.
    void SetSkipCostText(std::int32_t skipCost);
    void SetAdButton(Action action);
    void ActiveAdButtton(bool state);
    void SetTutorialFreeButton(Action action);
    void StartTimerForActionText(std::int32_t seconds);
    void ResetActionTextTimer();
    void ShowView();
    void HideView();

    void OnInfoButtonClick();
    void OnSkipButtonClick();
    void OnAdButtonClick();
    void OnTutorialSkipButtonClick();

    bool IsShown() const { return _panel && _panel->activeSelf(); }

private:
    void PlayClickSound() const;
    Engine::Routine Countdown(std::int32_t seconds);

    KestrunFramework::ComponentId _itemId;
    Action _onSkipButtonClick;
    Action _onAdButtonClick;
    Action _onTutorialFreeButtonClick;
    Engine::Coroutine countdown_;
};

}  // namespace Orvyn::CoreGame
