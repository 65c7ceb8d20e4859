/*
 * Builds the manager object with its generators as children and fills in their content and timing.
 * Add creates a child, attaches the generator and appends it to the manager's list, so the order
 * of the calls in Build is the order in which SendAllNotifications runs them. Asset loads the
 * content by name. Timing that is not part of an asset, such as hours after the start of the day,
 * is set here in code.
 */
#include "gameflow/notifications/local_notifications_prefab.h"

#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "gameflow/notifications/feature_notifications.h"
#include "gameflow/notifications/order_complete_notification.h"
#include "gameflow/notifications/source_cool_down_notification.h"
#include "gameflow/notifications/time_rule_notifications.h"

namespace Orvyn::CoreGame {

namespace {

// The name is relative to the asset folder: "DailyDeal" is loaded as "notifications/DailyDeal". A
// failed load is logged and the null Ref returned, so Build carries on and the generator stays in
// the list without that content.
template <class T>
Engine::Ref<T> Asset(const char* name) {
    Engine::Ref<T> asset = Engine::DataAssets::Load<T>(std::string(LocalNotificationsPrefab::kAssetFolder) + name);
    if (!asset) Engine::Log::Warning(std::string("LocalNotificationsPrefab: no notification content \"") + name + "\"");
    return asset;
}

// Returns the typed component so the caller can fill its fields, while the list holds it as a
// BaseNotification. T must therefore derive from that class.
template <class Generator>
Generator* Add(LocalNotificationManager* manager, const char* name) {
    auto* generator = Engine::GameObject::Create(name, manager->transform())->AddComponent<Generator>();
    manager->_baseNotifications.emplace_back(generator);
    return generator;
}

}  // namespace

LocalNotificationManager* LocalNotificationsPrefab::Build(Engine::Transform* parent) {
    // Has to precede the Asset calls below, which load objects of these three classes through the
    // data asset store.
    BaseNotificationSO::RegisterTypes();
    auto* manager =
        Engine::GameObject::Create("LocalNotificationManager", parent)->AddComponent<LocalNotificationManager>();

    Add<EnergyRefillNotification>(manager, "EnergyRefillNotification")->_baseNotificationSO =
        Asset<BaseNotificationSO>("EnergyRefill");
    Add<SourceCoolDownNotification>(manager, "SourceCoolDownNotification")->_baseNotificationSO =
        Asset<BaseNotificationSO>("SourceCoolDown");
    // Needs the fixed-hour asset class, because the generator reads its delay from the asset's
    // delayHourOfNotification.
    Add<OrderCompleteNotification>(manager, "OrderCompleteNotification")->_fixHourNotificationSO =
        Asset<FixHourNotificationSO>("OrderComplete");
    Add<DailyDealNotification>(manager, "DailyDealNotification")->_baseNotificationSO =
        Asset<BaseNotificationSO>("DailyDeal");
    auto* dailyReward = Add<DailyRewardNotification>(manager, "DailyRewardNotification");
    dailyReward->_startNotificationData = Asset<BaseNotificationSO>("DailyReward");
    // Counted from the next midnight, so the reminder comes at 09:00 on the game clock.
    dailyReward->_notificationTimeAfterDayStartInHours = 9;

    auto* tasks = Add<DailyTaskNotification>(manager, "DailyTaskNotification");
    tasks->_challengeRefreshNotificationData = Asset<BaseNotificationSO>("DailyTaskRefresh");
    tasks->_almostThereNotificationData = Asset<BaseNotificationSO>("DailyTaskAlmostThere");
    tasks->_unclaimedNotificationData = Asset<BaseNotificationSO>("DailyTaskUnclaimed");
    // In seconds, unlike the hour fields of the other generators: 10800, three hours before the
    // tasks refresh.
    tasks->_notificationTimeBeforEndDayInSeconds = 3 * 3600;

    auto* dogRescue = Add<DogRescueNotification>(manager, "DogRescueNotification");
    dogRescue->_startNotificationData = Asset<BaseNotificationSO>("DogRescueStart");
    dogRescue->_attentionNotificationData = Asset<BaseNotificationSO>("DogRescueAttention");
    dogRescue->_endingNotificationData = Asset<BaseNotificationSO>("DogRescueEnding");

    auto* hotPlate = Add<HotPlateNotification>(manager, "HotPlateNotification");
    hotPlate->_startNotificationData = Asset<BaseNotificationSO>("HotPlate");
    // Noon on the game clock, on the current day or from the next one, depending on the free
    // plate.
    hotPlate->_notificationTimeAfterDayStartInHours = 12;

    auto* nudges = Add<DailyNudgeNotification>(manager, "DailyNudgeNotification");
    nudges->_dailyNudgeNotificationSO = {Asset<DailyNudgeNotificationSO>("DailyNudgeMorning"),
                                         Asset<DailyNudgeNotificationSO>("DailyNudgeEvening")};

    Add<FixHourNotification>(manager, "FixHourNotification")->_fixHourNotificationSOs = {
        Asset<FixHourNotificationSO>("FixHourOneDay"), Asset<FixHourNotificationSO>("FixHourThreeDays")};
    return manager;
}

}  // namespace Orvyn::CoreGame
