#pragma once

#include <cstdint>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"
#include "purchases/adverts/ad_controller_config_data.h"
#include "purchases/adverts/ad_controller_player_data.h"

namespace Orvyn {

// The rewarded-advert quotas of the advert locations and the banner's permission. Init (the
// game manager's manager initialisation, once the analytics record and the calendar are in)
// picks the rows of the player's calendar day from the non-paying or the paying table, by the
// lifetime store purchase count at that moment; the choice holds for the run, so a purchase
// made during the run changes the rows from the next start on.
//
// Each location's window opens when the location is first asked about (AdCount adverts) and
// is refilled by the first question after TimePeriodInMin minutes of the game's UTC clock have
// passed since it opened; the windows are saved under "AdDataPrefKey". One component of the
// main scene, found through the component library. Main thread only.
class AdController : public KestrunFramework::CustomBehaviour, public CoreGame::IAdController {
public:
    static constexpr const char* kAdDataPlayerPrefKey = "AdDataPrefKey";

    // Today's rows, in the table's order.
    std::vector<AdData> adDatas;
    Foundation::PersistantVariable<AdControllerPlayerData> playerDataPrefs{
        kAdDataPlayerPrefKey, AdControllerPlayerData{}, Foundation::JsonSerializationService::Service()};

    void Init() override;
    // False while no rewarded advert is loaded, whatever the quota; otherwise true at the first
    // row of the location with an advert left.
    bool IsAdAvailable(CoreGame::AdLocation location) const override;
    // That of the location's first row; 0 without a row, never below 0.
    std::int32_t GetRemainingAdCount(CoreGame::AdLocation location) const override;
    void OnAdWatched(CoreGame::AdLocation location) override;
    bool IsBannerAdActive() const override;

    const AdControllerPlayerData& PlayerData() const { return _playerData; }

private:
    // The window of the row's location, opened (and saved) or refilled when due.
    std::int32_t GetRemainingAdCount(const AdData& row) const;
    bool IsPayingUser() const;
    std::int32_t CalendarDayCount() const;
    void SaveData() const;
    // Held to the tables: a window that would never end opens now, and no window holds more
    // adverts than a row of either table gives its location (each repair logged, the record
    // saved).
    void RepairWindows();

    // A question may open or refill a window: the quota's own bookkeeping, which asking
    // changes without changing what the player was allowed.
    mutable AdControllerPlayerData _playerData;
};

}  // namespace Orvyn
