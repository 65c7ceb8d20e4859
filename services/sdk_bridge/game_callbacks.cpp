/*
 * Receives the SDK's records on its threads and queues actions that apply them to the SDK manager
 * and the tracker on the main thread. Key-value events are the exception: they go to their
 * subscribers directly. The slot mutex covers only the creation and reset of the dispatcher.
 */
#include "services/sdk_bridge/game_callbacks.h"

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/track/track_text.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"

namespace Orvyn::TessaraSdk {

namespace {

std::unique_ptr<GameCallbacks>& Slot() {
    static std::unique_ptr<GameCallbacks> instance;
    return instance;
}

std::mutex& SlotMutex() {
    static std::mutex mutex;
    return mutex;
}

void PostToMainThread(std::function<void()> action) { MainThreadExecutor::RunOnMainThread(std::move(action)); }

}  // namespace

GameCallbacks& GameCallbacks::Instance() {
    std::lock_guard lock(SlotMutex());
    std::unique_ptr<GameCallbacks>& slot = Slot();
    if (!slot) slot = std::make_unique<GameCallbacks>();
    return *slot;
}

// The next Instance() call builds a dispatcher with no subscribers that accepts an init record
// again.
void GameCallbacks::ResetForTesting() {
    std::lock_guard lock(SlotMutex());
    Slot().reset();
}

void GameCallbacks::HandleTessaraSDKInitSuccess(std::string_view config) {
    bool expected = false;
    // If two records arrive together, the exchange lets just one through. The flag turns true
    // before the queued action runs, so InitSucceeded() can be true while the record is not yet
    // applied.
    if (!_initSucceeded.compare_exchange_strong(expected, true)) return;
    PostToMainThread([record = std::string(config)] {
        // Applied before the event is raised, so subscribers see a manager that already holds the
        // record.
        SdkManager::Instance()->ApplyInitRecord(record);
        GameCallbacks::Instance().OnTessaraSDKInitSuccess.Raise();
        Engine::Log::Info("TessaraSDK: Kivra: HandleTessaraSDKInitSuccess");
    });
}

void GameCallbacks::HandleGameTrackingFractionsReceived(std::string_view config) {
    // The view is copied into a string because its text need not outlive this call.
    PostToMainThread([text = std::string(config)] {
        const std::vector<std::string> fields = Track::TrackText::SplitKeepEmpty(text, '|');
        SdkManager& manager = *SdkManager::Instance();
        manager.UserTrackingFraction = Track::TrackText::ParseInt(fields[0]);
        Engine::PlayerPrefs::SetInt(SdkManager::kUserTrackingFractionKey, manager.UserTrackingFraction);
        // Text without a '|' updates the user fraction alone and leaves the tracker's fractions as
        // they were.
        if (fields.size() > 1) Track::TsSdkTracker::Instance()->SetTrackingFractions(fields[1]);
        Engine::Log::Info("TessaraSDK: Kivra: HandleGameTrackingFractionsReceived");
    });
}

void GameCallbacks::HandleKeyValueAnalyticsEventCall(std::string_view eventName, double revenue) {
    OnSendKeyValueAnalyticsEvent.Raise(std::string(eventName), revenue);
    Engine::Log::Info("TessaraSDK: Kivra: GameCallbacks: HandleKeyValueAnalyticsEventCall");
}

}  // namespace Orvyn::TessaraSdk
