#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/home/top_view_counter_element.h"

namespace Orvyn::CoreGame {

// The coin or the gem counter of the top bar; its component id ("Coin" or "Gem") is the
// reward id it shows. The plus button opens the shop at that currency's section.
class CurrencyView : public TopViewCounterElement {
public:
    static constexpr const char* kAddAmountLine = "Open Add Amount PopUp.";

    Engine::Ref<Engine::Button> baseButton;
    Engine::Ref<Engine::GameObject> plusGO;

    void OnRewardValueChange(std::int32_t newValue) { CountTo(newValue); }
    void SetPlusButtonState(bool isActive);
    void OnPlusButtonClick();
    void OnAmountAddButtonClicked();
};

}  // namespace Orvyn::CoreGame
