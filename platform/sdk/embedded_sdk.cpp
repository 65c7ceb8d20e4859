/*
 * Builds the classes the game looks up by name and answers the calls made on them. A call on an
 * object passes through the wrapper from AddSdkMethod, which notes it, throws if the settings
 * switch it to fail, and then runs a body that reads its answer from the shared Core. Replies to
 * the game's callback objects go the other way, posted through Deliver to the Core's worker. The
 * Core's mutex guards the options, the callback objects and the kept calls, while the objects hold
 * the Core weakly. The constructor sets up the Core and both feature modules before it defines the
 * classes that use them.
 */
#include "platform/sdk/embedded_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/analytics/analytics_services.h"
#include "platform/sdk/embedded_leaderboard.h"
#include "platform/sdk/embedded_sdk_core.h"
#include "platform/sdk/embedded_sdk_puzzle_master.h"
#include "platform/sdk/sdk_class_names.h"
#include "platform/services.h"

namespace Platform::Sdk {

using K = NativeKind;

// Gives the part after the last dot, so "a.b.Foo" becomes "Foo"; a name without a dot comes back
// whole. Kept calls and failure keys use this short form.
std::string ShortName(std::string_view className) {
    const auto dot = className.rfind('.');
    return std::string(dot == std::string_view::npos ? className : className.substr(dot + 1));
}

// Looks up "Class.method" in the failure settings and throws the kind found there; a key that is
// not listed returns quietly. The kind is copied out so that the message is built and thrown with
// the mutex released.
void EmbeddedSdk::Core::ThrowIfSwitched(std::string_view shortClass, std::string_view method) const {
    std::optional<FailureKind> kind;
    {
        std::lock_guard lock(mutex);
        auto it = options.failures.find(std::string(shortClass) + "." + std::string(method));
        if (it != options.failures.end()) kind = it->second;
    }
    if (!kind) return;
    const std::string what = std::string(shortClass) + "." + std::string(method) + " failed (switched on in the sdk settings)";
    if (*kind == FailureKind::Android) throw NativeException("java.lang.IllegalStateException", what);
    throw std::runtime_error(what);
}

// Runs ahead of a method's body, so a switched failure stops the body from having any effect. The
// call is kept before the failure is thrown, so Calls() lists failed calls too. With keepCalls
// off, no line is built and only the failure check remains.
void EmbeddedSdk::Core::Enter(std::string_view shortClass, std::string_view method, const NativeArgs& args) {
    if (!keepCalls) {
        ThrowIfSwitched(shortClass, method);
        return;
    }
    std::string line = std::string(shortClass) + "." + std::string(method) + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + DescribeValue(args[i]);
    line += ")";
    {
        // The scope ends before ThrowIfSwitched below, which takes the same mutex itself.
        std::lock_guard lock(mutex);
        // Dropped a thousand at a time, so that a call moves the kept ones once in a thousand.
        if (calls.size() >= 2 * kKeptCalls) calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(kKeptCalls));
        calls.push_back(std::move(line));
    }
    ThrowIfSwitched(shortClass, method);
}

// Takes the mutex, so code already holding it reads options.callbackLatencySeconds directly, as
// the advert code does.
double EmbeddedSdk::Core::Latency() const {
    std::lock_guard lock(mutex);
    return options.callbackLatencySeconds;
}

// For callers that do not hold the mutex, since Latency() takes it. Under the lock, call Deliver
// with a delay already read.
void EmbeddedSdk::Core::DeliverLater(NativeObjectRef target, std::string method, NativeArgs args) {
    Deliver(std::move(target), std::move(method), std::move(args), Latency());
}

// Takes no lock itself, so it can be called with the mutex held or not. A null target, such as a
// callback object the game has not handed over yet, drops the callback without a trace.
void EmbeddedSdk::Core::Deliver(NativeObjectRef target, std::string method, NativeArgs args, double delay) {
    if (!target) return;
    // The job owns the target and the arguments, so the target is settled now: a callback object
    // registered during the delay does not receive this call. A std::exception from the game's
    // method is logged here and goes no further into the worker.
    worker.Post(delay, [target = std::move(target), method = std::move(method), args = std::move(args)] {
        try {
            target->Invoke(method, args, NativeKind::Void);
        } catch (const std::exception& e) {
            Engine::Log::Error("EmbeddedSdk: the game's callback " + method + " failed: " + e.what());
        }
    });
}

