#pragma once

#include <string>
#include <vector>

#include "analytics/data/analytics_reward_string_formatter.h"
#include "analytics/data/feature_snapshot_sources.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

struct CoreGameAnalyticsData;

// The held analytics record to its file (the snapshot records cannot include its manager,
// whose record holds them).
void SaveHeldCoreGameAnalyticsData(CoreGameAnalyticsData& data);

// What the live features' window records (`Derived` is one of them) do alike. Each keeps its
// own fields and JSON keys and says how it clears (`Clear`) and where the record holds it
// (`HeldIn`); `SendsFinalOnce` says whether, once a final text has gone out, no fresh text comes
// for the ended event (the flag is then kept per process beside the pending text).
//
// A final text is the last fresh text of an event that ended or whose rewards are being
// claimed: kept in memory (never saved) and answered in place of a fresh one until the next
// snapshot has sent it; capturing it clears the record's window counters and saves the record.
template <class Derived>
struct NsecSnapshotRecord {
    // Per process, never saved.
    static inline std::string pendingFinalNsecData;
    static inline bool isFinalNsecDataCaptured = false;

    // As a new process finds them.
    static void ResetProcessState() {
        pendingFinalNsecData.clear();
        isFinalNsecDataCaptured = false;
    }

    // Adds every reward with an id and a quantity above 0 to the record's rewards earned; false
    // when nothing was added.
    bool AddRewards(const std::vector<Foundation::RewardData>& rewards) {
        return AnalyticsRewardStringFormatter::AddRewards(Self().rewardsEarned, rewards);
    }

    // After each snapshot: a pending final text went out with it, so it goes (and the record's
    // counters stay as the capture left them); otherwise the window's counters start again
    // where the record allows it (`ClearsOnReset`).
    void Reset() {
        if (!pendingFinalNsecData.empty()) {
            pendingFinalNsecData.clear();
            if constexpr (Derived::SendsFinalOnce) isFinalNsecDataCaptured = true;
            return;
        }
        if (Self().ClearsOnReset()) Self().Clear();
    }

protected:
    // The pending final text while there is one and the caller does not ask past it.
    static const std::string* PendingFinalText(bool ignorePendingFinalSnapshot) {
        if (ignorePendingFinalSnapshot || pendingFinalNsecData.empty()) return nullptr;
        return &pendingFinalNsecData;
    }

    // Keeps `freshText()` (without the pending text) as the final text, clears the held
    // record's counters and saves the record; nothing without the record, with an empty text
    // or the same text again (nor, for a record that sends its final text once, after it went).
    template <class FreshText>
    static void CaptureFinal(FreshText freshText) {
        if constexpr (Derived::SendsFinalOnce)
            if (isFinalNsecDataCaptured) return;
        CoreGameAnalyticsData* data = FindHeldCoreGameAnalyticsData();
        if (data == nullptr) return;
        const std::string text = freshText();
        if (text.empty() || text == pendingFinalNsecData) return;
        pendingFinalNsecData = text;
        if constexpr (Derived::SendsFinalOnce) isFinalNsecDataCaptured = true;
        Derived::HeldIn(*data).Clear();
        SaveHeldCoreGameAnalyticsData(*data);
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

}  // namespace Orvyn::Analytics
