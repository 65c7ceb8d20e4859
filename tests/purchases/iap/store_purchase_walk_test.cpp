#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "contracts/shop/i_store_purchases.h"
#include "economy/shop/shop_item_views.h"
#include "economy/shop/shop_view.h"
#include "engine/core/connection.h"
#include "engine/render/draw_list_builder.h"
#include "features/daily_tasks/daily_task_chef_pass_offer.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "features/daily_tasks/daily_task_popup.h"
#include "persistence/rewards/reward_data_manager.h"
#include "platform/analytics/analytics_log.h"
#include "platform/services.h"
#include "platform/store/embedded_store_service.h"
#include "platform/store/store_confirmation_sheet.h"
#include "platform/store/store_ledger.h"
#include "platform/store/store_service.h"
#include "purchases/iap/game_iap_handler.h"
#include "purchases/iap/iap_manager.h"
#include "support/drawn.h"
#include "support/shipped_game/claim_walk.h"
#include "ui/guards/buffering_screen.h"
#include "ui/guards/purchase_fail_popup.h"

using namespace ClaimWalk;

namespace {

// The shipped game's store road, walked with taps.
class StorePurchaseWalkTest : public ClaimWalkTest {
protected:
    using ShopView = Orvyn::CoreGame::Economy::ShopView;
    using GemPack = Orvyn::CoreGame::Economy::ShopCurrencyItemView;

    // Every order the store confirms in this run, read as the purchase service reads it.
    std::vector<Orvyn::Plugins_InAppPurchase::PurchaseReceipt> receipts;
    std::vector<Engine::ScopedConnection> listening;
    void ListenToTheStore() {
        listening.push_back(Platform::Services::Store()->onPurchaseConfirmed.Connect(
            [this](const Platform::ConfirmationResult& result) {
                if (const auto* order = std::get_if<Platform::ConfirmedOrder>(&result))
                    receipts.push_back(Orvyn::Plugins_InAppPurchase::IAPManager::BuildReceipt(
                        order->cart.productId.value_or(""), order->info, nullptr));
            }));
    }
    GemPack* FirstGemPack(ShopView* shop) const {
        return shop->_gemSection->gameObject()->GetComponentsInChildren<GemPack>(true).front();
    }

