#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "foundation/component/component_id.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "ui/reward_fx/currency_animation_data.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Engine {
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Orvyn::UI {

class CurrencyCollectAnimationHandler;
class CurrencyReductionAnimation;
class RewardCollectionAnimation;

// The one component through which views show a reward travelling from where it was earned
// to where it is counted: currency icons to their counter, a reward icon to the play button
// or a gift stack, event tokens to an event bar, a spend from a counter to what is bought.
//
// It never changes player data. The granting code stores the reward first (in the same
// frame); when the first icon of a currency flight lands, the factory tells the counters
// the stored total (or the value the caller gave). A spend flight shows the value after the
// spend at its start; the caller spends in the completion callback.
class FxItemFactory : public KestrunFramework::CustomBehaviour, public Persistence::IFxItemFactory, public IRewardFlights {
public:
    using Action = std::function<void()>;
    using ComponentId = KestrunFramework::ComponentId;

    static constexpr const char* AD_TOKEN_ANIMATION_ID = "Ad";

    // Set in the editor.
    Engine::Ref<CurrencyCollectAnimationHandler> currencyCollectAnimationHandler;
    Engine::Ref<Engine::RectTransform> _canvasRect;
    // Root: an EventTokenCollectAnimation; copied under the factory for every call.
    Engine::Prefab eventTokenCollectAnimation;
    // Root: an EventTokenRewardSetAnimation; copied under the factory for every call.
    Engine::Prefab _eventTokenRewardSetAnimation;
    Engine::Ref<CurrencyReductionAnimation> currencyReductionAnimation;
    // The main one owns the play button; then the mini-grid and tile-breaker screens' ones.
    Engine::Ref<RewardCollectionAnimation> rewardCollectionAnimation;
    Engine::Ref<RewardCollectionAnimation> miniGridRewardCollectionAnimation;
    Engine::Ref<RewardCollectionAnimation> tileBreakerRewardCollectionAnimation;

    // The main canvas's size (width, height); zero without one.
    Engine::Vector2 CanvasSize() const;

    // ---- Currency flights. spreadValue has no effect (each icon set has its own spread). ----
    void PlayCurrencyCollectAnimation(const ComponentId& itemId, const Engine::Vector3& itemPosition,
                                      std::int32_t objectCount, float spreadValue, Action onFirstCoinReached,
                                      Action onLastCoinReached);
    void PlayCurrencyCollectAnimation(const std::string& itemId, Engine::Vector3 itemPosition, int objectCount,
                                      float spreadValue, std::function<void()> onFirstCoinReached,
                                      std::function<void()> onLastCoinReached) override;
    // Board items call this one.
    void PlayCurrencyCollectAnimationFromCore(const ComponentId& itemId, const Engine::Vector3& itemPosition,
                                              std::int32_t objectCount, float spreadValue, Action onFirstCoinReached,
                                              Action onLastCoinReached);
    void PlayCurrencyCollectAnimation(const ComponentId& itemId, const Engine::Vector3& starPos,
                                      const Engine::Vector3& endPos, std::int32_t objectCount, float spreadValue,
                                      Action onFirstCoinReached, Action onLastCoinReached);
    // Shows exactly currencyValue at the first landing, whatever is stored.
    void PlayCurrencyCollectAnimation(const ComponentId& itemId, const Engine::Vector3& starPos,
                                      const Engine::Vector3& endPos, std::int32_t currencyValue,
                                      std::int32_t objectCount, float spreadValue, Action onFirstCoinReached,
                                      Action onLastCoinReached);
    // Flies the icon set customId to itemId's counter and shows itemId's stored value.
    void PlayCurrencyCollectAnimationWithCustomId(const ComponentId& itemId, const Engine::Vector3& itemPosition,
                                                  std::int32_t objectCount, float spreadValue,
                                                  Action onFirstCoinReached, Action onLastCoinReached,
                                                  const ComponentId& customId);
    // No counter changes; action runs at the last landing.
    void PlayAdTokenCollectAnimation(const Engine::Vector3& itemPosition, const Engine::Vector3& endPosition,
                                     std::int32_t tokenCount, Action action);

    // ---- Reward icon flights ----
    // To the play button, which slides in; then the gift stack hears of the reward.
    void PlayRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* itemTransform, Action endAction);
    void PlayRewardCollectionAnimation(const std::string& rewardId, Engine::Transform* itemTransform,
                                       std::function<void()> endAction) override;
    void PlayRewardCollectionAnimation(const ComponentId& rewardId, const Engine::Vector3& startPosition,
                                       Engine::Transform* endTransform, Action endAction);
    void PlayCharacterRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* itemTransform,
                                                Action endAction);
    void PlayCharacterRewardCollectionAnimation(const std::string& rewardId, Engine::Transform* itemTransform,
                                                Action endAction) override;
    void PlayMiniGridGiftRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* itemTransform,
                                                   Action endAction);
    void PlayMiniGridRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* itemTransform,
                                               Action endAction);
    void PlayMSBRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* transform,
                                          Action raiseonRewardStackItemCountChange);
    void PlayMSBGiftRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* transform, Action action);
    void PlayTileBreakerRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* itemTransform,
                                                  Action endAction);
    // To the bottom bar's level button with the play button; then, for a reward the event's
    // gift queue keeps, the gift stack hears of it.
    void PlayRewardCollectionAnimation(const std::string& eventId, const Foundation::RewardData& rewardData,
                                       Engine::Transform* itemTransform, Action action);

    // ---- Token and reward-set flights ----
    void PlayMergeManiaTokenCollectAnimation(const Engine::Vector3& itemPosition, Engine::Sprite* image,
                                             std::int32_t tokenCount, Action action);
    void PlayLeaderBoardTokenCollectAnimation(const Engine::Vector3& itemPosition, Engine::Sprite* image,
                                              std::int32_t tokenCount, Action action);
    void PlayEventRewardSetAnimation(Engine::Transform* itemEndPosition, Engine::Sprite* image,
                                     const std::string& rewardQuantity, Action onAnimationCompleteAction,
                                     Action onAnimationStartAction);
    Engine::Transform* GetEndTransformForMergeMania() const;
    Engine::Transform* GetEndTransformForLeaderBoard() const;

    // ---- Spend flight: raises the counter to (stored − quantity) at once, the store not yet
    // charged; the caller has checked the balance and spends itself, in action or later. ----
    void PlayCurrencyReductionAnimation(const Foundation::RewardData& itemId, const Engine::Vector3& startPosition,
                                        Engine::Transform* endPosition, Action action, float itemRotation);

    // ---- A card's own flights: the order's reward, the live events' extras and the smileys of a
    // served order fly from the card's reward row to their counters, drawn where they are (the
    // card's canvas). The path: eased towards the end (speedCurve over the flight), its height
    // scaled by heightCurve, growing to 1.5 in its first half; `arrived` runs on landing, never
    // when the moving icon or its end goes first. ----
    struct PathFlight {
        float speed = 1.5f;
        Engine::AnimationCurve speedCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        Engine::AnimationCurve heightCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    };
    void PlayPathFlight(Engine::Transform* moving, Engine::Transform* end, const PathFlight& path, Action arrived);

    // ---- Others ----
    void PlayRewardValueAnimation(const ComponentId& itemId, std::int32_t newValue);
    void PlayCollectionPacketAnimation(const ComponentId& rewardId, Action onAnimationComplete);
    void PlayCollectionPacketAnimation(const std::string& rewardId, Action onAnimationComplete) override;
    // The first active target marker of the id, else the bottom bar's level button (nullptr
    // only when neither exists).
    Engine::Transform* GetEndTransform(const ComponentId& itemId) const;
    Engine::Transform* GetEndTransform(const std::string& itemId) const { return GetEndTransform(ComponentId(itemId)); }
    void AddCurrencyAnimationData(const CurrencyAnimationTemplate& currencyAnimationData);

