/*
 * Provides the shared fixture for the notification tests: a scripted notification service,
 * scripted features for the generators to read, and a fake clock on which game and phone disagree.
 * SetUp installs the service and the clocks, Build then creates the template with the features a
 * test wants, and the test calls Init and sends pause or focus events itself. Results are read
 * from the service's public lists and counters. Because the two clocks differ, a fire time
 * computed from the wrong one shows up as a wrong result.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/notifications/notification_sources.h"
#include "engine/assets/data_assets.h"
#include "engine/localisation/localisation.h"
#include "engine/time/clock.h"
#include "foundation/time/custome_timer.h"
#include "gameflow/notifications/local_notification_manager.h"
#include "gameflow/notifications/local_notifications_prefab.h"
#include "platform/notifications/notification_service.h"
#include "platform/services.h"
#include "ui/sound/library_scene.h"

namespace NotificationScene {

using Orvyn::KestrunFramework::CustomBehaviour;

// The phone's notification service as a script: what was registered, scheduled and
// cancelled, and a permission the test sets.
class ScriptedNotificationService final : public Platform::NotificationService {
public:
    bool permissionGranted = true;
    Platform::PermissionResult answer = Platform::PermissionResult::Granted;
    // At 29 or above the small icon is the large one, so tests get that case unless they lower the
    // level.
    int apiLevel = 34;
    int permissionRequests = 0;
    // Counts calls to CancelAll, including those that find the list empty; Cancel for a single id
    // does not count.
    int cancelAlls = 0;
    std::vector<Platform::NotificationChannel> channels;
    // Public so that a test can also plant leftovers directly, without a known channel or a
    // permission.
    std::vector<Platform::ScheduledNotification> scheduled;

    // Appends even when the id is taken, so a repeated registration can be seen in the list.
    void RegisterChannel(const Platform::NotificationChannel& channel) override { channels.push_back(channel); }
    std::vector<Platform::NotificationChannel> Channels() const override { return channels; }
    // Refuses with 0, and stores nothing, when the channel was never registered or the permission
    // is missing. Posting before RegisterChannel therefore fails here.
    int Schedule(const Platform::LocalNotification& notification) override {
        bool known = false;
        for (const auto& channel : channels) known = known || channel.id == notification.channelId;
        if (!known || !permissionGranted) return 0;
        scheduled.push_back({nextId, notification});
        return nextId++;
    }
    void Cancel(int id) override { std::erase_if(scheduled, [id](const auto& entry) { return entry.id == id; }); }
    void CancelAll() override {
        ++cancelAlls;
        scheduled.clear();
    }
    std::vector<Platform::ScheduledNotification> Scheduled() const override { return scheduled; }
    bool HasPermission(std::string_view permission) const override {
        return permission == Platform::kPostNotificationsPermission && permissionGranted;
    }
    // Answers at once, inside the call, and updates the permission before the callback runs, so
    // the callback already sees the new state.
    void RequestPermission(std::string_view, std::function<void(Platform::PermissionResult)> onResult) override {
        ++permissionRequests;
        permissionGranted = answer == Platform::PermissionResult::Granted;
        if (onResult) onResult(answer);
    }
    int ApiLevel() const override { return apiLevel; }

private:
    // Starts at 1 because 0 means refused. Cancelling does not wind it back, so an id is not used
    // twice within a test.
    int nextId = 1;
};

// The features the generators read, as scripts.
struct ScriptedEnergy : CustomBehaviour, Orvyn::CoreGame::IEnergyRefillSource {
    // A double so that fractions can be tested: 5400.75 seconds must lead to a delay of 5400.
    double seconds = 0;
    double GetTotalSecondsToRefillEnergyStorage() const override { return seconds; }
};
struct ScriptedDeals : CustomBehaviour, Orvyn::CoreGame::IDailyDealsRefresh {
    Engine::TimeSpan refresh;
    Engine::TimeSpan GetRemainingRefreshTime() const override { return refresh; }
};
struct ScriptedDailyReward : CustomBehaviour, Orvyn::CoreGame::IDailyRewardReadiness {
    bool ready = false;
    bool IsRewardReady() const override { return ready; }
};
struct ScriptedDailyTasks : CustomBehaviour, Orvyn::CoreGame::IDailyTaskProgress {
    std::int32_t running = 0;
    std::int32_t unclaimed = 0;
    Engine::TimeSpan refresh;
    bool finalCollected = false;
    std::int32_t GetNumberOfRemainingTask() const override { return running; }
    std::int32_t GetNumberOfUnclaimedTask() const override { return unclaimed; }
    Engine::TimeSpan GetRemainingRefreshTime() const override { return refresh; }
    bool IsFinalRewardCollected() const override { return finalCollected; }
};
struct ScriptedDogRescue : CustomBehaviour, Orvyn::CoreGame::IDogRescueEventWindow {
    bool unlocked = true;
    // Both times are seconds counted from now, with the past negative: a start of -10 * 3600 is an
    // event that began ten hours ago.
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool IsEventUnlocked() const override { return unlocked; }
    std::int64_t GetEventStartTimeInSecond() const override { return start; }
    std::int64_t GetEventEndTimeInSecond() const override { return end; }
};
struct ScriptedHotPlate : CustomBehaviour, Orvyn::CoreGame::IHotPlateAvailability {
    bool available = true;
    bool freePlate = true;
    bool IsEventAvailable() const override { return available; }
    bool IsFreeHotPlateAvailable() const override { return freePlate; }
};
struct ScriptedOrders : CustomBehaviour, Orvyn::CoreGame::IOrderReadiness {
    bool ready = false;
    bool IsAnyOrderReady() const override { return ready; }
};
struct ScriptedSourceItem : CustomBehaviour, Orvyn::CoreGame::ICoolDownSourceItem {
    std::string itemName;
    std::string GetItemName() const override { return itemName; }
};

// The game scene's notification objects from their template, over a scripted notification
// service, on a fake clock. The game clock and the phone disagree: the server anchor puts
// the game at 09:00 on 15 June in the zone of the first start (UTC+1), while the phone's
// clock, set half a day ahead, reads 01:30 on 16 June in its zone (UTC+5:30).
class NotificationSceneTest : public UiSceneTest {
protected:
    // 20:00 UTC plus the phone's 5:30 gives 01:30 on 16 June.
    Engine::ScopedClock clock{Engine::DateTime(2024, 6, 15, 20, 0, 0, Engine::DateTimeKind::Utc),
                              Engine::TimeSpan(5, 30, 0)};
    std::shared_ptr<ScriptedNotificationService> service = std::make_shared<ScriptedNotificationService>();
    Orvyn::CoreGame::LocalNotificationManager* manager = nullptr;

    // The game time at the start of a test, 08:00 UTC plus one hour. It is a constant and does not
    // follow Pass.
    static Engine::DateTime GameNow() { return Engine::DateTime(2024, 6, 15, 9, 0, 0); }

    void SetUp() override {
        UiSceneTest::SetUp();
        // Installed before any Build, so that the manager meets the script and not a real service.
        Platform::Services::SetNotifications(service);
        Engine::Localisation::ReleaseMain();
        clock->SetMonotonicMs(3'600'000);
        // Reset comes before the zone and the start time are assigned, so nothing from an earlier
        // test mixes with them. SetTickTime follows last, once the monotonic clock and the start
        // time hold their values.
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::Foundation::CustomeTimer::UserTimeZoneOffSet().SetValue(Engine::TimeSpan(1, 0, 0));
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2024, 6, 15, 8, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
    }
    void TearDown() override {
        // The scene goes down first, while the timer and the services it may use are still in
        // place. The rest is process-wide state that would otherwise leak into the next test.
        UiSceneTest::TearDown();
        Orvyn::Foundation::CustomeTimer::Reset();
        Platform::Services::Reset();
        Engine::Localisation::ReleaseMain();
        Engine::DataAssets::Clear();
    }

    // The template, plus whatever the test adds to the scene (feature scripts).
    void Build(const std::function<void(Engine::GameObject*)>& features = {}) {
        // The features are added after the template and on an object of their own. An empty
        // function means a scene without any feature, which is a case of its own for the
        // generators.
        BuildScene([&] {
            manager = Orvyn::CoreGame::LocalNotificationsPrefab::Build();
            if (features) features(Engine::GameObject::Create("Features"));
        });
    }

    // Returns the first generator of this type in the manager's list, or null if there is none.
    // The manager is null until Build has run, so call it after that.
    template <class T>
    T* Generator() const {
        for (const auto& generator : manager->_baseNotifications)
            if (auto* typed = dynamic_cast<T*>(generator.get())) return typed;
        return nullptr;
    }

    // Time passes for the game and the phone alike.
    void Pass(std::int64_t seconds) { clock->Advance(Engine::TimeSpan(seconds * Engine::TimeSpan::TicksPerSecond)); }

    // Where the phone fires a notification posted with this delay now.
    static Engine::DateTime PhoneFireTime(std::int64_t seconds) {
        // Reads the phone clock at the moment of the call, so compare before time is moved on
        // again. Right after SetUp, a delay of 7200 gives 03:30 on 16 June.
        return Engine::Clocks::Device().LocalNow().AddTicks(seconds * Engine::TimeSpan::TicksPerSecond);
    }
};

}  // namespace NotificationScene