    // A desktop session's store: a purchase asks the player on the store's own sheet.
    std::shared_ptr<Platform::EmbeddedStoreService> store;
    void AskOnTheStoresSheet() {
        store = std::dynamic_pointer_cast<Platform::EmbeddedStoreService>(Platform::Services::Store());
        ASSERT_TRUE(store);
        Platform::EmbeddedStoreOptions options = store->Options();
        options.windowed = true;
        store->SetOptions(options);
    }
    // The shop opened from the map with a tap, at its first gem pack.
    GemPack* OpenTheGemPacks() {
        TapOn(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
        Seconds(1);
        auto* shop = game->FindOne<ShopView>();
        if (!Open(shop)) return nullptr;
        GemPack* pack = FirstGemPack(shop);
        return Open(pack) ? pack : nullptr;
    }
    // The price as the player reads it on the pack's button this frame.
    std::string DrawnPrice(GemPack* pack) const {
        Engine::GameObject* label = pack->_iAPBasedPurchaseButton->_iapPriceText->gameObject();
        const std::string name = label->name();
        label->SetName("PriceUnderTest");
        std::string shown;
        for (const Engine::DrawCommand& command : Engine::DrawListBuilder::Build().commands)
            if (command.name == "PriceUnderTest" && command.kind == Engine::DrawCommand::Kind::Text) {
                EXPECT_TRUE(TestDrawn::ShownWhole(command));
                shown = command.text;
            }
        label->SetName(name);
        return shown;
    }
    // Taps the pack's drawn price; the store's sheet once it shows (none within two seconds).
    Platform::StoreConfirmationSheet* TapThePrice(GemPack* pack) {
        TapOn(pack->_iAPBasedPurchaseButton.get(), kDt);
        StepUntil([&] { return store->Sheet() != nullptr; }, 2.0);
        return store->Sheet();
    }
    bool BufferingShown() const {
        auto* buffering = game->FindOne<Orvyn::UI::BufferingScreen>();
        return buffering && buffering->gameObject()->activeInHierarchy();
    }
    static std::string SavedText(const std::string& id) {
        return Engine::Files::ReadAllText(GameDataFile(id)).value_or("");
    }
    bool NothingOwed() const {
        const auto owed = ReadGameData("IAPOwedGrantDataManager");
        return !owed || (*owed)["owedGrants"].empty();
    }
};

}  // namespace

// A gem pack of the shop bought with a tap: the store confirms it, the gems are in the top bar
// and in the saved purse, the purchase is in the analytics record and counted for life, and the
// business event carries the pack's mapping row and its price. No line of the run's log, and
// nothing of the analytics files, holds the receipt, its token or its order id.
TEST_F(StorePurchaseWalkTest, AGemPackOfTheShopIsBoughtWithATap) {
    Engine::LogCapture log;
    BootToTheMap();
    ListenToTheStore();
    Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
    Seconds(1);
    auto* shop = game->FindOne<ShopView>();
    ASSERT_TRUE(shop && shop->gameObject()->activeInHierarchy());
    GemPack* pack = FirstGemPack(shop);
    ASSERT_TRUE(pack->gameObject()->activeInHierarchy());
    const std::string productId = pack->_iAPBasedPurchaseButton->PackageId();
    EXPECT_EQ(productId, "mz.gems.small");
    const long gems = StoredValue("Gem");

    Click(pack->_iAPBasedPurchaseButton->gameObject()->GetComponent<Engine::Button>(), kDt);
    Seconds(3);
    ASSERT_EQ(receipts.size(), 1u) << "the store confirmed nothing";
    EXPECT_EQ(StoredValue("Gem"), gems + 50);
    EXPECT_EQ(CounterText("Gem"), std::to_string(gems + 50));
    const auto version = ReadGameData("VersionDataManager");
    ASSERT_TRUE(version.has_value());
    EXPECT_NE(version->dump().find("\"totalIapPurchaseNumber\":1"), std::string::npos) << version->dump();
    const std::string record =
        Orvyn::Persistence::GameDataStorage::LoadData("Analytics", "CoreGameAnalyticsData").value_or("");
    EXPECT_NE(record.find("\"iapPurchaseAmount\":0.99"), std::string::npos) << record;
    const auto owed = ReadGameData("IAPOwedGrantDataManager");
    ASSERT_TRUE(owed.has_value());
    EXPECT_TRUE((*owed)["owedGrants"].empty()) << owed->dump();

    std::vector<Engine::JsonDetail::Json> business;
    for (auto& line : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::Design))
        if (line["type"] == "business") business.push_back(line);
    ASSERT_EQ(business.size(), 1u);
    EXPECT_EQ(business[0]["itemType"], "Gems");
    EXPECT_EQ(business[0]["itemId"], "gems_small");
    EXPECT_EQ(business[0]["cartType"], "Shop");
    EXPECT_EQ(business[0]["currency"], "USD");
    EXPECT_EQ(business[0]["amount"], 99);
    EXPECT_FALSE(business[0].contains("receipt"));
    EXPECT_FALSE(log.Contains("BusinessEvent mapping missing"));

    ASSERT_FALSE(receipts[0].storeIdentifier.empty());
    ASSERT_FALSE(receipts[0].orderIdValue.empty());
    const std::vector<std::string> secrets{receipts[0].storeIdentifier, receipts[0].orderIdValue,
                                           receipts[0].purchaseToken, receipts[0].receipt};
    for (const auto& entry : log.Entries())
        for (const std::string& secret : secrets) EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    for (Platform::AnalyticsStream stream : {Platform::AnalyticsStream::Design, Platform::AnalyticsStream::KeyValue})
        for (const auto& line : Platform::AnalyticsLog::Read(stream))
            for (const std::string& secret : secrets)
                EXPECT_EQ(line.dump().find(secret), std::string::npos) << line.dump();
}

