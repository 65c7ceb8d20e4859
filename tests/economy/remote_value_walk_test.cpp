// Bad remote values on the shipped game: every configuration field that sets a price, an
// amount or a cap, given 0 or -10 (and a huge slot count, which the storage's capacity bounds).
// Each start arrives, logs one warning naming the configuration and the field, uses the default
// for that value alone, and a purchase made by a finger on the shipped view is never free and
// never pays the player.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "board/items/data/collectable_item_config.h"
#include "board/items/kinds/bubble_item.h"
#include "contracts/neighbours/purchase_services.h"
#include "devtools/development/build_channel.h"
#include "devtools/development/development_manager.h"
#include "devtools/development/development_settings_data.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/energy_view.h"
#include "economy/energy/game_energy_handler.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "economy/flash_sale/flash_sale_view.h"
#include "economy/shop/shop_view.h"
#include "economy/storage/game_storage_handler.h"
#include "economy/storage/storage_main_view.h"
#include "economy/storage/storage_mini_view.h"
#include "economy/storage/storage_pack_iap_offer_view.h"
#include "engine/io/data_path.h"
#include "engine/json/json_full_profile.h"
#include "foundation/time/utility.h"
#include "support/shipped_game/welcome_back_walk.h"
#include "support/store_answer.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace BoardWalk;
using Orvyn::CoreGame::Economy::EnergyPurchaseView;
using Orvyn::CoreGame::Economy::EnergyView;
using Orvyn::CoreGame::Economy::GameEnergyHandler;
using Orvyn::CoreGame::StorageSystem::GameStorageHandler;
using Orvyn::CoreGame::StorageSystem::StorageMainView;
using Orvyn::CoreGame::StorageSystem::StorageMiniView;

namespace {

// One bad value: the configuration's remote key, where in its default text the value goes (a
// JSON pointer), the field as the warning names it, and the value.
struct BadValue {
    std::string key;
    std::string pointer;
    std::string field;
    std::int32_t value = 0;
};

std::string NameOf(const ::testing::TestParamInfo<BadValue>& info) {
    std::string name;
    for (char c : info.param.field)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    const std::int32_t value = info.param.value;
    return name + (value < 0 ? "Minus" + std::to_string(-static_cast<std::int64_t>(value)) : std::to_string(value));
}

// Each field with 0 and -10, and any extra values given for it.
std::vector<BadValue> Table(const std::string& key, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::vector<BadValue> table;
    for (const auto& [pointer, field] : fields)
        for (std::int32_t value : {0, -10}) table.push_back({key, pointer, field, value});
    return table;
}

// The store confirms every purchase at once, as a paying player's store does.
class ConfirmingStore : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IStorePurchases {
public:
    void Buy(const Orvyn::CoreGame::StoreOrder& order, Continuation then) override {
        TestStore::Answer(then, order, true);
    }
};

class RemoteValueWalkTest : public TimedBoardWalkTest, public ::testing::WithParamInterface<BadValue> {
protected:
    // The remote configuration holds the configuration's default text with the bad value in
    // place; the next start reads it.
    void WriteBadValue(const std::string& defaultText) {
        nlohmann::json value = nlohmann::json::parse(defaultText);
        value[nlohmann::json::json_pointer(GetParam().pointer)] = GetParam().value;
        std::ofstream(Engine::DataPath::Persistent() / "remote_config.json")
            << nlohmann::json{{GetParam().key, value.dump()}}.dump();
        InstallServices();
    }
    // A team build with the debug log on, on the live configuration: a store build keeps
    // only errors, and the refusals are warnings for the team.
    void SetUp() override {
        TimedBoardWalkTest::SetUp();
        Orvyn::DevTools::BuildChannelSetting::Set(Orvyn::DevTools::BuildChannel::Development);
        Orvyn::DevTools::DevelopmentSettingsData settings(Orvyn::DevTools::BuildType::Production);
        settings.isDebugEnabled = true;
        std::ofstream(Engine::DataPath::Persistent() /
                      std::string(Orvyn::DevTools::DevelopmentManager::kSettingsFileName))
            << Engine::FullJson::ToJson(settings);
    }
    void TearDown() override {
        TimedBoardWalkTest::TearDown();
        Orvyn::DevTools::BuildChannelSetting::Set(Orvyn::DevTools::BuildChannel::Production);
    }
    // The start with a store that confirms, the log caught from the first frame on.
    void Start() {
        auto options = Options();
        auto own = options.extraMainSceneContent;
        options.extraMainSceneContent = [own](Orvyn::CoreGame::MainSceneParts& parts) {
            own(parts);
            Engine::GameObject::Create("Store", parts.services->transform())->AddComponent<ConfirmingStore>();
        };
        if (game)
            Restart(options);
        else
            Boot(options);
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0)) << "the start did not arrive";
        Seconds(2);
    }
    // The configuration's own lines: exactly one warning, naming the field, and no error (the
    // text was read).
    void ExpectOneWarning() const {
        const std::string& key = GetParam().key;
        std::vector<std::string> warnings;
        for (const auto& entry : log.Entries()) {
            const bool own = entry.message.starts_with("[" + key + "]") || entry.message.starts_with(key + ":");
            if (!own) continue;
            EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;
            if (entry.level == Engine::LogLevel::Warning) warnings.push_back(entry.message);
        }
        std::vector<std::string> mentions;
        for (const auto& entry : log.Entries())
            if (entry.message.find(key) != std::string::npos) mentions.push_back(entry.message);
        ASSERT_EQ(warnings.size(), 1u) << "the lines that name it: " << ::testing::PrintToString(mentions);
        const std::string expected =
            "[" + key + "] " + GetParam().field + " is " + std::to_string(GetParam().value) + ", below 1; the default ";
        EXPECT_TRUE(warnings[0].starts_with(expected)) << warnings[0];
    }

    Engine::LogCapture log;
};

