#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/data_assets.h"

namespace Orvyn::CoreGame {

// One kind of notification as the content team writes it. `title` and `text` are terms of
// the notification term set; a text without a translation is shown as written.
class BaseNotificationSO : public Engine::DataAsset {
public:
    std::string title;
    std::string text;

    MZ_JSON_RECORD_INTRUSIVE(BaseNotificationSO, title, text)

    // Makes the three notification asset classes known to the data asset store; harmless to repeat.
    static void RegisterTypes();
};

// A notification at a fixed hour of the player's day.
class DailyNudgeNotificationSO : public BaseNotificationSO {
public:
    // Hour of the day, 0-23.
    std::int32_t timeOfNotification = 0;
};
MZ_JSON_RECORD_DERIVED(DailyNudgeNotificationSO, BaseNotificationSO, timeOfNotification)

// A notification a fixed number of hours after the game went to the background.
class FixHourNotificationSO : public BaseNotificationSO {
public:
    std::int32_t delayHourOfNotification = 0;
};
MZ_JSON_RECORD_DERIVED(FixHourNotificationSO, BaseNotificationSO, delayHourOfNotification)

inline void BaseNotificationSO::RegisterTypes() {
    Engine::DataAssets::Register<BaseNotificationSO>();
    Engine::DataAssets::Register<DailyNudgeNotificationSO>();
    Engine::DataAssets::Register<FixHourNotificationSO>();
}

}  // namespace Orvyn::CoreGame
