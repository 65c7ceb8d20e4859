#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "platform/notifications/embedded_notification_service.h"

using namespace Platform;

namespace {

class NotificationsTest : public ::testing::Test {
protected:
    Engine::ScopedTempDataPath data;

    void SetUp() override { Engine::ResetEngine(); }
    void TearDown() override { Engine::ResetEngine(); }

    static NotificationChannel Channel() {
        NotificationChannel channel;
        channel.id = channel.name = channel.description = "Notifications";
        channel.importance = NotificationImportance::High;
        channel.enableVibration = true;
        return channel;
    }

    static LocalNotification Nudge(std::string title, Engine::DateTime when) {
        LocalNotification n;
        n.title = std::move(title);
        n.body = "Your Generator is ready to use! ";
        n.fireTime = when;
        n.smallIcon = "ic_push_small";
        n.largeIcon = "ic_push_large";
        n.channelId = "Notifications";
        n.autoCancel = true;
        return n;
    }

    static std::optional<PermissionResult> Request(NotificationService& service) {
        std::optional<PermissionResult> result;
        service.RequestPermission(kPostNotificationsPermission, [&](PermissionResult r) { result = r; });
        EXPECT_FALSE(result.has_value());
        Engine::StepFrames(1);
        return result;
    }
};

}  // namespace

TEST_F(NotificationsTest, ScheduledNotificationsSurviveARestartUntilCancelled) {
    const Engine::DateTime local(2024, 5, 1, 21, 0, 0, Engine::DateTimeKind::Local);
    const Engine::DateTime utc(2024, 5, 2, 0, 0, 0, 250, Engine::DateTimeKind::Utc);
    int first = 0, second = 0;
    {
        EmbeddedNotificationService service(EmbeddedNotificationOptions{34, true, true, {}});
        service.RegisterChannel(Channel());
        first = service.Schedule(Nudge("Energy full", local));
        second = service.Schedule(Nudge("Daily deals", utc));
        EXPECT_GT(first, 0);
        EXPECT_GT(second, first);
    }

    EmbeddedNotificationService restarted(EmbeddedNotificationOptions{34, true, true, {}});
    std::vector<ScheduledNotification> kept = EmbeddedNotificationService::ReadScheduled();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, first);
    EXPECT_EQ(kept[0].notification.title, "Energy full");
    EXPECT_EQ(kept[0].notification.fireTime, local);
    EXPECT_EQ(kept[0].notification.fireTime.Kind(), Engine::DateTimeKind::Local) << "the time comes back exactly";
    EXPECT_EQ(kept[1].notification.fireTime, utc);
    EXPECT_EQ(kept[1].notification.smallIcon, "ic_push_small");
    EXPECT_EQ(kept[1].notification.largeIcon, "ic_push_large");
    EXPECT_TRUE(kept[1].notification.autoCancel);
    ASSERT_EQ(restarted.Channels().size(), 1u);
    EXPECT_EQ(restarted.Channels()[0].importance, NotificationImportance::High);

    // Ids are never handed out twice, even across restarts.
    int third = restarted.Schedule(Nudge("Later", utc));
    EXPECT_GT(third, second);
    restarted.Cancel(first);
    EXPECT_EQ(restarted.Scheduled().size(), 2u);

    restarted.CancelAll();
    EXPECT_TRUE(restarted.Scheduled().empty());
    EXPECT_TRUE(EmbeddedNotificationService().Scheduled().empty());
}

TEST_F(NotificationsTest, PostingNeedsAChannelAndThePermissionFromApiLevel33) {
    EmbeddedNotificationOptions options;
    options.apiLevel = 33;
    options.grantOnRequest = false;
    EmbeddedNotificationService service(options);
    const Engine::DateTime when(2024, 5, 2, 9, 0, 0, Engine::DateTimeKind::Utc);

    {
        Engine::LogCapture log;
        EXPECT_EQ(service.Schedule(Nudge("No channel", when)), 0);
        EXPECT_TRUE(log.Contains("not registered", Engine::LogLevel::Warning));
    }
    service.RegisterChannel(Channel());
    EXPECT_FALSE(service.HasPermission(kPostNotificationsPermission));
    EXPECT_EQ(service.Schedule(Nudge("Refused", when)), 0);

    EXPECT_EQ(Request(service), PermissionResult::Denied);
    service.SetGrantOnRequest(true);
    EXPECT_EQ(Request(service), PermissionResult::Granted);
    EXPECT_TRUE(service.HasPermission(kPostNotificationsPermission));
    EXPECT_GT(service.Schedule(Nudge("Allowed", when)), 0);
    EXPECT_FALSE(service.HasPermission("android.permission.CAMERA"));

    // The answer is the phone's: it outlives the game, until changed in the settings.
    EXPECT_TRUE(EmbeddedNotificationService(options).HasPermission(kPostNotificationsPermission));
    service.SetPermissionGranted(false);
    EXPECT_FALSE(service.HasPermission(kPostNotificationsPermission));

    // Below API level 33 posting needs no run-time permission.
    service.SetApiLevel(32);
    EXPECT_EQ(service.ApiLevel(), 32);
    EXPECT_TRUE(service.HasPermission(kPostNotificationsPermission));
}