// ---- The energy settings: the gem pack bought on the purchase popup ----

constexpr const char* kEnergyDefault =
    R"([{"ABTestType":"None","refillTime":120,"maxEnergyCount":100,"adsEnergyDatas":[{"adsCount":1,"energyCount":20}],)"
    R"("gemEnergyDatas":[{"gemCount":10,"energyCount":100},{"gemCount":20,"energyCount":100},)"
    R"({"gemCount":40,"energyCount":100},{"gemCount":80,"energyCount":100}]}])";

using EnergyRemoteValueTest = RemoteValueWalkTest;

// The popup offers the default pack (100 energy for 10 gems) and the tap on its gem button buys
// exactly that; the cap in force and the refill interval stay the defaults.
TEST_P(EnergyRemoteValueTest, ThePurchasePopupSellsTheDefaultPack) {
    SavePurse({.gems = 30, .energy = 40});
    WriteBadValue(kEnergyDefault);
    Start();
    ExpectOneWarning();
    auto* energy = View<GameEnergyHandler>();
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->Cap(), 100);
    EXPECT_EQ(energy->energyDataSO.refillTime, 120);
    EXPECT_EQ(energy->energyDataSO.adsEnergyDatas.at(0).energyCount, 20);

    Click(ButtonUnder(View<EnergyView>(), "EnergyView"), kDt);
    Seconds(1);
    auto* popup = View<EnergyPurchaseView>();
    ASSERT_TRUE(popup && popup->gameObject()->activeInHierarchy()) << "the counter's plus does not open the popup";
    EXPECT_EQ(popup->_gemsButtonText->text(), "10");
    EXPECT_EQ(popup->_energyByGemText->text(), "100");
    Click(ButtonUnder(popup, "GemsButton"), kDt);
    Seconds(2);
    EXPECT_EQ(Purse("Gem"), 20) << "the pack was free or paid the player";
    EXPECT_EQ(Purse("Energy"), 140);
    EXPECT_EQ(StoredValue("Gem"), 20);
    EXPECT_EQ(StoredValue("Energy"), 140);
}

INSTANTIATE_TEST_SUITE_P(
    EnergyConfig, EnergyRemoteValueTest,
    ::testing::ValuesIn(Table("EnergyConfig", {{"/0/gemEnergyDatas/0/gemCount", "gemEnergyDatas[0].gemCount"},
                                               {"/0/gemEnergyDatas/0/energyCount", "gemEnergyDatas[0].energyCount"},
                                               {"/0/adsEnergyDatas/0/energyCount", "adsEnergyDatas[0].energyCount"},
                                               {"/0/maxEnergyCount", "maxEnergyCount"},
                                               {"/0/refillTime", "refillTime"}})),
    NameOf);

// ---- The storage pack: slots and gems bought for real money on its popup ----

constexpr const char* kStoragePackDefault = R"({"isEnable":true,"slotCount":5,"gemCount":50})";

