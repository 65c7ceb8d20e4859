/*
 * Keeps one day of goals, merges the game's reports into it and replaces it once the device's
 * local midnight has passed. Construction loads the kept day; the start of the game's manager ends
 * it if it is over, sends it out and starts a ticker that repeats the midnight check. Messages go
 * through the core's delivery queue, and each change of day or accepted report is saved. The day
 * is guarded by its own lock, which is released before saving and before the core's lock is taken,
 * so the two locks are never nested.
 */
#include "platform/sdk/embedded_sdk_puzzle_master.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/background_writes.h"
#include "engine/json/json_full_profile.h"
#include "engine/time/clock.h"
#include "platform/sdk/embedded_sdk_core.h"

namespace Platform::Sdk {

using K = NativeKind;
using Json = nlohmann::json;

namespace {

constexpr const char* kFileName = "sdk_puzzle_master.json";
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

// The same device clock gives the midnight, so the two can be compared directly.
int64_t NowSeconds() { return Engine::Clocks::Device().UtcNow().ToUnixTimeSeconds(); }

// "2&1&0" as the game reports it; a field that does not read keeps the goal's status.
std::vector<int32_t> ReadStatuses(const std::string& text) {
    std::vector<int32_t> out;
    size_t from = 0;
    // The bound includes the end of the text so that a trailing empty field still counts: "2&"
    // gives 2 and -1, and an empty text gives a single -1. Positions matter, since each one is
    // matched to the goal of the same index.
    while (from <= text.size()) {
        const size_t amp = text.find('&', from);
        const std::string field = text.substr(from, amp == std::string::npos ? std::string::npos : amp - from);
        try {
            out.push_back(field.empty() ? -1 : std::stoi(field));
        } catch (const std::exception&) {
            out.push_back(-1);
        }
        if (amp == std::string::npos) break;
        from = amp + 1;
    }
    return out;
}

}  // namespace

// The core is held weakly because it owns this object through a shared pointer; a strong one back
// would keep both alive for good. An empty folder leaves the file path empty, which loading and
// saving both take as nothing to do.
EmbeddedPuzzleMaster::EmbeddedPuzzleMaster(std::weak_ptr<EmbeddedSdk::Core> core, PuzzleMasterOptions options,
                                           std::filesystem::path dataDir)
    : core_(std::move(core)), options_(std::move(options)) {
    if (!dataDir.empty()) file_ = dataDir / kFileName;
    Load();
}

EmbeddedPuzzleMaster::~EmbeddedPuzzleMaster() { Stop(); }

// The ticker is moved out under the lock but stopped outside it: a tick takes the same lock, so
// waiting for one while holding it could never end. A second call finds no ticker and does
// nothing.
void EmbeddedPuzzleMaster::Stop() {
    std::unique_ptr<SdkTicker> ticker;
    {
        std::lock_guard lock(mutex_);
        ticker = std::move(ticker_);
    }
    if (ticker) ticker->Stop();
}

// Counts whole days in local time and shifts back to UTC; a tick is 100 ns. With an offset of
// 19800 seconds, 100000 becomes local 119800, which is in day 1, so the result is 172800 - 19800 =
// 153000. A time exactly at midnight gives the following one.
int64_t EmbeddedPuzzleMaster::NextLocalMidnight(int64_t unixSeconds) {
    const Engine::TimeSpan offset = Engine::Clocks::Device().CurrentOffset();
    const int64_t offsetSeconds = offset.Ticks() / 10'000'000;
    const int64_t local = unixSeconds + offsetSeconds;
    int64_t day = local / kSecondsPerDay;
    // Division rounds towards zero, so a negative local time needs one day less: -1 belongs to day
    // -1, whose end is 0.
    if (local % kSecondsPerDay < 0) --day;
    return (day + 1) * kSecondsPerDay - offsetSeconds;
}

std::string EmbeddedPuzzleMaster::GoalsText(const std::vector<Goal>& goals) {
    std::string text;
    for (size_t i = 0; i < goals.size(); ++i) {
        const Goal& g = goals[i];
        if (i) text += '&';
        text += std::to_string(g.target) + '@' + g.reward + '@' + std::to_string(g.reveal) + '@' +
                std::to_string(g.claimStatus);
    }
    return text;
}

EmbeddedPuzzleMaster::Day EmbeddedPuzzleMaster::CurrentDay() const {
    std::lock_guard lock(mutex_);
    return day_;
}

// Needs the lock held. The whole day is replaced, so progress, claims and both viewed flags start
// again along with the goals from the options.
void EmbeddedPuzzleMaster::StartNewDayLocked(int64_t now) {
    day_ = Day{};
    day_.midnight = NextLocalMidnight(now);
    for (const auto& g : options_.goals) day_.goals.push_back({g.target, g.reward, g.reveal, 0});
    hasDay_ = true;
}

// Needs the lock held. The rewards are gathered before the new day overwrites the goals: statuses
// 2, 1, 1 with rewards A, B, C give "B&C". With no kept day it still returns true, with an empty
// expiry text. The midnight second itself already belongs to the next day.
bool EmbeddedPuzzleMaster::RollIfOverLocked(int64_t now, std::string& expiry) {
    if (hasDay_ && now < day_.midnight) return false;
    expiry.clear();
    if (hasDay_) {
        // Reached and not claimed: the player earned them, the game grants them after the day.
        for (const Goal& g : day_.goals) {
            if (g.claimStatus != 1) continue;
            if (!expiry.empty()) expiry += '&';
            expiry += g.reward;
        }
    }
    // Read before the new day sets the flag. A first day has no predecessor whose late reports
    // would need ignoring. The window runs on the steady clock, so changing the device's time does
    // not stretch or shorten it.
    const bool hadDay = hasDay_;
    StartNewDayLocked(now);
    if (hadDay) ignoreReportsUntil_ = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    return true;
}

// Copies the callback object and the day under their separate locks, then builds the message from
// the copies with neither held.
void EmbeddedPuzzleMaster::SendDay(bool withAutoTrigger) {
    auto core = core_.lock();
    if (!core) return;
    NativeObjectRef target;
    {
        std::lock_guard lock(core->mutex);
        target = core->gameCallbacks;
    }
    Day day;
    bool autoTrigger = false;
    {
        std::lock_guard lock(mutex_);
        day = day_;
        // A new day clears the viewed flag, so the trigger can go out again each day until the
        // screen is seen.
        autoTrigger = withAutoTrigger && options_.autoTrigger && !day_.screenViewed;
    }
    const double latency = core->Latency();
    core->Deliver(target, "sendPuzzleMasterData",
                  {day.midnight, options_.showFtue && !day.ftueViewed, day.totalProgress, day.currentGoalProgress,
                   day.currentGoalId, GoalsText(day.goals)},
                  latency);
    if (autoTrigger) core->Deliver(target, "sendPuzzleMasterAutoTrigger", {}, latency);
}

// When the feature is off this returns before setting the started flag, so no day goes out and a
// tick does nothing.
void EmbeddedPuzzleMaster::OnManagerStarted() {
    if (!options_.enabled) return;
    std::string expiry;
    bool rolled = false;
    {
        std::lock_guard lock(mutex_);
        // Also on a later start of the game's manager in the same run: the game has forgotten the day.
        started_ = true;
        rolled = RollIfOverLocked(NowSeconds(), expiry);
    }
    // Saving takes the day's lock itself, so it has to wait until the scope above has ended.
    if (rolled) Save();
    auto core = core_.lock();
    if (!core) return;
    // The old day's rewards are queued ahead of the new day's data.
    if (rolled && !expiry.empty()) {
        NativeObjectRef target;
        {
            std::lock_guard lock(core->mutex);
            target = core->gameCallbacks;
        }
        core->Deliver(target, "sendPuzzleMasterExpiryRewards", {expiry}, core->Latency());
    }
    // Sent even when the day did not change, since the game needs the resumed day too.
    SendDay(true);
    std::lock_guard lock(mutex_);
    // Later starts keep the running ticker. Its callback uses this object, which is why the
    // destructor stops it.
    if (!ticker_) ticker_ = std::make_unique<SdkTicker>(options_.tickSeconds, [this] { Tick(); });
}

// A usual tick ends at the early return, without a write or a message. After a change the new day
// is saved before the core is looked up, so it is kept even when nobody is left to tell.
void EmbeddedPuzzleMaster::Tick() {
    std::string expiry;
    {
        std::lock_guard lock(mutex_);
        if (!started_ || !RollIfOverLocked(NowSeconds(), expiry)) return;
    }
    Save();
    Engine::Log::Info("EmbeddedSdk: puzzle master: the day ended; a new one starts");
    auto core = core_.lock();
    if (!core) return;
    NativeObjectRef target;
    {
        std::lock_guard lock(core->mutex);
        target = core->gameCallbacks;
    }
    if (!expiry.empty()) core->Deliver(target, "sendPuzzleMasterExpiryRewards", {expiry}, core->Latency());
    SendDay(true);
}

// Totals, goal ids and statuses only move forward. With total 30, goal 1 and statuses 2, 1, 0, a
// report of 25, 5, 0, "2&2&x" changes just the second status to 2. Reports before the first day or
// inside the window after a day change are dropped without a save.
void EmbeddedPuzzleMaster::RecordReport(const NativeArgs& args) {
    {
        std::lock_guard lock(mutex_);
        if (!hasDay_ || std::chrono::steady_clock::now() < ignoreReportsUntil_) return;
        const int32_t total = Arg<int32_t>(args, 0);
        const int32_t progress = Arg<int32_t>(args, 1);
        const int32_t goalId = Arg<int32_t>(args, 2);
        const std::vector<int32_t> statuses = ReadStatuses(Arg<std::string>(args, 3));
        const auto count = static_cast<int32_t>(day_.goals.size());
        // The game's numbers stand where they make sense; a status never moves back.
        if (total >= day_.totalProgress) day_.totalProgress = total;
        // An id equal to the goal count is valid: it is one past the last goal. Progress may fall
        // within the same goal, but a negative value is ignored there; on a move to a later goal
        // it is taken as 0.
        if (goalId >= 0 && goalId <= count && goalId >= day_.currentGoalId) {
            if (goalId > day_.currentGoalId || progress >= 0) day_.currentGoalProgress = progress < 0 ? 0 : progress;
            day_.currentGoalId = goalId;
        }
        for (size_t i = 0; i < statuses.size() && i < day_.goals.size(); ++i)
            if (statuses[i] >= 0 && statuses[i] <= 2 && statuses[i] > day_.goals[i].claimStatus)
                day_.goals[i].claimStatus = statuses[i];
    }
    Save();
}

// The bodies use this object through a plain pointer. They run only while the core lives, and the
// core holds a shared pointer to it.
void EmbeddedPuzzleMaster::AddMethods(TableObject& object) {
    std::weak_ptr<EmbeddedSdk::Core> core = core_;
    // Once set, later messages of the same day carry a false first-time flag.
    AddSdkMethod(object, core, "onPuzzleMasterFtueViewed", {}, K::Void, [this](EmbeddedSdk::Core&, const NativeArgs&) {
        {
            std::lock_guard lock(mutex_);
            day_.ftueViewed = true;
        }
        Save();
        return NativeValue{};
    });
    AddSdkMethod(object, core, "onPuzzleMasterScreenViewed", {}, K::Void, [this](EmbeddedSdk::Core&, const NativeArgs&) {
        {
            std::lock_guard lock(mutex_);
            day_.screenViewed = true;
        }
        Save();
        return NativeValue{};
    });
    // The three reports have the same arguments and share one merge, so receiving the same numbers
    // through several of them changes nothing further.
    for (const char* name : {"onPuzzleMasterScreenClosed", "onGoalCompleted", "saveDataFromKivra"})
        AddSdkMethod(object, core, name, {K::Int, K::Int, K::Int, K::String}, K::Void,
                     [this](EmbeddedSdk::Core&, const NativeArgs& args) {
                         RecordReport(args);
                         return NativeValue{};
                     });
}

// Each early return leaves no day, so the first check after the manager starts makes a new one and
// owes no rewards.
void EmbeddedPuzzleMaster::Load() {
    if (file_.empty()) return;
    // The newest text queued for the file counts: a stand-in built again in the same run reads
    // what the last one wrote, on the disk or still on its way.
    const auto text = Engine::BackgroundWrites::ReadText(file_);
    if (!text) return;
    // With exceptions off, broken text gives a discarded value, which fails the object test below.
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Engine::Log::Warning("EmbeddedSdk: " + file_.filename().string() + " does not read; the next day starts afresh");
        return;
    }
    Day day;
    // A missing or non-integer value keeps the default. A midnight left at 0 makes the day count
    // as over at the next check, and its goals with status 1 are then paid out as expired.
    auto integer = [&](const char* key, auto& target) {
        auto it = json.find(key);
        if (it != json.end() && it->is_number_integer()) target = it->get<std::decay_t<decltype(target)>>();
    };
    integer("midnight", day.midnight);
    integer("totalProgress", day.totalProgress);
    integer("currentGoalProgress", day.currentGoalProgress);
    integer("currentGoalId", day.currentGoalId);
    day.ftueViewed = json.value("ftueViewed", false);
    day.screenViewed = json.value("screenViewed", false);
    if (auto goals = json.find("goals"); goals != json.end() && goals->is_array()) {
        for (const Json& g : *goals) {
            if (!g.is_object()) continue;
            Goal goal;
            goal.target = g.value("target", 0);
            goal.reward = g.value("reward", std::string());
            goal.reveal = g.value("reveal", 1);
            goal.claimStatus = g.value("claimStatus", 0);
            // An unknown status becomes 0, so it cannot earn an expiry reward.
            if (goal.claimStatus < 0 || goal.claimStatus > 2) goal.claimStatus = 0;
            day.goals.push_back(std::move(goal));
        }
    }
    // Checked after the goals are read because the upper limit is their number, the same limit
    // that reports are held to.
    if (day.currentGoalId < 0 || day.currentGoalId > static_cast<int32_t>(day.goals.size())) {
        Engine::Log::Warning("EmbeddedSdk: " + file_.filename().string() + ": currentGoalId is out of range; 0 is used");
        day.currentGoalId = 0;
    }
    std::lock_guard lock(mutex_);
    day_ = std::move(day);
    hasDay_ = true;
}

