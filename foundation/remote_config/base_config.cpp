/*
 * Builds a component's remote key for the chosen environment and picks the variant row that
 * applies to the player. The row choice goes through the A/B handler: the test is registered if
 * absent, then the player's variant is asked for and matched by name against the rows.
 */
#include "foundation/remote_config/base_config.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Orvyn::Foundation {

std::string BaseConfig::GetRemoteId(ConfigType type) const {
    switch (type) {
        case ConfigType::QA: return "qa_" + remoteConfingID;
        case ConfigType::Live: return remoteConfingID;
        case ConfigType::None: break;
    }
    throw RemoteConfigTypeNotSet("Set the remote config type (QA or Live) before reading the key of " + remoteConfingID);
}

IABTestHandler* BaseConfig::ABTestHandler() const { return ml() ? FindOne<IABTestHandler>() : nullptr; }

std::size_t BaseConfig::ChooseVariantRow(const std::vector<std::string>& rowVariants) const {
    IABTestHandler* handler = ABTestHandler();
    if (!handler) {
        Engine::Log::Warning("[" + remoteConfingID + "] no A/B test handler; the first row applies");
        return 0;
    }
    // Registration comes before the lookup below, so the handler knows the test by the time it is
    // asked for a variant.
    if (!handler->HasABTest(ABTestId)) {
        ABTest test{ABTestId, {KestrunFramework::ComponentId(KestrunFramework::ComponentId::None)}};
        for (const std::string& name : rowVariants) test.variants.emplace_back(name);
        handler->AddABTest(test);
    }
    const std::string variant = handler->GetABTestType(ABTestId, _ABTestConfigIDType);
    const auto row = std::find(rowVariants.begin(), rowVariants.end(), variant);
    // With rows "A" and "B", variant "B" gives 1; a name matching no row gives 0.
    return row == rowVariants.end() ? 0 : static_cast<std::size_t>(row - rowVariants.begin());
}

}  // namespace Orvyn::Foundation
