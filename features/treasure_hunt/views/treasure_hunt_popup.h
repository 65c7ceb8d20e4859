#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "features/treasure_hunt/treasure_hunt_data.h"
#include "features/treasure_hunt/views/treasure_hunt_card_view.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::TreasureHunt {

// The hunt's popup: up to three cards of the current set, the front one in the first slot
// with the next two stacked behind it, and the time left until the refresh. After a purchase
// the card views move forward a slot and the one that left comes in again behind them with the
// next card but two; the last purchase closes the popup and opens the end view.
class TreasureHuntPopup : public UI::BaseView {
public:
    static constexpr const char* kAdViewName = "THunt";
    static constexpr int kSlots = 3;

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Text> _remainingTimerText;
    Engine::Ref<Engine::GameObject> _allRewardClaimGO;
    std::vector<Engine::Ref<TreasureHuntCardView>> _treasureHuntCardViewList;
    std::vector<Engine::Vector2> cardPositions;
    float newCardInAnimationDelay = 0.2f;

    void SetPopup(const std::vector<TreasureHuntCardPlayerData>& cards);
    const std::vector<TreasureHuntCardPlayerData>& CardDataList() const { return _cardDataList; }
    void SetTimerText(const std::string& text);

    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    void ShowView() override;
    void AfterShowFxComplete() override;
    void AfterHideFxComplete() override;
    void HideWithoutFx() override;

    // A card view's out animation has ended.
    void OnCardPurchaseSuccess();
    void UpdateViewOnCollectReward();
    void HideAllCard();
    void OnCloseButtonClick() override;

private:
    Engine::Vector2 SlotPosition(int slot) const;
    Engine::Routine PlayCardsInAnimation();
    Engine::Routine NewThirdCard(Engine::Ref<TreasureHuntCardView> view);
    Engine::Routine ReleaseTouch(float seconds);
    void SetBlocked(bool blocked);
    void RestoreBars();

    std::vector<TreasureHuntCardPlayerData> _cardDataList;
    UI::TopBarRestore topBar_;
    bool homeHidden_ = false;
    bool touchHeld_ = false;
};

// Shown once every card of the set has been taken, until the refresh; its one button closes it.
class TreasureHuntEndView : public UI::BaseView {
public:
    void OnClickGreatButton() { HideView(); }
};

}  // namespace Orvyn::Feature::TreasureHunt
