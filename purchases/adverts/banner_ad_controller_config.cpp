#include "purchases/adverts/banner_ad_controller_config.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"

namespace Orvyn {

BannerAdControllerConfig::BannerAdControllerConfig() {
    remoteConfingID = "BannerAdControllerConfig";
    ABTestId = "BannerAdControllerConfig";
    // The shipped rules are the scene's editor data; a component made without them shows none.
    defaultConfigString = R"({"isEnable":false})";
}

void BannerAdControllerConfig::Init(const std::string& configString) {
    auto table = Engine::EngineJson::FromJson<BannerAdConfigData>(configString);
    if (!table) {
        Engine::Log::Error("[" + remoteConfingID + "] the banner table cannot be read; the default table applies");
        table = Engine::EngineJson::FromJson<BannerAdConfigData>(defaultConfigString);
    }
    bannerAdConfigData = table ? std::move(*table) : BannerAdConfigData{};
}

std::string BannerAdControllerConfig::GetConfigString() const { return Engine::EngineJson::ToJson(bannerAdConfigData); }

}  // namespace Orvyn