void EmbeddedPuzzleMaster::Save() const {
    if (file_.empty()) return;
    // Held until the text is handed over, so that an older state cannot be queued after a newer
    // one. The day's lock is taken inside this one, so callers must not hold it.
    std::lock_guard writing(saveMutex_);
    // A goal's completion is recorded inside the merge's frame: the day's text is written out
    // field by field (its keys in the order a JSON object of the library sorts them, so the
    // file reads as it always did), and the file goes down on the stand-ins' writing thread
    // (which logs a failed write), never with a sync on the frame.
    namespace Text = Engine::FullJsonDetail;
    std::string text;
    text.reserve(160 + 80 * day_.goals.size());
    {
        std::lock_guard lock(mutex_);
        text += "{\"currentGoalId\":";
        Text::AppendInteger(text, day_.currentGoalId);
        text += ",\"currentGoalProgress\":";
        Text::AppendInteger(text, day_.currentGoalProgress);
        text += ",\"ftueViewed\":";
        text += day_.ftueViewed ? "true" : "false";
        text += ",\"goals\":[";
        for (size_t i = 0; i < day_.goals.size(); ++i) {
            const Goal& g = day_.goals[i];
            text += i ? ",{\"claimStatus\":" : "{\"claimStatus\":";
            Text::AppendInteger(text, g.claimStatus);
            text += ",\"reveal\":";
            Text::AppendInteger(text, g.reveal);
            text += ",\"reward\":";
            Text::AppendString(text, g.reward);
            text += ",\"target\":";
            Text::AppendInteger(text, g.target);
            text += '}';
        }
        text += "],\"midnight\":";
        Text::AppendInteger(text, day_.midnight);
        text += ",\"screenViewed\":";
        text += day_.screenViewed ? "true" : "false";
        text += ",\"totalProgress\":";
        Text::AppendInteger(text, day_.totalProgress);
        text += '}';
    }
    Engine::BackgroundWrites::Write(file_, std::move(text));
}

}  // namespace Platform::Sdk
