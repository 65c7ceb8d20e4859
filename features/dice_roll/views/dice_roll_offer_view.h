#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "features/dice_roll/dice_roll_event_data_records.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

class DiceRollEventManager;

// The out-of-dice offer: a number of dice for gems, at the price step of the day's purchases
// (the ladder's last step once climbed, back to the first at the next day's first start), and
// a way back to the merge board while the event runs. With too few gems the store's shortage
// offer opens and this one closes; nothing is spent, granted or counted.
class DiceRollOfferView : public UI::BaseView {
public:
    static constexpr double kCountDelay = 0.8;
    static constexpr double kFlightSeconds = 1.0;

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Text> gemCostText;
    Engine::Ref<Engine::Text> diceAmountText;
    Engine::Ref<Engine::Text> totalDiceCount;
    Engine::Ref<Engine::GameObject> goToBoardPanel;

    using UI::BaseView::ShowView;
    void ShowView() override;
    using UI::BaseView::HideView;
    void HideView() override;
    void OnBack() override { OnCloseButtonClick(); }
    void OnCloseButtonClick() override;
    void OnBuyButtonClick();
    void OnGoButtonClick();
    void OnDestroy() override;

    const DiceGemPriceConfig& ShownPrice() const { return price_; }
    bool IsAnimationPlaying() const { return isAnimationPlaying; }

private:
    void Bought(std::int32_t gems, std::int32_t dice);
    Engine::Routine AfterBuy(int from, int to);

    DiceGemPriceConfig price_;
    bool isAnimationPlaying = false;
    UI::TopBarRestore topBar_;
    // The manager whose end list holds this view while it shows.
    Engine::Ref<DiceRollEventManager> listenedTo_;
};

}  // namespace Orvyn::Feature::DiceRollEvent