// Wraps `body` so that a call first goes through Enter. The body runs without the mutex and must
// take it before touching the options or other guarded state. `name` is both passed on and
// captured, so it is not moved.
void AddSdkMethod(TableObject& object, const std::weak_ptr<EmbeddedSdk::Core>& core, std::string name,
                  std::vector<NativeParam> params, NativeKind result, CoreBody body) {
    const std::string shortClass = ShortName(object.ClassName());
    object.Methods().Add(name, std::move(params), result,
                         [core, shortClass, name, body = std::move(body)](const NativeArgs& args) {
                             // The locked pointer keeps the Core alive until the body returns.
                             // Once the SDK is gone, an object the game still holds throws here
                             // instead of reaching freed state.
                             auto live = core.lock();
                             if (!live) throw NativeException("android.os.DeadObjectException", shortClass + " is gone");
                             live->Enter(shortClass, name, args);
                             return body(*live, args);
                         });
}

// Adds a method that does nothing with its arguments: the call is still kept and can still be
// switched to fail.
void AddReport(TableObject& object, const std::weak_ptr<EmbeddedSdk::Core>& core, std::string name,
               std::vector<NativeParam> params) {
    AddSdkMethod(object, core, std::move(name), std::move(params), K::Void,
                 [](EmbeddedSdk::Core&, const NativeArgs&) { return NativeValue{}; });
}

EmbeddedSdk::EmbeddedSdk() : EmbeddedSdk(EmbeddedSdkOptions{}) {}

EmbeddedSdk::EmbeddedSdk(EmbeddedSdkOptions options) : core_(std::make_shared<Core>()) {
    // The leaderboard takes its settings from the parameter, so it must be made before the options
    // are moved into the Core; the puzzle master reads the Core's copy and must come after that
    // move.
    leaderboard_ = std::make_shared<EmbeddedLeaderboard>(core_, options.leaderboard, options.dataDir);
    core_->options = std::move(options);
    core_->keepCalls = core_->options.keepCalls;
    core_->puzzleMaster =
        std::make_shared<EmbeddedPuzzleMaster>(core_, core_->options.puzzleMaster, core_->options.dataDir);
    DefineSdkClasses();
}

// Jobs on the worker hold a plain pointer to the Core, so the worker is stopped here, while core_
// still owns it. Both modules are wound up before that.
EmbeddedSdk::~EmbeddedSdk() {
    core_->puzzleMaster->Stop();
    leaderboard_->FinishWrites();
    core_->worker.Stop();
}

std::vector<std::string> EmbeddedSdk::Calls() const {
    std::lock_guard lock(core_->mutex);
    const auto& calls = core_->calls;
    // The list may hold up to twice kKeptCalls between trims: with 1500 stored, the copy starts at
    // index 500 and gives the last 1000.
    const size_t from = calls.size() > kKeptCalls ? calls.size() - kKeptCalls : 0;
    return {calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end()};
}

void EmbeddedSdk::ClearCalls() {
    std::lock_guard lock(core_->mutex);
    core_->calls.clear();
}

EmbeddedLeaderboard& EmbeddedSdk::Leaderboard() const { return *leaderboard_; }

bool EmbeddedSdk::WaitIdle(double timeoutSeconds) const { return core_->worker.WaitIdle(timeoutSeconds); }

bool EmbeddedSdk::WaitUntilIdle(double limitSeconds) const { return core_->worker.WaitUntilDueWorkDone(limitSeconds); }

// Read at the next query, so a change shows without a restart; until the manager has started, the
// query still gives 0 unless answersBeforeInit is set.
void EmbeddedSdk::SetExperimentVariant(const std::string& name, int variant) {
    std::lock_guard lock(core_->mutex);
    core_->options.experiments[name] = variant;
}

