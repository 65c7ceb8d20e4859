#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/embedded_leaderboard_options.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/sdk/sdk_worker.h"

namespace Platform::Sdk {

// The embedded SDK's leaderboard module: it runs one leaderboard at a time through the states
// the game knows (announced, open, running, ended with or without a reward, lapsed), ranks the
// player against opponents whose scores move on a timer, and reports every change as the
// native status texts through the game's callback object, on the SDK's thread. The game's
// calls (join, score increments, end flow done, reset done, resend) arrive through the
// "Leaderboard" class. Tests and the developer tools drive the states through the methods
// below; each sends what the SDK would send at that moment.
class EmbeddedLeaderboard : public std::enable_shared_from_this<EmbeddedLeaderboard> {
public:
    enum class Phase { Idle, Announced, Open, Running, Ended, Expired, Done };

    struct Snapshot {
        Phase phase = Phase::Idle;
        std::int32_t leaderboardId = 0;
        std::int32_t playerScore = 0;
        // "0_12#8812_9": the standings in rank order, the player as "0".
        std::string standings;
        // The rewards of the end or lapse still to be confirmed by the game, "code_qty#code_qty".
        std::string toGrant;
        // The game's end-flow report: whether it said it granted the reward.
        bool reportedGranted = false;
        // Seconds until an ended leaderboard lapses, and until the next one opens after a
        // finished one; negative while none is due.
        double secondsToLapse = -1.0;
        double secondsToNext = -1.0;
    };

    // `core` is the SDK's shared state (its thread and the game's callback object). With a
    // `dataDir` the leaderboard is kept in its file there and read back at the next start.
    EmbeddedLeaderboard(std::weak_ptr<EmbeddedSdk::Core> core, EmbeddedLeaderboardOptions options,
                        std::filesystem::path dataDir = {});
    ~EmbeddedLeaderboard();

    // The "Leaderboard" class's singleton, with the game's six calls.
    std::shared_ptr<TableObject> MakeClass();

    Snapshot State() const;
    // Announces a new leaderboard opening in `secondsToStart`, or opens one at once for 0.
    void Announce(std::int64_t secondsToStart);
    void Open();
    // The game's join, as "callToStartLeaderboardFromGame".
    void Join();
    // One timer step: the next opponent in turn gains points.
    void MoveOpponents();
    // Ends the running leaderboard now: with the rank's reward when `giveReward` and it has one.
    void End(bool giveReward);
    // Lets the current leaderboard lapse now, with its unconfirmed reward when `giveReward`.
    void Expire(bool giveReward);
    // Waits a little for the state handed to the SDK's thread to be written, before the thread stops.
    void FinishWrites();
    // Sends the current status again, as "forceSendLBUpdateToGame"; the first one starts the
    // first leaderboard when the options enable it.
    void Resend();

private:
    void SendLocked(std::string method, NativeArgs args);
    void SendRunningLocked(bool autoTrigger);
    void SendEndLocked();
    void ScheduleStepLocked();
    void ScheduleLocked(double seconds, void (EmbeddedLeaderboard::*what)(), std::uint64_t generation);
    void RankLocked();
    std::string StandingsLocked() const;
    std::string RankRewardsLocked() const;
    void TimedOpen();
    void TimedStep();
    void TimedEnd();
    void TimedExpire();
    void TimedNext();
    void AfterFlowLocked();
    // Lets the ended leaderboard lapse, without sending: the caller sends.
    void ExpireLocked(bool giveReward);
    void Load();
    // Hands the state to the SDK's thread, which writes it: the game's calls come on its main thread.
    void SaveLocked();
    void WriteLatest();
    // The timers of a leaderboard read back from the file, set once the game first asks.
    // Returns whether the next leaderboard is due to open now.
    bool ResumeLocked();

    std::weak_ptr<EmbeddedSdk::Core> core_;
    mutable std::mutex mutex_;
    EmbeddedLeaderboardOptions options_;
    Phase phase_ = Phase::Idle;
    std::int32_t id_ = 0;
    bool started_ = false;
    // Timers posted for an earlier state find another generation and do nothing.
    std::uint64_t generation_ = 0;
    std::size_t nextMover_ = 0;
    std::uint32_t random_ = 12345;
    // Rank order; the player's id is "0".
    std::vector<std::pair<std::string, std::int32_t>> players_;
    std::string toGrant_;
    bool reportedGranted_ = false;
    double readyAt_ = 0.0;
    // When the ended leaderboard lapses and when the next one opens, on the steady clock; 0:
    // not due. They are deadlines, kept in the file, so that a restart of the game does not
    // give the time in full again.
    double lapseAt_ = 0.0;
    double nextAt_ = 0.0;
    std::filesystem::path file_;
    // The latest state to write, and whether a write is already on its way.
    std::string pendingSave_;
    bool savePosted_ = false;
    std::condition_variable saved_;
    bool resumePending_ = false;
    // Holds the far timers, so that the SDK thread's queue stays empty between messages (tests
    // wait for it to drain); a due timer moves its work onto the SDK thread. Declared last so
    // that it stops first.
    SdkWorker timers_;
};

}  // namespace Platform::Sdk