// In a window the player decides on the store's own sheet, drawn over the game: the pack's
// button shows the store's price, a tap on it brings the sheet up over the buffering screen and
// grants nothing yet; Buy on the sheet buys the pack, its gems in the top bar and in the saved
// purse, and nothing is left owed.
TEST_F(StorePurchaseWalkTest, AStorePackIsBoughtByTapsOnItsDrawnPriceAndOnTheStoresSheet) {
    BootToTheMap();
    ASSERT_NO_FATAL_FAILURE(AskOnTheStoresSheet());
    ListenToTheStore();
    GemPack* pack = OpenTheGemPacks();
    ASSERT_NE(pack, nullptr) << "the shop's first gem pack does not show";
    EXPECT_EQ(DrawnPrice(pack), "$0.99") << "the pack's button does not show the store's price";
    EXPECT_TRUE(TestDrawn::LetteredTiles({"PurchaseButton", "PriceUnderTest"}).empty());
    const long gems = StoredValue("Gem");

    Platform::StoreConfirmationSheet* sheet = TapThePrice(pack);
    ASSERT_NE(sheet, nullptr) << "the store's sheet did not come up";
    EXPECT_EQ(sheet->priceText->text(), "$0.99");
    EXPECT_TRUE(BufferingShown());
    Seconds(0.5);
    EXPECT_EQ(StoredValue("Gem"), gems) << "granted before the player chose";
    Click(sheet->buyButton, kDt);
    Seconds(3);
    ASSERT_EQ(receipts.size(), 1u) << "the store confirmed nothing";
    EXPECT_EQ(StoredValue("Gem"), gems + 50);
    EXPECT_EQ(CounterText("Gem"), std::to_string(gems + 50));
    EXPECT_FALSE(BufferingShown());
    EXPECT_TRUE(NothingOwed());
}

// Cancel on the store's sheet changes nothing: the purse and its saved file, the lifetime
// count, no grant, nothing owed and nothing pending with the store. The buffering screen goes,
// the failed popup closes with its button, and the same pack is bought afterwards.
TEST_F(StorePurchaseWalkTest, CancelOnTheStoresSheetChangesNothingAndTheGameGoesOn) {
    BootToTheMap();
    ASSERT_NO_FATAL_FAILURE(AskOnTheStoresSheet());
    ListenToTheStore();
    GemPack* pack = OpenTheGemPacks();
    ASSERT_NE(pack, nullptr);
    Seconds(1.5);  // the writer's batches of the opening are on the disk
    const long gems = StoredValue("Gem");
    const std::string purse = SavedText("RewardDataManager");
    const std::string version = SavedText("VersionDataManager");
    ASSERT_FALSE(purse.empty());

    Platform::StoreConfirmationSheet* sheet = TapThePrice(pack);
    ASSERT_NE(sheet, nullptr);
    Click(sheet->cancelButton, kDt);
    Seconds(2);
    EXPECT_TRUE(receipts.empty());
    EXPECT_EQ(SavedText("RewardDataManager"), purse);
    EXPECT_EQ(SavedText("VersionDataManager"), version);
    EXPECT_EQ(CounterText("Gem"), std::to_string(gems));
    EXPECT_TRUE(NothingOwed());
    EXPECT_TRUE(Platform::StoreLedger(store->Folder()).Load().pending.empty());
    EXPECT_FALSE(BufferingShown());
    auto* failed = game->FindOne<Orvyn::UI::PurchaseFailPopUp>();
    ASSERT_TRUE(Open(failed)) << "the cancel is not told";
    Click(ButtonUnder(failed, "OkButton"), kDt);
    Seconds(0.3);
    EXPECT_FALSE(Open(failed));

    sheet = TapThePrice(pack);
    ASSERT_NE(sheet, nullptr) << "after the cancel the pack cannot be bought";
    Click(sheet->buyButton, kDt);
    Seconds(3);
    EXPECT_EQ(receipts.size(), 1u);
    EXPECT_EQ(StoredValue("Gem"), gems + 50);
}

