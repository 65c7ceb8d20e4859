#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/embedded_sdk.h"
#include "platform/sdk/native_methods.h"
#include "platform/sdk/puzzle_master_options.h"
#include "platform/sdk/sdk_ticker.h"

namespace Platform::Sdk {

// The SDK's side of the daily goal ladder: it owns the day (goals, progress, claims, whether
// the first-time screen was seen) and keeps it in "sdk_puzzle_master.json" of the SDK's data
// folder, so a restart resumes the day with the claims the game reported. The game hears it
// through its callback object, on the SDK's thread: the day data once the manager has started
// and after every day change, the expiry rewards of reached goals left unclaimed when a day
// ends, and the auto-trigger. The game reports progress, claims and screen events through the
// "PuzzleMaster" class; every report that carries the claim status string is recorded.
class EmbeddedPuzzleMaster {
public:
    // One goal as the SDK keeps it.
    struct Goal {
        std::int32_t target = 0;
        std::string reward;
        std::int32_t reveal = 1;
        std::int32_t claimStatus = 0;
    };
    struct Day {
        // The day's end: the device's next local midnight, Unix seconds.
        std::int64_t midnight = 0;
        std::vector<Goal> goals;
        std::int32_t totalProgress = 0;
        std::int32_t currentGoalProgress = 0;
        std::int32_t currentGoalId = 0;
        bool ftueViewed = false;
        bool screenViewed = false;
    };

    EmbeddedPuzzleMaster(std::weak_ptr<EmbeddedSdk::Core> core, PuzzleMasterOptions options,
                         std::filesystem::path dataDir);
    ~EmbeddedPuzzleMaster();

    // The "PuzzleMaster" class's methods on `object`.
    void AddMethods(TableObject& object);
    // The game's manager has started: the day (a new one when the kept one is over) goes out.
    void OnManagerStarted();
    // Looks at the device clock; past the midnight the day ends and the next one goes out.
    void Tick();
    void Stop();

    Day CurrentDay() const;
    // The goals text the day message carries ("target@reward@reveal@status&...").
    static std::string GoalsText(const std::vector<Goal>& goals);
    // The next local midnight of the device after `unixSeconds`.
    static std::int64_t NextLocalMidnight(std::int64_t unixSeconds);

private:
    void SendDay(bool withAutoTrigger);
    void StartNewDayLocked(std::int64_t now);
    // Ends the day when its midnight passed; returns the expiry text to send ("" for none),
    // and whether a day changed.
    bool RollIfOverLocked(std::int64_t now, std::string& expiry);
    void RecordReport(const NativeArgs& args);
    void Load();
    void Save() const;

    std::weak_ptr<EmbeddedSdk::Core> core_;
    PuzzleMasterOptions options_;
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    // Writes one at a time: the game's reports and the day's end come from different threads.
    mutable std::mutex saveMutex_;
    // Reports of the day that ended may still arrive until the game has the new day.
    std::chrono::steady_clock::time_point ignoreReportsUntil_{};
    Day day_;
    bool hasDay_ = false;
    bool started_ = false;
    std::unique_ptr<SdkTicker> ticker_;
};

}  // namespace Platform::Sdk
