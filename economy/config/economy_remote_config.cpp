/*
 * Supplies economy settings with their remote text and picks a row by A/B test variant, passing a
 * null manager or choosing row 0 when no component library is there.
 */
#include "economy/config/economy_remote_config.h"

#include "foundation/development/i_development_manager.h"
#include "foundation/development/remote_config_value.h"

namespace Orvyn::CoreGame::Economy {

std::string EconomyRemoteConfig::ReadRemoteValue() const {
    return Foundation::ReadRemoteConfigValue(remoteConfingID, defaultConfigString,
                                             ml() ? FindObjectFromLibrary<Foundation::IDevelopmentManager>() : nullptr);
}

std::size_t EconomyRemoteConfig::ChooseVariantRow(const std::vector<std::string>& rowVariants) const {
    auto* abTests = ml() ? FindObjectFromLibrary<IABTestHandler>() : nullptr;
    if (!abTests) return 0;
    if (!abTests->HasABTest(ABTestId)) {
        // Rows "A" and "B" register the variants None, "A", "B". A player on "B" gets index 1, and
        // one on None matches neither name and gets row 0.
        ABTest test{ABTestId, {KestrunFramework::ComponentId(KestrunFramework::ComponentId::None)}};
        for (const std::string& name : rowVariants) test.variants.emplace_back(name);
        abTests->AddABTest(test);
    }
    const std::string variant = abTests->GetABTestType(ABTestId, _ABTestConfigIDType);
    for (std::size_t i = 0; i < rowVariants.size(); ++i)
        if (rowVariants[i] == variant) return i;
    return 0;
}

}  // namespace Orvyn::CoreGame::Economy
