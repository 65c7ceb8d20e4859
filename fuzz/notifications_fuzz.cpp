// "notifications.json" as a crash or a hand edit may leave it: any bytes as the file. What the
// service then lists never holds an id twice or outside 1..the largest int, a new notification
// never takes an id already scheduled, and what the service wrote reads back the same.
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/notifications/embedded_notification_service.h"

using FuzzSupport::Require;
using Platform::EmbeddedNotificationService;

namespace {

std::set<int> DistinctIds(const std::vector<Platform::ScheduledNotification>& scheduled) {
    std::set<int> ids;
    for (const auto& entry : scheduled) {
        Require(entry.id >= 1);
        Require(ids.insert(entry.id).second);
    }
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    FuzzSupport::WriteFile(EmbeddedNotificationService::File(), FuzzSupport::Text(data, size));

    Platform::EmbeddedNotificationOptions options;
    options.permissionGranted = true;
    EmbeddedNotificationService service(options);
    const auto before = service.Scheduled();
    const std::set<int> ids = DistinctIds(before);
    const auto channels = service.Channels();
    for (const auto& channel : channels) Require(!channel.id.empty());
    Require(EmbeddedNotificationService::ReadScheduled().size() == before.size());

    Platform::NotificationChannel channel;
    channel.id = "fuzz";
    channel.name = "Fuzz";
    service.RegisterChannel(channel);
    Platform::LocalNotification notification;
    notification.title = "Energy is full";
    notification.channelId = "fuzz";
    const int id = service.Schedule(notification);
    if (id != 0) {
        Require(ids.count(id) == 0);
        const auto after = service.Scheduled();
        Require(after.size() == before.size() + 1);
        Require(DistinctIds(after).count(id) == 1);
    }
    // A second service reads what the first one wrote to the same lists.
    EmbeddedNotificationService again(options);
    Require(again.Scheduled().size() == before.size() + (id != 0 ? 1u : 0u));
    return 0;
}
