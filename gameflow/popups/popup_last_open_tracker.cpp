/*
 * Rotates the offer popups: of the registered ones whose condition holds, it opens the one with
 * the oldest saved opening time. At start-up the fan-out loads the saved record and then registers
 * two popups, each as an opener plus a condition. TryOpenOldestPopup checks the unlock gates,
 * picks an id through GetOldestPopupId and calls its opener. The turn passes on only when
 * OnPopupOpened stamps a new time. Registrations live in memory, while opening times are saved
 * after each change.
 */
#include "gameflow/popups/popup_last_open_tracker.h"

#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "gameflow/popups/i_rotated_offer_features.h"
#include "gameflow/popups/popup_last_open_tracker_config.h"

namespace Orvyn::CoreGame {

namespace {
constexpr const char* kPrefix = "[PopupLastOpenTracker] ";

std::string Line(std::string_view text) { return std::string(kPrefix) + std::string(text); }
}  // namespace

// Only queues the two start-up steps; no data is read here. RegisterAllPopups looks up saved
// entries and adds the missing ones, so its step belongs after the load.
void PopupLastOpenTracker::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kPopupLastOpenTrackerLoadPlayerData,
                                 [this](const CoreGame::FanOutContext&) { LoadPlayerData(); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kPopupLastOpenTrackerRegisterAllPopups,
                                 [this](const CoreGame::FanOutContext&) { RegisterAllPopups(); });
}

void PopupLastOpenTracker::LoadPlayerData() {
    // On a first run the empty record is stored before it is read back, so the key exists from
    // then on. Loading again after EnsureLoaded loses nothing, because each change to the record
    // is saved at once.
    if (!Foundation::PersistantVariable<PopupLastOpenPlayerData>::HasKey(PlayerDataKey))
        _playerDataPersistentVariable.SetValue(PopupLastOpenPlayerData{});
    _playerData = _playerDataPersistentVariable.Value();
    loaded_ = true;
}

void PopupLastOpenTracker::EnsureLoaded() const {
    if (loaded_) return;
    _playerData = _playerDataPersistentVariable.Value();
    loaded_ = true;
}

void PopupLastOpenTracker::Save() const { _playerDataPersistentVariable.SetValue(_playerData); }

void PopupLastOpenTracker::RegisterAllPopups() {
    RegisterPopup(PopupID::BonusBankPopupId, Engine::BindTo(this, &PopupLastOpenTracker::OpenBonusBankPopup),
                  Engine::BindTo(this, &PopupLastOpenTracker::CanShowBonusBankPopup));
    RegisterPopup(PopupID::StarPassOfferPopupId,
                  Engine::BindTo(this, &PopupLastOpenTracker::OpenStarPassOrChefPassOffer),
                  Engine::BindTo(this, &PopupLastOpenTracker::CanShowStarPassOrChefPassOffer));
}

void PopupLastOpenTracker::RegisterPopup(const std::string& popupId, std::function<void()> openAction,
                                         std::function<bool()> canShowCondition) {
    if (popupId.empty() || !openAction) {
        Engine::Log::Warning(Line("Invalid popupId or action"));
        return;
    }
    _registeredPopups.insert_or_assign(popupId, PopupRegistrationInfo{std::move(openAction), std::move(canShowCondition)});
    EnsureLoaded();
    if (!FindEntry(popupId)) {
        // MinValue marks a popup that was never opened, so a new one goes ahead of those with a
        // real opening time. An existing entry keeps its time across restarts.
        _playerData.trackedPopups.push_back(TrackedPopupData{popupId, Engine::DateTime::MinValue()});
        Save();
    }
    Engine::Log::Info(Line("Registered popup: ") + popupId);
}

// Drops the callbacks only. The saved entry stays, so a popup registered again later keeps its
// place in the order.
void PopupLastOpenTracker::UnregisterPopup(const std::string& popupId) {
    if (_registeredPopups.erase(popupId) > 0) Engine::Log::Info(Line("Unregistered popup: ") + popupId);
}

