/*
 * Drives the notification manager through Init, pause and focus, and checks what reaches the
 * scripted service. Going to the background rebuilds the schedule and coming back cancels it,
 * provided that Init has run, the mechanism is on, the saved status is 1 and the permission is
 * granted. The tests set these conditions on the service, the manager or PlayerPrefs, send the
 * engine's application events and then read the service's lists and counters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "gameflow/notifications/order_complete_notification.h"
#include "gameflow/notifications/source_cool_down_notification.h"
#include "notification_scene.h"

using namespace Orvyn::CoreGame;
using namespace NotificationScene;

namespace {

// The template's generators that post without any feature: the deals, the two nudges and
// the two fixed-hour reminders.
constexpr size_t kClockOnlyReminders = 5;

class NotificationLifecycleTest : public NotificationSceneTest {};

// Stands for a generator whose data cannot be read: its exception has to be caught and logged by
// the code that runs the generators, or the ones after it would post nothing.
struct BrokenNotification : BaseNotification {
    void GenerateNotification() override { throw std::runtime_error("no data"); }
};

}  // namespace

TEST_F(NotificationLifecycleTest, InitRegistersTheChannelClearsAnEarlierRunAndAsksForThePermission) {
    // Refused up front so that Init has a reason to ask. The script then answers Granted and flips
    // this flag, which is why the second Init below finds nothing to ask for.
    service->permissionGranted = false;
    Build();
    Platform::NotificationChannel old;
    old.id = "Notifications";
    // A channel with the same id is planted, so the count of 2 below shows that Init registers its
    // own without looking for an existing one.
    service->channels.push_back(old);
    // Pushed straight into the list, past the checks in Schedule, as a reminder that an earlier
    // run left behind.
    service->scheduled.push_back({99, {"left", "over", {}, "", "", "Notifications", true}});
    manager->Init();
    ASSERT_EQ(service->channels.size(), 2u);
    const Platform::NotificationChannel& channel = service->channels.back();
    EXPECT_EQ(channel.id, "Notifications");
    EXPECT_EQ(channel.name, "Notifications");
    EXPECT_EQ(channel.description, "Notifications");
    EXPECT_EQ(channel.importance, Platform::NotificationImportance::High);
    EXPECT_TRUE(channel.enableVibration);
    EXPECT_FALSE(channel.canShowBadge || channel.enableLights || channel.canBypassDnd);
    EXPECT_EQ(channel.group, "");
    EXPECT_TRUE(service->scheduled.empty());
    EXPECT_TRUE(manager->IsInit());
    EXPECT_EQ(service->permissionRequests, 1);

    // With the permission granted nobody is asked.
    manager->Init();
    EXPECT_EQ(service->permissionRequests, 1);
}

TEST_F(NotificationLifecycleTest, ScheduledOnPauseCancelledOnReturn) {
    Build();
    manager->Init();
    Engine::SendApplicationPause(true);
    EXPECT_TRUE(manager->IsFromPause());
    ASSERT_EQ(service->scheduled.size(), kClockOnlyReminders);

    // Paused again without coming back: a fresh schedule, not a second copy.
    Engine::SendApplicationPause(true);
    EXPECT_EQ(service->scheduled.size(), kClockOnlyReminders);

    // The assertions below compare with this baseline and not with a fixed number, because Init
    // and the two pauses may have cancelled as well.
    const int cancels = service->cancelAlls;
    Engine::SendApplicationFocus(true);
    EXPECT_TRUE(service->scheduled.empty());
    EXPECT_FALSE(manager->IsFromPause());
    EXPECT_EQ(service->cancelAlls, cancels + 1);
    // Focus without a pause before it (a dialog closed) leaves the service alone.
    Engine::SendApplicationFocus(true);
    EXPECT_EQ(service->cancelAlls, cancels + 1);

    // The end of the pause counts as the return as well.
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(false);
    EXPECT_TRUE(service->scheduled.empty());
    EXPECT_FALSE(manager->IsFromPause());
}

// Two separate gates are tested. Before Init a pause is still remembered although nothing is
// posted; with isSetNotification off, a whole pause and return neither posts nor cancels.
TEST_F(NotificationLifecycleTest, NothingPostedBeforeInitOrWithTheMechanismOff) {
    Build();
    Engine::SendApplicationPause(true);
    EXPECT_TRUE(service->scheduled.empty());
    EXPECT_TRUE(manager->IsFromPause());
    // Ends the first pause, so the second half starts with the pause flag cleared.
    Engine::SendApplicationFocus(true);

    manager->Init();
    manager->isSetNotification = false;
    const int cancels = service->cancelAlls;
    Engine::SendApplicationPause(true);
    Engine::SendApplicationFocus(true);
    EXPECT_TRUE(service->scheduled.empty());
    EXPECT_FALSE(manager->IsFromPause());
    EXPECT_EQ(service->cancelAlls, cancels);
}

TEST_F(NotificationLifecycleTest, TheStatusSwitch) {
    Build();
    manager->Init();
    // The start-up and the settings find the manager; the board finds its two generators.
    EXPECT_EQ(manager->FindOne<ILocalNotificationManager>(), manager);
    EXPECT_EQ(manager->FindOne<INotificationSwitch>(), manager);
    // The interface and the concrete type must lead to the same component, or the board would
    // write to another list than the one that is posted.
    EXPECT_EQ(manager->FindOne<ISourceCoolDownNotification>(), manager->FindOne<SourceCoolDownNotification>());
    EXPECT_NE(manager->FindOne<IOrderCompleteNotification>(), nullptr);

    // With no saved value the status reads as on, and reading it must not write the key.
    EXPECT_TRUE(manager->IsNotificationOn());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Notification_Status"));

    auto* toggle = manager->FindOne<INotificationSwitch>();
    toggle->SetNotificationStatus(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Notification_Status", -1), 0);
    EXPECT_FALSE(toggle->IsNotificationOn());
    // Planted while switched off: an empty list alone would not show whether the pause cleared
    // anything.
    service->scheduled.push_back({99, {"left", "over", {}, "", "", "Notifications", true}});
    Engine::SendApplicationPause(true);
    EXPECT_TRUE(service->scheduled.empty()) << "switched off, scheduling clears and posts nothing";
    Engine::SendApplicationFocus(true);

    toggle->SetNotificationStatus(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Notification_Status", -1), 1);
    Engine::SendApplicationPause(true);
    EXPECT_EQ(service->scheduled.size(), kClockOnlyReminders);
    Engine::SendApplicationFocus(true);

    // On means exactly 1.
    Engine::PlayerPrefs::SetInt("Notification_Status", 2);
    EXPECT_FALSE(manager->IsNotificationOn());
}

TEST_F(NotificationLifecycleTest, WithoutThePermissionNothingIsPosted) {
    service->permissionGranted = false;
    // With this answer the request leaves permissionGranted false, so the service would refuse a
    // post as well.
    service->answer = Platform::PermissionResult::Denied;
    Build();
    // Opened before Init because the refusal is logged while Init runs.
    Engine::LogCapture log;
    manager->Init();
    EXPECT_TRUE(log.Contains(LocalNotificationManager::kPermissionDeniedLog));
    Engine::SendApplicationPause(true);
    EXPECT_TRUE(service->scheduled.empty());

    // Granted later in the phone's settings: the next background period posts again.
    service->permissionGranted = true;
    Engine::SendApplicationFocus(true);
    Engine::SendApplicationPause(true);
    EXPECT_EQ(service->scheduled.size(), kClockOnlyReminders);
}

TEST_F(NotificationLifecycleTest, AFailingGeneratorKeepsTheOthersReminders) {
    BrokenNotification* broken = nullptr;
    Build([&](Engine::GameObject* host) { broken = host->AddComponent<BrokenNotification>(); });
    // Put at the front so that it throws before the others have had their turn; at the end of the
    // list the test would pass even if the exception stopped the loop.
    manager->_baseNotifications.insert(manager->_baseNotifications.begin(), Engine::Ref<BaseNotification>(broken));
    manager->Init();
    Engine::LogCapture log;
    Engine::SendApplicationPause(true);
    EXPECT_TRUE(log.Contains("no data", Engine::LogLevel::Error));
    EXPECT_EQ(service->scheduled.size(), kClockOnlyReminders);
}

TEST_F(NotificationLifecycleTest, DelaysBelowASecondOrFarAheadAreNotPosted) {
    Build();
    manager->Init();
    auto post = [&](std::int64_t seconds) {
        return manager->SendNotification("t", "b", seconds, "s", "l", "Notifications", false);
    };
    // A return of 0 means not posted; ids handed out by the service start at 1.
    EXPECT_EQ(post(0), 0);
    EXPECT_EQ(post(-5), 0);
    EXPECT_GT(post(1), 0);
    // The last argument of SendNotification arrives as autoCancel.
    EXPECT_FALSE(service->scheduled.back().notification.autoCancel);
    Engine::LogCapture log;
    // 2^40 seconds is about 1.1 * 10^12, or 1.1 * 10^19 ticks at 10^7 ticks a second. That is
    // beyond the 9.2 * 10^18 a signed 64-bit count can hold, so the delay has to be refused before
    // it is turned into ticks.
    EXPECT_EQ(post(std::int64_t{1} << 40), 0);
    EXPECT_TRUE(log.Contains(LocalNotificationManager::kTooFarLog, Engine::LogLevel::Warning));
    // What remains is the one-second post; the refused calls added nothing.
    EXPECT_EQ(service->scheduled.size(), 1u);
}
