#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "contracts/neighbours/economy_services.h"
#include "economy/deals/base_deals_data_handler.h"
#include "economy/deals/daily_deal_data_selector.h"
#include "engine/core/connection.h"
#include "engine/core/ref.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "foundation/persistence/persistant_variable.h"

namespace Orvyn::CoreGame::DailyDeals {

class DailyDealView;

// The daily-deal section's state: one drawn deal per slot with its remaining stock, kept in
// the preferences under "DailyDeals". Deals are drawn on the first start of a day, whenever
// the saved deals do not fit the slots any more, and at local midnight while the game runs.
// Slot 0 is the free deal and slot 1 the advert deal.
class DailyDealsDataHandler : public BaseDealsDataHandler, public IDailyDealsDataHandler {
public:
    static constexpr std::int32_t IntervalInHours = 24;
    static constexpr std::string_view PrefsKey = "DailyDeals";

    // Registers its fan-out rows.
    void Awake() override;

    Engine::Ref<DailyDealDataSelector> _dailyDealDataSelector;
    // The shop's section, once the shop is made (it may be made late, see UI::LazyView).
    Engine::Ref<DailyDealView> _dailyDealView;

    std::vector<DailyDealInfo> currentDealsInfo;
    std::vector<DealPlayerData> dealPlayerDatas;
    bool isDailyDealActive = true;

    void Init() override { LoadData(); }
    void LoadData() override;
    void RefreshData() override;
    void SaveData() override;
    // New deals and the section shown afresh (the section's countdown ends at midnight).
    void RefreshAllData();

    bool IsFreeDealAvailable() const override;
    bool IsDealWithAdAvailable() const { return HasStock(1); }
    bool IsDealUnlock(int slotIndex) const;
    // From now to the next local midnight of the game clock.
    Engine::TimeSpan GetRemainingRefreshTime() const;
    void SetIsDailyDealActive(bool active);
    // The section of a shop made now: bound to this handler and shown or hidden as it was told,
    // so that a shop made late shows what one made with the scene would.
    void HandView(DailyDealView* view);

    // A purchase of one unit of the slot's deal: the stock goes down and is saved. False when
    // the slot has none left.
    bool UseStock(int slotIndex);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasStock(int slotIndex) const;
    // The saved records rebuilt into the slots' deals; false when a record does not fit.
    bool RebuildCurrentDeals();
    void OnDayChanged();

    Foundation::PersistantVariable<std::vector<DealPlayerData>> _dailyDealsPrefs{std::string(PrefsKey)};
    Engine::ScopedConnection dayChange_;
    // The local date the deals in hand belong to, so the midnight signal and the section's
    // countdown draw once between them.
    Engine::DateTime dealsDay_;
};

}  // namespace Orvyn::CoreGame::DailyDeals