void EmbeddedSdk::SetRuntimeData(const std::string& name, const std::string& value) {
    std::lock_guard lock(core_->mutex);
    core_->options.runtimes[name] = value;
}

// `key` is "Class.method" with the short class name, "getInstance" included as a method. An empty
// `kind` removes the switch; either change applies from the next call.
void EmbeddedSdk::SetFailure(const std::string& key, std::optional<FailureKind> kind) {
    std::lock_guard lock(core_->mutex);
    if (kind) core_->options.failures[key] = *kind;
    else core_->options.failures.erase(key);
}

// The target is copied inside the scope because DeliverLater takes the mutex again to read the
// latency.
void EmbeddedSdk::SendGameCallback(std::string method, NativeArgs args) {
    NativeObjectRef target;
    {
        std::lock_guard lock(core_->mutex);
        target = core_->gameCallbacks;
    }
    core_->DeliverLater(std::move(target), std::move(method), std::move(args));
}

void EmbeddedSdk::SendMediationCallback(std::string method, NativeArgs args) {
    NativeObjectRef target;
    {
        std::lock_guard lock(core_->mutex);
        target = core_->mediationCallbacks;
    }
    core_->DeliverLater(std::move(target), std::move(method), std::move(args));
}

// Leaves the class undefined when the whole SDK is unavailable or this class is listed as missing.
// The missing list holds full class names, unlike the failure keys, which hold short ones.
void EmbeddedSdk::DefineSdkClass(const char* name, const std::shared_ptr<TableObject>& instance) {
    {
        std::lock_guard lock(core_->mutex);
        if (core_->options.unavailable || core_->options.missingClasses.count(name)) return;
    }
    NativeMethods statics;
    std::weak_ptr<Core> core = core_;
    const std::string shortClass = ShortName(name);
    // The lambda owns the instance, so each call gives the same object for as long as the class is
    // defined. It checks the failure switch without going through Enter, so "getInstance" does not
    // appear in Calls().
    statics.Add("getInstance", {}, K::Object, [core, shortClass, instance](const NativeArgs&) {
        if (auto live = core.lock()) live->ThrowIfSwitched(shortClass, "getInstance");
        return NativeValue{NativeObjectRef(instance)};
    });
    DefineClass(name, std::move(statics));
}

// Gives an object with no methods yet; the keeping of calls comes from AddSdkMethod and AddReport,
// which fill it.
std::shared_ptr<TableObject> EmbeddedSdk::MakeRecorder(const char* className) {
    return std::make_shared<TableObject>(className);
}

std::shared_ptr<TableObject> EmbeddedSdk::MakeManager() {
    auto manager = MakeRecorder(SdkClasses::kSdkManager);
    std::weak_ptr<Core> core = core_;
    AddSdkMethod(*manager, core, "initialiseManager",
                 {{K::Object, kActivityClass}, {K::Object, SdkClasses::kGameCallbacks}, K::String, K::String}, K::Void,
                 [](Core& c, const NativeArgs& args) {
                     auto callbacks = Arg<NativeObjectRef>(args, 1);
                     std::string initString;
                     std::optional<std::string> fractions;
                     {
                         // The needed settings are copied out under the lock, which must be
                         // released before the Latency() and DeliverLater calls below take it
                         // again.
                         std::lock_guard lock(c.mutex);
                         c.gameCallbacks = callbacks;
                         initString = c.options.initString;
                         fractions = c.options.trackingFractions;
                     }
                     // The identity comes back once the SDK has "started"; from then on it
                     // knows the user's variants and runtime values.
                     Core* self = &c;
                     // Posted ahead of the init callback with the same latency, so the flag falls
                     // due no later than the callback in which the game may ask for variants. With
                     // a latency of 0.5, the puzzle master's start below is due at once, and the
                     // flag and the callback after half a second.
                     c.worker.Post(c.Latency(), [self] {
                         std::lock_guard lock(self->mutex);
                         self->initDone = true;
                     });
                     c.DeliverLater(callbacks, "onTessaraSDKInitialized", {initString});
                     if (fractions) c.DeliverLater(callbacks, "onGameTrackingFractionsReceived", {*fractions});
                     // The day's file is written on the SDK's thread: the game calls this on its main thread.
                     c.worker.Post(0, [self] { self->puzzleMaster->OnManagerStarted(); });
                     return NativeValue{};
                 });
    AddReport(*manager, core, "onPause", {{K::Object, kActivityClass}});
    AddReport(*manager, core, "onResume", {{K::Object, kActivityClass}});
    return manager;
}

