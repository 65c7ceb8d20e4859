// The offers' remote values held to their ranges: the shipped rows handed out by the remote
// configuration with one value made bad, then applied to the shipped level-up offer as the
// offer manager applies them. Each bad value logs one warning naming the offer and the field
// and keeps the offer's own value; the other values of the row apply as sent.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/json/json_full_profile.h"
#include "features/iap_offer/base_trigger_so.h"
#include "features/iap_offer/iap_offer_config.h"
#include "features/iap_offer/iap_offer_data_so.h"
#include "support/remote_value_scene.h"
#include "support/source_folders.h"

namespace {

using namespace Orvyn::Feature::IAPOffer;
using Json = nlohmann::json;

std::string Rewards(const std::vector<Orvyn::Foundation::RewardData>& rewards) {
    std::string text;
    for (const auto& reward : rewards)
        text += (text.empty() ? "" : ", ") + reward.rewardId.stringId + " " + std::to_string(reward.quantity);
    return text;
}

// What the shipped level-up offer shows of a field after the row is applied.
using Read = std::function<std::string(const IAPOfferDataSO&)>;
Read Int(std::int32_t IAPOfferDataSO::*member) {
    return [member](const IAPOfferDataSO& offer) { return std::to_string(offer.*member); };
}

class IAPOfferConfigValuesTest : public RemoteValueScene::RemoteValueTest {
protected:
    std::string shipped =
        *Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/iap_offer/IAPOfferConfig.json");
    IAPOfferConfig* config = nullptr;

