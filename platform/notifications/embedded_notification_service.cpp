/*
 * Keeps notification channels, scheduled notifications and the answer to the permission request in
 * one JSON file. A change loads the whole State under mutex_, alters it and writes it back; the
 * object holds no copy of it between calls. Load is lenient: it drops or repairs what it cannot
 * use, then compares the outcome with what it read and has a damaged file copied aside. The
 * options, such as API level and latency, are not written to the file.
 */
#include "platform/notifications/embedded_notification_service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/json/json_detail.h"

namespace Platform {

using Json = Engine::JsonDetail::Json;

namespace {

constexpr int kMaxNotificationId = std::numeric_limits<int>::max();

// These names are part of the file format: KindFromName must know each of them, or a saved time
// comes back as Unspecified.
const char* KindName(Engine::DateTimeKind kind) {
    switch (kind) {
        case Engine::DateTimeKind::Utc: return "Utc";
        case Engine::DateTimeKind::Local: return "Local";
        case Engine::DateTimeKind::Unspecified: return "Unspecified";
    }
    return "Unspecified";
}

// An unknown or missing name does not cost the entry; its ticks are still used, with the kind
// Unspecified.
Engine::DateTimeKind KindFromName(const std::string& name) {
    if (name == "Utc") return Engine::DateTimeKind::Utc;
    if (name == "Local") return Engine::DateTimeKind::Local;
    return Engine::DateTimeKind::Unspecified;
}

// The type is tested first because get<std::string>() throws on a number or null. Such a value
// reads as empty text, the same as a missing key.
std::string Text(const Json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const Json& json, const char* key, bool fallback) {
    auto it = json.find(key);
    return it != json.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// A field added here also needs a reader in ChannelFromJson, or its saved value is lost at the
// next load and save. The importance is stored as a number, so reordering that enum changes what
// existing files mean.
Json ChannelToJson(const NotificationChannel& channel) {
    return Json{{"id", channel.id},
                {"name", channel.name},
                {"description", channel.description},
                {"importance", static_cast<int>(channel.importance)},
                {"enableVibration", channel.enableVibration},
                {"canShowBadge", channel.canShowBadge},
                {"enableLights", channel.enableLights},
                {"canBypassDnd", channel.canBypassDnd},
                {"group", channel.group}};
}

NotificationChannel ChannelFromJson(const Json& json) {
    NotificationChannel channel;
    channel.id = Text(json, "id");
    channel.name = Text(json, "name");
    channel.description = Text(json, "description");
    // The clamp keeps the value that is cast between 0 and High. Without an integer in the file
    // the default of NotificationChannel stands.
    if (auto it = json.find("importance"); it != json.end() && it->is_number_integer())
        channel.importance = static_cast<NotificationImportance>(
            std::clamp(it->get<int>(), 0, static_cast<int>(NotificationImportance::High)));
    channel.enableVibration = Flag(json, "enableVibration", false);
    channel.canShowBadge = Flag(json, "canShowBadge", false);
    channel.enableLights = Flag(json, "enableLights", false);
    channel.canBypassDnd = Flag(json, "canBypassDnd", false);
    channel.group = Text(json, "group");
    return channel;
}

Json NotificationToJson(const ScheduledNotification& entry) {
    const LocalNotification& n = entry.notification;
    // The ticks and kind carry the time exactly; the text is for people reading the file.
    return Json{{"id", entry.id},
                {"title", n.title},
                {"body", n.body},
                {"fireTime", n.fireTime.ToIsoString()},
                {"fireTicks", n.fireTime.Ticks()},
                {"fireKind", KindName(n.fireTime.Kind())},
                {"smallIcon", n.smallIcon},
                {"largeIcon", n.largeIcon},
                {"channelId", n.channelId},
                {"autoCancel", n.autoCancel}};
}

std::optional<ScheduledNotification> NotificationFromJson(const Json& json) {
    auto id = json.find("id");
    auto ticks = json.find("fireTicks");
    // An id and the ticks are the two values an entry cannot do without; the others fall back to
    // empty text or a default.
    if (id == json.end() || !id->is_number_integer() || ticks == json.end() || !ticks->is_number_integer())
        return std::nullopt;
    std::optional<Engine::DateTime> fire =
        Engine::DateTime::TryFromTicks(ticks->get<int64_t>(), KindFromName(Text(json, "fireKind")));
    // Ticks that make no valid time drop this entry alone, not the whole list.
    if (!fire) return std::nullopt;
    // Ids are what Schedule hands out: 1 up to the largest int.
    const int64_t number = id->is_number_unsigned() && id->get<uint64_t>() > static_cast<uint64_t>(kMaxNotificationId)
                               ? int64_t{0}
                               : id->get<int64_t>();
    // An unsigned number above the largest int arrives here as 0, so it is refused together with
    // zero and the negatives.
    if (number < 1 || number > kMaxNotificationId) return std::nullopt;
    ScheduledNotification entry;
    entry.id = static_cast<int>(number);
    entry.notification.title = Text(json, "title");
    entry.notification.body = Text(json, "body");
    entry.notification.fireTime = *fire;
    entry.notification.smallIcon = Text(json, "smallIcon");
    entry.notification.largeIcon = Text(json, "largeIcon");
    entry.notification.channelId = Text(json, "channelId");
    // Unlike the channel flags, a missing autoCancel reads as true.
    entry.notification.autoCancel = Flag(json, "autoCancel", true);
    return entry;
}

Json StateToJson(const EmbeddedNotificationService::State& state) {
    Json json = Json::object();
    json["nextId"] = state.nextId;
    // Left out until there is an answer, so that after loading "not answered yet" still differs
    // from a denial. GrantedLocked falls back to the options only in the first case.
    if (state.permissionGranted) json["permissionGranted"] = *state.permissionGranted;
    Json channels = Json::array();
    for (const NotificationChannel& channel : state.channels) channels.push_back(ChannelToJson(channel));
    json["channels"] = std::move(channels);
    Json scheduled = Json::array();
    for (const ScheduledNotification& entry : state.scheduled) scheduled.push_back(NotificationToJson(entry));
    json["scheduled"] = std::move(scheduled);
    return json;
}

// A file whose read dropped or repaired something is copied aside before any save writes the
// repaired state over it. Every operation reads the file again, so one copy per damaged text.
void KeepCopyOfDamagedFile(const std::filesystem::path& file, const std::string& text, const std::string& where) {
    // A lock of its own is needed because ReadScheduled gets here through Load without holding
    // mutex_.
    static std::mutex mutex;
    static std::string lastKept;
    std::lock_guard lock(mutex);
    if (text == lastKept) return;
    // Remembered before the copy is tried, so a copy that fails is not tried again at every load
    // of the same text. Only the latest text is kept: a different damaged text in between leads to
    // a new copy of the earlier one.
    lastKept = text;
    std::optional<std::filesystem::path> copy = Engine::Files::CopyAside(file, ".corrupt");
    Engine::Log::Error("Notifications: the saved notifications held values that could not be read (first at '" + where +
                       "'); " + (copy ? "the original is kept as " + copy->filename().string() : std::string("no copy could be kept")));
}

}  // namespace

// Tests before adding, since 2147483647 + 1 would overflow. The step from there goes to 1 and
// passes over 0, which Schedule returns for failure.
int EmbeddedNotificationService::NextAfter(int id) { return id >= kMaxNotificationId ? 1 : id + 1; }

int EmbeddedNotificationService::FreeIdLocked(const State& state) {
    // Past the largest int the ids start again from 1, skipping those still scheduled; a
    // scheduled list is far shorter than the id range, so the walk ends soon.
    std::unordered_set<int> used;
    for (const ScheduledNotification& entry : state.scheduled) used.insert(entry.id);
    int id = std::clamp(state.nextId, 1, kMaxNotificationId);
    // One try more than there are used ids is enough, because the tries name different ids and
    // cannot all be taken. With nextId 2147483647 and the ids 2147483647 and 1 in use, the third
    // try returns 2.
    for (size_t tries = 0; tries <= used.size(); ++tries, id = NextAfter(id))
        if (!used.contains(id)) return id;
    // Reached only when the scheduled notifications fill the whole id range.
    return 0;
}

EmbeddedNotificationService::EmbeddedNotificationService(EmbeddedNotificationOptions options)
    : options_(std::move(options)) {}

// Does not touch the file, so a permission answer saved earlier still outranks the new
// permissionGranted option.
void EmbeddedNotificationService::SetOptions(EmbeddedNotificationOptions options) {
    std::lock_guard lock(mutex_);
    options_ = std::move(options);
}

// Saved to the file, so it holds after a restart and counts ahead of the option of the same name.
void EmbeddedNotificationService::SetPermissionGranted(bool granted) {
    std::lock_guard lock(mutex_);
    State state = Load();
    state.permissionGranted = granted;
    Save(state);
}

void EmbeddedNotificationService::SetGrantOnRequest(bool grant) {
    std::lock_guard lock(mutex_);
    options_.grantOnRequest = grant;
}

void EmbeddedNotificationService::SetApiLevel(int apiLevel) {
    std::lock_guard lock(mutex_);
    options_.apiLevel = apiLevel;
}

std::filesystem::path EmbeddedNotificationService::File() { return Engine::DataPath::Persistent() / kFileName; }

EmbeddedNotificationService::State EmbeddedNotificationService::Load() {
    State state;
    std::optional<std::string> text = Engine::SaveWriter::ReadText(File());
    // No text or an empty one is a fresh start and leaves no copy. Text that is not a JSON object
    // also yields the default state, but is copied aside because the next save replaces it.
    if (!text) return state;
    if (text->empty()) return state;
    Json json = Engine::JsonDetail::ParseOrDiscarded(*text);
    if (!json.is_object()) {
        KeepCopyOfDamagedFile(File(), *text, "(document)");
        return state;
    }
    // The JSON library holds large positive numbers as unsigned, so each sign is limited in its
    // own type before the cast: 5000000000 becomes 2147483647 and -3 becomes 1.
    if (auto it = json.find("nextId"); it != json.end() && it->is_number_integer())
        state.nextId = it->is_number_unsigned() ? static_cast<int>(std::min<uint64_t>(it->get<uint64_t>(), kMaxNotificationId))
                                                : static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), 1, kMaxNotificationId));
    // Lifts an unsigned 0, which the limit above lets through, to the first valid id.
    state.nextId = std::max(1, state.nextId);
    if (auto it = json.find("permissionGranted"); it != json.end() && it->is_boolean())
        state.permissionGranted = it->get<bool>();
    // A channel without an id is dropped, matching RegisterChannel, which refuses one.
    if (auto it = json.find("channels"); it != json.end() && it->is_array())
        for (const Json& entry : *it)
            if (entry.is_object() && !Text(entry, "id").empty()) state.channels.push_back(ChannelFromJson(entry));
    // Entries can push nextId forward: a saved nextId of 3 with a scheduled id 7 ends as 8. The id
    // 2147483647 leaves nextId alone, since the one after it is 1; FreeIdLocked then steps over
    // ids in use.
    if (auto it = json.find("scheduled"); it != json.end() && it->is_array()) {
        for (const Json& entry : *it) {
            std::optional<ScheduledNotification> parsed =
                entry.is_object() ? NotificationFromJson(entry) : std::nullopt;
            // Skipped without a message, as the comparison at the end looks for losses.
            if (!parsed) continue;
            // An id held twice keeps its first notification: a cancel by id must reach the one
            // notification it names. The later one counts as lost, so the file is kept aside.
            if (std::any_of(state.scheduled.begin(), state.scheduled.end(),
                            [&](const ScheduledNotification& kept) { return kept.id == parsed->id; }))
                continue;
            // A hand-edited file must not hand out an id twice.
            state.nextId = std::max(state.nextId, NextAfter(parsed->id));
            state.scheduled.push_back(std::move(*parsed));
        }
    }
    // Writes the state out again in memory and compares it with what was read, so the lenient
    // readers above need not report losses one by one. For this they and StateToJson must agree on
    // keys and value forms.
    if (std::optional<std::string> lost = Engine::JsonDetail::FirstLostValue(json, StateToJson(state)))
        KeepCopyOfDamagedFile(File(), *text, *lost);
    return state;
}

