/*
 * Decides whether a rewarded advert or the banner may be offered now, and counts the adverts used.
 * Init loads the saved windows and copies the day's rows into adDatas; questions then match a row
 * with the saved entry of the same location, opening or refilling it on the way, and OnAdWatched
 * takes one advert off that entry. Init has to come first, because each save writes the whole of
 * _playerData over the stored record.
 */
#include "purchases/adverts/ad_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_repairs.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/persistence/preference_record.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "foundation/time/utility.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "purchases/adverts/ad_controller_config.h"
#include "purchases/adverts/banner_ad_controller_config.h"

namespace Orvyn {

namespace {

double Now() { return CoreGame::Utility::GetTotalSeconds(Foundation::CustomeTimer::GetCurrentUtcTime()); }

}  // namespace

void AdController::Init() {
    _playerData = Foundation::ReadPreferenceRecord(playerDataPrefs);
    const bool paying = IsPayingUser();
    const AdControllerConfig* table = nullptr;
    if (paying)
        table = Require<PayingUserAdControllerConfig>();
    else
        table = Require<NonPayingUserAdControllerConfig>();
    // Cleared before the table is looked at, so a missing table or one without rows leaves no
    // quota: availability is then false and the remaining count 0.
    adDatas.clear();
    if (!table) return;
    // The rows are copied, so replacing the table's data later does not touch the quotas in use.
    if (const AdConfigData* row = table->GetAdConfigData(CalendarDayCount())) adDatas = row->adDataList;
    RepairWindows();
}

// Corrects saved entries whose values no table could have produced. It runs after the record is
// loaded and before the first question, so that GetRemainingAdCount works on bounded values. With
// no rows in either table there is nothing to measure against, and the record stays untouched.
void AdController::RepairWindows() {
    // The bounds are those of every row of both tables: a window opened before a purchase runs
    // on with the count the other table gave it.
    std::vector<const AdData*> rows;
    // The pointers gathered from these tables point into their configData, so they hold only while
    // neither table is replaced; they are not kept past this call.
    const AdControllerConfig* tables[] = {FindOne<NonPayingUserAdControllerConfig>(),
                                          FindOne<PayingUserAdControllerConfig>()};
    for (const AdControllerConfig* table : tables) {
        if (!table) continue;
        for (const AdConfigData& day : table->configData.adConfigDatas)
            for (const AdData& row : day.adDataList) rows.push_back(&row);
    }
    if (rows.empty()) return;
    const double now = Now();
    double longest = 0;
    // Minutes become seconds, the unit of startTime: a longest row of 1440 minutes gives 86400. An
    // entry starting 3600 seconds ahead of now is then kept, while one starting 90000 seconds
    // ahead is reset to now.
    for (const AdData* row : rows) longest = std::max(longest, static_cast<double>(row->TimePeriodInMin) * 60.0);
    bool repaired = false;
    for (std::size_t i = 0; i < _playerData.adPlayerDatas.size(); ++i) {
        AdPlayerData& entry = _playerData.adPlayerDatas[i];
        const std::string field = "adPlayerDatas[" + std::to_string(i) + "].";
        // A window that opens past the longest any row runs would never end: it opens now.
        if (!std::isfinite(entry.startTime) || entry.startTime > now + longest) {
            Engine::ReportRepairedPreference(kAdDataPlayerPrefKey, "holds '" + field + "startTime' that is " +
                                                                       std::to_string(entry.startTime) +
                                                                       ", past the longest window; the window opens now");
            entry.startTime = now;
            repaired = true;
        }
        // More adverts left than any row gives would pay for adverts no table allows.
        std::optional<std::int32_t> most;
        for (const AdData* row : rows)
            if (row->adLocation == entry.adLocation) most = std::max(most.value_or(0), row->AdCount);
        if (most && entry.remainingAdCount > *most) {
            Engine::ReportRepairedPreference(kAdDataPlayerPrefKey, "holds '" + field + "remainingAdCount' that is " +
                                                                       std::to_string(entry.remainingAdCount) +
                                                                       "; it is set to " + std::to_string(*most) +
                                                                       ", the most adverts a window gives");
            entry.remainingAdCount = *most;
            repaired = true;
        }
    }
    // One save covers all repairs, and an unchanged record is not written again.
    if (repaired) SaveData();
}

bool AdController::IsAdAvailable(CoreGame::AdLocation location) const {
    // The loaded advert first (the game advert manager's): a question while none is loaded
    // opens no window.
    const auto* ads = FindOne<CoreGame::IEconomyAdverts>();
    if (!ads || !ads->IsRewardedAdAvailable()) return false;
    // Entries are matched by location alone, so two rows of one location share a single window,
    // and the loop goes on to the second row if the first has nothing left.
    for (const AdData& row : adDatas)
        if (row.adLocation == location && GetRemainingAdCount(row) >= 1) return true;
    return false;
}

std::int32_t AdController::GetRemainingAdCount(CoreGame::AdLocation location) const {
    const auto row = std::find_if(adDatas.begin(), adDatas.end(),
                                  [location](const AdData& data) { return data.adLocation == location; });
    // The count may have gone below 0 when two adverts of the location ended in one window.
    return row == adDatas.end() ? 0 : std::max(0, GetRemainingAdCount(*row));
}

// Returns the raw count of the row's location, which can be negative; the public overload clamps
// it to 0. Although const, it changes _playerData, which is mutable for this purpose.
std::int32_t AdController::GetRemainingAdCount(const AdData& row) const {
    auto& entries = _playerData.adPlayerDatas;
    const double now = Now();
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [&row](const AdPlayerData& entry) { return entry.adLocation == row.adLocation; });
    if (first == entries.end()) {
        // Adding an element can invalidate the iterator found above, so this branch returns the
        // row's count directly instead of reading through it.
        entries.push_back({row.adLocation, now, row.AdCount});
        SaveData();
        return row.AdCount;
    }
    // A clock set back before the window opened leaves it running; its length alone ends it.
    if (now - first->startTime >= static_cast<double>(row.TimePeriodInMin) * 60.0) {
        // Kept in memory until the next save: a restart before then refills it again.
        for (AdPlayerData& entry : entries) {
            if (entry.adLocation != row.adLocation) continue;
            entry.remainingAdCount = row.AdCount;
            entry.startTime = now;
        }
    }
    return first->remainingAdCount;
}

