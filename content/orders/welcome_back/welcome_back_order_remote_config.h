#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/orders/welcome_back/welcome_back_order_data_so.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame::OrderSystem {

// What the remote value may change of the welcome-back tuning; the item lists stay as shipped.
struct WelcomeBackOrderConfigData {
    bool isDayOrderEnable = false;
    std::int32_t dayOrderUnlockLevel = 0;
    std::int32_t dayOrderUnlockAtDay = 0;
    std::vector<WelcomeBackOrderDayData> dayServeConfig;
    bool isSessionOrderEnable = false;
    std::int32_t sessionOrderUnlockLevel = 0;
    std::int32_t sessionOrderUnlockAtDay = 0;
    std::int32_t sessionCoolDownTimeInSeconds = 0;
    WelcomeBackOrderConfig sessionServeConfig;
    std::vector<OrderServeTypeByEmptySpaceRange> serveTypeByEmptySpaceRanges;
};
MZ_JSON_RECORD(WelcomeBackOrderConfigData, isDayOrderEnable, dayOrderUnlockLevel, dayOrderUnlockAtDay, dayServeConfig,
               isSessionOrderEnable, sessionOrderUnlockLevel, sessionOrderUnlockAtDay, sessionCoolDownTimeInSeconds,
               sessionServeConfig, serveTypeByEmptySpaceRanges)

// One row of the remote value: the variant it is for and its tuning.
struct WelcomeBackOrderABTestData {
    KestrunFramework::ComponentId ABTestType;
    // Named as the remote rows name it.
    ::Orvyn::CoreGame::OrderSystem::WelcomeBackOrderConfigData WelcomeBackOrderConfigData;
};
MZ_JSON_RECORD(WelcomeBackOrderABTestData, ABTestType, WelcomeBackOrderConfigData)

// The welcome-back orders' remote configuration: a list of rows, one per A/B variant; the row
// of the player's variant (else the first) overwrites the tuning asset.
class WelcomeBackOrderRemoteConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kDefaultRemoteKey = "WelcomeBackOrderConfig";

    // No default text: without a remote value the shipped tuning stays.
    WelcomeBackOrderRemoteConfig() {
        remoteConfingID = kDefaultRemoteKey;
        ABTestId = kDefaultRemoteKey;
    }

    Engine::Ref<WelcomeBackOrderDataSO> welcomeBackOrderDataSO;

    std::vector<WelcomeBackOrderABTestData> configABTestDataList;
    WelcomeBackOrderConfigData configData;

    // An empty value leaves the asset quietly; one that does not read, or holds no row, is
    // logged and leaves it as it is.
    void Init(const std::string& configString) override;
    // The current rows as JSON, into the default text (an editor aid).
    void GetConfigDataJson();

    static void Apply(WelcomeBackOrderDataSO& asset, const WelcomeBackOrderConfigData& data);

private:
    WelcomeBackOrderDataSO* Asset() const;
};

}  // namespace Orvyn::CoreGame::OrderSystem
