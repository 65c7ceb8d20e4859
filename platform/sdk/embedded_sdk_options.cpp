/*
 * Builds the options from a JSON section, starting with the defaults and replacing a value only
 * when the section holds one of the right kind. One reader does the lookup, check and assignment
 * for nearly every key: an absent key passes silently, a wrong one is warned about, and the
 * remaining keys are still read. Words that stand for enum values go through converters that give
 * nothing for an unknown word, so the same converter serves as the check and then as the
 * conversion. The puzzle master and leaderboard objects are handed whole to their own parsers.
 */
#include "platform/sdk/embedded_sdk_options.h"

#include "engine/core/log.h"

namespace Platform::Sdk {

namespace {
using Json = nlohmann::json;

// The key is the path below "sdk.", so callers in a nested section put their prefix in front:
// "ads." and "close" are logged as "sdk.ads.close".
void Warn(const std::string& key) {
    Engine::Log::Warning("platform settings: sdk." + key + " has the wrong kind of value; ignored");
}

// The check runs first, so `apply` may call get<T>() or dereference an optional without testing
// again. A JSON null counts as present: it fails the check and warns, unlike a missing key.
template <class Check, class Apply>
void Read(const Json& section, const char* key, const std::string& path, Check check, Apply apply) {
    auto it = section.find(key);
    if (it == section.end()) return;
    if (!check(*it)) {
        Warn(path + key);
        return;
    }
    apply(*it);
}

bool IsString(const Json& j) { return j.is_string(); }
bool IsBool(const Json& j) { return j.is_boolean(); }
// Integers and fractions both pass, zero included. It also guards the revenue and the banner
// height, which need the same non-negative number.
bool IsSeconds(const Json& j) { return j.is_number() && j.get<double>() >= 0; }
bool IsObject(const Json& j) { return j.is_object(); }

// The match is exact and case-sensitive: "noFill" is accepted, "nofill" gives nullopt and so ends
// as a warning with the default kept.
std::optional<AdFill> FillFrom(const Json& j) {
    if (!j.is_string()) return std::nullopt;
    const auto text = j.get<std::string>();
    if (text == "fill") return AdFill::Fill;
    if (text == "noFill") return AdFill::NoFill;
    if (text == "failure") return AdFill::Failure;
    return std::nullopt;
}

std::optional<AdClose> CloseFrom(const Json& j) {
    if (!j.is_string()) return std::nullopt;
    const auto text = j.get<std::string>();
    if (text == "watched") return AdClose::Watched;
    if (text == "closedEarly") return AdClose::ClosedEarly;
    if (text == "duplicateHidden") return AdClose::DuplicateHidden;
    if (text == "neverHidden") return AdClose::NeverHidden;
    return std::nullopt;
}

std::optional<MediationStart> StartFrom(const Json& j) {
    if (!j.is_string()) return std::nullopt;
    const auto text = j.get<std::string>();
    if (text == "prompt") return MediationStart::Prompt;
    if (text == "delayed") return MediationStart::Delayed;
    if (text == "never") return MediationStart::Never;
    return std::nullopt;
}
}  // namespace

// A section that is not an object, null included, gives the plain defaults without a warning.
EmbeddedSdkOptions EmbeddedSdkOptions::FromJson(const Json& section) {
    EmbeddedSdkOptions o;
    if (!section.is_object()) return o;
    Read(section, "initString", "", IsString, [&](const Json& j) { o.initString = j.get<std::string>(); });
    Read(section, "trackingFractions", "", IsString, [&](const Json& j) { o.trackingFractions = j.get<std::string>(); });
    Read(section, "answersBeforeInit", "", IsBool, [&](const Json& j) { o.answersBeforeInit = j.get<bool>(); });
    Read(section, "callbackLatencySeconds", "", IsSeconds, [&](const Json& j) { o.callbackLatencySeconds = j.get<double>(); });
    Read(section, "unavailable", "", IsBool, [&](const Json& j) { o.unavailable = j.get<bool>(); });
    // Entries are written over the default map one at a time, so shipped entries of other names
    // stay: {"x": 3} still leaves "game_ad_pass" at 1. A bad entry is skipped alone, and 1.0 is
    // bad here because the library keeps it as a float.
    Read(section, "experiments", "", IsObject, [&](const Json& j) {
        for (const auto& [name, value] : j.items()) {
            if (value.is_number_integer()) o.experiments[name] = value.get<int>();
            else Warn("experiments." + name);
        }
    });
    Read(section, "runtimes", "", IsObject, [&](const Json& j) {
        for (const auto& [name, value] : j.items()) {
            if (value.is_string()) o.runtimes[name] = value.get<std::string>();
            else Warn("runtimes." + name);
        }
    });
    Read(section, "missingClasses", "", [](const Json& j) { return j.is_array(); }, [&](const Json& j) {
        for (const auto& name : j) {
            if (name.is_string()) o.missingClasses.insert(name.get<std::string>());
            else Warn("missingClasses[]");
        }
    });
    // Comparing a JSON value with a text is simply false for a number or an object, so no type
    // check is needed before it.
    Read(section, "failures", "", IsObject, [&](const Json& j) {
        for (const auto& [key, value] : j.items()) {
            if (value == "android") o.failures[key] = FailureKind::Android;
            else if (value == "other") o.failures[key] = FailureKind::Other;
            else Warn("failures." + key);
        }
    });
    Read(section, "puzzleMaster", "", IsObject, [&](const Json& j) { o.puzzleMaster = PuzzleMasterOptions::FromJson(j); });
    Read(section, "ads", "", IsObject, [&](const Json& ads) {
        const std::string p = "ads.";
        // Binds the target by reference so that the four formats share one check. The dereference
        // cannot meet an empty optional, as the same conversion has just succeeded in the check.
        auto fill = [&](const char* key, AdFill& target) {
            Read(ads, key, p, [](const Json& j) { return FillFrom(j).has_value(); }, [&](const Json& j) { target = *FillFrom(j); });
        };
        fill("banner", o.ads.banner);
        fill("interstitial", o.ads.interstitial);
        fill("rewarded", o.ads.rewarded);
        fill("appOpen", o.ads.appOpen);
        Read(ads, "loadSeconds", p, IsSeconds, [&](const Json& j) { o.ads.loadSeconds = j.get<double>(); });
        Read(ads, "playSeconds", p, IsSeconds, [&](const Json& j) { o.ads.playSeconds = j.get<double>(); });
        Read(ads, "grantReward", p, IsBool, [&](const Json& j) { o.ads.grantReward = j.get<bool>(); });
        Read(ads, "revenue", p, IsSeconds, [&](const Json& j) { o.ads.revenue = j.get<double>(); });
        Read(ads, "currency", p, IsString, [&](const Json& j) { o.ads.currency = j.get<std::string>(); });
        Read(ads, "platform", p, IsString, [&](const Json& j) { o.ads.platform = j.get<std::string>(); });
        Read(ads, "network", p, IsString, [&](const Json& j) { o.ads.network = j.get<std::string>(); });
        Read(ads, "country", p, IsString, [&](const Json& j) { o.ads.country = j.get<std::string>(); });
        Read(ads, "consentDialog", p, IsBool, [&](const Json& j) { o.ads.consentDialog = j.get<bool>(); });
        Read(
            ads, "close", p, [](const Json& j) { return CloseFrom(j).has_value(); },
            [&](const Json& j) { o.ads.close = *CloseFrom(j); });
        Read(
            ads, "mediationStart", p, [](const Json& j) { return StartFrom(j).has_value(); },
            [&](const Json& j) { o.ads.mediationStart = *StartFrom(j); });
        Read(ads, "mediationDelaySeconds", p, IsSeconds,
             [&](const Json& j) { o.ads.mediationDelaySeconds = j.get<double>(); });
        Read(ads, "bannerHeight", p, IsSeconds, [&](const Json& j) { o.ads.bannerHeight = j.get<double>(); });
    });
    // Follows the reader's rule by hand: absent is silent, a non-object warns and keeps the
    // default.
    auto lb = section.find("leaderboard");
    if (lb != section.end()) {
        if (lb->is_object()) o.leaderboard = EmbeddedLeaderboardOptions::FromJson(*lb);
        else Warn("leaderboard");
    }
    return o;
}

}  // namespace Platform::Sdk
