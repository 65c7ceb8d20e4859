/*
 * Checks the data of a buy-one-get-one offer: how a pack takes over a list of rewards, how an
 * offer and its purchase data load from JSON files, and how the start and end texts become a time
 * window. The fixture registers the asset classes by type and gives each test its own assets root.
 * Write puts a file under an address, DataAssets::Load reads it back by that address, and "$type"
 * in the file names the registered class to build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/core/log.h"
#include "purchases/buy_one_get_one/buy_one_get_one_offer_data_so.h"
#include "support/engine_fixture.h"

using namespace Orvyn::Events::IAPOffer::BuyOneGetOneOffer;
using Orvyn::CommonPurchaseSystem::BasePurchaseDataSO;
using Orvyn::CommonPurchaseSystem::PurchaseType;
using Orvyn::Foundation::RewardData;
using Orvyn::Foundation::RewardPlayerData;

namespace {

// A purchase data asset of some kind, as the packs' buttons are paid.
class SampleCurrencyPurchaseDataSO : public BasePurchaseDataSO {
public:
    RewardData currencyData;
    // The enum is written with its full namespace because inside this class the plain name
    // PurchaseType means this method.
    Orvyn::CommonPurchaseSystem::PurchaseType PurchaseType() const override {
        return Orvyn::CommonPurchaseSystem::PurchaseType::Currency;
    }
    // Empty, so copying into this sample leaves its currencyData as it was.
    void CopyFrom(const BasePurchaseDataSO&) override {}
    MZ_JSON_RECORD_INTRUSIVE(SampleCurrencyPurchaseDataSO, currencyData)
};

// A data asset that does not derive from BasePurchaseDataSO, used where a pack's price points at
// the wrong class.
class OtherDataSO : public Engine::DataAsset {
public:
    int value = 0;
    MZ_JSON_RECORD_INTRUSIVE(OtherDataSO, value)
};

class BuyOneGetOneOfferDataTest : public EngineTest {
protected:
    // A member, so it exists before SetUp and outlives TearDown: the files stay in place until the
    // loaded assets have been cleared.
    Engine::ScopedAssetsRoot root;

    void SetUp() override {
        EngineTest::SetUp();
        // The asset registry is shared by the whole process, so it is cleared before the
        // registrations and again in TearDown.
        Engine::DataAssets::Clear();
        Engine::DataAssets::Register<SampleCurrencyPurchaseDataSO>();
        Engine::DataAssets::Register<OtherDataSO>();
        Engine::DataAssets::Register<BuyOneGetOneOfferDataSO>();
    }
    void TearDown() override {
        Engine::DataAssets::Clear();
        EngineTest::TearDown();
    }
    // The address "events/bogo" becomes the file data/events/bogo.json. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void Write(const std::string& address, const std::string& json) {
        ASSERT_TRUE(root.WriteFile("data/" + address + ".json", json));
    }
    // One text for each reward, as id, quantity and duration, such as "EnergyCapBoost 1 3600", so
    // a mismatch prints readably and the order counts.
    static std::vector<std::string> Rewards(const BuyOneGetOneOfferPackData& pack) {
        std::vector<std::string> texts;
        for (const RewardData& r : pack.rewardDatas)
            texts.push_back(r.rewardId.stringId + " " + std::to_string(r.quantity) + " " + std::to_string(r.duration));
        return texts;
    }
};

}  // namespace

TEST_F(BuyOneGetOneOfferDataTest, SetRewardReplacesThePacksRewardsWithCopiesInTheGivenOrder) {
    BuyOneGetOneOfferPackData pack;
    // The pack starts with a reward, so the empty list has something to remove.
    pack.rewardDatas = {RewardData("Coin", 5)};
    pack.SetReward({});
    EXPECT_TRUE(pack.rewardDatas.empty()) << "an empty list leaves the pack without rewards";

    std::vector<RewardPlayerData> first{{"Gem", 10, 0}, {"Energy", 50, 0}};
    std::vector<RewardPlayerData> second{{"EnergyCapBoost", 1, 3600}, {"Coin", 200, 0}, {"Gem", 3, 0}};
    pack.SetReward(first);
    pack.SetReward(second);
    EXPECT_EQ(Rewards(pack), (std::vector<std::string>{"EnergyCapBoost 1 3600", "Coin 200 0", "Gem 3 0"}))
        << "a second call keeps only the second list";
    // Changes the caller's list after the call; a pack that referred to it would now read "Leaf".
    second[1].rewardId = "Leaf";
    EXPECT_EQ(pack.rewardDatas[1].rewardId.stringId, "Coin") << "the pack holds its own records";
}

TEST_F(BuyOneGetOneOfferDataTest, AnAssetFileGivesItsWindowAndItsPacksWithPurchaseDataOfAnyKind) {
    Write("purchases/gem_price",
          R"({"$type":"SampleCurrencyPurchaseDataSO","currencyData":{"rewardId":"Gem","quantity":30}})");
    Write("purchases/not_a_price", R"({"$type":"OtherDataSO","value":1})");
    // The two times use different forms on purpose: day first with seconds, and year first without
    // them. The second pack names an asset that exists but is no purchase data.
    Write("events/bogo", R"({"$type":"BuyOneGetOneOfferDataSO","isOfferActive":true,"unlockAt":12,
        "startTime":"30-12-2026 10:00:00","endTime":"2027-01-02 09:30",
        "buyOneGetOneOfferPackDataOne":{"rewardDatas":[{"rewardId":"Coin","quantity":500,"duration":0}],
                                        "basePurchaseDataSO":"purchases/gem_price"},
        "buyOneGetOneOfferPackDataTwo":{"rewardDatas":[],"basePurchaseDataSO":"purchases/not_a_price"}})");
    Engine::Ref<BuyOneGetOneOfferDataSO> offer = Engine::DataAssets::Load<BuyOneGetOneOfferDataSO>("events/bogo");
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->isOfferActive);
    EXPECT_EQ(offer->unlockAt, 12);
    EXPECT_EQ(offer->StartTime(), Engine::DateTime(2026, 12, 30, 10, 0, 0));
    EXPECT_EQ(offer->EndTime(), Engine::DateTime(2027, 1, 2, 9, 30, 0));
    EXPECT_EQ(Rewards(offer->buyOneGetOneOfferPackDataOne), std::vector<std::string>{"Coin 500 0"});

    Engine::Ref<BasePurchaseDataSO> price = offer->buyOneGetOneOfferPackDataOne.PurchaseData();
    ASSERT_TRUE(price);
    EXPECT_EQ(price->PurchaseType(), PurchaseType::Currency);
    // The static_cast is valid because the file's "$type" is the sample class.
    EXPECT_EQ(static_cast<const SampleCurrencyPurchaseDataSO&>(*price).currencyData.quantity, 30);

    // Capturing starts after the load, so the message counted below comes from asking for the
    // purchase data, not from reading the offer.
    Engine::LogCapture log;
    EXPECT_FALSE(offer->buyOneGetOneOfferPackDataTwo.PurchaseData()) << "an asset of another class is no price";
    EXPECT_GT(log.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Warning), 0u);
    EXPECT_FALSE(BuyOneGetOneOfferPackData{}.PurchaseData()) << "a pack that names nothing has no purchase data";
}

TEST_F(BuyOneGetOneOfferDataTest, ATimeThatIsNoDateIsLoggedOnceAndKeepsTheWindowShut) {
    struct Case {
        std::string start, end;
        bool startBroken, endBroken;
    };
    // Each row breaks the start, the end or both. An empty text counts as broken, and so does
    // 31-02-2026, which has the right form but names a day that does not exist.
    for (const Case& c : std::vector<Case>{{"soon", "2027-01-02", true, false},
                                           {"2026-12-30", "", false, true},
                                           {"31-02-2026", "tomorrow", true, true}}) {
        SCOPED_TRACE(c.start + " / " + c.end);
        BuyOneGetOneOfferDataSO offer;
        offer.startTime = c.start;
        offer.endTime = c.end;
        Engine::LogCapture log;
        const Engine::DateTime start = offer.StartTime();
        const Engine::DateTime end = offer.EndTime();
        // Both times are read a second time so that a repeated message would show in the count:
        // the last row makes four reads and expects two errors.
        offer.StartTime();
        offer.EndTime();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), static_cast<size_t>(c.startBroken) + c.endBroken);
        if (c.startBroken) {
            EXPECT_EQ(start, Engine::DateTime::MaxValue());
        }
        if (c.endBroken) {
            EXPECT_EQ(end, Engine::DateTime::MinValue());
        }
        // A broken start becomes the latest possible time and a broken end the earliest, so the
        // start lies after the end whichever of them is broken.
        EXPECT_GT(start, end) << "no moment lies inside a window with a broken end";
    }
    BuyOneGetOneOfferDataSO offer;
    offer.startTime = "bad";
    EXPECT_EQ(offer.StartTime(), Engine::DateTime::MaxValue());
    // The same object gets a new text after a failed read, so the earlier failure must not be
    // remembered for the field, only for the text that caused it.
    offer.startTime = "2026-12-30";
    EXPECT_EQ(offer.StartTime(), Engine::DateTime(2026, 12, 30)) << "a mended text is read again";
}
