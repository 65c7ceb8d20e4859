#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "services/sdk_bridge/pair.h"

namespace Orvyn::TessaraSdk {

// A name-to-(value, fetch time) cache safe from several threads. An entry serves for
// kLifetimeSeconds after its fetch: asked at fetch + 299 s it answers, at + 300 s it does not.
template <class TValue>
class TimedCache {
public:
    static constexpr int64_t kLifetimeSeconds = 300;

    std::optional<TValue> Fresh(const std::string& name, int64_t now) const {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(name);
        if (it == entries_.end() || now - it->second.Second >= kLifetimeSeconds) return std::nullopt;
        return it->second.First;
    }
    std::optional<TValue> Any(const std::string& name) const {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(name);
        if (it == entries_.end()) return std::nullopt;
        return it->second.First;
    }
    void Store(const std::string& name, TValue value, int64_t now) {
        std::lock_guard lock(mutex_);
        entries_.erase(name);
        entries_.emplace(name, Pair<TValue, int64_t>(std::move(value), now));
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, Pair<TValue, int64_t>> entries_;
};

// Which variant of a named experiment the user gets (0 is control), asked of the SDK at
// most once per 300 s and name, from any thread; a failed ask counts as 0 for that while.
// Also the table of variants the identity record brings ("name:variant;name:variant").
class TsSdkExperiments {
public:
    static TsSdkExperiments& Instance();  // Static: plain SDK code and the remote config, no component.

    int GetExperimentVariant(const std::string& expName, const std::string& codeVersion);
    // 0 for a name the table does not hold.
    int GetHardcodedExperimentVariant(const std::string& expName, const std::string& codeVersion) const;
    void UpdateHardcodedExperimentsData(std::optional<std::string_view> text);
    // What the game hands the SDK at initialisation; this game sets no provider.
    std::string GetHardCodedExperiments() const;
    void SetHardCodedExperimentsProvider(std::function<std::optional<std::string>()> provider);

    void ResetForTests();

private:
    TimedCache<int> _experimentsData;
    TimedCache<int> _hardcodedExperimentsData;
    mutable std::mutex providerMutex_;
    std::function<std::optional<std::string>()> GetHardCodedExperimentsFromGame;
};

// The SDK's runtime values by name, cached like the variants; a failed ask is the empty
// text for 300 s, even if the SDK learns the value meanwhile.
class TsSdkRuntimes {
public:
    static TsSdkRuntimes& Instance();  // Static: the SDK bridge and the boot, no component at hand.
    std::string GetRuntimeData(const std::string& runtimeName);
    void ResetForTests() { _runtimesData.Clear(); }

private:
    TimedCache<std::string> _runtimesData;
};

// An e-mail address kept for the SDK's side.
class TsSdkUser {
public:
    static TsSdkUser& Instance();  // Static: the SDK bridge's plain classes call it.
    void SetEmail(std::string email);
    std::string GetEmail() const;

private:
    mutable std::mutex mutex_;
    std::string _email;
};

}  // namespace Orvyn::TessaraSdk
