/*
 * Passes the game's leaderboard actions to the SDK and turns the SDK's status messages into events
 * for the game. A status handler marks the leaderboard as on, stores the new status, parses what
 * text the message carries and queues an event through Post. The status is written at once on the
 * calling thread, so LeaderboardStatus can be ahead of the events the game has seen. Repeated end
 * and expiry messages are filtered by comparing with the stored status; the other messages are not
 * filtered. Parse errors end in the log and do not reach the caller.
 */
#include "services/sdk_bridge/clients/ts_sdk_leaderboard.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/core/log.h"
#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/clients/client_text.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/string_parse_to_data_type.h"
#include "services/sdk_bridge/track/track_text.h"
#include "services/sdk_bridge/ts_sdk_constants.h"

namespace Orvyn::TessaraSdk {

namespace {

using ClientText::Flag;
using Track::TrackText::SplitKeepEmpty;

constexpr const char* kPrefix = "TessaraSDK: Kivra: Leaderboard: ";

// Held by pointer so that ResetForTesting can swap the client. A reference taken from Instance
// before the swap no longer refers to a live object.
std::unique_ptr<TsSdkLeaderBoard>& Slot() {
    static std::unique_ptr<TsSdkLeaderBoard> slot;
    return slot;
}

// A function-local static is built on first use, so the lock is ready even if Instance is called
// during static initialisation.
std::mutex& SlotLock() {
    static std::mutex lock;
    return lock;
}

void Post(std::function<void(TsSdkLeaderBoard&)> raise) {
    // Looks the client up when the task runs instead of capturing the caller, so an event queued
    // before ResetForTesting is raised on the new client and not on a destroyed one.
    MainThreadExecutor::RunOnMainThread([raise = std::move(raise)] { raise(TsSdkLeaderBoard::Instance()); });
}

}  // namespace

// ---- The SDK's class ----

TsSdkLeaderboardAndroid& TsSdkLeaderboardAndroid::Instance() {
    static TsSdkLeaderboardAndroid instance;
    return instance;
}

TsSdkLeaderboardAndroid::TsSdkLeaderboardAndroid() : native_(Platform::Sdk::SdkClasses::kLeaderboard) {}

void TsSdkLeaderboardAndroid::OnLeaderboardScreenViewed() {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling OnLeaderboardScreenViewed: ",
                      "TessaraSDK: Kivra: Exception while calling OnLeaderboardScreenViewed: ",
                      [&] { native_.Call("onLeaderboardScreenViewed"); });
}

void TsSdkLeaderboardAndroid::CallToStartLeaderboardFromGame() {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling CallToStartLeaderboardFromGame: ",
                      "TessaraSDK: Kivra: Exception while calling CallToStartLeaderboardFromGame: ",
                      [&] { native_.Call("callToStartLeaderboardFromGame"); });
}

void TsSdkLeaderboardAndroid::OnLeaderboardScoreUpdate(std::int32_t increment) {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling OnLeaderboardScoreUpdate: ",
                      "TessaraSDK: Kivra: Exception while calling OnLeaderboardScoreUpdate: ",
                      [&] { native_.Call("onLeaderboardScoreUpdate", {increment}); });
}

// The SDK's own name for this call is shorter, onEndFlowCompletedInGame. Strings given to
// native_.Call are the SDK's method names and must not follow a rename on this side.
void TsSdkLeaderboardAndroid::OnLeaderboardEndFlowCompletedInGame(bool rewardGranted) {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling OnLbEndFlowCompletedInGame: ",
                      "TessaraSDK: Kivra: Exception while calling OnLbEndFlowCompletedInGame: ",
                      [&] { native_.Call("onEndFlowCompletedInGame", {rewardGranted}); });
}

void TsSdkLeaderboardAndroid::OnLeaderboardResetDoneByGame() {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling onLBResetDoneByGame: ",
                      "TessaraSDK: Kivra: Exception while calling OnLeaderboardResetDoneByGame: ",
                      [&] { native_.Call("onLBResetDoneByGame"); });
}

void TsSdkLeaderboardAndroid::ForceFetchLeaderboardStatus() {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling forceSendLBUpdateToGame: ",
                      "TessaraSDK: Kivra: Exception while calling ForceFetchLeaderboardStatus: ",
                      [&] { native_.Call("forceSendLBUpdateToGame"); });
}

// ---- The client ----

TsSdkLeaderBoard& TsSdkLeaderBoard::Instance() {
    // The first use may come from the SDK's thread as well as the main thread.
    std::lock_guard lock(SlotLock());
    auto& slot = Slot();
    // Uses new because the constructor is private and std::make_unique could not reach it.
    if (!slot) slot.reset(new TsSdkLeaderBoard());
    return *slot;
}

void TsSdkLeaderBoard::ResetForTesting() {
    std::lock_guard lock(SlotLock());
    // The subscriptions on the old client's events go with it, the status returns to 0 and the on
    // flag to false, so listeners have to subscribe again.
    Slot().reset(new TsSdkLeaderBoard());
}