private:
    Engine::Transform* LevelButton() const;
    // Hands one flight to the currency handler; when nothing can fly, the landing callbacks
    // (and the counter raise between them) run at once so that callers and counters go on.
    // counterId empty: no counter is raised.
    void FlyCurrency(const std::string& iconSetId, const std::string& counterId, const Engine::Vector3& start,
                     std::optional<Engine::Vector3> endPoint, std::int32_t objectCount,
                     std::optional<std::int32_t> fixedValue, Action onFirst, Action onLast);
    // The counter raise behind the caller's first-icon action.
    Action RaiseAfter(Action onFirst, std::string counterId, std::optional<std::int32_t> fixedValue);
    void RaiseCounter(const std::string& rewardId, std::int32_t value) const;
    std::optional<std::int32_t> StoredValue(const std::string& rewardId) const;
    std::optional<Engine::Vector3> EndPointOf(const ComponentId& itemId) const;
    // Nothing flies without the animation or the receiver (logged); the completion then runs
    // at once.
    void FlyReward(RewardCollectionAnimation* animation, const char* animationName, const ComponentId& rewardId,
                   const Engine::Vector3& start, const Engine::Transform* end, const char* endName, bool playButton,
                   Action onComplete);
    static Engine::Vector3 StartOf(const Engine::Transform* itemTransform);
    // A copy of the token template flies to the receiver; without one nothing flies (logged)
    // and the action runs at once.
    void FlyTokens(Engine::Transform* end, const char* receiverName, const Engine::Vector3& itemPosition,
                   Engine::Sprite* image, std::int32_t tokenCount, Action action);
    void SetLatestCharacterGift(const std::string& rewardId) const;
    static Engine::Routine FlyAlongPath(Engine::Ref<Engine::Transform> moving, Engine::Ref<Engine::Transform> end,
                                        PathFlight path, Action arrived);
};

}  // namespace Orvyn::UI
