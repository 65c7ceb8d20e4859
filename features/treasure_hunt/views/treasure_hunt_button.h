#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::TreasureHunt {

// The hunt's button on the home screen: the time left until the refresh, a dot while a card
// remains, and a tap that opens the popup (the end view once the whole set is taken). Hidden
// until the running hunt activates it.
class TreasureHuntButton : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::GameObject> _notificationGO;
    Engine::Ref<Engine::Text> _remainingTimeText;

    void ActiveButton();
    void SetTimerText(const std::string& text);
    void SetNotificationIconVisibility(bool visible);
    void OnButtonClick();
    bool IsShown() const { return gameObject()->activeSelf(); }
};

}  // namespace Orvyn::Feature::TreasureHunt
