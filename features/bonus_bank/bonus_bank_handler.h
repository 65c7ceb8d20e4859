#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/neighbours/progression_services.h"
#include "contracts/popups/i_bonus_bank_status.h"
#include "engine/core/ref.h"
#include "engine/time/date_time.h"
#include "features/bonus_bank/bonus_bank_data_so.h"
#include "features/bonus_bank/bonus_bank_player_data.h"
#include "foundation/component/component_id.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/tasks/task_trigger_data.h"
#include "persistence/rewards/currency_earn_type.h"

namespace Orvyn {
class BonusBankButton;
}

namespace Orvyn::Feature::BonusBank {

class BonusBankDataManager;
class BonusBankPopup;

// The vault: a counting task on the task bus (energy spent) adds a fixed reward a fill step
// until the vault holds its size. The first full vault is claimed for free; each later one is
// bought with the store product of its paid trade within a claim window that opens when it
// fills, and given up once the window has passed (a new vault starts at the next start-up).
// Each claim pays the vault's size and moves to the next paid trade (the last repeats).
//
// A claim changes the record, saves it and grants in one step, before any animation: a game
// ended during the claim's flight has neither lost the claim nor can claim it again. The paid
// trades' products register their grants in the purchase road's table, so an order no tap
// waits for (redelivered at a start, or one whose popup is gone) is granted the same way.
//
// The popup and the home button (BonusBankPopup, BonusBankButton) are found on use; a scene
// without them still fills and saves the vault.
class BonusBankHandler : public KestrunFramework::CustomBehaviour,
                         public CoreGame::IBonusBankHandler,
                         public CoreGame::IBonusBankStatus {
public:
    static constexpr const char* kAnalyticsFreeItemType = "Feature";
    static constexpr const char* kAnalyticsFreeItemId = "Bonus Vault";
    static constexpr const char* kAnalyticsPaidItemType = "Shop";
    static constexpr const char* kAnalyticsPaidItemId = "Iap Offer";

    // Registers its fan-out rows.
    void Awake() override;

    // Set in the editor: the tunables, and the progress toast of the board (found by its id).
    Engine::Ref<BonusBankDataSO> bonusBankDataSO;
    KestrunFramework::ComponentId _feedbackToastMessageId;

    // The paid trades' grants join the purchase road's table.
    void Start() override;
    void OnDestroy() override;

    // ---- Start-up and level ----
    // Start-up (after loading), after each claim and when the feature unlocks: loads or
    // starts the vault, listens for its task while it is not full, queues the popup when due,
    // and sets the popup and the button.
    void Init() override;
    // Reaching the unlock level while the game runs: on the board the game leaves for the map
    // (told to the SDK as an automatic popup), then Init, and the popup queued.
    void OnLevelChange(std::int32_t level) override;

    // ---- Queries ----
    bool IsFeatureUnlocked() const override;
    bool IsBankFull() const override;
    bool IsRewardFree() const override;
    std::int32_t CollectedRewardCount() const;
    std::int32_t MaxRewardCount() const;
    // The fill task's record; an empty one without a vault.
    const Foundation::TaskPlayerData& CurrentTaskPlayerData() const;
    Engine::DateTime EndTime() const;
    // The claim window's end has passed on the game clock; true while no window runs.
    bool IsClaimTimeOver() const;
    bool IsFeatureEnd() const;
    // The product that buys the current paid vault; empty without paid trades.
    std::string IAPPurchaseId() const;
    // The reward id a fill step adds ("Gem").
    std::string RewardId() const;
    bool IsInitComplete() const { return isInitComplete_; }
    bool IsPopupWaiting() const { return _isPopupAddedInAutoPopupList; }
    // The saved vault; none before the first Init.
    const std::optional<BonusBankPlayerData>& Record() const { return _bonusBankPlayerData; }

    // ---- Claims ----
    // The free vault, full: pays its size, ends it and saves. False (nothing paid) when the
    // vault is not full or not the free one.
    bool ClaimReward();
    // A store order of the product confirmed: pays the current full paid vault when the product
    // is its own, moving to the next paid trade; otherwise (an order that comes again after its
    // vault was claimed or moved on) pays that product's trade size alone, so a paid order is
    // never left unpaid. False when the product is none of the paid trades'.
    bool ClaimIAPReward(const std::string& productId);

    // ---- The button and the popup ----
    // The button's countdown ended: queues the popup and ends a paid vault whose window has
    // passed.
    void ShowPopUpOnTimerEnd();
    // Hides the button once the vault is over.
    void HideFeatureButton();
    // The developer console's count, clamped to 0..size; reaching the size opens the window.
    void SetCollectedRewardCount(std::int32_t count);
    void SaveData();

private:
    // The saved vault's component, logged when the scene has none.
    BonusBankDataManager* Store() const;
    BonusBankPopup* Popup() const;
    // The popup when it is made; one placed to be made when first looked up and not made yet
    // is not (it sets its view as it shows).
    BonusBankPopup* PopupIfMade() const;
    BonusBankButton* Button() const;
    void LoadData();
    // The trade of the record: the free one until it is claimed, then the paid one of the count.
    const TradeData* CurrentTrade() const;
    void FillFromTrade(BonusBankPlayerData& record) const;
    std::string ShopConfigType() const;
    std::int32_t ClaimSeconds() const;
    void OpenClaimWindow();
    void RegisterTaskHandlers();
    void DeregisterTaskHandlers();
    void OnFillEvent(const Foundation::BaseTaskTriggerData& data);
    void OnFullEvent(const Foundation::BaseTaskTriggerData& data);
    // The full-vault check: queues the popup once when the vault is full and none waits.
    void QueuePopupWhenFull();
    void QueuePopup();
    void OnPopupTurn();
    void EndEvent();
    void RefreshViews();
    void ShowToast() const;
    void Grant(const std::string& rewardId, std::int32_t amount, Persistence::CurrencyEarnType earnType,
               bool canUIUpdate) const;
    void RegisterGrants();

    std::optional<BonusBankPlayerData> _bonusBankPlayerData;
    bool _isPopupAddedInAutoPopupList = false;
    bool isInitComplete_ = false;
    bool fillRegistered_ = false;
    bool fullRegistered_ = false;
    // The task id the handlers listen on (the record's may change with the next vault).
    Foundation::TaskID registeredTask_ = Foundation::TaskID::None;
};

}  // namespace Orvyn::Feature::BonusBank