// A full storage of five slots, on a level with no popup of its own.
void SaveFullStorage() {
    std::string entries;
    for (int i = 0; i < 5; ++i)
        entries += std::string(i ? "," : "") + R"({"itemId":"1_Pizza","data":"{\"itemId\":\"1_Pizza\"}"})";
    const nlohmann::json storage =
        nlohmann::json::parse(R"({"storageData":{"storageSlotDatas":[)" + entries +
                              R"(]},"CurrentSlotCount":5,"SingleSlotCostIndex":0,"IsOldItemGiven":true})");
    WriteGameData("CoreGamePlayDataManager",
                  nlohmann::json{{"levelData", {{"levelNo", 3}, {"servedOrderIdList", nlohmann::json::array()}}},
                                 {"boardData", nullptr},
                                 {"storageData", storage},
                                 {"welcomeBackDayOrderData", nullptr},
                                 {"welcomeBackSessionOrderData", nullptr}}
                      .dump());
}

class StoragePackRemoteValueTest : public RemoteValueWalkTest {
protected:
    // The storage screen opened from the bar where it is drawn; the full storage opens the pack.
    Orvyn::CoreGame::StorageSystem::StoragePackIapOfferView* OpenThePack() {
        auto* bar = View<StorageMiniView>();
        if (!bar) return nullptr;
        Click(ButtonUnder(bar, "StorageButton"), kDt);
        Seconds(1);
        auto* screen = View<StorageMainView>();
        if (!screen || !screen->gameObject()->activeInHierarchy()) return nullptr;
        return screen->_storagePackIapOfferView.get();
    }
};

// The pack offers and grants the default 5 slots and 50 gems.
TEST_P(StoragePackRemoteValueTest, ThePackGrantsTheDefaultSlotsAndGems) {
    SaveFullStorage();
    SavePurse({.gems = 15, .energy = 100});
    WriteBadValue(kStoragePackDefault);
    Start();
    ExpectOneWarning();
    OpenTheBoard();
    auto* pack = OpenThePack();
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(pack->gameObject()->activeInHierarchy()) << "the full storage did not open the pack";
    EXPECT_EQ(pack->_gemRewardText->text(), "50");
    EXPECT_NE(pack->_storageSlotCountText->text().find('5'), std::string::npos) << pack->_storageSlotCountText->text();
    Click(pack->_iAPBasedPurchaseButton->_button.get(), kDt);
    Seconds(2);
    EXPECT_EQ(Purse("Gem"), 65) << "the pack granted no gems or took them";
    EXPECT_EQ(View<GameStorageHandler>()->Slots().SlotCount(), 10);
    EXPECT_EQ(StoredValue("Gem"), 65);
    EXPECT_EQ(ReadGameData("CoreGamePlayDataManager").value()["storageData"]["CurrentSlotCount"], 10);
}

INSTANTIATE_TEST_SUITE_P(StorageIapPackConfig, StoragePackRemoteValueTest,
                         ::testing::ValuesIn(Table("StorageIapPackConfig",
                                                   {{"/slotCount", "slotCount"}, {"/gemCount", "gemCount"}})),
                         NameOf);

// A slot count far beyond what the storage can hold is no pack the storage can take: it is
// never offered, the full storage opens no popup, and nothing wraps round.
TEST_F(RemoteValueWalkTest, AHugeStoragePackIsNeverOffered) {
    SaveFullStorage();
    SavePurse({.gems = 15, .energy = 100});
    nlohmann::json value = nlohmann::json::parse(kStoragePackDefault);
    value["slotCount"] = std::numeric_limits<std::int32_t>::max();
    std::ofstream(Engine::DataPath::Persistent() / "remote_config.json")
        << nlohmann::json{{"StorageIapPackConfig", value.dump()}}.dump();
    InstallServices();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    OpenTheBoard();
    auto* storage = View<GameStorageHandler>();
    ASSERT_NE(storage, nullptr);
    EXPECT_FALSE(storage->CanIAPOfferEnable());
    Click(ButtonUnder(View<StorageMiniView>(), "StorageButton"), kDt);
    Seconds(1);
    auto* screen = View<StorageMainView>();
    ASSERT_TRUE(screen && screen->gameObject()->activeInHierarchy());
    EXPECT_FALSE(screen->_storagePackIcon->activeSelf());
    EXPECT_FALSE(screen->_storagePackIapOfferView->gameObject()->activeInHierarchy());
    EXPECT_EQ(Purse("Gem"), 15);
}

// ---- The bubble price steps: a bubble bought with the info bar's unlock button ----

