// The super charge's remote amounts held to their range: the shipped value handed out by the
// remote configuration with one amount made bad reaches the offer's handler with the shipped
// amount in its place, one warning naming the field, and the value's other amounts as sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/json/json_full_profile.h"
#include "features/super_charge_offer/super_charge_offer_config.h"
#include "features/super_charge_offer/super_charge_offer_handler.h"
#include "support/remote_value_scene.h"
#include "support/source_folders.h"

namespace {

using namespace Orvyn::Events::IAPOffer::SuperChargeOffer;
using Json = nlohmann::json;

// Adds nothing to the base fixture, which supplies Deliver and Warnings; the class only gives the
// suite its own name.
class SuperChargeOfferConfigValuesTest : public RemoteValueScene::RemoteValueTest {};

TEST_F(SuperChargeOfferConfigValuesTest, AnAmountOutOfRangeReachesTheHandlerAsTheShippedOne) {
    const std::string shipped = *Engine::Files::ReadAllText(TestSourceFolders::Assets() /
                                                            "data/super_charge_offer/SuperChargeOfferConfig.json");
    struct Case {
        const char* field;
        std::int32_t bad;
        const char* rule;
    };
    // The cases cross both ends of the range 1 to 100000, and the third does it on a shop group's
    // field. 1000000000 still fits in 32 bits, so it is the range rule that turns it down and not
    // the parsing.
    for (const Case c : {Case{"energyCount", 1000000000, "above 100000"}, Case{"energyCount", -5, "below 1"},
                         Case{"ultraChargeEnergyCountForShopAB2", 1000000000, "above 100000"}}) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.bad));
        Json value = Json::parse(shipped);
        // Read before the bad amount overwrites it. The same shipped text becomes the config's
        // default below, so this is the amount expected back, whatever the shipped file says.
        const std::int32_t own = value[c.field];
        value[c.field] = c.bad;
        value["energyCountForShopAB1"] = 120;
        SuperChargeOfferHandler* handler = nullptr;
        // The remote value travels as JSON text under its key, hence the dump. The handler is
        // captured by reference because it is created inside the callback and questioned after
        // delivery.
        Deliver(Json{{SuperChargeOfferConfig::kRemoteKey, value.dump()}}, [&](Engine::GameObject* services) {
            handler = services->AddComponent<SuperChargeOfferHandler>();
            auto* config = services->AddComponent<SuperChargeOfferConfig>();
            config->defaultConfigString = shipped;
            return std::vector<Orvyn::Foundation::BaseConfig*>{config};
        });
        ASSERT_TRUE(handler->ConfigData().has_value());
        // Turned back into JSON so that the field can be looked up by the case's name.
        const Json applied = Json::parse(Engine::FullJson::ToJson(*handler->ConfigData()));
        EXPECT_EQ(applied[c.field], own);
        EXPECT_EQ(applied["energyCountForShopAB1"], 120);
        const std::vector<std::string> warnings = Warnings("[SuperChargeOfferConfig]");
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        // For the second case this reads "energyCount is -5 (below 1)", followed by the default
        // kept.
        EXPECT_EQ(warnings[0], "[SuperChargeOfferConfig] " + std::string(c.field) + " is " + std::to_string(c.bad) +
                                   " (" + c.rule + "); the default " + std::to_string(own) + " is kept");
    }
}

}  // namespace
