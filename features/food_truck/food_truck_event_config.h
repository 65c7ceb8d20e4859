#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/food_truck/food_truck_config_data.h"
#include "features/food_truck/food_truck_event_so.h"
#include "foundation/component/component_id.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Events::FoodTruckEvent {

// The food truck event's remote configuration: a JSON list of rows (FoodTruckConfigData), the
// player's by A/B variant. The chosen row's window, unlock level and announcement lead are
// written into the event's data asset; the races stay as authored. Its shipped default value
// (assets/data/food_truck/FoodTruckEventConfig.json) is the authored row.
//
// Bad input costs only itself (the kit's rules): a value that does not parse, or holds no row
// for the player's variant, keeps the data asset's values, with one warning; a schedule the
// weekly rule cannot place (a startDay that is no weekday or weekday name, a negative or
// unreadable offset, a duration of 0 or below) switches the event off, with one warning; a
// negative announcement lead announces nothing before the start (one warning).
class FoodTruckEventConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "FoodTruckEventConfig";
    static constexpr const char* kFeature = "FoodTruckEventConfig";

    FoodTruckEventConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    std::vector<FoodTruckConfigData> configDataList;
    // The row chosen for this player; none when no row applies.
    std::optional<FoodTruckConfigData> configData;
    Engine::Ref<FoodTruckEventSO> _foodTruckEventSO;

    void Init(const std::string& configString) override;
    // "None", then every row's variant in row order (duplicates kept).
    std::vector<KestrunFramework::ComponentId> GetABTestType() const;
    // The first row of that variant (exact); none when no row names it.
    const FoodTruckConfigData* GetConfigData(const std::string& aBTestType) const;
    // The chosen row's window, unlock level and announcement lead into the data asset.
    void SetEventConfigData();

    // Editor helpers.
    void GenerateJSON();
    void LoadFromJSON();
    void LoadFromSO();

    // The text with every row's weekday name under "startDay" written as its number; a text
    // that is no list of rows comes back as it was.
    static std::string WithWeekdayNumbers(const std::string& text);

private:
    std::vector<std::string> unreadFields_;
};

}  // namespace Orvyn::Events::FoodTruckEvent
