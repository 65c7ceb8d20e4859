#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "features/treasure_hunt/treasure_hunt_data.h"
#include "features/treasure_hunt/views/treasure_hunt_purchase_button.h"
#include "features/treasure_hunt/views/treasure_hunt_reward_view.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/buttons/ad_based_purchase_button.h"
#include "purchases/buttons/currency_based_purchase_button.h"
#include "purchases/buttons/free_purchase_button.h"
#include "purchases/buttons/iap_based_purchase_button.h"

namespace Orvyn::Feature::TreasureHunt {

class TreasureHuntHandler;

// One card of the popup: its rewards, its background by slot (yellow in front, pink second,
// blue third) and the purchase button of its price, clickable only in the front slot. A paid
// card's rewards are granted and saved at once; then they fly to their counters one by one,
// the card leaves and the popup moves the others forward. Touch input is blocked from the
// payment until the next card has come to the front.
class TreasureHuntCardView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kAdViewName = "THunt";
    // The in and out clips, played on the card's scale.
    static constexpr float kInClipSeconds = 0.25f;
    static constexpr float kOutClipSeconds = 0.3f;
    static constexpr float kRewardFlightGap = 0.5f;
    static constexpr float kAfterFlightsSeconds = 0.6f;
    static constexpr float kScrollSeconds = 0.1f;

    std::int32_t hierarchyCount = 0;
    Engine::Ref<Engine::Image> blueBaseImage;
    Engine::Ref<Engine::Image> pinkBaseImage;
    Engine::Ref<Engine::Image> yellowBaseImage;
    Engine::Ref<CommonPurchaseSystem::FreePurchaseButton> _freePurchaseButton;
    Engine::Ref<CommonPurchaseSystem::CurrencyBasedPurchaseButton> _currencyBasedPurchaseButton;
    Engine::Ref<CommonPurchaseSystem::AdBasedPurchaseButton> _AdBasedPurchaseButton;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _iAPBasedPurchaseButton;
    std::vector<Engine::Ref<TreasureHuntRewardView>> _rewardViews;
    float imageAnimationTime = 0.2f;

    void SetCardData(const TreasureHuntCardPlayerData& card);
    void ClearCardData() { _cardData.reset(); }
    bool HasCardData() const { return _cardData.has_value(); }
    const std::optional<TreasureHuntCardPlayerData>& CardData() const { return _cardData; }
    TreasureHuntPurchaseButton* CurrentPurchaseButton() const { return _currentPurchaseButton.get(); }

    void SetRewardViews();
    void SetPurchaseButton();
    void SetCurrentPurchaseButtonVisibility(bool visible);
    void SetPurchaseButtonCanClick(bool canClick);
    void PlayCardInAnimation();
    // Moves to the slot of hierarchyCount at the position, fading in its background.
    void SetCardImages(Engine::Vector2 target);
    void PlayCardOutAnimation();
    void HideAllRewardViews();

    // The purchase's answers.
    void OnSuccessAction();
    void OnIAPFail();
    void AdShowAction();

private:
    TreasureHuntHandler* Handler() const;
    void ShowBackground(bool yellow, bool pink, bool blue);
    void GiveReward();
    void PlayRewardPurchasedAnimation(const std::string& rewardId, Engine::Transform* from);
    void SetBlocked(bool blocked);
    Engine::Routine PlayRewardCollectionAnimation(std::vector<Foundation::RewardData> rewards);
    Engine::Routine PlayImageAnimation(Engine::Ref<Engine::Image> image, Engine::Ref<Engine::Image> oldImage,
                                       Engine::Vector2 target);
    Engine::Routine PlayCardScrollingAnimation(float duration, Engine::Vector2 target);
    Engine::Routine ScaleClip(float from, float to, float seconds, bool thenOut);
    void OnAdCompleted();
    void OnAdFailed();
    // An advert closed before its end answers neither action: its hiding gives the button back.
    void OnAdHidden();

    std::optional<TreasureHuntCardPlayerData> _cardData;
    Engine::Ref<TreasureHuntPurchaseButton> _currentPurchaseButton;
    Engine::Coroutine _clip;
    Engine::Coroutine _move;
    bool _awaitingAd = false;
    Engine::ScopedConnection _adHidden;
};

}  // namespace Orvyn::Feature::TreasureHunt