// The shipped first price step, sent back as the remote steps with the bad value in place.
constexpr const char* kBubbleUnlockValue =
    R"({"isEnable":true,"bubbleUnlockDatas":[{"maxBlastedBubble":5,"unlockCost":[)"
    R"({"currencyId":"Gem","quantity":2},{"currencyId":"Gem","quantity":3},{"currencyId":"Gem","quantity":4}]}]})";

using BubbleUnlockRemoteValueTest = RemoteValueWalkTest;

// A level-3 pizza's bubble costs the first step's default 4 gems, and the unlock button's tap
// takes exactly that.
TEST_P(BubbleUnlockRemoteValueTest, TheUnlockButtonChargesTheDefaultPrice) {
    const double now = Orvyn::CoreGame::Utility::GetTotalSeconds(Engine::Clocks::Device().UtcNow());
    const nlohmann::json bubble{{"itemId", "3_Pizza"}, {"startTime", now - 5}, {"canShowAd", false}};
    SaveLevelAndBoard(3, {{"22", {{"itemType", 4}, {"data", bubble.dump()}}}});
    SavePurse({.gems = 40, .energy = 100});
    WriteBadValue(kBubbleUnlockValue);
    Start();
    ExpectOneWarning();
    OpenTheBoard();
    ASSERT_NE(dynamic_cast<Orvyn::CoreGame::BubbleItem*>(CellAt(2, 2)->BaseItem()), nullptr) << "the bubble is gone";
    TapCell(2, 2);
    auto* bar = View<Orvyn::CoreGame::ItemInfoView>();
    ASSERT_NE(bar, nullptr);
    Engine::Button* unlock = ButtonUnder(bar, "UnlockButton");
    ASSERT_TRUE(unlock && unlock->gameObject()->activeInHierarchy()) << "the bar offers no unlock";
    EXPECT_EQ(bar->_unlockCostText->text(), "4");
    Click(unlock, kDt);
    Seconds(1);
    EXPECT_EQ(Purse("Gem"), 36) << "the bubble was free or paid the player";
    EXPECT_EQ(IdAt(2, 2), "3_Pizza");
    EXPECT_EQ(dynamic_cast<Orvyn::CoreGame::BubbleItem*>(CellAt(2, 2)->BaseItem()), nullptr)
        << "the bubble was not bought";
    EXPECT_EQ(StoredValue("Gem"), 36);
}

INSTANTIATE_TEST_SUITE_P(
    BubbleUnlockConfig, BubbleUnlockRemoteValueTest,
    ::testing::ValuesIn(Table("BubbleUnlockConfig",
                              {{"/bubbleUnlockDatas/0/unlockCost/2/quantity", "bubbleUnlockDatas[0].unlockCost[2]"},
                               {"/bubbleUnlockDatas/0/maxBlastedBubble", "bubbleUnlockDatas[0].maxBlastedBubble"}})),
    NameOf);

// ---- The flash sale's order-driven deals: a deal bought on the shop's flash sale ----

// The shipped settings with the first deal sold for gems, so that a gem price is among the
// deals the shop shows.
constexpr const char* kFlashSaleValue =
    R"({"ItemTierList":[2,3,3,4,4,5],)"
    R"("currencyIdList":[{"stringId":"Gem"},{"stringId":"Coin"},{"stringId":"Coin"},{"stringId":"Gem"},{"stringId":"Gem"},{"stringId":"Gem"}],)"
    R"("coinPriceList":[20,40,80,160,320,640],"gemPriceList":[2,4,8,16,32,64],)"
    R"("itemQuantityList":[3,3,2,2,1,1],"maxSameChainItem":2})";

class FlashSaleRemoteValueTest : public RemoteValueWalkTest {
protected:
    // A level-8 player (the flash sale is open) in the order-driven variant, with a full purse.
    static void SavePlayer() {
        SaveRichPlayer();
        std::ofstream(Engine::DataPath::Persistent() / "ABTestPlayerData.json")
            << R"({"aBTestPlayerDatas":[{"configString":"FlashSaleConfig","selectVariant":"AB1"}]})";
    }
    // The deal the bad value belongs to: the order-driven deals are numbered by their place
    // in the tier list.
    static std::size_t DealOfTheBadValue() {
        const std::string& pointer = GetParam().pointer;
        const std::size_t entry = std::stoul(pointer.substr(pointer.rfind('/') + 1));
        if (pointer.starts_with("/itemQuantityList")) return entry;
        // A price list is by tier (entry = tier - 1); the first deal of that tier and currency.
        const nlohmann::json defaults = nlohmann::json::parse(kFlashSaleValue);
        const std::string currency = pointer.starts_with("/gemPriceList") ? "Gem" : "Coin";
        for (std::size_t i = 0; i < defaults["ItemTierList"].size(); ++i)
            if (defaults["ItemTierList"][i] == static_cast<int>(entry + 1) &&
                defaults["currencyIdList"][i]["stringId"] == currency)
                return i;
        ADD_FAILURE() << "no deal of " << pointer;
        return 0;
    }
};