// Charges the first entry of the location, the same one GetRemainingAdCount reads. Without an
// entry nothing is charged. The save also stores any refill that so far existed in memory only.
void AdController::OnAdWatched(CoreGame::AdLocation location) {
    auto& entries = _playerData.adPlayerDatas;
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [location](const AdPlayerData& data) { return data.adLocation == location; });
    if (entry != entries.end()) --entry->remainingAdCount;
    SaveData();
}

// The session rule takes precedence: while it is enabled its verdict is final, and the day rule is
// not consulted even if it would allow the banner. With both rules off there is no banner.
bool AdController::IsBannerAdActive() const {
    const auto* config = FindOne<BannerAdControllerConfig>();
    if (!config || !config->bannerAdConfigData.isEnable) return false;
    const BannerAdConfigData& rules = config->bannerAdConfigData;
    if (rules.sessionWiseAd.sessionWiseAdEnable) {
        const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
        const auto* time = FindOne<Foundation::TimeHandler>();
        // The fallbacks stand for a new player: level 1 and no sessions.
        const std::int32_t currentLevel = level ? level->CurrentCoreGameLevel() : 1;
        const std::int32_t sessions = time ? time->playerSessionCount.Value() : 0;
        // Both comparisons are strict: a levelNumber of 5 and a sessionNumber of 2 allow the
        // banner from level 6 and the third session on.
        return rules.sessionWiseAd.levelNumber < currentLevel && rules.sessionWiseAd.sessionNumber < sessions;
    }
    // Strict as well: a showAfterDay of 3 allows the banner from day 4. Unlike the rows chosen in
    // Init, the paying state is read afresh at each question.
    if (rules.dayWiseAd.isDayWiseAdEnable)
        return rules.dayWiseAd.showAfterDay < CalendarDayCount() &&
               (rules.dayWiseAd.enableForPayingUser || !IsPayingUser());
    return false;
}

// Without the purchase counter the player counts as not paying.
bool AdController::IsPayingUser() const {
    const auto* analytics = FindOne<Persistence::IAnalyticsIapCount>();
    return analytics && analytics->GetTotalIAPCount() >= 1;
}

std::int32_t AdController::CalendarDayCount() const {
    // Without the calendar the player is on the first day.
    const auto* time = FindOne<Foundation::TimeHandler>();
    return time && time->CalendarDayCount > 0 ? time->CalendarDayCount : 1;
}

void AdController::SaveData() const { playerDataPrefs.SetValue(_playerData); }

}  // namespace Orvyn