    // The shipped value with each (JSON pointer, value) set, handed out.
    void Send(const std::vector<std::pair<std::string, Json>>& changes) {
        Json value = Json::parse(shipped);
        for (const auto& [pointer, bad] : changes) value[Json::json_pointer(pointer)] = bad;
        Deliver(Json{{IAPOfferConfig::kRemoteKey, value.dump()}}, [this](Engine::GameObject* services) {
            config = services->AddComponent<IAPOfferConfig>();
            config->defaultConfigString = shipped;
            return std::vector<Orvyn::Foundation::BaseConfig*>{config};
        });
    }
    // The shipped level-up offer, as its bundle holds it.
    static std::unique_ptr<IAPOfferDataSO> ShippedOffer() {
        RegisterIAPOfferDataAssets();
        auto offer = std::make_unique<IAPOfferDataSO>();
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::Read(
            Json::parse(*Engine::Files::ReadAllText(TestSourceFolders::Assets() / "bundles/offer_level_up/offer.json")),
            *offer, context);
        return offer;
    }
};

TEST_F(IAPOfferConfigValuesTest, EachBadValueOfAnOfferKeepsTheOffersOwnWithOneWarning) {
    struct Case {
        std::string field;  // under the level-up offer's row
        Json bad;
        Read read;
        std::string kept;     // the shipped offer's value, as read
        std::string warning;  // how the one warning starts
        // For a rewards string, its other part, which applies as sent.
        Read otherPack = {};
        std::string otherSent = {};
    };
    const std::string offer = "/0/offers/0/";
    const std::string line = "[IAPOfferConfig] LevelUpOffer's ";
    const auto paid = [](const IAPOfferDataSO& o) { return Rewards(o.purchasePacks.at(0).rewards); };
    const auto free = [](const IAPOfferDataSO& o) { return Rewards(o.freePacks.at(0).rewards); };
    const auto trigger = [](const IAPOfferDataSO& o) { return std::to_string(o.TriggerValue()); };
    const std::vector<Case> cases = {
        {"purchaseLimitDuration", -5, Int(&IAPOfferDataSO::purchaseLimitDuration), "1",
         line + "purchaseLimitDuration is -5 (below -1)"},
        {"purchaseLimitGlobal", -5, Int(&IAPOfferDataSO::purchaseLimitGlobal), "3",
         line + "purchaseLimitGlobal is -5 (below -1)"},
        {"autoOpenPerDay", 1000, Int(&IAPOfferDataSO::autoOpenPerDay), "2", line + "autoOpenPerDay is 1000 (above 10)"},
        {"autoOpenPerDay", -5, Int(&IAPOfferDataSO::autoOpenPerDay), "2", line + "autoOpenPerDay is -5 (below 0)"},
        {"discountRate", -50, Int(&IAPOfferDataSO::discountRate), "0", line + "discountRate is -50 (below 0)"},
        {"discountRate", 1000000000, Int(&IAPOfferDataSO::discountRate), "0",
         line + "discountRate is 1000000000 (above 900)"},
        {"durationHours", -5, Int(&IAPOfferDataSO::durationHours), "48", line + "durationHours is -5 (below 1)"},
        {"durationHours", 0, Int(&IAPOfferDataSO::durationHours), "48", line + "durationHours is 0 (below 1)"},
        {"cooldownHours", 100000, Int(&IAPOfferDataSO::cooldownHours), "72",
         line + "cooldownHours is 100000 (above 8760)"},
        {"cooldownLevels", -5, Int(&IAPOfferDataSO::cooldownLevels), "5", line + "cooldownLevels is -5 (below 0)"},
        {"unlockAtLevel", -5, trigger, "10", line + "unlockAtLevel is -5 (below 0)"},
        {"rewards", "1.1_-100*1.2_50#1.3_900", paid, "Gem 100, Energy 50",
         line + "rewards part 0 \"1.1_-100*1.2_50\" grants -100 of Gem", free, "Coin 900"},
        {"rewards", "1.1_1000000000#1.3_900", paid, "Gem 100, Energy 50",
         line + "rewards part 0 \"1.1_1000000000\" grants", free, "Coin 900"},
        {"rewards", "1.1_0#1.3_900", paid, "Gem 100, Energy 50", line + "rewards part 0 \"1.1_0\" grants 0 of Gem",
         free, "Coin 900"},
        {"rewards", "#1.3_900", paid, "Gem 100, Energy 50", line + "rewards part 0 \"\" grants nothing", free,
         "Coin 900"},
        {"rewards", "1.1_70#nothing", free, "Coin 1000", line + "rewards part 1 \"nothing\" grants nothing", paid,
         "Gem 70"},
        // A value of the wrong kind is named as it is read and keeps the offer's own too.
        {"durationHours", "two days", Int(&IAPOfferDataSO::durationHours), "48",
         "[IAPOfferConfig] row 0 offer 0 (LevelUpOffer)'s durationHours does not read"},
        {"cooldownHours", 1e300, Int(&IAPOfferDataSO::cooldownHours), "72",
         "[IAPOfferConfig] row 0 offer 0 (LevelUpOffer)'s cooldownHours does not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + " = " + c.bad.dump());
        // Beside the bad value, a sound one the offer takes as sent.
        const std::string sentField = c.field == "autoOpenPerDay" ? "durationHours" : "autoOpenPerDay";
        Send({{offer + c.field, c.bad}, {offer + sentField, 5}});
        // Applied as the offer manager applies the chosen row to a loaded offer.
        const std::unique_ptr<IAPOfferDataSO> applied = ShippedOffer();
        OfferConfigData entry;
        ASSERT_TRUE(config->configData.TryGetOfferConfigData("LevelUpOffer", entry));
        applied->UpdateOfferData(entry);
        EXPECT_EQ(c.read(*applied), c.kept);
        EXPECT_EQ(sentField == "durationHours" ? applied->durationHours : applied->autoOpenPerDay, 5);
        if (c.otherPack) {
            EXPECT_EQ(c.otherPack(*applied), c.otherSent);
        }
        const std::vector<std::string> warnings = Warnings("[IAPOfferConfig]");
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_TRUE(warnings[0].starts_with(c.warning)) << warnings[0];
        EXPECT_EQ(Errors(), 0u);
    }
}

// Unlimited purchases (-1), a limit reached from the start (0) and a cooldown that never ends
// (negative) are rules of the offer, not slips: the row sends them and no warning is made.
TEST_F(IAPOfferConfigValuesTest, TheOffersOwnRulesOfLimitsAndCooldownApplyAsSent) {
    const std::string offer = "/0/offers/0/";
    Send({{offer + "purchaseLimitDuration", -1}, {offer + "purchaseLimitGlobal", 0}, {offer + "cooldownHours", -1}});
    const std::unique_ptr<IAPOfferDataSO> applied = ShippedOffer();
    OfferConfigData entry;
    ASSERT_TRUE(config->configData.TryGetOfferConfigData("LevelUpOffer", entry));
    applied->UpdateOfferData(entry);
    EXPECT_EQ(applied->purchaseLimitDuration, -1);
    EXPECT_EQ(applied->purchaseLimitGlobal, 0);
    EXPECT_EQ(applied->cooldownHours, -1);
    EXPECT_TRUE(Warnings("[IAPOfferConfig]").empty()) << ::testing::PrintToString(Warnings("[IAPOfferConfig]"));
}

// The download offsets of a row have no asset: one out of range keeps the shipped row's.
TEST_F(IAPOfferConfigValuesTest, ADownloadOffsetOutOfRangeKeepsTheShippedRowsWithOneWarning) {
    Send({{"/0/levelDownloadOffset", -5}, {"/0/dayDownloadOffset", 4}});
    EXPECT_EQ(config->configData.levelDownloadOffset, 2);
    EXPECT_EQ(config->configData.dayDownloadOffset, 4);
    const std::vector<std::string> warnings = Warnings("[IAPOfferConfig]");
    ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
    EXPECT_EQ(warnings[0], "[IAPOfferConfig] row 0's levelDownloadOffset is -5 (below 0); the default 2 is kept");
}

}  // namespace