// A file that does not read whole (not JSON, too deep, or with an entry or value that has to
// be dropped) is copied aside once, with one log line, before a save writes over it.
TEST_F(NotificationsTest, AFileThatDoesNotReadWholeIsKeptAsideBeforeItIsWrittenOver) {
    const std::string good =
        R"({"nextId":2,"permissionGranted":true,"channels":[{"id":"Notifications","name":"","description":"",)"
        R"("importance":4,"enableVibration":false,"canShowBadge":false,"enableLights":false,"canBypassDnd":false,)"
        R"("group":""}],"scheduled":[]})";
    struct Case {
        std::string text;
        bool kept;
    };
    const Case cases[] = {
        {good, false},
        {"{broken", true},
        {R"({"nextId":1,"channels":)" + std::string(100000, '[') + std::string(100000, ']') + "}", true},
        {R"({"nextId":1,"permissionGranted":"yes","channels":[],"scheduled":[]})", true},
        {R"({"nextId":3,"channels":[],"scheduled":[{"id":2,"title":"no fire time"}]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        for (const auto& file : Engine::Files::ListFiles(data.Path(), "*")) std::filesystem::remove(file);
        ASSERT_TRUE(Engine::Files::WriteAllText(EmbeddedNotificationService::File(), c.text));
        Engine::LogCapture log;
        EmbeddedNotificationService service(EmbeddedNotificationOptions{34, true, true, {}});
        EXPECT_TRUE(service.Scheduled().empty());
        (void)service.Channels();
        service.RegisterChannel(Channel());
        EXPECT_GT(service.Schedule(Nudge("Fresh", Engine::DateTime(2024, 1, 1, Engine::DateTimeKind::Utc))), 0);

        const auto kept = Engine::Files::ListFiles(data.Path(), "notifications.json.*");
        ASSERT_EQ(kept.size(), c.kept ? 1u : 0u);
        EXPECT_EQ(log.Contains("the saved notifications held values that could not be read", Engine::LogLevel::Error),
                  c.kept);
        if (c.kept) {
            EXPECT_EQ(Engine::Files::ReadAllText(kept[0]), c.text);
        }
    }
}

// Found by the notifications file's fuzz target: two entries under one id were both listed,
// and a cancel by that id could not name the one it meant.
TEST_F(NotificationsTest, AnIdHeldTwiceKeepsItsFirstNotificationAndTheFileIsKeptAside) {
    const std::string text =
        R"({"nextId":3,"permissionGranted":true,"channels":[],"scheduled":[)"
        R"({"id":1,"title":"First","fireTicks":639026712000000000,"fireKind":"Utc"},)"
        R"({"id":1,"title":"Second","fireTicks":639027576000000000,"fireKind":"Utc"}]})";
    ASSERT_TRUE(Engine::Files::WriteAllText(EmbeddedNotificationService::File(), text));
    Engine::LogCapture log;
    EmbeddedNotificationService service(EmbeddedNotificationOptions{34, true, true, {}});
    const auto scheduled = service.Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].notification.title, "First");
    EXPECT_TRUE(log.Contains("the saved notifications held values that could not be read", Engine::LogLevel::Error));
    const auto kept = Engine::Files::ListFiles(data.Path(), "notifications.json.*");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Engine::Files::ReadAllText(kept[0]), text);

    service.Cancel(1);
    EXPECT_TRUE(service.Scheduled().empty());
}

TEST_F(NotificationsTest, IdsAtTheLargestIntStartAgainFromOneAndSkipThoseInUse) {
    const Engine::DateTime when(2024, 1, 1, Engine::DateTimeKind::Utc);
    {
        EmbeddedNotificationService service(EmbeddedNotificationOptions{34, true, true, {}});
        service.RegisterChannel(Channel());
        ASSERT_EQ(service.Schedule(Nudge("One", when)), 1);
        ASSERT_EQ(service.Schedule(Nudge("Two", when)), 2);
    }
    // A file whose ids reached the top of the range, and some that never fit in it.
    auto json = nlohmann::json::parse(*Engine::Files::ReadAllText(EmbeddedNotificationService::File()));
    json["nextId"] = 2147483646;
    json["scheduled"][1]["id"] = 2147483646;
    for (nlohmann::json id : {nlohmann::json(4294967296LL), nlohmann::json(-5), nlohmann::json(0),
                              nlohmann::json(18446744073709551615ULL)}) {
        nlohmann::json entry = json["scheduled"][0];
        entry["id"] = id;
        json["scheduled"].push_back(entry);
    }
    ASSERT_TRUE(Engine::Files::WriteAllText(EmbeddedNotificationService::File(), json.dump()));

    EmbeddedNotificationService service(EmbeddedNotificationOptions{34, true, true, {}});
    EXPECT_EQ(service.Scheduled().size(), 2u);
    EXPECT_EQ(service.Schedule(Nudge("Top", when)), 2147483647);
    // 1 is still scheduled, so the wrap goes on to 2.
    EXPECT_EQ(service.Schedule(Nudge("Wrapped", when)), 2);
    EXPECT_EQ(service.Schedule(Nudge("Next", when)), 3);
    std::vector<int> ids;
    for (const ScheduledNotification& entry : service.Scheduled()) ids.push_back(entry.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 2147483646, 2147483647}));

    json["nextId"] = 9223372036854775807LL;
    json["scheduled"] = nlohmann::json::array();
    ASSERT_TRUE(Engine::Files::WriteAllText(EmbeddedNotificationService::File(), json.dump()));
    EXPECT_EQ(service.Schedule(Nudge("Clamped", when)), 2147483647);
    EXPECT_EQ(service.Schedule(Nudge("Again", when)), 1);
}
