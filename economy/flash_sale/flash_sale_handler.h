#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/neighbours/economy_services.h"
#include "economy/deals/base_deals_data_handler.h"
#include "economy/flash_sale/flash_sale_data_selector.h"
#include "economy/flash_sale/flash_sale_records.h"
#include "engine/core/connection.h"
#include "engine/core/ref.h"
#include "engine/time/date_time.h"
#include "foundation/persistence/persistant_variable.h"

namespace Orvyn::CoreGame::DailyDeals {

class FlashSaleView;

// The flash sale: deals drawn at the start of every refresh window of the local day (windows
// of refreshTimeInHour hours from midnight), at the first start of a day and at local midnight
// while the game runs, or at once for gems or an advert. The deals in hand and their remaining
// stock are saved under "FlashSale". Locked below the sale's unlock level: nothing is on sale.
class FlashSaleHandler : public BaseDealsDataHandler, public IFlashSaleHandler {
public:
    static constexpr std::string_view PrefsKey = "FlashSale";
    static constexpr std::int32_t kFallbackRefreshHours = 24;

    // Registers its fan-out rows.
    void Awake() override;

    Engine::Ref<FlashSaleDataSelector> saleDataSelector;
    // The shop's section, once the shop is made (it may be made late, see UI::LazyView).
    Engine::Ref<FlashSaleView> flashSaleView;
    std::vector<FlashSaleDealInfo> currentDealsInfo;
    FlashSalePlayerData flashSalePlayerData;
    bool isFlashSaleActive = true;
    // The price of a redraw for gems.
    Foundation::RewardData refreshCost{"Gem", 10};

    void Init() override;
    void LoadData() override;
    void RefreshData() override;
    void SaveData() override;
    // A redraw, a new window timer and the section shown afresh.
    void RefreshAllData();
    // RefreshAllData when the deals in hand belong to an earlier window or day; the section's
    // countdown and the midnight signal both end here, so a boundary draws once.
    void RefreshIfDue();

    bool IsSystemUnlock() const;
    std::int32_t UnlockLevel() const;
    // Seconds to the next window boundary, as last set.
    float IntervalInSeconds() const { return intervalInSeconds; }
    // The window length in force: the asset's, or 24 (logged at load) when it is not positive.
    std::int32_t RefreshTimeInHour() const;

    void SetRemainingHourToRefresh();
    std::int32_t GetTodayExpectedRefreshCount() const;
    bool CheckIsRefreshTimeOver() const;
    void FillCurrentDealInfo();

    // IFlashSaleHandler
    void RegisterOnUpdateData(const void* key, std::function<void()> onUpdate) override;
    void UnRegisterOnUpdateData(const void* key) override;
    bool IsItemAvailableInSale(const std::string& itemId) const override;
    std::optional<Foundation::RewardData> GetItemSalePrice(const std::string& itemId) const override;
    std::optional<Foundation::RewardData> GetItemSaleReward(const std::string& itemId) const override;
    void PurchaseItem(const std::string& itemId) override;
    // One unit of the deal at that position; the price has been paid already. False when the
    // position holds no deal or its stock is used up.
    bool PurchaseDeal(std::size_t index);
    // The saved copy's position for the deal id, or none.
    std::optional<std::size_t> GetDealPlayerData(const std::string& dealId) const;

    void OnLevelChange(std::int32_t level);
    void SetisFlashSaleActive(bool active);
    // The section of a shop made now: bound to this handler and hidden when it was switched off.
    void HandView(FlashSaleView* view);
    bool IsLoaded() const { return loaded_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RaiseOnUpdateData();
    std::int32_t CurrentLevel() const;
    void ListenForUnlock(bool listen);
    std::optional<std::size_t> FirstDealFor(const std::string& itemId) const;

    float intervalInSeconds = 0;
    bool loaded_ = false;
    bool listeningForUnlock_ = false;
    // The local date of the last draw or load.
    Engine::DateTime dealsDay_;
    std::vector<std::pair<const void*, std::function<void()>>> _onUpdateData;
    // The full JSON form: the engine's utility cannot write the list of deals.
    Foundation::PersistantVariable<FlashSalePlayerData> _flashSalePrefs{std::string(PrefsKey), FlashSalePlayerData{},
                                                                        Foundation::JsonSerializationService::Service()};
    Engine::ScopedConnection dayChange_;
};

}  // namespace Orvyn::CoreGame::DailyDeals
