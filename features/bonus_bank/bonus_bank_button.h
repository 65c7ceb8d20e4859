#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn {

// The vault's button on the map screen: the fill bar with "collected/size" while the vault
// fills, the claimable mark and the claim window's countdown once it is full (whose end tells
// the handler). A tap opens the vault's popup. `_button` is the face that shows and hides; the
// holder stays active so the handler finds it.
class BonusBankButton : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::GameObject> _button;
    Engine::Ref<Engine::GameObject> _indication;
    Engine::Ref<Engine::Image> _fillBar;
    Engine::Ref<Engine::GameObject> _fillBarHolder;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<CoreGame::RemainingTimerClock> _timer;

    void SetButton();
    void ShowButton();
    void HideButton();
    void SetProgressBar();
    void OnButtonClick();

    bool IsShown() const;

private:
    void OnTimerEnd();
};

}  // namespace Orvyn
