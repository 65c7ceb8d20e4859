/*
 * Turns the remote text for banner rules into a BannerAdConfigData, with the component's default
 * text as the fallback, and writes the current table back as JSON. The constructor sets the
 * identifiers and the default, which Init needs for both the read and the log prefix.
 */
#include "purchases/adverts/banner_ad_controller_config.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "foundation/remote_config/over_shipped_default.h"

namespace Orvyn {

BannerAdControllerConfig::BannerAdControllerConfig() {
    remoteConfingID = "BannerAdControllerConfig";
    ABTestId = "BannerAdControllerConfig";
    // The shipped rules are the scene's editor data; a component made without them shows none.
    defaultConfigString = R"({"isEnable":false})";
}

void BannerAdControllerConfig::Init(const std::string& configString) {
    // Only the three numbers have ranges; the switches are taken as read. For example, a
    // showAfterDay of 45 lies outside 0 to 30, so the default's day count stays while the other
    // fields keep their remote values.
    const auto check = [](BannerAdConfigData& data, const BannerAdConfigData& base,
                          const Foundation::ShippedDefaultChecks& checks) {
        checks.KeepInRange(data.dayWiseAd.showAfterDay, base.dayWiseAd.showAfterDay, "dayWiseAd.showAfterDay",
                           kShowAfterDayRange);
        checks.KeepInRange(data.sessionWiseAd.levelNumber, base.sessionWiseAd.levelNumber, "sessionWiseAd.levelNumber",
                           kLevelNumberRange);
        checks.KeepInRange(data.sessionWiseAd.sessionNumber, base.sessionWiseAd.sessionNumber,
                           "sessionWiseAd.sessionNumber", kSessionNumberRange);
    };
    const std::string prefix = "[" + remoteConfingID + "] ";
    std::optional<BannerAdConfigData> table =
        Foundation::ReadOverShippedDefault<BannerAdConfigData>(configString, defaultConfigString, prefix, check);
    // Without a table the record is rebuilt from its member defaults, where isEnable is false, so
    // no rules from an earlier Init survive.
    bannerAdConfigData = table ? std::move(*table) : BannerAdConfigData{};
}

std::string BannerAdControllerConfig::GetConfigString() const { return Engine::EngineJson::ToJson(bannerAdConfigData); }

}  // namespace Orvyn
