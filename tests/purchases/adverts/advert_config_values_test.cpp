// The adverts' remote values held to their ranges: each configuration's shipped value handed
// out by the remote configuration with one value made bad. Each bad value logs one warning
// naming the configuration and the field and keeps the shipped value; the value's other fields
// apply as sent.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "purchases/adverts/ad_controller_config.h"
#include "purchases/adverts/ad_grant_condition_config.h"
#include "purchases/adverts/banner_ad_controller_config.h"
#include "support/remote_value_scene.h"
#include "support/source_folders.h"

namespace {

using Json = nlohmann::json;
using Orvyn::Foundation::BaseConfig;

// A configuration's key is also the name of its default file, so the same string picks the remote
// value and the shipped JSON it is compared with.
std::string Shipped(const std::string& key) {
    return *Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/purchases/adverts" / (key + ".json"));
}

class AdvertConfigValuesTest : public RemoteValueScene::RemoteValueTest {
protected:
    // All three are null until Send runs; each Send points them at the components it has just
    // added, so read them only after it.
    Orvyn::NonPayingUserAdControllerConfig* quotas = nullptr;
    Orvyn::BannerAdControllerConfig* banner = nullptr;
    Orvyn::AdGrantConditionConfig* grants = nullptr;

    // Each configuration with its shipped default; `key`'s value is its shipped value with the
    // changes made.
    void Send(const std::string& key, const std::vector<std::pair<std::string, Json>>& changes) {
        // The shipped text is parsed afresh on each call, so a change made for one case does not
        // carry over into the next.
        Json value = Json::parse(Shipped(key));
        // The pointer may lead into lists, as in "/adConfigDatas/0/adDataList/0/AdCount", and the
        // replacement may change the type, as "yes" does for the boolean isEnable.
        for (const auto& [pointer, bad] : changes) value[Json::json_pointer(pointer)] = bad;
        // The configuration travels as JSON text inside a string, hence dump(), and only this one
        // key is sent; the other two configurations get no value of their own.
        Deliver(Json{{key, value.dump()}}, [this](Engine::GameObject* services) {
            quotas = services->AddComponent<Orvyn::NonPayingUserAdControllerConfig>();
            banner = services->AddComponent<Orvyn::BannerAdControllerConfig>();
            grants = services->AddComponent<Orvyn::AdGrantConditionConfig>();
            std::vector<BaseConfig*> configs{quotas, banner, grants};
            // The default has to be in place before the configurations are returned to Deliver,
            // since it is what a refused value falls back on.
            for (BaseConfig* config : configs) config->defaultConfigString = Shipped(config->remoteConfingID);
            return configs;
        });
    }
};

TEST_F(AdvertConfigValuesTest, EachBadValueKeepsTheShippedOneWithOneWarning) {
    // The table is built before any configuration exists, so a case holds functions that read a
    // field and not the field's value.
    struct Case {
        std::string key;
        std::string pointer;
        Json bad;
        std::function<std::int32_t()> read;
        std::int32_t kept;
        std::string warning;  // how the one warning starts
        // A sound value sent beside it, and what it reads as.
        std::string sentPointer;
        std::function<std::int32_t()> sentRead;
    };
    // These readers capture the fixture and follow its pointers only when called. That lets one
    // reader serve several cases, each with the components of its own Send.
    const auto showAfterDay = [this] { return banner->bannerAdConfigData.dayWiseAd.showAfterDay; };
    const auto levelNumber = [this] { return banner->bannerAdConfigData.sessionWiseAd.levelNumber; };
    const auto sessionNumber = [this] { return banner->bannerAdConfigData.sessionWiseAd.sessionNumber; };
    const auto conditions = [this] { return grants->adGrantConditionData.grantConditions; };
    const auto shownTime = [this] { return grants->adGrantConditionData.adShownTime; };
    const auto count = [this] { return quotas->configData.adConfigDatas.at(0).adDataList.at(0).AdCount; };
    const auto period = [this] { return quotas->configData.adConfigDatas.at(0).adDataList.at(0).TimePeriodInMin; };
    const auto nextCount = [this] { return quotas->configData.adConfigDatas.at(0).adDataList.at(1).AdCount; };
    const std::string banners = "BannerAdControllerConfig";
    const std::string grant = "AdGrantConditionConfig";
    const std::string quota = "NonPayingUserAdControllerConfig";
    // Quota cases spoil the first entry of the list and send the sound value in the second, which
    // shows that a bad entry leaves its neighbour alone.
    const std::string entry = "/adConfigDatas/0/adDataList/0/";
    // In the first row showAfterDay is sent as 99, above its limit of 30, and must read 2, while
    // levelNumber sent as 4 beside it must read 4. A new row needs a sound field other than the
    // spoiled one, with a range that takes 4.
    const std::vector<Case> cases = {
        {banners, "/dayWiseAd/showAfterDay", 99, showAfterDay, 2,
         "[BannerAdControllerConfig] dayWiseAd.showAfterDay is 99 (above 30)", "/sessionWiseAd/levelNumber",
         levelNumber},
        {banners, "/dayWiseAd/showAfterDay", -1, showAfterDay, 2,
         "[BannerAdControllerConfig] dayWiseAd.showAfterDay is -1 (below 0)", "/sessionWiseAd/levelNumber",
         levelNumber},
        {banners, "/sessionWiseAd/levelNumber", 99, levelNumber, 5,
         "[BannerAdControllerConfig] sessionWiseAd.levelNumber is 99 (above 50)", "/dayWiseAd/showAfterDay",
         showAfterDay},
        {banners, "/sessionWiseAd/sessionNumber", -1, sessionNumber, 2,
         "[BannerAdControllerConfig] sessionWiseAd.sessionNumber is -1 (below 0)", "/dayWiseAd/showAfterDay",
         showAfterDay},
        {banners, "/isEnable", "yes", [this] { return banner->bannerAdConfigData.isEnable ? 1 : 0; }, 1,
         "[BannerAdControllerConfig] isEnable does not read", "/dayWiseAd/showAfterDay", showAfterDay},
        {grant, "/grantConditions", 99, conditions, 0, "[AdGrantConditionConfig] grantConditions is 99 (above 10)",
         "/adShownTime", shownTime},
        {grant, "/grantConditions", -1, conditions, 0, "[AdGrantConditionConfig] grantConditions is -1 (below 0)",
         "/adShownTime", shownTime},
        {grant, "/adShownTime", 99, shownTime, 0, "[AdGrantConditionConfig] adShownTime is 99 (above 60)",
         "/grantConditions", conditions},
        {grant, "/adShownTime", -1, shownTime, 0, "[AdGrantConditionConfig] adShownTime is -1 (below 0)",
         "/grantConditions", conditions},
        // A quota's fallback is no advert for a bad count and a day for a bad window.
        {quota, entry + "AdCount", 1000000000, count, 0,
         "[NonPayingUserAdControllerConfig] adConfigDatas[0].adDataList[0].AdCount is 1000000000, above 100",
         "/adConfigDatas/0/adDataList/1/AdCount", nextCount},
        {quota, entry + "AdCount", -1, count, 0,
         "[NonPayingUserAdControllerConfig] adConfigDatas[0].adDataList[0].AdCount is -1, below 0",
         "/adConfigDatas/0/adDataList/1/AdCount", nextCount},
        {quota, entry + "TimePeriodInMin", 1000000000, period, 24 * 60,
         "[NonPayingUserAdControllerConfig] adConfigDatas[0].adDataList[0].TimePeriodInMin is 1000000000, above",
         "/adConfigDatas/0/adDataList/1/AdCount", nextCount},
    };
    for (const Case& c : cases) {
        // A failure is labelled with the key, path and value, for example
        // "BannerAdControllerConfig/dayWiseAd/showAfterDay = 99".
        SCOPED_TRACE(c.key + c.pointer + " = " + c.bad.dump());
        // Both changes go out in one value. For the banner and grant fields 4 differs from the
        // shipped number, so reading 4 proves that the rest of the value was applied and not
        // dropped with the bad field.
        Send(c.key, {{c.pointer, c.bad}, {c.sentPointer, 4}});
        EXPECT_EQ(c.read(), c.kept);
        EXPECT_EQ(c.sentRead(), 4);
        const std::vector<std::string> warnings = Warnings("[" + c.key + "]");
        // This must stop the test on a wrong count, because the next check indexes the first
        // warning.
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        // Only the start is compared: the row for TimePeriodInMin ends at "above" and leaves the
        // limit open.
        EXPECT_TRUE(warnings[0].starts_with(c.warning)) << warnings[0];
        // A value out of range is reported as a warning and must not be logged as an error too.
        EXPECT_EQ(Errors(), 0u);
    }
}

}  // namespace