// A listener of its own on the store purchases hears each purchase of the shipped shop as it
// goes to the store and once as it ends, with its product and its place: the cancel on the
// store's sheet after the game told the player, and the purchase bought afterwards before its
// gems are granted. The
// purchase analytics hear the same road: the attempt, the failure, the attempt, the success.
TEST_F(StorePurchaseWalkTest, AListenerOfTheStorePurchasesHearsEachPurchaseOfTheShopOnce) {
    using Orvyn::CoreGame::StorePurchase;
    using Orvyn::CoreGame::StorePurchaseOutcome;
    BootToTheMap();
    ASSERT_NO_FATAL_FAILURE(AskOnTheStoresSheet());
    auto* purchases = game->FindOne<Orvyn::CoreGame::IStorePurchases>();
    ASSERT_NE(purchases, nullptr);
    auto* rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
    ASSERT_NE(rewards, nullptr);
    std::vector<StorePurchase> heard;
    std::vector<std::int32_t> gemsWhenHeard;
    listening.push_back(purchases->onPurchased.Connect([&](const StorePurchase& purchase) {
        heard.push_back(purchase);
        gemsWhenHeard.push_back(rewards->GetRewardValue("Gem"));
    }));
    GemPack* pack = OpenTheGemPacks();
    ASSERT_NE(pack, nullptr);
    const std::int32_t gems = rewards->GetRewardValue("Gem");

    Platform::StoreConfirmationSheet* sheet = TapThePrice(pack);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(heard.size(), 1u) << "only the attempt is heard before the player chose";
    EXPECT_EQ(heard[0].outcome, StorePurchaseOutcome::Attempted);
    Click(sheet->cancelButton, kDt);
    Seconds(2);
    ASSERT_EQ(heard.size(), 2u);
    for (const StorePurchase& purchase : heard) {
        EXPECT_EQ(purchase.productId, "mz.gems.small");
        EXPECT_EQ(purchase.place, "Shop");
        EXPECT_EQ(purchase.location, "default");
        EXPECT_FALSE(purchase.owed);
    }
    EXPECT_EQ(heard[1].outcome, StorePurchaseOutcome::Cancelled);
    EXPECT_EQ(heard[1].reason, "UserCancelled");
    auto* failed = game->FindOne<Orvyn::UI::PurchaseFailPopUp>();
    ASSERT_TRUE(Open(failed));
    Click(ButtonUnder(failed, "OkButton"), kDt);
    Seconds(0.3);

    sheet = TapThePrice(pack);
    ASSERT_NE(sheet, nullptr);
    Click(sheet->buyButton, kDt);
    Seconds(3);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[2].outcome, StorePurchaseOutcome::Attempted);
    EXPECT_EQ(heard[3].productId, "mz.gems.small");
    EXPECT_EQ(heard[3].place, "Shop");
    EXPECT_EQ(heard[3].outcome, StorePurchaseOutcome::Granted);
    EXPECT_TRUE(heard[3].reason.empty());
    EXPECT_EQ(gemsWhenHeard[3], gems) << "heard after the grant";
    EXPECT_EQ(rewards->GetRewardValue("Gem"), gems + 50);

    std::vector<std::string> told;
    for (const auto& line : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::KeyValue)) {
        const std::string name = line.value("name", std::string());
        if (name.rfind("IAP_", 0) == 0) told.push_back(name);
    }
    EXPECT_EQ(told, (std::vector<std::string>{"IAP_Attempt", "IAP_Fail", "IAP_Attempt", "IAP_Success"}));
}

