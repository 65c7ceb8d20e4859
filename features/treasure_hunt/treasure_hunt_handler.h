#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/race_event_services.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "features/treasure_hunt/treasure_hunt_all_set_so.h"
#include "features/treasure_hunt/treasure_hunt_data.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/rewards/currency_earn_type.h"

namespace Orvyn::Feature::TreasureHunt {

class TreasureHuntDataManager;

// The daily ladder of reward cards. Only the front card of the current set can be taken, each
// by its own price; taking it pays its rewards and moves the next card to the front. At the
// refresh hour of every day (midnight with the default interval) the next set of the chosen
// list replaces the current one, finished or not; a start after the refresh selects exactly one
// next set however many days were missed.
//
// The refresh always lies strictly after now: with an interval below 24 hours, a day already
// past that hour refreshes at the same hour of the next day, rather than at once and again
// every second.
//
// A paid card is granted and its record saved in one step, before any animation; a store order
// that the store hands over again at a start pays the front card when it is of that product.
class TreasureHuntHandler : public KestrunFramework::CustomBehaviour, public CoreGame::ITreasureHuntHandler {
public:
    using TreasureHuntTimerTick = std::function<void(const std::string&)>;
    static constexpr std::int32_t kShownCards = 3;
    static constexpr const char* kAnalyticsItemType = "Feature";
    static constexpr const char* kAnalyticsItemId = "Treasure Hunt";
    static constexpr const char* kStoreItemType = "Shop";
    static constexpr const char* kStoreItemId = "Iap Offer";

    Engine::Ref<TreasureHuntAllSetSO> _treasureHuntAllSetSO;
    std::int32_t coreGameLevel = 1;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // At load complete with the loaded level and at every level change with the new one.
    void Init(std::int32_t currentCoreLevel) override;

    bool IsEventRunning() const;
    bool IsInitialised() const { return _isFirstInitComplete; }
    Engine::DateTime EndTime() const { return _treasureHuntProgressData.endTime; }
    std::int32_t CurrentUnlockedCardIndex() const { return _treasureHuntProgressData.lastCollectedCardIndex; }
    const TreasureHuntProgressData& ProgressData() const { return _treasureHuntProgressData; }

    // Adds the callback under the owner and raises the tick at once, so every subscriber is
    // refreshed; a second subscription of the owner replaces its first.
    void SubscribeTimerTick(const void* owner, TreasureHuntTimerTick callback);
    void UnSubscribeTimerTick(const void* owner);
    std::size_t TimerTickSubscribers() const { return _onTimerTick.size(); }
    // The time left until the refresh: "2d 5h", "3h 7m", "4m 9s", "42s".
    std::string GetEndTimeString() const;
    static std::string RemainingTimeText(Engine::TimeSpan left);
    // The refresh after `now`: the hour of the interval after the day's midnight, a day later
    // while that lies at or before now.
    static Engine::DateTime NextEndTime(Engine::DateTime now, std::int32_t refreshInterval);

    std::vector<TreasureHuntCardPlayerData> GetCurrentCardData() const;
    std::int32_t GetEndIndex() const { return GetCurrentRemainingCardsLength(); }
    std::int32_t GetCurrentRemainingCardsLength() const;
    // The remaining card at index 2; none with fewer.
    const TreasureHuntCardPlayerData* GetThirdCardData() const;
    const TreasureHuntCardPlayerData* FrontCard() const;
    bool IsAllRewardClaimInCurrentSet() const;
    const CommonPurchaseSystem::BasePurchaseDataSO* GetPurchaseDataSO(TreasureHuntPurchaseType type) const;

    // The front card's rewards paid (the earn type by its purchase type) with their analytics,
    // then OnCardPurchaseSuccess. What was paid; nothing when no card remains.
    std::vector<Foundation::RewardData> PayFrontCard();
    // The front card has been paid and granted: it leaves, the counters advance, the record is saved.
    void OnCardPurchaseSuccess();
    static Persistence::CurrencyEarnType EarnTypeOf(TreasureHuntPurchaseType type);
    // The grant of a store order no tap waited for (handed over again at a start, or cut off by
    // a kill): it pays the front card when that is of the type.
    void OnStoreGrant(TreasureHuntPurchaseType type);

    void SaveData();
    void LoadEventData();
    void SelectNextSet();
    void SetData();
    void RefreshAllData();
    void RestartTimer();

private:
    TreasureHuntDataManager* Store() const;
    class ITreasureHuntViews* Views() const;
    void SetEndTime();
    void NewRecord();
    void RaiseTimerTick(Engine::DateTime now);
    void QueuePopup();
    void RegisterStoreGrants();
    Engine::Routine TimerRoutine();

    bool _isFirstInitComplete = false;
    Engine::Ref<TreasureHuntSetDataSO> _currentTreasureHuntSetDataSO;
    TreasureHuntProgressData _treasureHuntProgressData;
    std::vector<std::pair<const void*, TreasureHuntTimerTick>> _onTimerTick;
    std::string _lastTickText;
    Engine::Coroutine _timerRoutine;
    bool _timerHeld = false;
    bool _popupQueued = false;
};

}  // namespace Orvyn::Feature::TreasureHunt
