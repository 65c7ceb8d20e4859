#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/embedded_sdk.h"
#include "platform/sdk/sdk_worker.h"

namespace Platform::Sdk {

class EmbeddedPuzzleMaster;

// The state the embedded SDK's objects share. Its lock is never held while game code runs
// (a callback object, or a game call made from inside one).
struct EmbeddedSdk::Core {
    struct AdState {
        bool loaded = false;
        bool showing = false;
    };

    mutable std::mutex mutex;
    EmbeddedSdkOptions options;
    std::vector<std::string> calls;
    // From the options, set before the first call and never after: read without the lock.
    bool keepCalls = true;
    bool initDone = false;
    NativeObjectRef gameCallbacks;
    NativeObjectRef mediationCallbacks;
    bool mediationReady = false;
    AdState interstitial, rewarded, appOpen;
    bool bannerShown = false;
    // The daily goal ladder's side (embedded_sdk_puzzle_master.h); set once at construction.
    std::shared_ptr<EmbeddedPuzzleMaster> puzzleMaster;
    // Declared last so that it stops (and joins) before the state above goes.
    SdkWorker worker;

    // Records the call and raises the failure switched on for it, if any.
    void Enter(std::string_view shortClass, std::string_view method, const NativeArgs& args);
    void ThrowIfSwitched(std::string_view shortClass, std::string_view method) const;
    // Calls the method on the target on the SDK thread after `delay` seconds. A callback
    // that throws is logged; the SDK goes on. Takes no lock: callable under `mutex`.
    void Deliver(NativeObjectRef target, std::string method, NativeArgs args, double delay);
    // The same after the callback latency; takes the lock.
    void DeliverLater(NativeObjectRef target, std::string method, NativeArgs args);
    double Latency() const;
};

// The class's last name segment: "SdkManager" of "com.ads.sdk.SdkManager".
std::string ShortName(std::string_view className);

using CoreBody = std::function<NativeValue(EmbeddedSdk::Core&, const NativeArgs&)>;
// Adds a method that records itself, honours the failure switches and runs `body` while the
// SDK lives (a dead SDK answers with a DeadObjectException).
void AddSdkMethod(TableObject& object, const std::weak_ptr<EmbeddedSdk::Core>& core, std::string name,
                  std::vector<NativeParam> params, NativeKind result, CoreBody body);
// A method that only records the report.
void AddReport(TableObject& object, const std::weak_ptr<EmbeddedSdk::Core>& core, std::string name,
               std::vector<NativeParam> params);

}  // namespace Platform::Sdk
