#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/popups/i_ab_test_handler.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame {

// One row of the rotation's remote configuration, for one A/B variant.
struct PopupLastOpenTrackerConfigData {
    // The variant's name, as plain text on the wire.
    std::string ABTestType = KestrunFramework::ComponentId::None;
    bool isEnable = true;
    std::int32_t unlockLevel = 1;
    // The rotation runs only when the calendar day count is greater than this.
    std::int32_t unlockAfterDays = 0;

    KestrunFramework::ComponentId ABTestTypeId() const { return KestrunFramework::ComponentId(ABTestType); }
    void SetABTestTypeId(const KestrunFramework::ComponentId& id) { ABTestType = id.stringId; }
};
MZ_JSON_RECORD(PopupLastOpenTrackerConfigData, ABTestType, isEnable, unlockLevel, unlockAfterDays)

// The rotation's remote configuration: a JSON array of rows, of which the one for the
// player's A/B variant applies (the first row when none names it). It receives its text
// once, after remote configuration has been fetched and before the managers initialise.
class PopupLastOpenTrackerConfig : public Foundation::BaseConfig {
public:
    PopupLastOpenTrackerConfig() {
        defaultConfigString = R"([{"ABTestType":"None","isEnable":true,"unlockLevel":1,"unlockAfterDays":0}])";
        remoteConfingID = "PopupLastOpenTrackerConfig";
        ABTestId = "PopupLastOpenTrackerConfig";
    }

    // The rows, and the one that applies (none when there are no rows).
    std::vector<PopupLastOpenTrackerConfigData> configList;

    // Text that cannot be read is logged and the default text used in its place.
    void Init(const std::string& configString) override;

    const PopupLastOpenTrackerConfigData* SelectedConfig() const {
        return selected_ ? &configList[*selected_] : nullptr;
    }

    // Editor helpers: the rows into the default text, and back.
    void GenerateJSON();
    void LoadFromJSON();

private:
    static std::optional<std::vector<PopupLastOpenTrackerConfigData>> Parse(const std::string& text);
    std::optional<size_t> selected_;
};

}  // namespace Orvyn::CoreGame
