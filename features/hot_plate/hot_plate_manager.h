#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/race_event_services.h"
#include "contracts/notifications/notification_sources.h"
#include "contracts/shop/i_mini_shop_purchase_listener.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "features/hot_plate/hot_plate_data_so.h"
#include "features/hot_plate/hot_plate_saved_data.h"
#include "features/hot_plate/hot_plate_tracking.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::HotPlate {

class HotPlateDataManager;
class IHotPlateViews;
class IHotPlateAnalyticsHandler;

// Runs hot plate, a daily push-your-luck game: a run is a ladder of rounds of covered plates;
// each lift shows a reward, or the fish that ends the run unless the player revives. Rewards of
// the won rounds pile up in a pot the player takes home by stopping or after the last round.
// One run a day is free (the day starting at the configured hour); more cost tickets or gems,
// which the popups take before they call the entries here.
//
// Only the next free entry time is saved (HotPlateDataManager); the run lives in memory. The
// manager registers its own fan-out rows (load complete, level change), reaches the plates
// screen and the home button through IHotPlateViews and answers the local notification's
// IHotPlateAvailability.
class HotPlateManager : public KestrunFramework::CustomBehaviour,
                        public CoreGame::IHotPlateManager,
                        public CoreGame::IHotPlateAvailability,
                        public CoreGame::IMiniShopPurchaseListener {
public:
    static constexpr const char* kResourceItemType = "Feature";
    static constexpr const char* kResourceItemId = "Hot Plate";
    static constexpr const char* kRewardPopupTitle = "Congratulations!";
    static constexpr std::int32_t kDeveloperTickets = 5000;
    // After the last round the pot is paid at once and the popup follows.
    static constexpr double kFinalPopupDelay = 0.5;

    Engine::Ref<HotPlateDataSO> hotPlateDataSO;
    // The draws of the run; the engine's source when unset (tests script it).
    Engine::RandomSource* random = nullptr;

    void Awake() override;

    // ---- The game flow ----
    void Init() override;
    void OnLevelChange(std::int32_t level) override;
    void LoadData();
    void SaveData();

    // ---- Queries ----
    bool IsEventAvailable() const override;
    bool IsFreeHotPlateAvailable() const override;
    Engine::DateTime todayResetTime() const;
    Engine::DateTime NextDayResetTime() const;
    Engine::DateTime GetNextFreeHotPlateAvailableTime() const;
    // Null without a data asset or run.
    const HotPlateRoundData* GetCurrentRoundData() const;
    std::int32_t GetAvailableRoundCount() const;
    std::int32_t GetNextFreeEntryMinutes() const;
    std::int32_t GetGemRevivePrice() const;
    std::int32_t GetTicketPrice() const;
    std::int32_t GetGemPrice() const;
    bool CanGiveFish() const;
    bool IsFishCountReached() const;
    bool CheckForFishProbability() const;
    std::vector<Foundation::RewardData> GetRewardDataList() const;
    // 0 (the front) for "Coin", "Gem" and "Energy"; -1 (the end) for any other id.
    static std::int32_t GetPriorityItemsRewardIndex(const std::string& rewardId);
    // The final round's reward quantity (the grand prize); 0 without a configuration.
    std::int32_t GrandPrizeQuantity() const;
    const HotPlateRewardSetDataSO* CurrentRewardSet() const { return currentHotPlateRewardSetDataSO_; }

    // ---- What the views and tests read ----
    const HotPlateCurrentData& CurrentData() const { return hotPlateCurrentData; }
    HotPlateCurrentData& MutableCurrentData() { return hotPlateCurrentData; }
    const HotPlateSavedData* SavedData() const { return hotPlateSavedData_; }
    const HotPlateTracking& Tracking() const { return _sharedTrackingData; }
    bool IsRunActive() const { return runActive_; }
    HotPlateEntryType CurrentEntryType() const { return currentHotPlateEntryType; }
    std::int32_t ClickedPlateId() const { return clickedPlateId; }
    const std::optional<Foundation::RewardData>& ClickPlateReward() const { return clickPlateReward; }
    const std::vector<Foundation::RewardData>& CurrentRoundRewards() const { return currentRoundRewardDataList; }
    bool IsFishRevealInThisRound() const { return isFishRevealInThisRound; }
    bool CanGiveFishInCurrentRound() const { return canGiveFishInCurrentRound; }

    // ---- Runs ----
    void StartNewFreeHotPlateGame();
    void StartNewHotPlateUsingTicket();
    void StartNewHotPlateUsingGem();
    void OnPlateClick(std::int32_t plateId);
    void OnPlateOpen();
    void RevealOtherPlates(std::function<void()> done);
    void OnRevealedAllPlates();
    void GiveReward(std::function<void()> done);
    void PlayPlatesInOutAnimation();
    void StartNextRound();
    void UpdateFishOffset();
    void ReviveUsingAd();
    void ReviveUsingGem();
    void ContinueGamePlay();
    // Pays the pot (FreeEarn for a free run, PaidEarn otherwise) and ends the run.
    void ClaimReward();
    // The plates view's show: the run record back to round 1, the mini-shop fields cleared.
    void OnPlatesViewShown();
    // Opens the plates view, and tutorial 25 over it while that is not completed.
    void OpenFromAutoPopup();
    void AddTicket();

    // ---- Tracking ----
    void StartSharedTracking(HotPlateEntryType type);
    void StartRoundSharedTracking();
    void TrackRoundComplete();
    void RefreshSharedTrackingRewardData();
    void SendSharedTracking();
    void ResetMiniShopSharedTrackingData();
    void OnMiniShopOpened();
    void OnMiniShopPurchase(const std::string& packId) override;
    void OnFailConfirmationPopupOpened();
    void OnForfeitConfirmationPopupOpened();
    void OnFailConfirmed();
    void OnForfeitConfirmed();
    void OnRoundOverAnalyticsEvents();

    // Something the home button or an open popup shows has changed (a run, the free time).
    Engine::OwnedSignal<HotPlateManager> onStateChanged;

private:
    Engine::RandomSource& Random() const;
    HotPlateDataManager* Store() const;
    IHotPlateViews* Views() const;
    IHotPlateAnalyticsHandler* Analytics() const;
    std::int32_t Balance(const char* id) const;
    static Engine::DateTime Now();
    void StartRun(HotPlateEntryType type, std::int32_t safeRounds);
    Engine::Routine FinalPopupCO(std::vector<Foundation::RewardData> pot);

    HotPlateCurrentData hotPlateCurrentData;
    HotPlateSavedData* hotPlateSavedData_ = nullptr;
    HotPlateSavedData unsavedRecord_;
    const HotPlateRewardSetDataSO* currentHotPlateRewardSetDataSO_ = nullptr;
    std::vector<Foundation::RewardData> currentRoundRewardDataList;
    bool canGiveFishInCurrentRound = false;
    std::int32_t clickedPlateId = -1;
    std::optional<Foundation::RewardData> clickPlateReward;
    bool isFishRevealInThisRound = false;
    bool adReviveUsed = false;
    bool gemReviveUsed = false;
    HotPlateEntryType currentHotPlateEntryType = HotPlateEntryType::Free;
    HotPlateTracking _sharedTrackingData;
    bool runActive_ = false;
};

}  // namespace Orvyn::Feature::HotPlate