void PopupLastOpenTracker::OnPopupOpened(const std::string& popupId) {
    EnsureLoaded();
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    // The pointer leads into the vector, so it is used up before anything is appended; growth
    // could invalidate it.
    if (TrackedPopupData* entry = FindEntry(popupId)) {
        entry->lastOpenTime = now;
        Save();
        Engine::Log::Info(Engine::Culture::Format(Line("Updated lastOpenTime for: {0} to {1}"), popupId, now));
    } else {
        _playerData.trackedPopups.push_back(TrackedPopupData{popupId, now});
        Save();
        Engine::Log::Info(
            Engine::Culture::Format(Line("Created and updated lastOpenTime for: {0} to {1}"), popupId, now));
    }
}

// True means that an opener was called, not that a view appeared: the opener may find no popup in
// the scene and just log that. The opening time is not stamped here, so such a popup keeps its old
// time.
bool PopupLastOpenTracker::TryOpenOldestPopup() {
    if (!IsSystemUnlocked()) {
        Engine::Log::Info(Line("System not unlocked - skipping"));
        return false;
    }
    if (!HasRegisteredPopups()) {
        Engine::Log::Info(Line("No popups registered"));
        return false;
    }
    const std::string oldest = GetOldestPopupId();
    if (oldest.empty()) {
        Engine::Log::Info(Line("No valid oldest popup found (all conditions false)"));
        return false;
    }
    Engine::Log::Info(Line("Opening oldest popup: ") + oldest);
    auto it = _registeredPopups.find(oldest);
    if (it == _registeredPopups.end()) {
        Engine::Log::Warning(Line("Oldest popup ") + oldest + " has no registered info");
        return false;
    }
    // A copy: the action may unregister or replace its own registration.
    std::function<void()> open = it->second.OpenAction;
    open();
    return true;
}

bool PopupLastOpenTracker::CanShowPopup(const std::string& popupId) const {
    auto it = _registeredPopups.find(popupId);
    if (it == _registeredPopups.end()) return false;
    // A missing condition counts as permission, and it is tested first because calling an empty
    // std::function throws.
    return !it->second.CanShowCondition || it->second.CanShowCondition();
}

std::string PopupLastOpenTracker::GetOldestPopupId() const {
    Engine::DateTime oldestTime = Engine::DateTime::MaxValue();
    std::string oldestId;
    for (const auto& [popupId, info] : _registeredPopups) {
        (void)info;
        if (!CanShowPopup(popupId)) {
            Engine::Log::Info(Line("Skipping ") + popupId + " - condition is false");
            continue;
        }
        const Engine::DateTime lastOpen = GetLastOpenTime(popupId);
        Engine::Log::Info(Engine::Culture::Format(Line("Checking {0} - condition is true and lastOpenTime is {1}"),
                                                  popupId, lastOpen));
        // The strict comparison keeps the first of equals. With both popups at MinValue, the bonus
        // bank, registered first, is taken and the star pass fails MinValue < MinValue. Once the
        // bank has been stamped, the star pass holds the smaller time and goes next if its
        // condition holds.
        if (lastOpen < oldestTime) {
            oldestTime = lastOpen;
            oldestId = popupId;
        }
    }
    Engine::Log::Info(
        Engine::Culture::Format(Line("Oldest popup ID: {0} with lastOpenTime: {1}"), oldestId, oldestTime));
    return oldestId;
}

Engine::DateTime PopupLastOpenTracker::GetLastOpenTime(const std::string& popupId) const {
    const TrackedPopupData* entry = GetPopupData(popupId);
    return entry ? entry->lastOpenTime : Engine::DateTime::MinValue();
}

const TrackedPopupData* PopupLastOpenTracker::GetPopupData(const std::string& popupId) const {
    return FindEntry(popupId);
}

// Hands out a writable pointer from a const method through the mutable record. Reloading the
// record or adding an entry can invalidate it, so do not keep it.
TrackedPopupData* PopupLastOpenTracker::FindEntry(const std::string& popupId) const {
    EnsureLoaded();
    for (TrackedPopupData& entry : _playerData.trackedPopups)
        if (entry.popupId == popupId) return &entry;
    return nullptr;
}