bool EmbeddedNotificationService::Save(const State& state) {
    // The save writer takes it off the frame thread; Load reads what it still holds.
    return Engine::SaveWriter::Write(File(), Engine::JsonDetail::Dump(StateToJson(state), 2));
}

// Expects the caller to hold mutex_, as it reads options_. Below the permission's API level
// everything counts as granted, even after a saved denial. From that level on a saved answer wins:
// false in the file with true in the options gives false.
bool EmbeddedNotificationService::GrantedLocked(const State& state) const {
    if (options_.apiLevel < kNotificationPermissionApiLevel) return true;
    return state.permissionGranted.value_or(options_.permissionGranted);
}

void EmbeddedNotificationService::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Engine::Log::Warning("Notifications: a channel without an id was not registered");
        return;
    }
    std::lock_guard lock(mutex_);
    State state = Load();
    // A known id is overwritten in its place, so registering a channel again updates it and adds
    // no second entry.
    auto it = std::find_if(state.channels.begin(), state.channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != state.channels.end())
        *it = channel;
    else
        state.channels.push_back(channel);
    Save(state);
}

std::vector<NotificationChannel> EmbeddedNotificationService::Channels() const {
    std::lock_guard lock(mutex_);
    return Load().channels;
}

// Returns the new id, or 0 when nothing was scheduled. The channel, the permission and a free id
// are all settled before the state is changed.
int EmbeddedNotificationService::Schedule(const LocalNotification& notification) {
    std::lock_guard lock(mutex_);
    State state = Load();
    bool known = std::any_of(state.channels.begin(), state.channels.end(),
                             [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    if (!known) {
        Engine::Log::Warning("Notifications: not scheduled, the channel '" + notification.channelId +
                             "' is not registered");
        return 0;
    }
    if (!GrantedLocked(state)) {
        Engine::Log::Info("Notifications: not scheduled, the permission to post is not granted");
        return 0;
    }
    const int id = FreeIdLocked(state);
    if (id == 0) {
        Engine::Log::Warning("Notifications: not scheduled, every id is in use");
        return 0;
    }
    // Moves on from the id just given, so one that is cancelled is not handed out again at once:
    // after 5 is cancelled, the next is 6 if free.
    state.nextId = NextAfter(id);
    state.scheduled.push_back({id, notification});
    // The changed state is a local copy, so a failed save needs no undoing; the next call loads
    // the state without this entry.
    if (!Save(state)) return 0;
    Engine::Log::Info("Notifications: scheduled #" + std::to_string(id) + " for " + notification.fireTime.ToIsoString());
    return id;
}

void EmbeddedNotificationService::Cancel(int id) {
    std::lock_guard lock(mutex_);
    State state = Load();
    auto removed = std::remove_if(state.scheduled.begin(), state.scheduled.end(),
                                  [&](const ScheduledNotification& entry) { return entry.id == id; });
    // An unknown id changes nothing, and the file is not written again.
    if (removed == state.scheduled.end()) return;
    state.scheduled.erase(removed, state.scheduled.end());
    Save(state);
}

void EmbeddedNotificationService::CancelAll() {
    std::lock_guard lock(mutex_);
    State state = Load();
    if (state.scheduled.empty()) return;
    state.scheduled.clear();
    Save(state);
}

std::vector<ScheduledNotification> EmbeddedNotificationService::Scheduled() const { return ReadScheduled(); }

// Works from the file alone, without mutex_ or any member. Sorting matters once the ids have
// wrapped: the file then lists 2147483647 before a later 2.
std::vector<ScheduledNotification> EmbeddedNotificationService::ReadScheduled() {
    std::vector<ScheduledNotification> scheduled = Load().scheduled;
    std::sort(scheduled.begin(), scheduled.end(),
              [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.id < b.id; });
    return scheduled;
}

bool EmbeddedNotificationService::HasPermission(std::string_view permission) const {
    // Any other permission is answered false before the lock is taken or the file read.
    if (permission != kPostNotificationsPermission) return false;
    std::lock_guard lock(mutex_);
    return GrantedLocked(Load());
}

void EmbeddedNotificationService::RequestPermission(std::string_view permission,
                                                    std::function<void(PermissionResult)> onResult) {
    PermissionResult result = PermissionResult::Denied;
    Latency latency;
    {
        // The lock ends with this block, before the result is delivered, so onResult can call into
        // the service without this call still holding mutex_.
        std::lock_guard lock(mutex_);
        // Copied under the lock, because SetOptions may replace the options from another thread.
        latency = options_.latency;
        if (permission != kPostNotificationsPermission) {
            Engine::Log::Warning("Notifications: a request for an unknown permission '" + std::string(permission) +
                                 "' was denied");
        } else {
            State state = Load();
            if (GrantedLocked(state)) {
                result = PermissionResult::Granted;
            } else {
                result = options_.grantOnRequest ? PermissionResult::Granted : PermissionResult::Denied;
                // A denial is stored as well, and HasPermission then reports it. It is not final:
                // another request is decided by grantOnRequest again.
                state.permissionGranted = options_.grantOnRequest;
                Save(state);
            }
        }
    }
    // The result is captured by value, so a later change of permission does not alter the answer
    // on its way.
    DeliverOnMainThread(latency, [onResult = std::move(onResult), result]() {
        if (onResult) onResult(result);
    });
}

int EmbeddedNotificationService::ApiLevel() const {
    std::lock_guard lock(mutex_);
    return options_.apiLevel;
}

}  // namespace Platform
