/*
 * Runs one leaderboard at a time as a set of phases guarded by mutex_. Game calls and due timers
 * move the phase on, hand the new state to the SDK thread for writing and post a status message to
 * the game. Methods ending in Locked expect the caller to hold mutex_; the public ones take it
 * themselves, and it is not recursive, so they must not be called while it is held. A phase change
 * raises generation_, which makes the timers of the earlier phase harmless. Deadlines run on the
 * steady clock in memory and on the device's clock in the file.
 */
#include "platform/sdk/embedded_leaderboard.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/time/clock.h"
#include "platform/sdk/embedded_sdk_core.h"
#include "platform/sdk/sdk_class_names.h"

namespace Platform::Sdk {

using K = NativeKind;

namespace {
using Json = nlohmann::json;

constexpr const char* kFileName = "sdk_leaderboard.json";

// Only differences between two of these values mean anything, and a change of the device's clock
// does not disturb them.
double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// The file keeps moments on the device's clock, the one the game falls back on (and tests
// script): the steady clock starts again with each process.
double WallSeconds() {
    return static_cast<double>(Engine::Clocks::Device().UtcNow().ToUnixTimeMilliseconds()) / 1000.0;
}

// "id_n#id_n" into pairs; the options checked the format.
std::vector<std::pair<std::string, std::int32_t>> ParseOpponents(const std::string& text) {
    // "7_12#8_30" gives {"7", 12} and {"8", 30}; an empty text gives no opponents.
    std::vector<std::pair<std::string, std::int32_t>> out;
    size_t from = 0;
    while (from < text.size()) {
        size_t to = text.find('#', from);
        if (to == std::string::npos) to = text.size();
        const std::string entry = text.substr(from, to - from);
        const auto underscore = entry.find('_');
        // The id "0" is kept for the player, whose row Join adds itself, so an opponent may not
        // use it.
        if (underscore != std::string::npos && entry.substr(0, underscore) != "0") {
            try {
                out.emplace_back(entry.substr(0, underscore), std::stoi(entry.substr(underscore + 1)));
            } catch (const std::exception&) {
                // The digits can still be too many for an int, and stoi then throws; the opponent
                // stays in the race with 0 points.
                out.emplace_back(entry.substr(0, underscore), 0);
            }
        }
        from = to + 1;
    }
    return out;
}

// Empty pieces are kept, so a piece's index stays its rank: "a&&b" gives "a", "" and "b". An empty
// text gives one empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t to = text.find(separator, from);
        out.push_back(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) return out;
        from = to + 1;
    }
}
}  // namespace

EmbeddedLeaderboard::EmbeddedLeaderboard(std::weak_ptr<EmbeddedSdk::Core> core, EmbeddedLeaderboardOptions options,
                                         std::filesystem::path dataDir)
    : core_(std::move(core)), options_(std::move(options)) {
    // Without a data directory file_ stays empty, which turns both SaveLocked and Load into
    // no-ops.
    if (!dataDir.empty()) file_ = dataDir / kFileName;
    // No shared_ptr owns the object yet, so weak_from_this() is empty and no timer could reach it.
    // Load therefore just marks the state as pending, and the first Resend sets the timers.
    Load();
}

// The timers stop while the other members still exist.
EmbeddedLeaderboard::~EmbeddedLeaderboard() { timers_.Stop(); }