// A coin pack bought on the store's sheet whose confirmation the store cannot finish: the game
// tells the player the purchase failed and grants nothing, and the paid order stays owed. At the next start the store confirms
// it: the coins are paid at once and shown on the reward popup, the shop never opened, and the
// claim flies them to the top bar's counter. Nothing is owed or left with the store after it.
TEST_F(StorePurchaseWalkTest, APackWhoseConfirmationFailedIsPaidAndShownAtTheNextStart) {
    Engine::LogCapture log;
    BootToTheMap();
    ASSERT_NO_FATAL_FAILURE(AskOnTheStoresSheet());
    Platform::EmbeddedStoreOptions options = store->Options();
    options.products["mz.coins.medium"].outcome = Platform::PurchaseOutcome::ConfirmationFails;
    store->SetOptions(options);
    TapOn(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
    Seconds(1);
    auto* shop = game->FindOne<ShopView>();
    ASSERT_TRUE(Open(shop));
    GemPack* pack = nullptr;
    for (GemPack* view : shop->_coinSection->gameObject()->GetComponentsInChildren<GemPack>(true))
        if (view->_iAPBasedPurchaseButton->PackageId() == "mz.coins.medium") pack = view;
    ASSERT_TRUE(Open(pack));
    const long coins = StoredValue("Coin");
    Platform::StoreConfirmationSheet* sheet = TapThePrice(pack);
    ASSERT_NE(sheet, nullptr);
    Click(sheet->buyButton, kDt);
    Seconds(3);
    auto* failed = game->FindOne<Orvyn::UI::PurchaseFailPopUp>();
    ASSERT_TRUE(Open(failed)) << "the failed confirmation is not told";
    EXPECT_EQ(StoredValue("Coin"), coins);
    ASSERT_FALSE(NothingOwed());

    RestartToTheMap();
    EXPECT_FALSE(Open(game->FindOne<ShopView>()));
    Orvyn::UI::RewardCollectionPopup* popup = RewardPopup();
    ASSERT_TRUE(StepUntil([&] { return Open(popup); }, 10.0)) << "the paid coins are not shown";
    EXPECT_EQ(StoredValue("Coin"), coins + 1200);
    bool shown = false;
    for (Orvyn::UI::RewardItemView* item : popup->GetComponentsInChildren<Orvyn::UI::RewardItemView>(false))
        if (item->RewardText() && item->RewardText()->text() == "x1200") shown = true;
    EXPECT_TRUE(shown) << "the popup does not show the 1200 coins";
    ClaimRewardPopup(popup);
    ExpectFlightsAndCounters({"Coin"}, {"Coin"});
    EXPECT_EQ(StoredValue("Coin"), coins + 1200);
    EXPECT_TRUE(NothingOwed());
    auto books = std::dynamic_pointer_cast<Platform::EmbeddedStoreService>(Platform::Services::Store());
    ASSERT_TRUE(books);
    EXPECT_TRUE(Platform::StoreLedger(books->Folder()).Load().pending.empty());
    EXPECT_FALSE(log.Contains("waits for its seller's grant"));
}

// The daily tasks' premium pass bought on its offer with the store's confirmation set to fail:
// the order stays owed and nothing is granted. At the next start the store confirms it: the
// pass is granted at the start, counted once, and the daily tasks show with their premium rows
// open, no offer opened for it.
TEST_F(StorePurchaseWalkTest, ThePremiumDailyTasksWhoseConfirmationFailedAreGrantedAndShownAtTheNextStart) {
    using Orvyn::Feature::DailyTask::DailyTaskChefPassOffer;
    using Orvyn::Feature::DailyTask::DailyTaskManager;
    using Orvyn::Feature::DailyTask::DailyTaskPopup;
    Engine::LogCapture log;
    // A player of the running star pass at the daily tasks' level, with its chef pass and
    // without the daily tasks' premium.
    ReturningPlayer::SaveLevelAndBoard(6, nlohmann::json::object());
    ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(
        "StarPassDataHandler",
        R"({"passId":"SP1","playerStartTime":"2026-03-01T00:00:00","currentSlotIndex":0,)"
        R"("currentProgress":0,"remainingPointToAdd":0,"isPremiumPurchase":true,)"
        R"("isdailyTaskPremiumPurchased":false,"isPassEnded":false,"isTutorialComplete":true,)"
        R"("vipPurchasesLifetime":0,"plusPurchasesLifetime":0,"supplementPurchasesLifetime":0,)"
        R"("claimedLevelForFree":[],"claimedLevelForPremium":[]})"));
    BootToTheMap();
    ASSERT_NO_FATAL_FAILURE(AskOnTheStoresSheet());
    Platform::EmbeddedStoreOptions options = store->Options();
    options.products["mz.dailytaskpremium"].outcome = Platform::PurchaseOutcome::ConfirmationFails;
    store->SetOptions(options);
    auto* tasks = game->FindOne<DailyTaskManager>();
    auto* offer = game->FindOne<DailyTaskChefPassOffer>();
    ASSERT_TRUE(tasks && offer);
    ASSERT_TRUE(tasks->IsSystemActive()) << "no daily tasks run for this player";
    ASSERT_FALSE(tasks->IsPremiumTaskPurchased());
    offer->ShowView();
    ASSERT_TRUE(StepUntil([&] { return Open(offer); }, 3.0));
    Seconds(1);
    TapOn(offer->_chefPassPurchaseButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return store->Sheet() != nullptr; }, 2.0)) << "the store's sheet did not come up";
    Click(store->Sheet()->buyButton, kDt);
    Seconds(3);
    EXPECT_FALSE(tasks->IsPremiumTaskPurchased());
    ASSERT_FALSE(NothingOwed());

    RestartToTheMap();
    tasks = game->FindOne<DailyTaskManager>();
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(tasks->IsPremiumTaskPurchased()) << "the owed premium pass is not granted at the start";
    EXPECT_FALSE(Open(game->FindOne<DailyTaskChefPassOffer>()));
    auto* popup = game->FindOne<DailyTaskPopup>();
    // The start's own reward popups take their turn first.
    for (int turn = 0; turn < 3 && !Open(popup); ++turn) {
        Orvyn::UI::RewardCollectionPopup* reward = RewardPopup();
        if (!StepUntil([&] { return Open(popup) || Open(reward); }, 10.0) || Open(popup)) break;
        ClaimRewardPopup(reward);
        Seconds(1);
    }
    EXPECT_TRUE(Open(popup)) << "the granted premium pass is not shown";
    const auto pass = ReadGameData("StarPassDataHandler");
    ASSERT_TRUE(pass.has_value());
    EXPECT_NE(pass->dump().find("\"supplementPurchasesLifetime\":1"), std::string::npos) << pass->dump();
    EXPECT_TRUE(NothingOwed());
    EXPECT_FALSE(log.Contains("waits for its seller's grant"));
}

// Every product of the shipped catalogue has its grant in the purchase road's table once the
// start has reached the map, with no view opened: an order the store hands over at a start is
// paid whoever sells it. Two kinds wait, and nothing of theirs can be owed before: the storage's
// packs, granted once the storage's record is read with the board, and an offer this player has
// not been given yet (the level-up offer of a later level).
TEST_F(StorePurchaseWalkTest, EveryProductOfTheCatalogueHasItsGrantFromTheStart) {
    BootToTheMap();
    auto* iap = game->FindOne<Orvyn::Plugins_InAppPurchase::IAPManager>();
    auto* handler = game->FindOne<Orvyn::CoreGame::IAP::GameIAPHandler>();
    ASSERT_TRUE(iap && handler);
    ASSERT_GT(iap->products.size(), 20u);
    std::vector<std::string> waiting;
    for (const auto& product : iap->products)
        if (!handler->HasGrant(product->PackId())) waiting.push_back(product->PackId());
    std::sort(waiting.begin(), waiting.end());
    EXPECT_EQ(waiting, (std::vector<std::string>{"mz.offer.levelup", "mz_storage_pack", "mz_storage_slots_10",
                                                 "mz_storage_slots_5"}));
}