LeaderboardStandings TsSdkLeaderBoard::ParseStandings(std::string_view text) {
    LeaderboardStandings rows;
    for (const auto& entry : SplitKeepEmpty(text, '#')) {
        const auto fields = SplitKeepEmpty(entry, '_');
        // One bad entry throws away the rows built so far: the caller gets the whole list or an
        // exception, never a shortened table.
        if (fields.size() < 2) throw std::invalid_argument("standings entry '" + entry + "' has no '_'");
        LeaderBoardPlayerData row;
        // "0_120#p7_95" gives {"user", 120} and then {"p7", 95}; the order of the message is kept
        // and nothing is sorted by score.
        row.playerId = fields[0] == "0" ? "user" : fields[0];
        row.progress = StringParseToDataType::ParseToInt(fields[1]);
        rows.push_back(std::move(row));
    }
    return rows;
}

LeaderboardRewardList TsSdkLeaderBoard::ParseRewardList(std::string_view text) {
    LeaderboardRewardList rewards;
    for (const auto& entry : SplitKeepEmpty(text, '#')) {
        auto [type, quantity] = ClientText::ParseTypedQuantity(entry);
        // Each entry gets a map of its own, so "coin_50#coin_20" stays two rewards; in one shared
        // map the two would fall on the same key.
        rewards.push_back({{std::move(type), quantity}});
    }
    return rewards;
}

LeaderboardRewardTable TsSdkLeaderBoard::ParseRewardTable(std::string_view text) {
    LeaderboardRewardTable table;
    // "coin_50^gem_2&coin_20" gives two groups: index 0, the first rank, holds coin 50 and gem 2,
    // and index 1 holds coin 20. The position is the only link to the rank, so a group must not be
    // skipped.
    for (const auto& group : SplitKeepEmpty(text, '&')) {
        LeaderboardRewardList rewards;
        for (const auto& entry : SplitKeepEmpty(group, '^')) {
            auto [type, quantity] = ClientText::ParseTypedQuantity(entry);
            rewards.push_back({{std::move(type), quantity}});
        }
        table.push_back(std::move(rewards));
    }
    return table;
}

// Sets the flag but leaves the status alone. No handler clears the flag again, so it stays on for
// the life of the client.
void TsSdkLeaderBoard::SetToLeaderboardVariantUserStatus() { _leaderboardOnFromSdk = true; }

void TsSdkLeaderBoard::HandleAskToStartLeaderboard(std::int32_t leaderboardId) {
    _leaderboardOnFromSdk = true;
    // Logged before the status is overwritten, so the line shows the status the message found.
    Engine::Log::Info(std::string(kPrefix) + "HandleAskToStartLeaderboard: " +
                      Track::TrackText::Join({std::to_string(_leaderboardStatus.load()), std::to_string(leaderboardId)}, ' '));
    _leaderboardStatus = TsSdkConstants::LB_STATUS_READY_TO_START;
    Post([leaderboardId](TsSdkLeaderBoard& lb) { lb.OnAskToStartLeaderboard.Raise(leaderboardId); });
}

void TsSdkLeaderBoard::HandleLeaderboardReadyToStartStatus(std::int32_t leaderboardId, std::int64_t timeToStart) {
    _leaderboardOnFromSdk = true;
    Engine::Log::Info(std::string(kPrefix) + "HandleLeaderboardReadyToStartStatus: " +
                      Track::TrackText::Join({std::to_string(_leaderboardStatus.load()), std::to_string(leaderboardId),
                            std::to_string(timeToStart)}, ' '));
    // The same status as after an ask to start; the two messages differ in the event raised and in
    // the start time this one carries.
    _leaderboardStatus = TsSdkConstants::LB_STATUS_READY_TO_START;
    Post([leaderboardId, timeToStart](TsSdkLeaderBoard& lb) {
        lb.OnLeaderboardReadyToStartStatusReceived.Raise(leaderboardId, timeToStart);
    });
}

void TsSdkLeaderBoard::HandleLeaderboardRunningStatus(std::int32_t leaderboardId, std::int64_t timeRemaining,
                                                      const std::string& playerScores, const std::string& rewardsData,
                                                      bool showRewardsAsGifts, bool autoTriggerLB) {
    _leaderboardOnFromSdk = true;
    // Set before parsing, so a malformed message still counts as running. Leaving the ended or
    // expired status here also lets the next end or expiry message through the repeat checks
    // below.
    _leaderboardStatus = TsSdkConstants::LB_STATUS_RUNNING;
    const std::string head = std::string(kPrefix) + "HandleLeaderboardRunningStatus: ";
    // The raw texts are logged ahead of parsing, so that they can be read next to the error if an
    // entry throws.
    Engine::Log::Info(head + "playerScores: " + playerScores);
    Engine::Log::Info(head + "rewardsData: " + rewardsData);
    Engine::Log::Info(head + Track::TrackText::Join({std::to_string(leaderboardId), std::to_string(timeRemaining), Flag(showRewardsAsGifts),
                                   Flag(autoTriggerLB)}, ' '));
    try {
        // Both texts are parsed before anything is queued, so listeners never see standings
        // without their reward table.
        auto standings = ParseStandings(playerScores);
        auto table = ParseRewardTable(rewardsData);
        // Takes the id, time and flags by copy and moves the parsed lists in, because the task may
        // run after this method and its arguments are gone.
        Post([=, standings = std::move(standings), table = std::move(table)](TsSdkLeaderBoard& lb) {
            lb.OnLeaderboardRunningStatusReceived.Raise(leaderboardId, timeRemaining, standings, table,
                                                        showRewardsAsGifts, autoTriggerLB);
        });
    } catch (const std::exception& e) {
        Engine::Log::Error(head + "Exception: " + e.what());
    }
}