// Call this once a shared_ptr owns the leaderboard; before that the weak reference is empty and
// the calls would do nothing. The class object holds no strong reference, so a call that comes
// after the leaderboard is gone returns an empty value.
std::shared_ptr<TableObject> EmbeddedLeaderboard::MakeClass() {
    auto object = std::make_shared<TableObject>(SdkClasses::kLeaderboard);
    std::weak_ptr<EmbeddedLeaderboard> self = weak_from_this();
    auto on = [&](const char* name, std::vector<NativeParam> params,
                  std::function<void(EmbeddedLeaderboard&, const NativeArgs&)> body) {
        // The stored closure has its own copies of self and body, because the outer lambda's
        // references end with MakeClass.
        AddSdkMethod(*object, core_, name, std::move(params), K::Void,
                     [self, body = std::move(body)](EmbeddedSdk::Core&, const NativeArgs& args) {
                         if (auto live = self.lock()) body(*live, args);
                         return NativeValue{};
                     });
    };
    on("onLeaderboardScreenViewed", {}, [](EmbeddedLeaderboard&, const NativeArgs&) {});
    on("callToStartLeaderboardFromGame", {}, [](EmbeddedLeaderboard& lb, const NativeArgs&) { lb.Join(); });
    on("forceSendLBUpdateToGame", {}, [](EmbeddedLeaderboard& lb, const NativeArgs&) { lb.Resend(); });
    on("onLeaderboardScoreUpdate", {K::Int}, [](EmbeddedLeaderboard& lb, const NativeArgs& args) {
        std::lock_guard lock(lb.mutex_);
        // Points reported outside a running leaderboard are dropped.
        if (lb.phase_ != Phase::Running) return;
        // The increment may be negative, but the score stops at 0: 5 points and an increment of -8
        // leave 0.
        const std::int32_t increment = Arg<std::int32_t>(args, 0);
        for (auto& [id, score] : lb.players_)
            if (id == "0") score = std::max(0, score + increment);
        // Ranking comes first, so that the saved list and the message both carry the new order.
        lb.RankLocked();
        lb.SaveLocked();
        lb.SendRunningLocked(false);
    });
    on("onEndFlowCompletedInGame", {K::Bool}, [](EmbeddedLeaderboard& lb, const NativeArgs& args) {
        std::lock_guard lock(lb.mutex_);
        if (lb.phase_ != Phase::Ended) return;
        // Set before AfterFlowLocked, which saves the state. Either answer finishes the
        // leaderboard; the flag is a record and does not change the path.
        lb.reportedGranted_ = Arg<bool>(args, 0);
        lb.AfterFlowLocked();
    });
    on("onLBResetDoneByGame", {}, [](EmbeddedLeaderboard& lb, const NativeArgs&) {
        std::lock_guard lock(lb.mutex_);
        if (lb.phase_ != Phase::Expired) return;
        lb.AfterFlowLocked();
    });
    return object;
}

// Everything is read under one lock, so the fields describe the same moment.
EmbeddedLeaderboard::Snapshot EmbeddedLeaderboard::State() const {
    std::lock_guard lock(mutex_);
    Snapshot s;
    s.phase = phase_;
    s.leaderboardId = id_;
    for (const auto& [id, score] : players_)
        if (id == "0") s.playerScore = score;
    s.standings = StandingsLocked();
    s.toGrant = toGrant_;
    s.reportedGranted = reportedGranted_;
    const double now = NowSeconds();
    // A deadline that has passed reads as 0, since a negative value means that none is due.
    if (phase_ == Phase::Ended && lapseAt_ > 0) s.secondsToLapse = std::max(0.0, lapseAt_ - now);
    if (phase_ == Phase::Done && nextAt_ > 0) s.secondsToNext = std::max(0.0, nextAt_ - now);
    return s;
}

// Runs with mutex_ held and takes core->mutex inside it. Code that holds core->mutex must
// therefore not wait for mutex_, or the two threads could block each other.
void EmbeddedLeaderboard::SendLocked(std::string method, NativeArgs args) {
    auto core = core_.lock();
    if (!core) return;
    // The target is taken when the message goes, so that one sent before the game handed its
    // callback object over still arrives once it did.
    std::weak_ptr<EmbeddedSdk::Core> weak = core_;
    // The lambda lets go of the core's mutex before the message is posted.
    const double delay = [&] {
        std::lock_guard lock(core->mutex);
        return core->options.callbackLatencySeconds;
    }();
    core->worker.Post(delay, [weak, method = std::move(method), args = std::move(args)] {
        auto live = weak.lock();
        if (!live) return;
        NativeObjectRef target;
        {
            // The target is copied under the lock and invoked without it, so the game's callback
            // can call back into the SDK without a deadlock.
            std::lock_guard lock(live->mutex);
            target = live->gameCallbacks;
        }
        // With no callback object at delivery the message is dropped; the game can ask for the
        // status again through Resend.
        if (!target) return;
        // An exception from the game's callback is logged here and does not unwind into the
        // worker.
        try {
            target->Invoke(method, args, NativeKind::Void);
        } catch (const std::exception& e) {
            Engine::Log::Error("EmbeddedSdk: the game's callback " + method + " failed: " + e.what());
        }
    });
}

