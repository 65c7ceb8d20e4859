/*
 * Keeps the list of cooling generators in memory and writes the whole list to storage on each
 * change. GenerateNotification works from storage again, not from the list in memory: it reloads
 * the entries, restores their generator links, then posts one notification per entry and a final
 * one for the latest time. Awake has to run before the first add, because a save replaces whatever
 * was stored.
 */
#include "gameflow/notifications/source_cool_down_notification.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/localisation/localisation.h"

namespace Orvyn::CoreGame {

namespace {

// A null item matches nothing. Without that test it would equal an entry whose link is empty, and
// a removal with null would erase that entry.
bool Links(const SourceNotificationData& entry, const ICoolDownSourceItem* item) {
    return item && entry.item.get() == item;
}

}  // namespace

void SourceCoolDownNotification::Awake() { sourceNotificationDatas = Stored(); }

void SourceCoolDownNotification::SetNotificationData(Engine::DateTime dateTime, ICoolDownSourceItem* item) {
    if (!item) {
        Engine::Log::Warning("Notifications: " + name() + " was given no item; nothing added");
        return;
    }
    // A generator already listed keeps its first time; the new dateTime is dropped unless the
    // entry was removed before.
    if (std::any_of(sourceNotificationDatas.begin(), sourceNotificationDatas.end(),
                    [item](const SourceNotificationData& entry) { return Links(entry, item); }))
        return;
    sourceNotificationDatas.push_back({Engine::Ref<ICoolDownSourceItem>(item), dateTime, item->GetItemName()});
    Save();
}

void SourceCoolDownNotification::RemoveNotificationData(ICoolDownSourceItem* item) {
    auto it = std::find_if(sourceNotificationDatas.begin(), sourceNotificationDatas.end(),
                           [item](const SourceNotificationData& entry) { return Links(entry, item); });
    if (it == sourceNotificationDatas.end()) return;
    sourceNotificationDatas.erase(it);
    Save();
}

void SourceCoolDownNotification::ClearPrefsData() {
    sourceNotificationDatas.clear();
    // Clearing stores null, while removing the last entry stores an empty list; Stored reads both
    // as no entries.
    sourceNotificationData.SetValue(std::nullopt);
}

std::vector<SourceNotificationData> SourceCoolDownNotification::Stored() const {
    return sourceNotificationData.Value().value_or(std::vector<SourceNotificationData>{});
}

void SourceCoolDownNotification::Save() { sourceNotificationData.SetValue(sourceNotificationDatas); }

// Storage is what the reminders are made from. Entries this run added keep their link to the
// generator, so that a generator refreshing its timer after the player came back is still
// recognised and not listed twice; entries of an earlier run have no generator to link.
void SourceCoolDownNotification::ReloadKeepingLinks() {
    std::vector<SourceNotificationData> stored = Stored();
    // Each known entry gives its link away once. Of two generators with the same name and time,
    // the first stored entry takes index 0 and the second skips it for index 1, so both stay
    // linked.
    std::vector<bool> taken(sourceNotificationDatas.size(), false);
    for (SourceNotificationData& entry : stored) {
        for (size_t i = 0; i < sourceNotificationDatas.size(); ++i) {
            const SourceNotificationData& known = sourceNotificationDatas[i];
            const bool same = known.notificationTime == entry.notificationTime && known.itemName == entry.itemName;
            if (taken[i] || !same) continue;
            entry.item = known.item;
            taken[i] = true;
            break;
        }
    }
    sourceNotificationDatas = std::move(stored);
}

void SourceCoolDownNotification::GenerateNotification() {
    ReloadKeepingLinks();
    if (sourceNotificationDatas.empty()) return;
    const Engine::DateTime now = Now();
    // Reading the front is valid only because an empty list has returned above.
    Engine::DateTime latest = sourceNotificationDatas.front().notificationTime;
    for (const SourceNotificationData& entry : sourceNotificationDatas) {
        const std::string body = Engine::Localisation::Main().Localise(
            kReadyTerm, {Engine::LocalisationParameter{"ItemName", entry.itemName, false}}, false);
        Post(_baseNotificationSO, body, SecondsUntil(entry.notificationTime, now));
        latest = std::max(latest, entry.notificationTime);
    }
    // With entries ready in 5 and 20 minutes, the loop posts two and this one also falls at 20
    // minutes.
    Post(_baseNotificationSO, SecondsUntil(latest, now));
}

}  // namespace Orvyn::CoreGame