void TsSdkLeaderBoard::HandleLeaderboardEndStatus(std::int32_t leaderboardId, const std::string& playerScores,
                                                  const std::string& rewardsData, bool showRewardsAsGifts,
                                                  bool giveReward, bool forceShowLB,
                                                  const std::string& toGrantRewardValue) {
    _leaderboardOnFromSdk = true;
    const std::string head = std::string(kPrefix) + "HandleLeaderboardEndStatus: ";
    Engine::Log::Info(head + "leaderboardStatus: " +
                      Track::TrackText::Join({std::to_string(_leaderboardStatus.load()), std::to_string(leaderboardId), Flag(giveReward),
                            Flag(forceShowLB), toGrantRewardValue}, ' '));
    Engine::Log::Info(head + "playerScores: " + playerScores);
    Engine::Log::Info(head + "rewardsData: " + rewardsData);
    Engine::Log::Info(head + "showRewardsAsGifts: " + Flag(showRewardsAsGifts));
    // The SDK repeats its end message; the game's end flow runs once.
    if (_leaderboardStatus.exchange(TsSdkConstants::LB_STATUS_ENDED) == TsSdkConstants::LB_STATUS_ENDED) return;
    try {
        // The reward path needs both the flag and a value: giveReward with an empty
        // toGrantRewardValue is handled as an end without a reward.
        if (!giveReward || toGrantRewardValue.empty()) {
            // Needs only the id and is queued before the texts are parsed, so it is raised even
            // when the standings or the table throw. The event with data follows as a second one.
            Post([leaderboardId](TsSdkLeaderBoard& lb) { lb.OnLeaderboardEndStatusReceived.Raise(leaderboardId); });
            auto standings = ParseStandings(playerScores);
            auto table = ParseRewardTable(rewardsData);
            Post([=, standings = std::move(standings), table = std::move(table)](TsSdkLeaderBoard& lb) {
                lb.OnLeaderboardEndStatusWithDataReceived.Raise(leaderboardId, standings, table, showRewardsAsGifts);
            });
        } else {
            auto standings = ParseStandings(playerScores);
            auto table = ParseRewardTable(rewardsData);
            // Parsed before Post like the other two, so a malformed grant raises no reward event
            // at all instead of one that lacks its reward.
            auto grant = ParseRewardList(toGrantRewardValue);
            Post([=, standings = std::move(standings), table = std::move(table),
                  grant = std::move(grant)](TsSdkLeaderBoard& lb) {
                lb.OnLeaderboardRewardReceived.Raise(leaderboardId, standings, table, showRewardsAsGifts, grant,
                                                     forceShowLB);
            });
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(head + "Exception: " + e.what());
    }
}

void TsSdkLeaderBoard::HandleLeaderboardExpiryStatus(std::int32_t leaderboardId, bool giveReward,
                                                     const std::string& toGrantRewardValue) {
    _leaderboardOnFromSdk = true;
    const std::string head = std::string(kPrefix) + "HandleLeaderboardExpiryStatus: ";
    Engine::Log::Info(head + Track::TrackText::Join({std::to_string(_leaderboardStatus.load()), std::to_string(leaderboardId),
                                   Flag(giveReward), toGrantRewardValue}, ' '));
    // The exchange reads the old status and writes the new one in a single step, so of two expiry
    // messages arriving together only one gets past. An expiry after an end does pass, since the
    // stored status then is ended and not expired.
    if (_leaderboardStatus.exchange(TsSdkConstants::LB_STATUS_EXPIRED) == TsSdkConstants::LB_STATUS_EXPIRED) return;
    try {
        // Stays empty when there is nothing to grant, and the event is raised all the same;
        // listeners must test the optional before reading it.
        std::optional<LeaderboardRewardList> grant;
        if (giveReward && !toGrantRewardValue.empty()) grant = ParseRewardList(toGrantRewardValue);
        Post([leaderboardId, grant = std::move(grant)](TsSdkLeaderBoard& lb) {
            lb.OnLeaderboardExpiryStatusReceived.Raise(leaderboardId, grant);
        });
    } catch (const std::exception& e) {
        Engine::Log::Error(head + "Exception: " + e.what());
    }
}

}  // namespace Orvyn::TessaraSdk