// A timer takes two hops: timers_ waits out the delay, then the work is posted to the core's
// worker, where the method runs. Both hops hold weak references, so a pending timer keeps neither
// object alive.
void EmbeddedLeaderboard::ScheduleLocked(double seconds, void (EmbeddedLeaderboard::*what)(), std::uint64_t generation) {
    auto core = core_.lock();
    // Zero or less sets no timer, which is how an option of 0 seconds switches a timed step off. A
    // caller with overdue work must pass a small positive delay instead.
    if (!core || seconds <= 0) return;
    std::weak_ptr<EmbeddedLeaderboard> self = weak_from_this();
    std::weak_ptr<EmbeddedSdk::Core> weakCore = core_;
    timers_.Post(seconds, [self, weakCore, what, generation] {
        auto core = weakCore.lock();
        if (!core) return;
        core->worker.Post(0, [self, what, generation] {
            auto live = self.lock();
            if (!live) return;
            {
                // The lock covers just the comparison, because the method called next takes mutex_
                // itself. The phase can change in between, so those methods check it again.
                std::lock_guard lock(live->mutex_);
                if (live->generation_ != generation) return;
            }
            ((*live).*what)();
        });
    });
}

// The index in players_ is the player's rank, so this must follow a change of scores before
// standings or rewards are read.
void EmbeddedLeaderboard::RankLocked() {
    // Ties keep the earlier order, so a bar moves only when it passes another.
    std::stable_sort(players_.begin(), players_.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
}

std::string EmbeddedLeaderboard::StandingsLocked() const {
    std::string out;
    for (const auto& [id, score] : players_) out += (out.empty() ? "" : "#") + id + "_" + std::to_string(score);
    return out;
}

// Call this while the leaderboard runs, when the list is sure to hold the player. With rewards
// "coin_50^gem_1&coin_20", first place gives "coin_50#gem_1", second gives "coin_20" and third
// gives nothing.
std::string EmbeddedLeaderboard::RankRewardsLocked() const {
    size_t rank = 0;
    while (rank < players_.size() && players_[rank].first != "0") ++rank;
    const auto groups = Split(options_.rewards, '&');
    // A rank past the last group, or one whose group is empty, has no reward.
    if (rank >= groups.size() || groups[rank].empty()) return {};
    std::string out = groups[rank];
    // The options part the rewards of one rank with '^', while the text to grant uses '#'.
    std::replace(out.begin(), out.end(), '^', '#');
    return out;
}

void EmbeddedLeaderboard::SendRunningLocked(bool autoTrigger) {
    auto core = core_.lock();
    // While running, readyAt_ is the moment of the join. Joined at 100 with 60 seconds to run, at
    // 130.5 there are 29.5 left, and the message carries 29.
    const double remaining = std::max(0.0, readyAt_ + options_.runningSeconds - NowSeconds());
    SendLocked("sendLeaderboardRunningStatus",
               {id_, static_cast<std::int64_t>(remaining), StandingsLocked(), options_.rewards, options_.showRewardsAsGifts,
                autoTrigger});
}

void EmbeddedLeaderboard::SendEndLocked() {
    // An empty toGrant_ stands for no reward, and the end screen is then not forced, whatever the
    // option says.
    const bool give = !toGrant_.empty();
    SendLocked("sendLeaderboardEndStatus", {id_, StandingsLocked(), options_.rewards, options_.showRewardsAsGifts, give,
                                            give && options_.forceShowAtEnd, toGrant_});
}

// Works from any phase: a leaderboard still in progress is replaced and its timers lapse.
void EmbeddedLeaderboard::Announce(std::int64_t secondsToStart) {
    std::lock_guard lock(mutex_);
    // From here on Resend repeats the status and no longer announces a first leaderboard.
    started_ = true;
    ++generation_;
    nextAt_ = 0.0;
    lapseAt_ = 0.0;
    // An id of 0 means there has been none yet. With firstId 5 the leaderboards are numbered 5, 6,
    // 7 and so on.
    id_ = id_ == 0 ? options_.firstId : id_ + 1;
    // The last leaderboard's standings and reward go before the save, so the file cannot pair them
    // with the new id.
    players_.clear();
    toGrant_.clear();
    reportedGranted_ = false;
    if (secondsToStart <= 0) {
        phase_ = Phase::Open;
        SaveLocked();
        SendLocked("askToStartLeaderboard", {id_});
        return;
    }
    phase_ = Phase::Announced;
    auto core = core_.lock();
    readyAt_ = NowSeconds() + static_cast<double>(secondsToStart);
    SaveLocked();
    SendLocked("sendLeaderboardReadyToStartStatus", {id_, secondsToStart});
    // The generation was raised above, so this timer carries the new one and stays valid until the
    // next phase change.
    ScheduleLocked(static_cast<double>(secondsToStart), &EmbeddedLeaderboard::TimedOpen, generation_);
}

void EmbeddedLeaderboard::Open() {
    std::lock_guard lock(mutex_);
    if (phase_ != Phase::Announced) return;
    // When opened by hand before its time, this also disarms the opening timer still waiting.
    ++generation_;
    phase_ = Phase::Open;
    SaveLocked();
    SendLocked("askToStartLeaderboard", {id_});
}

void EmbeddedLeaderboard::TimedOpen() { Open(); }

void EmbeddedLeaderboard::Join() {
    std::lock_guard lock(mutex_);
    if (phase_ != Phase::Open) return;
    ++generation_;
    phase_ = Phase::Running;
    players_ = ParseOpponents(options_.opponents);
    // The player goes in last, and the stable sort keeps that order on ties, so an opponent that
    // also starts at 0 ranks above the player.
    players_.emplace_back("0", 0);
    RankLocked();
    auto core = core_.lock();
    // readyAt_ changes its meaning here: until now the opening moment, from now on the start of
    // the running time.
    readyAt_ = NowSeconds();
    SaveLocked();
    SendRunningLocked(options_.autoTrigger);
    // The end timer and the step timer share one generation, so leaving this phase stops both.
    ScheduleLocked(options_.runningSeconds, &EmbeddedLeaderboard::TimedEnd, generation_);
    ScheduleStepLocked();
}

// One step is set at a time, and TimedStep sets the next. A step time of 0 keeps the opponents
// still.
void EmbeddedLeaderboard::ScheduleStepLocked() {
    if (options_.opponentStepSeconds > 0)
        ScheduleLocked(options_.opponentStepSeconds, &EmbeddedLeaderboard::TimedStep, generation_);
}

void EmbeddedLeaderboard::MoveOpponents() {
    std::lock_guard lock(mutex_);
    // The player takes one row, so fewer than two means there is no opponent to move, and the
    // modulo below would divide by zero.
    if (phase_ != Phase::Running || players_.size() < 2) return;
    // The opponents move in turn, each by a small amount drawn from a fixed sequence, so that a
    // run of the game shows the same race.
    std::vector<size_t> opponents;
    for (size_t i = 0; i < players_.size(); ++i)
        if (players_[i].first != "0") opponents.push_back(i);
    // Turns go by id and not by rank, so overtaking does not change whose turn is next. Ids
    // compare as text: "10" comes before "9".
    std::sort(opponents.begin(), opponents.end(),
              [&](size_t a, size_t b) { return players_[a].first < players_[b].first; });
    // With three opponents and nextMover_ at 4, the index is 1, the second in id order; the value
    // found there is a position in players_.
    const size_t pick = opponents[nextMover_++ % opponents.size()];
    // Unsigned arithmetic wraps, so the sequence is the same on every platform.
    random_ = random_ * 1103515245u + 12345u;
    // With opponentStepPoints 10 the gain is 1 to 10. From the starting 12345 the first draw is
    // 54236, which gives 6 + 1 = 7. The options keep the divisor at 1 or more.
    players_[pick].second += 1 + static_cast<std::int32_t>((random_ >> 16) % static_cast<std::uint32_t>(options_.opponentStepPoints));
    RankLocked();
    SendRunningLocked(false);
}

void EmbeddedLeaderboard::TimedStep() {
    MoveOpponents();
    // Taken only now, because MoveOpponents locks mutex_ itself. The leaderboard may have ended
    // meanwhile, hence the check of the phase.
    std::lock_guard lock(mutex_);
    if (phase_ == Phase::Running) ScheduleStepLocked();
}

void EmbeddedLeaderboard::End(bool giveReward) {
    std::lock_guard lock(mutex_);
    if (phase_ != Phase::Running) return;
    ++generation_;
    phase_ = Phase::Ended;
    // The reward is fixed here from the final ranking; later messages and the lapse use this text
    // and do not work it out again.
    toGrant_ = giveReward ? RankRewardsLocked() : std::string();
    // With expirySeconds at 0 there is no deadline and no timer, and the leaderboard waits for the
    // game's end-flow call.
    lapseAt_ = options_.expirySeconds > 0 ? NowSeconds() + options_.expirySeconds : 0.0;
    SaveLocked();
    SendEndLocked();
    ScheduleLocked(options_.expirySeconds, &EmbeddedLeaderboard::TimedExpire, generation_);
}

void EmbeddedLeaderboard::TimedEnd() { End(options_.endGivesReward); }

void EmbeddedLeaderboard::Expire(bool giveReward) {
    std::lock_guard lock(mutex_);
    // An announced, open, running or ended leaderboard can lapse; one already lapsed or finished
    // is left alone and nothing is sent.
    if (phase_ == Phase::Idle || phase_ == Phase::Done || phase_ == Phase::Expired) return;
    ExpireLocked(giveReward);
    SendLocked("sendLeaderboardExpiryStatus", {id_, !toGrant_.empty(), toGrant_});
}

void EmbeddedLeaderboard::ExpireLocked(bool giveReward) {
    ++generation_;
    // This must come before phase_ changes. A leaderboard cut off while running earns the reward
    // of its present rank; an ended one keeps what End decided, so an end without a reward does
    // not gain one by lapsing.
    if (!giveReward) toGrant_.clear();
    else if (toGrant_.empty() && phase_ == Phase::Running) toGrant_ = RankRewardsLocked();
    phase_ = Phase::Expired;
    lapseAt_ = 0.0;
    SaveLocked();
}

void EmbeddedLeaderboard::TimedExpire() { Expire(true); }

// Common close for both flows, the end and the lapse. With nextSeconds at 0 the leaderboard stays
// finished until Announce is called.
void EmbeddedLeaderboard::AfterFlowLocked() {
    ++generation_;
    phase_ = Phase::Done;
    lapseAt_ = 0.0;
    nextAt_ = options_.nextSeconds > 0 ? NowSeconds() + options_.nextSeconds : 0.0;
    SaveLocked();
    ScheduleLocked(options_.nextSeconds, &EmbeddedLeaderboard::TimedNext, generation_);
}

void EmbeddedLeaderboard::TimedNext() {
    {
        // The inner scope frees mutex_ before Announce takes it.
        std::lock_guard lock(mutex_);
        if (phase_ != Phase::Done) return;
    }
    // The cast drops fractions, so an announceSeconds of 0.5 becomes 0 and the leaderboard opens
    // at once.
    Announce(static_cast<std::int64_t>(options_.announceSeconds));
}

void EmbeddedLeaderboard::Resend() {
    bool first = false;
    bool nextDue = false;
    {
        std::lock_guard lock(mutex_);
        first = !started_ && options_.enabled;
        // This can move the phase on, so it runs before the switch, which then reports the phase
        // as it is now.
        if (resumePending_) nextDue = ResumeLocked();
        // When Announce is to follow, it sends its own status, and the old one is left out.
        if (!first && !nextDue) {
            switch (phase_) {
                case Phase::Announced: {
                    auto core = core_.lock();
                    const double left = std::max(0.0, readyAt_ - NowSeconds());
                    SendLocked("sendLeaderboardReadyToStartStatus", {id_, static_cast<std::int64_t>(left)});
                    break;
                }
                case Phase::Open: SendLocked("askToStartLeaderboard", {id_}); break;
                case Phase::Running: SendRunningLocked(false); break;
                case Phase::Ended: SendEndLocked(); break;
                case Phase::Expired: SendLocked("sendLeaderboardExpiryStatus", {id_, !toGrant_.empty(), toGrant_}); break;
                case Phase::Idle:
                case Phase::Done: break;
            }
        }
    }
    // Called after the block has freed mutex_, which Announce takes itself.
    if (first || nextDue) Announce(static_cast<std::int64_t>(options_.announceSeconds));
}

void EmbeddedLeaderboard::SaveLocked() {
    if (file_.empty()) return;
    Json players = Json::array();
    // The rows are written in rank order, so Load's stable sort gives ties back as they were.
    for (const auto& [id, score] : players_) players.push_back({{"id", id}, {"score", score}});
    // A moment is stored as the device's time plus its distance from now: a lapse 30 seconds ahead
    // becomes the device's time plus 30. Lapse and next stay 0 when not due.
    const Json json{{"leaderboardId", id_},
                    {"phase", static_cast<int>(phase_)},
                    {"players", std::move(players)},
                    {"toGrant", toGrant_},
                    {"reportedGranted", reportedGranted_},
                    {"readyAt", WallSeconds() + (readyAt_ - NowSeconds())},
                    {"lapseAt", lapseAt_ > 0 ? WallSeconds() + (lapseAt_ - NowSeconds()) : 0.0},
                    {"nextAt", nextAt_ > 0 ? WallSeconds() + (nextAt_ - NowSeconds()) : 0.0},
                    {"nextMover", nextMover_},
                    {"random", random_}};
    // A newer state replaces one still waiting, so several quick changes end in one write of the
    // latest.
    pendingSave_ = json.dump();
    if (savePosted_) return;
    auto core = core_.lock();
    if (!core) return;
    // Stays set until WriteLatest finds nothing more to write, so there is at most one write task
    // at a time and writes cannot overtake each other.
    savePosted_ = true;
    std::weak_ptr<EmbeddedLeaderboard> self = weak_from_this();
    core->worker.Post(0, [self] {
        if (auto live = self.lock()) live->WriteLatest();
    });
}

// The file is written without mutex_, so the game's calls do not wait for the disk.
void EmbeddedLeaderboard::WriteLatest() {
    std::string text;
    {
        std::lock_guard lock(mutex_);
        text = std::move(pendingSave_);
        // A moved-from string has no promised content; clearing it makes the later check for a
        // newer state reliable.
        pendingSave_.clear();
    }
    // Files::WriteAllText writes a temporary beside the file and renames it over.
    if (!text.empty() && !Engine::Files::WriteAllText(file_, text))
        Engine::Log::Warning("EmbeddedSdk: " + file_.filename().string() + " could not be written");
    std::lock_guard lock(mutex_);
    // A change made during the write is in pendingSave_; it gets a write of its own.
    if (!pendingSave_.empty()) {
        if (auto core = core_.lock()) {
            std::weak_ptr<EmbeddedLeaderboard> self = weak_from_this();
            core->worker.Post(0, [self] {
                if (auto live = self.lock()) live->WriteLatest();
            });
            // savePosted_ stays true here, so FinishWrites goes on waiting for the follow-up
            // write.
            return;
        }
    }
    savePosted_ = false;
    saved_.notify_all();
}

void EmbeddedLeaderboard::FinishWrites() {
    std::unique_lock lock(mutex_);
    // The wait frees mutex_, which WriteLatest needs to finish. It returns at once with no write
    // under way, and gives up after two seconds.
    saved_.wait_for(lock, std::chrono::seconds(2), [&] { return !savePosted_; });
}

// Everything that can reject the file is checked on local values first, so a rejected file leaves
// the members at their starting values.
void EmbeddedLeaderboard::Load() {
    if (file_.empty()) return;
    const auto text = Engine::Files::ReadAllText(file_);
    // No readable file is the normal first start and brings no warning.
    if (!text) return;
    const std::string name = file_.filename().string();
    auto fresh = [&](const std::string& why) {
        Engine::Log::Warning("EmbeddedSdk: " + name + why + "; a fresh leaderboard starts");
    };
    // With exceptions off, broken text gives a discarded value, which is not an object and so
    // fails the next check.
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) return fresh(" does not read");
    auto integer = [&](const char* key) -> std::optional<std::int64_t> {
        auto it = json.find(key);
        if (it == json.end() || !it->is_number_integer()) return std::nullopt;
        return it->get<std::int64_t>();
    };
    const auto id = integer("leaderboardId");
    const auto phase = integer("phase");
    if (!id || *id < 0 || *id > INT32_MAX) return fresh(": leaderboardId is missing or out of range");
    if (!phase || *phase < static_cast<int>(Phase::Idle) || *phase > static_cast<int>(Phase::Done))
        return fresh(": phase is missing or out of range");
    // Id 0 is the mark of no leaderboard yet, so it fits the idle phase alone.
    if (*phase != static_cast<int>(Phase::Idle) && *id == 0) return fresh(": leaderboardId is 0 for a started one");
    std::vector<std::pair<std::string, std::int32_t>> players;
    bool hasPlayer = false;
    if (auto list = json.find("players"); list != json.end()) {
        if (!list->is_array()) return fresh(": players is not a list");
        for (const Json& p : *list) {
            if (!p.is_object() || !p.contains("id") || !p["id"].is_string() || p["id"].get<std::string>().empty() ||
                !p.contains("score") || !p["score"].is_number_integer() || p["score"].get<std::int64_t>() < 0 ||
                p["score"].get<std::int64_t>() > INT32_MAX)
                return fresh(": a player's id or score is out of range");
            const std::string who = p["id"].get<std::string>();
            if (who == "0") {
                if (hasPlayer) return fresh(": the player is listed twice");
                hasPlayer = true;
            }
            players.emplace_back(who, p["score"].get<std::int32_t>());
        }
    }
    const Phase loaded = static_cast<Phase>(*phase);
    // A missing list is accepted above, but these phases need the player's row for the score and
    // the reward.
    if ((loaded == Phase::Running || loaded == Phase::Ended) && !hasPlayer)
        return fresh(": players lacks the player");
    // A moment that is not a number counts as not kept: its timer then starts in full.
    auto moment = [&](const char* key) {
        auto it = json.find(key);
        return it != json.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    const double readyAt = moment("readyAt");
    const double lapseAt = moment("lapseAt");
    const double nextAt = moment("nextAt");
    std::lock_guard lock(mutex_);
    id_ = static_cast<std::int32_t>(*id);
    phase_ = loaded;
    players_ = std::move(players);
    RankLocked();
    toGrant_ = json.value("toGrant", std::string());
    reportedGranted_ = json.value("reportedGranted", false);
    // Reverses the conversion in SaveLocked. A moment kept as 1060 and read when the device's
    // clock shows 1040 lies 20 seconds ahead; read at 1100 it lies 40 seconds back.
    readyAt_ = NowSeconds() + (readyAt - WallSeconds());
    // Kept on the device's clock; as far from now as they were when written, less the time away.
    lapseAt_ = lapseAt > 0 ? NowSeconds() + (lapseAt - WallSeconds()) : 0.0;
    nextAt_ = nextAt > 0 ? NowSeconds() + (nextAt - WallSeconds()) : 0.0;
    // A missing or unfit value here or in the next line keeps the default, as it affects just the
    // opponents' moves and is no reason to drop the file.
    if (auto next = integer("nextMover"); next && *next >= 0) nextMover_ = static_cast<std::size_t>(*next);
    if (auto seed = integer("random"); seed && *seed >= 0 && *seed <= UINT32_MAX) random_ = static_cast<std::uint32_t>(*seed);
    started_ = phase_ != Phase::Idle;
    resumePending_ = started_;
}

// Runs once, from the first Resend after a load, and sends nothing itself: Resend reports the
// phase this leaves behind.
bool EmbeddedLeaderboard::ResumeLocked() {
    resumePending_ = false;
    ++generation_;
    const double now = NowSeconds();
    switch (phase_) {
        case Phase::Announced:
            if (readyAt_ <= now) {
                // The opening time passed while the game was away, so Resend's switch now asks the
                // game to start.
                phase_ = Phase::Open;
                SaveLocked();
            } else {
                ScheduleLocked(readyAt_ - now, &EmbeddedLeaderboard::TimedOpen, generation_);
            }
            break;
        // The end is given at least 0.05 seconds because ScheduleLocked ignores a delay of zero or
        // less.
        case Phase::Running:
            // An end that fell due while the game was away comes at once.
            ScheduleLocked(std::max(0.05, readyAt_ + options_.runningSeconds - now), &EmbeddedLeaderboard::TimedEnd,
                           generation_);
            ScheduleStepLocked();
            break;
        case Phase::Ended:
            if (options_.expirySeconds <= 0) break;
            // A file from before the deadline was kept gives the time in full.
            if (lapseAt_ <= 0) lapseAt_ = now + options_.expirySeconds;
            if (lapseAt_ <= now) {
                // It lapsed while the game was away: the status the game asks for is the lapse.
                ExpireLocked(true);
            } else {
                ScheduleLocked(lapseAt_ - now, &EmbeddedLeaderboard::TimedExpire, generation_);
            }
            break;
        case Phase::Done:
            if (options_.nextSeconds <= 0) break;
            if (nextAt_ <= 0) nextAt_ = now + options_.nextSeconds;
            // Announce takes mutex_, which the caller holds here, so Resend makes that call after
            // letting go.
            if (nextAt_ <= now) return true;
            ScheduleLocked(nextAt_ - now, &EmbeddedLeaderboard::TimedNext, generation_);
            break;
        // These wait for a call and not for a moment, so there is no timer to set.
        case Phase::Idle:
        case Phase::Open:
        case Phase::Expired: break;
    }
    return false;
}

}  // namespace Platform::Sdk
