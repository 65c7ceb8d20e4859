#pragma once

#include <optional>
#include <vector>

#include "economy/deals/deal_records.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::DailyDeals {

// What the daily deals and the flash sale share: a start-up load, a redraw, and the save.
class BaseDealsDataHandler : public KestrunFramework::CustomBehaviour {
public:
    virtual void Init() = 0;
    virtual void RefreshData() = 0;
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
};

// Draws the deals of every slot and finds a slot's deal again by its id.
class BaseDataSelector : public KestrunFramework::CustomBehaviour {
public:
    // None (logged) when the slot does not list the id.
    virtual std::optional<DailyDealInfo> GetDealInfoById(int slotIndex, const std::string& dealId) const = 0;
    virtual std::vector<DailyDealInfo> GetSelectedDeals() = 0;
};

}  // namespace Orvyn::CoreGame::DailyDeals
