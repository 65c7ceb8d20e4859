#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "features/dice_roll/dice_roll_event_data_records.h"
#include "features/dice_roll/views/multi_object_animation.h"
#include "ui/counters/counter_animation.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

class DiceRollEventManager;

// The out-of-dice offer: a number of dice for gems, at the price step of the day's purchases
// (the ladder's last step once climbed, back to the first at the next day's first start), and
// a way back to the merge board while the event runs. With too few gems the store's shortage
// offer opens and this one closes; nothing is spent, granted or counted. Bought dice fly to the
// held count (a few icons for any amount; the balance takes the whole amount at once) and the
// popup closes when the last one lands.
class DiceRollOfferView : public UI::BaseView {
public:
    // Icons in one flight, whatever the amount bought.
    static constexpr int kMaxFlyingDice = 5;
    // After the buy, on the device's clock, the held count starts counting to the new balance.
    static constexpr double kCountDelay = 0.8;
    // Short enough to end before the last icon lands.
    static constexpr float kCountSeconds = 0.35f;

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Text> gemCostText;
    Engine::Ref<Engine::Text> diceAmountText;
    Engine::Ref<Engine::Text> totalDiceCount;
    Engine::Ref<Engine::GameObject> goToBoardPanel;
    // From the offered dice to the held count (its default start, spread and end points).
    Engine::Ref<MultiObjectAnimation> diceAnimation;
    Engine::Ref<UI::CounterAnimation> counter;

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
    // Dice icons in flight now.
    int FlyingDice() const { return diceAnimation ? static_cast<int>(diceAnimation->SpawnedObjects().size()) : 0; }

private:
    void Bought(std::int32_t gems, std::int32_t dice);
    void FlyDice(std::int32_t dice);
    Engine::Routine CountUp(int to);

    DiceGemPriceConfig price_;
    bool isAnimationPlaying = false;
    // What the held count shows, where its count-up starts.
    int shownDice_ = 0;
    UI::TopBarRestore topBar_;
    // The manager whose end list holds this view while it shows.
    Engine::Ref<DiceRollEventManager> listenedTo_;
};

}  // namespace Orvyn::Feature::DiceRollEvent
