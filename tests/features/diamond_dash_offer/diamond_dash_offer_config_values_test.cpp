// The diamond dash's remote rewards held to their range: the shipped value handed out by the
// remote configuration with one pack's quantity or the benefit made bad keeps the shipped one,
// with one warning naming the field; the value's other fields apply as sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/json/json_full_profile.h"
#include "features/diamond_dash_offer/diamond_dash_offer_config.h"
#include "features/diamond_dash_offer/diamond_dash_offer_handler.h"
#include "support/remote_value_scene.h"
#include "support/source_folders.h"

namespace {

using namespace Orvyn::Events::IAPOffer::DiamondDashOffer;
using Json = nlohmann::json;

// Adds nothing to the base scene; it only gives the suite its own name.
class DiamondDashOfferConfigValuesTest : public RemoteValueScene::RemoteValueTest {};

TEST_F(DiamondDashOfferConfigValuesTest, AQuantityOrBenefitOutOfRangeKeepsTheShippedOne) {
    // The shipped text is both the default and the base of each remote value, so a case differs
    // from it in the bad field and the unlock level alone.
    const std::string shipped = *Engine::Files::ReadAllText(TestSourceFolders::Assets() /
                                                            "data/diamond_dash_offer/DiamondDashOfferConfig.json");
    struct Case {
        // A JSON pointer, used to read the shipped value, to write the bad one and to read the
        // result.
        const char* pointer;
        Json bad;
        const char* warning;
    };
    // Covers a quantity far too large, a negative one, and a benefit above its limit of 1000.
    const std::vector<Case> cases = {
        {"/packOneReward/quantity", 1000000000, "[DiamondDashOfferConfig] packOneReward gives 1000000000 of \"Gem\""},
        {"/packTwoRewardShopAB1/quantity", -5, "[DiamondDashOfferConfig] packTwoRewardShopAB1 gives -5 of \"Gem\""},
        {"/packTwoBenefitPercentage", 1000000000,
         "[DiamondDashOfferConfig] packTwoBenefitPercentage is 1000000000 (above 1000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        Json value = Json::parse(shipped);
        // Must be read before the next line overwrites it; it is the value expected to survive.
        const Json own = value[Json::json_pointer(c.pointer)];
        value[Json::json_pointer(c.pointer)] = c.bad;
        // A valid change sent along with the bad one: it has to arrive, which shows that one bad
        // field does not discard the whole remote value.
        value["unlockLevel"] = 11;
        // Declared outside the callback because the component is created inside it and checked
        // after the delivery.
        DiamondDashOfferConfig* config = nullptr;
        Deliver(Json{{DiamondDashOfferConfig::kRemoteKey, value.dump()}}, [&](Engine::GameObject* services) {
            services->AddComponent<DiamondDashOfferHandler>();
            config = services->AddComponent<DiamondDashOfferConfig>();
            // Set before the component is handed back, so the fallback is in place when the remote
            // value is applied.
            config->defaultConfigString = shipped;
            return std::vector<Orvyn::Foundation::BaseConfig*>{config};
        });
        ASSERT_TRUE(config->configData.has_value());
        // Writing the applied data back to JSON lets the same pointer address the field in either
        // form.
        const Json applied = Json::parse(Engine::FullJson::ToJson(*config->configData));
        EXPECT_EQ(applied[Json::json_pointer(c.pointer)], own);
        EXPECT_EQ(applied["unlockLevel"], 11);
        const std::vector<std::string> warnings = Warnings("[DiamondDashOfferConfig]");
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        // Only the start of the line is compared, so the wording after the reason may change.
        EXPECT_TRUE(warnings[0].starts_with(c.warning)) << warnings[0];
    }
}

}  // namespace