bool PopupLastOpenTracker::IsSystemUnlocked() const {
    const auto* config = FindOne<PopupLastOpenTrackerConfig>();
    const PopupLastOpenTrackerConfigData* row = config ? config->SelectedConfig() : nullptr;
    if (!row) {
        Engine::Log::Info(Line("Config is null - system disabled"));
        return false;
    }
    if (!row->isEnable) {
        Engine::Log::Info(Line("System is disabled in config"));
        return false;
    }
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    // Without a level source the level counts as 0, below the default unlockLevel of 1. Reaching
    // the level exactly is enough: 5 passes an unlockLevel of 5.
    const std::int32_t level = levels ? levels->CurrentCoreGameLevel() : 0;
    if (level < row->unlockLevel) {
        Engine::Log::Info(
            Engine::Culture::Format(Line("Level not reached. Current: {0}, Required: {1}"), level, row->unlockLevel));
        return false;
    }
    const auto* time = FindOne<Foundation::TimeHandler>();
    const std::int32_t days = time ? time->CalendarDayCount : 0;
    // Unlike the level, the day count must exceed its limit: with unlockAfterDays at 2, a count of
    // 2 is still locked and 3 passes. Without a time handler the count is 0, so even a limit of 0
    // stays locked.
    if (days <= row->unlockAfterDays) {
        Engine::Log::Info(
            Engine::Culture::Format(Line("Days not reached. Current: {0}, Required: {1}"), days, row->unlockAfterDays));
        return false;
    }
    return true;
}

bool PopupLastOpenTracker::CanShowBonusBankPopup() const {
    const auto* bank = FindOne<IBonusBankStatus>();
    return bank && bank->IsFeatureUnlocked() && bank->IsBankFull() && !bank->IsRewardFree();
}

bool PopupLastOpenTracker::CanShowStarPassOrChefPassOffer() const {
    const auto* starPass = FindOne<IStarPassStatus>();
    if (!starPass || !starPass->IsEnable() || !starPass->IsAnyPassActive()) return false;
    const auto* dailyTasks = FindOne<IDailyTaskPremiumStatus>();
    // Without the daily tasks there is no chef pass to sell.
    const bool chefPassOpen = dailyTasks && !dailyTasks->IsPremiumTaskPurchased();
    // One unsold pass is enough: star pass bought but premium tasks not gives true through
    // chefPassOpen, both bought gives false. Either way the check above has already required an
    // active pass.
    return !starPass->IsPassPurchased() || chefPassOpen;
}

void PopupLastOpenTracker::OpenBonusBankPopup() const {
    if (auto* popup = FindOne<IBonusBankPopup>()) {
        popup->ShowView();
    } else {
        Engine::Log::Warning(Line("no bonus bank popup in the scene"));
    }
}

// Chooses in the order the condition implies: the star pass while it is unbought, the chef pass
// otherwise. The enabled and active states are not tested again, so the condition is expected to
// have been checked first. With both bought, nothing opens.
void PopupLastOpenTracker::OpenStarPassOrChefPassOffer() const {
    const auto* starPass = FindOne<IStarPassStatus>();
    const auto* dailyTasks = FindOne<IDailyTaskPremiumStatus>();
    if (starPass && !starPass->IsPassPurchased()) {
        if (auto* offer = FindOne<IStarPassPurchaseOfferPopUp>()) {
            offer->ShowView();
        } else {
            Engine::Log::Warning(Line("no star pass offer popup in the scene"));
        }
    } else if (dailyTasks && !dailyTasks->IsPremiumTaskPurchased()) {
        if (auto* offer = FindOne<IDailyTaskChefPassOffer>()) {
            offer->ShowView();
        } else {
            Engine::Log::Warning(Line("no chef pass offer popup in the scene"));
        }
    }
}

}  // namespace Orvyn::CoreGame
