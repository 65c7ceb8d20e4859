/*
 * Sends marketing milestones for cleared levels, watched rewarded videos and days since the start,
 * each only when the milestone asset has a row for exactly that number. Awake registers Init as a
 * fan-out step; Init loads or creates the player's record, which also runs the day check, and then
 * marks old users. LevelClear and RewardedVideoWatched do nothing before that load or for old
 * users. A milestone goes out on three channels through SendMilestone.
 */
#include "analytics/events/marketing_analytics_handler.h"

#include <charconv>
#include <sstream>

#include "analytics/events/analytics_neighbours.h"
#include "contracts/fan_out/fan_out.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/time/clock.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Analytics {

namespace {

// The first row with the number wins. The pointer goes into the given vector and lasts only while
// that vector is unchanged.
const MarketingAnalyticsData* RowOf(const std::vector<MarketingAnalyticsData>& rows, std::int32_t number) {
    for (const auto& row : rows)
        if (row.number == number) return &row;
    return nullptr;
}

// An empty result means either no row or a row with an empty token, so callers test for the row
// first.
std::string TokenOf(const std::vector<MarketingAnalyticsData>& rows, std::int32_t number) {
    const MarketingAnalyticsData* row = RowOf(rows, number);
    return row ? row->attributionEventToken : std::string();
}

}  // namespace

void MarketingAnalyticsHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kMarketingAnalyticsHandlerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
}

bool MarketingAnalyticsDataSO::CanContainLevelData(std::int32_t level) const { return RowOf(levelData, level); }
bool MarketingAnalyticsDataSO::CanRewardVideoWatchedDataContainData(std::int32_t count) const {
    return RowOf(rewardedVideoWatchedData, count);
}
bool MarketingAnalyticsDataSO::CanRetainedDataContainData(std::int32_t day) const { return RowOf(retainedData, day); }
std::string MarketingAnalyticsDataSO::GetAttributionEventTokenForLevelComplete(std::int32_t level) const {
    return TokenOf(levelData, level);
}
std::string MarketingAnalyticsDataSO::GetAttributionEventTokenForRewardVideoWatched(std::int32_t count) const {
    return TokenOf(rewardedVideoWatchedData, count);
}
std::string MarketingAnalyticsDataSO::GetAttributionEventTokenForRetained(std::int32_t day) const {
    return TokenOf(retainedData, day);
}

bool MarketingAnalyticsDataSO::FillLevelData() {
    std::string line;
    std::string normalised = data;
    // Turns "\r\n" and lone "\r" into "\n"; the empty lines this leaves are skipped below.
    for (char& c : normalised)
        if (c == '\r') c = '\n';
    std::istringstream lines(normalised);
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const auto tab = line.find('\t');
        // Exactly one tab is required, so headings and wider rows are passed over in silence.
        if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos) continue;
        std::string level = line.substr(0, tab);
        // Both forms are accepted: "LevelClear_12" loses its 11-character prefix and reads as 12,
        // and a plain "12" is read as it is.
        if (level.rfind("LevelClear_", 0) == 0) level.erase(0, 11);
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), number);
        // The whole text has to be a number that fits: "12a" parses as 12 but stops before the
        // end, so it is refused. Rows added before the bad line stay in levelData.
        if (error != std::errc() || end != level.data() + level.size()) {
            Engine::Log::Error("MarketingAnalyticsDataSO: \"" + level + "\" is not a level number");
            return false;
        }
        levelData.push_back({number, line.substr(tab + 1)});
    }
    return true;
}

void MarketingAnalyticsHandler::Init() {
    LoadData();
    const auto* version = FindOne<IVersionLevelRewardAnalytics>();
    // Set after LoadData, which replaces the whole record. With no version source the player
    // counts as old, and as nothing here clears the flag, it stays saved.
    if (!version || version->LastBuildVersion() <= kLastOldUserBuild) _marketingAnalyticsPlayerData.isItOldUser = true;
    SaveData();
}

void MarketingAnalyticsHandler::LoadData() {
    if (Engine::PlayerPrefs::HasKey(kPrefsKey)) {
        _marketingAnalyticsPlayerData = _persistentData.Value();
    } else {
        _marketingAnalyticsPlayerData = MarketingAnalyticsPlayerData{};
        // Only the date is kept, so day numbers change at midnight and not at the hour of the
        // first start.
        _marketingAnalyticsPlayerData.gameStartTime = Engine::Clocks::Device().LocalNow().Date();
        SaveData();
    }
    _loaded = true;
    Retained();
}

void MarketingAnalyticsHandler::SaveData() { _persistentData.SetValue(_marketingAnalyticsPlayerData); }

std::int32_t MarketingAnalyticsHandler::GetPlayerDay() const {
    // The cast drops the part day: 1.9 days after the start date is still day 1.
    return static_cast<std::int32_t>((Foundation::CustomeTimer::GetCurrentTime() - _marketingAnalyticsPlayerData.gameStartTime).TotalDays());
}

void MarketingAnalyticsHandler::SendMilestone(const std::string& eventName, const std::string& token) {
    Send(eventName);
    Social(eventName);
    Attribution(token);
}

void MarketingAnalyticsHandler::LevelClear(std::int32_t level) {
    // Before Init there is no record to say who is an old user: nobody is counted.
    if (!_loaded || _marketingAnalyticsPlayerData.isItOldUser) return;
    const MarketingAnalyticsDataSO* milestones = _marketingAnalyticsDataSO.get();
    if (!milestones || !milestones->CanContainLevelData(level)) return;
    SendMilestone("LevelClear_" + Number(level), milestones->GetAttributionEventTokenForLevelComplete(level));
}

void MarketingAnalyticsHandler::RewardedVideoWatched() {
    if (!_loaded || _marketingAnalyticsPlayerData.isItOldUser) return;
    // Counted and saved before the asset is checked, so videos without a milestone count too.
    // Example: a saved 4 becomes 5, and only a row numbered 5 sends "RewardedVideo_5".
    const std::int32_t count = ++_marketingAnalyticsPlayerData.noOfVideoWatched;
    SaveData();
    const MarketingAnalyticsDataSO* milestones = _marketingAnalyticsDataSO.get();
    if (!milestones || !milestones->CanRewardVideoWatchedDataContainData(count)) return;
    SendMilestone("RewardedVideo_" + Number(count), milestones->GetAttributionEventTokenForRewardVideoWatched(count));
}

void MarketingAnalyticsHandler::Retained() {
    if (_marketingAnalyticsPlayerData.isItOldUser) return;
    const std::int32_t day = GetPlayerDay();
    if (_marketingAnalyticsPlayerData.lastDay >= day) return;
    const MarketingAnalyticsDataSO* milestones = _marketingAnalyticsDataSO.get();
    // Only today's number is looked up, and missed days are not made up: with rows for 3 and 7, a
    // player who returns on day 5 sends nothing and lastDay stays as it was.
    if (!milestones || !milestones->CanRetainedDataContainData(day)) return;
    _marketingAnalyticsPlayerData.lastDay = day;
    SendMilestone("Retained_" + Number(day), milestones->GetAttributionEventTokenForRetained(day));
    SaveData();
}

}  // namespace Orvyn::Analytics