// Every drawn deal carries the default price of its tier and the default stock, and the tap on
// the deal the bad value belongs to takes that price once and lowers its stock by one.
TEST_P(FlashSaleRemoteValueTest, TheDealsCarryTheDefaultPricesAndStocks) {
    SavePlayer();
    WriteBadValue(kFlashSaleValue);
    Start();
    ExpectOneWarning();
    auto* bonus = View<Orvyn::UI::RewardCollectionPopup>();
    if (bonus && bonus->gameObject()->activeInHierarchy()) {
        TapOn(ButtonUnder(bonus, "TapToClaim"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !bonus->gameObject()->activeInHierarchy(); }, 5.0));
        Seconds(2);
    }
    Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
    Seconds(1);
    auto* shop = View<Orvyn::CoreGame::Economy::ShopView>();
    ASSERT_TRUE(shop && shop->gameObject()->activeInHierarchy()) << "the shop button does not open the shop";
    auto* sale = View<Orvyn::CoreGame::DailyDeals::FlashSaleHandler>();
    ASSERT_TRUE(sale && sale->IsLoaded());
    ASSERT_TRUE(shop->_flashSaleView->gameObject()->activeInHierarchy()) << "level 8 opens the flash sale";

    const nlohmann::json defaults = nlohmann::json::parse(kFlashSaleValue);
    const std::string wanted = "AB1_Deal_" + std::to_string(DealOfTheBadValue()) + "_";
    std::optional<std::size_t> place;
    for (std::size_t k = 0; k < sale->currentDealsInfo.size(); ++k) {
        const auto& deal = sale->currentDealsInfo[k];
        SCOPED_TRACE(deal.dealId);
        ASSERT_TRUE(deal.dealId.starts_with("AB1_Deal_")) << "the order-driven variant did not draw";
        const std::size_t i = std::stoul(deal.dealId.substr(9));
        const std::string currency = defaults["currencyIdList"][i]["stringId"];
        const int tier = defaults["ItemTierList"][i];
        EXPECT_EQ(deal.purchaseData.rewardId.stringId, currency);
        EXPECT_EQ(deal.purchaseData.quantity,
                  defaults[currency == "Gem" ? "gemPriceList" : "coinPriceList"][tier - 1].get<int>());
        EXPECT_EQ(deal.stock, defaults["itemQuantityList"][i].get<int>());
        if (deal.dealId.starts_with(wanted)) place = k;
    }
    ASSERT_TRUE(place.has_value()) << "no drawn deal holds the bad value";
    ASSERT_LT(*place, shop->_flashSaleView->GetVisibleDealCount())
        << sale->currentDealsInfo.size() << " deals, " << shop->_flashSaleView->flashSaleShopItems.size() << " shown";

    shop->_scrollRect->SetNormalizedPosition({0, 0});
    Seconds(0.2);
    const auto deal = sale->currentDealsInfo[*place];
    const std::string currency = deal.purchaseData.rewardId.stringId;
    const long purse = Purse(currency);
    Click(ButtonUnder(shop->_flashSaleView->flashSaleShopItems[*place].get(), "PurchaseButton"), kDt);
    Seconds(0.5);
    const auto blocker = [] { return MainRoot("Canvas")->transform()->Find("Fx/RewardFx/TapBlocker"); };
    ASSERT_TRUE(StepUntil([&] { return !blocker() || !blocker()->gameObject()->activeInHierarchy(); }, 6.0));
    EXPECT_EQ(Purse(currency), purse - deal.purchaseData.quantity) << "the deal was free or paid the player";
    EXPECT_EQ(sale->flashSalePlayerData.flashSaleDealInfos[*place].stock, deal.stock - 1);
}

INSTANTIATE_TEST_SUITE_P(FlashSaleConfig, FlashSaleRemoteValueTest,
                         ::testing::ValuesIn(Table("FlashSaleConfig",
                                                   {{"/coinPriceList/2", "coinPriceList[2]"},
                                                    {"/gemPriceList/1", "gemPriceList[1]"},
                                                    {"/itemQuantityList/0", "itemQuantityList[0]"}})),
                         NameOf);

