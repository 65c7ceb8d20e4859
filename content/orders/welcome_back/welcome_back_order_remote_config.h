#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/orders/welcome_back/welcome_back_order_data_so.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/development/i_remote_config_component.h"
#include "gameflow/popups/i_ab_test_handler.h"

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
class WelcomeBackOrderRemoteConfig : public KestrunFramework::CustomBehaviour, public Foundation::IRemoteConfigComponent {
public:
    static constexpr const char* kDefaultRemoteKey = "WelcomeBackOrderConfig";

    std::string defaultConfigString;
    std::string remoteConfingID = kDefaultRemoteKey;
    std::string ABTestId = "WelcomeBackOrderConfig";
    ABTestConfigIDType _ABTestConfigIDType = ABTestConfigIDType::None;
    Engine::Ref<WelcomeBackOrderDataSO> welcomeBackOrderDataSO;

    std::vector<WelcomeBackOrderABTestData> configABTestDataList;
    WelcomeBackOrderConfigData configData;

    // A value that does not read, or holds no row, is logged and leaves the asset as it is.
    void Init(const std::string& configString);
    void ApplyRemoteValue() override;
    // The current rows as JSON, into the default text (an editor aid).
    void GetConfigDataJson();

    static void Apply(WelcomeBackOrderDataSO& asset, const WelcomeBackOrderConfigData& data);

private:
    WelcomeBackOrderDataSO* Asset() const;
};

}  // namespace Orvyn::CoreGame::OrderSystem