void EmbeddedSdk::DefineSdkClasses() {
    std::weak_ptr<Core> core = core_;
    DefineSdkClass(SdkClasses::kSdkManager, MakeManager());

    auto experiments = MakeRecorder(SdkClasses::kExperimentManager);
    AddSdkMethod(*experiments, core, "getChosenVariantForGame", {K::String, K::String}, K::Int,
                 [](Core& c, const NativeArgs& args) {
                     std::lock_guard lock(c.mutex);
                     // Before the start, a known experiment answers 0 just as an unknown one does,
                     // unless answersBeforeInit is set. With a variant 2 set for a name, the
                     // answer goes from 0 to 2 once initDone is true.
                     if (!c.initDone && !c.options.answersBeforeInit) return NativeValue{int32_t{0}};
                     auto it = c.options.experiments.find(Arg<std::string>(args, 0));
                     return NativeValue{int32_t{it == c.options.experiments.end() ? 0 : it->second}};
                 });
    DefineSdkClass(SdkClasses::kExperimentManager, experiments);

    auto runtimes = MakeRecorder(SdkClasses::kRuntimes);
    AddSdkMethod(*runtimes, core, "getRuntimeDataForGame", {K::String}, K::String, [](Core& c, const NativeArgs& args) {
        std::lock_guard lock(c.mutex);
        // The same rule as for the variants, with an empty text for "not known".
        if (!c.initDone && !c.options.answersBeforeInit) return NativeValue{std::string()};
        auto it = c.options.runtimes.find(Arg<std::string>(args, 0));
        return NativeValue{it == c.options.runtimes.end() ? std::string() : it->second};
    });
    DefineSdkClass(SdkClasses::kRuntimes, runtimes);

    auto iap = MakeRecorder(SdkClasses::kIapBridge);
    AddReport(*iap, core, "submitIapForVerification",
              {K::Double, K::String, K::String, K::String, K::String, K::Double, K::String});
    DefineSdkClass(SdkClasses::kIapBridge, iap);

    auto level = MakeRecorder(SdkClasses::kPuzzleLevelBridge);
    AddReport(*level, core, "onLevelStart", {K::Int});
    AddReport(*level, core, "onLevelComplete", {K::Int, K::Int});
    // A second form with one more number. Failure keys carry no argument count, so switching
    // "onLevelComplete" to fail affects both forms.
    AddReport(*level, core, "onLevelComplete", {K::Int, K::Int, K::Int});
    AddReport(*level, core, "onLevelFail", {K::Int, K::Int});
    AddReport(*level, core, "onPowerUpUsed", {K::String});
    DefineSdkClass(SdkClasses::kPuzzleLevelBridge, level);

    auto attribution = MakeRecorder(SdkClasses::kAttributionBridge);
    AddReport(*attribution, core, "triggerCustomEvent", {K::String});
    DefineSdkClass(SdkClasses::kAttributionBridge, attribution);

    auto tracker = MakeRecorder(SdkClasses::kTrackerController);
    AddReport(*tracker, core, "updateInPendingTracking", {K::String});
    DefineSdkClass(SdkClasses::kTrackerController, tracker);

    DefineSdkClass(SdkClasses::kLeaderboard, leaderboard_->MakeClass());

    auto puzzleMaster = MakeRecorder(SdkClasses::kPuzzleMaster);
    core_->puzzleMaster->AddMethods(*puzzleMaster);
    DefineSdkClass(SdkClasses::kPuzzleMaster, puzzleMaster);

    // The embedded SDK serves no remote content: the game's shipped texts serve instead.
    auto mainContent = MakeRecorder(SdkClasses::kMainContent);
    AddReport(*mainContent, core, "fetchLevelData", {K::Int, K::Int});
    AddSdkMethod(*mainContent, core, "getDownloadedPathForAssets", {}, K::String,
                 [](Core&, const NativeArgs&) { return NativeValue{std::string()}; });
    DefineSdkClass(SdkClasses::kMainContent, mainContent);

    auto dailyPuzzle = MakeRecorder(SdkClasses::kDailyPuzzle);
    AddSdkMethod(*dailyPuzzle, core, "getDailyPuzzleData", {K::Bool}, K::String,
                 [](Core&, const NativeArgs&) { return NativeValue{std::string()}; });
    DefineSdkClass(SdkClasses::kDailyPuzzle, dailyPuzzle);

    auto catalog = MakeRecorder(SdkClasses::kContentCatalog);
    AddSdkMethod(*catalog, core, "getCatalogItem", {K::String, K::Int}, K::String,
                 [](Core&, const NativeArgs&) { return NativeValue{std::string()}; });
    DefineSdkClass(SdkClasses::kContentCatalog, catalog);

    auto historic = MakeRecorder(SdkClasses::kHistoricData);
    AddReport(*historic, core, "trackGameMetric", {K::String});
    DefineSdkClass(SdkClasses::kHistoricData, historic);

    DefineSdkClass(SdkClasses::kMediation, MakeMediation());

    // The analytics service's impression entry points: recorded, and the primary
    // platform's impression handed to the design analytics sink.
    NativeMethods revenue;
    // These are static methods with no object behind them, so they call Enter themselves, under
    // the fixed class label "ImpressionRevenue", which is also what their failure keys must use.
    // If the Core is gone, the impression is still handed on.
    revenue.Add(SdkClasses::kTrackPrimaryImpression, {K::String, K::String}, K::Void, [core](const NativeArgs& args) {
        if (auto live = core.lock()) live->Enter("ImpressionRevenue", SdkClasses::kTrackPrimaryImpression, args);
        // Parsing with exceptions off gives a discarded value for malformed text, which is not an
        // object, so bad text and valid JSON such as a list both end in the same JSONException.
        const auto json = nlohmann::json::parse(Arg<std::string>(args, 1), nullptr, false);
        if (!json.is_object()) throw NativeException("org.json.JSONException", "the impression is not a JSON object");
        AdImpressionData impression;
        impression.adPlatform = SdkClasses::kPrimaryMediationPlatform;
        // An absent key takes the default given here; a key present with another kind of value,
        // null included, makes value() throw.
        impression.adSource = json.value("network_name", "");
        impression.adUnitName = json.value("adunit_id", "");
        impression.adFormat = json.value("adunit_format", "");
        impression.placement = json.value("placement", "");
        impression.value = json.value("revenue", 0.0);
        impression.currency = "USD";
        // Runs on the game's calling thread, not on the SDK's worker.
        Services::DesignAnalytics()->AdImpression(impression);
        return NativeValue{};
    });
    revenue.Add(SdkClasses::kTrackSecondaryImpression, {K::String, K::String}, K::Void, [core](const NativeArgs& args) {
        if (auto live = core.lock()) live->Enter("ImpressionRevenue", SdkClasses::kTrackSecondaryImpression, args);
        return NativeValue{};
    });
    bool unavailable = false;
    {
        std::lock_guard lock(core_->mutex);
        unavailable = core_->options.missingClasses.count(SdkClasses::kAnalyticsRevenueTracker) > 0;
    }
    // The class has no instance, so it bypasses DefineSdkClass. Only the missing list removes it:
    // options.unavailable, which takes away the classes defined above, leaves this one in place.
    if (!unavailable) DefineClass(SdkClasses::kAnalyticsRevenueTracker, std::move(revenue));
}

}  // namespace Platform::Sdk