// ---- The collectables: a gem pile tapped on the board ----

using CollectableRemoteValueTest = RemoteValueWalkTest;

// The first start shows the shipped quantities (the default text is made from the assets); on
// the next, with the bad value, a single gem shard tapped twice pays its shipped quantity.
TEST_P(CollectableRemoteValueTest, ATappedGemPaysItsShippedQuantity) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    auto* config = View<Orvyn::CoreGame::CollectableItemConfig>();
    ASSERT_NE(config, nullptr);
    const std::string shipped = config->defaultConfigString;
    const int quantity = nlohmann::json::parse(shipped)["gemsQuantity"][0];
    ASSERT_GE(quantity, 1);

    const nlohmann::json shard{{"itemType", static_cast<int>(ItemType::Collectable)},
                               {"data", R"({"itemId":"1_Gem"})"}};
    SaveLevelAndBoard(2, {{"22", shard}});
    SavePurse({.gems = 15, .energy = 100});
    WriteBadValue(shipped);
    log.Clear();
    Start();
    ExpectOneWarning();
    OpenTheBoard();
    ASSERT_EQ(IdAt(2, 2), "1_Gem");
    TapCell(2, 2);
    TapCell(2, 2);
    Seconds(1.5);
    EXPECT_EQ(IdAt(2, 2), "") << "the shard was not collected";
    EXPECT_EQ(Purse("Gem"), 15 + quantity) << "the shard paid nothing or took gems";
    EXPECT_EQ(StoredValue("Gem"), 15 + quantity);
}

INSTANTIATE_TEST_SUITE_P(CollectableItemConfig, CollectableRemoteValueTest,
                         ::testing::ValuesIn(Table("CollectableItemConfig", {{"/gemsQuantity/0", "gemsQuantity[0]"}})),
                         NameOf);

// ---- The welcome-back gift: claimed on the map after days away ----

// The shipped tiers, sent back as the remote tiers with the bad value in place.
constexpr const char* kWelcomeBackValue =
    R"({"isEnable":true,"unlockLevel":3,"welcomeBackRewardSetDataList":[)"
    R"({"minimumOfflineDay":3,"rewardDataList":[{"rewardId":"Coin","quantity":100,"duration":0},{"rewardId":"Energy","quantity":20,"duration":0}]},)"
    R"({"minimumOfflineDay":7,"rewardDataList":[{"rewardId":"Coin","quantity":250,"duration":0},{"rewardId":"Gem","quantity":10,"duration":0},)"
    R"({"rewardId":"Energy","quantity":50,"duration":0}]}]})";

using WelcomeBackRewardRemoteValueTest = RemoteValueWalkTest;

// Ten days away bring the seven-day tier: claimed by its tap, it pays the shipped 250 coins, 10
// gems and 50 energy.
TEST_P(WelcomeBackRewardRemoteValueTest, TheGiftPaysTheShippedTier) {
    SaveBoard(3, {});
    SavePurse({.gems = 15, .energy = 40});
    WriteBadValue(kWelcomeBackValue);
    StartAt(Engine::DateTime(2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc), "Mon, 02 Mar 2026 10:00:00 GMT");
    Start();
    ExpectOneWarning();

    log.Clear();
    StartAt(Engine::DateTime(2026, 3, 12, 10, 0, 0, Engine::DateTimeKind::Utc), "Thu, 12 Mar 2026 10:00:00 GMT");
    Start();
    ExpectOneWarning();
    auto* popup = View<Orvyn::UI::RewardCollectionPopup>();
    ASSERT_TRUE(popup && popup->gameObject()->activeInHierarchy()) << "ten days away bring no gift";
    const long coins = Purse("Coin"), gems = Purse("Gem"), energy = Purse("Energy");
    ClaimTheWelcomeBackGift();
    EXPECT_EQ(Purse("Coin"), coins + 250);
    EXPECT_EQ(Purse("Gem"), gems + 10) << "the gift paid no gems or took them";
    EXPECT_EQ(Purse("Energy"), energy + 50);
}

INSTANTIATE_TEST_SUITE_P(WelcomeBackRewardConfig, WelcomeBackRewardRemoteValueTest,
                         ::testing::ValuesIn(Table("WelcomeBackRewardConfig",
                                                   {{"/welcomeBackRewardSetDataList/1/rewardDataList/1/quantity",
                                                     "welcomeBackRewardSetDataList[1].rewardDataList[1].quantity"}})),
                         NameOf);

}  // namespace
