// Every event of the handlers: its name, its parameter keys in order, its design id and the
// names that break the naming rule, as they reach the platform's analytics files.

#include <functional>
#include <string>
#include <vector>

#include "analytics_scene.h"
#include "analytics/events/ads_analytics_handler.h"
#include "analytics/events/economy_analytics_handlers.h"
#include "analytics/events/event_board_analytics_handlers.h"
#include "analytics/events/features_analytics_handler.h"
#include "analytics/events/hot_plate_analytics_handler.h"
#include "analytics/events/iap_analytics_handler.h"
#include "analytics/events/item_analytics_handler.h"
#include "analytics/events/level_analytics_handlers.h"
#include "analytics/events/level_analytics_reports.h"
#include "analytics/events/meta_analytics_handler.h"
#include "analytics/events/miscellaneous_analytics_handler.h"
#include "analytics/events/tutorial_analytics_handler.h"
#include "analytics/events/weekly_event_analytics_handlers.h"

using namespace Orvyn::Analytics;
using AnalyticsScene::AnalyticsSceneTest;
using Lines = std::vector<std::string>;

namespace {

// SetUp fills this by position, so a field and its Add call must stand at the same place in both
// lists. As the pointer types differ, a swap does not compile, but a field added at the end
// without its Add call would stay null. The handlers belong to the scene; these are plain pointers
// to them.
struct Handlers {
    // Requests and loads send nothing, and failures send a design id alone, whose separators stay
    // even when parts are empty, as in "Shop::". For the revenue event, 250000 is reported raw as
    // revenue and divided by 100000 as value, giving 2.5. It goes out with a first figure of 100
    // but not with 300000, which lies above the revenue.
    AdsAnalyticsHandler* ads;
    // An empty location does not drop its key: the line still ends in "Location=", so the number
    // of parameters stays the same.
    IAPAnalyticsHandler* iap;
    // The event name has underscores that the method name lacks, and the order changes too: the
    // product is the first argument but the second key, after DayCount.
    IAPOfferAnalyticsHandler* offer;
    // The argument order differs between methods: SpecialItem_Open takes the level first,
    // SpecialItem_Empty the item. The events still put ItemId before Level_No in both cases. Of
    // this handler's rows in the table, Package_Purchase alone adds a design id, and that id
    // leaves the level out. Event names are sent exactly as spelled, so ColletableItem_Collect has
    // to stay as it is to match.
    ItemAnalyticsHandler* items;
    // Takes the item first and the level second, the same order as the keys it sends.
    DiscoveryAnalyticsHandler* discovery;
    // The row passes an empty order number, which must still appear as "OrderNumber=".
    OrderSystemAnalyticsHandler* orders;
    // Sends to both streams. The design id holds the index and then the level, so index 2 on level
    // 9 ends in ":2:9".
    LongOrderAnalyticsHandler* longOrders;
    // Level_Complete goes out as a design id alone, while Event_Level_Complete uses both streams
    // and builds its name from the first argument: "MSB" becomes MSB_Level_Complete. The reward
    // and ChefHat methods are expected to send nothing, and their empty lists in the table hold
    // them to that.
    LevelAnalyticsHandler* levels;
    // The advert button has no parameters, so its kv line ends in "()" and its design id is the
    // bare name. The gem button sends the price and no design id.
    EnergySystemAnalyticsHandler* energy;
    // Sends kv lines alone, with the level ahead of the slot. The slot number goes out as passed:
    // 6 stays 6 and 5 stays 5.
    StorageSystemAnalyticsHandler* storage;
    // DailyDeal_Purchase is the one row here with a design id, made of purchase type and item
    // without the level: "DailyDeal_Purchase:Ad:Coin". The advert attempts, the refreshes and the
    // flash sale rows stay in the kv stream.
    DealAnalyticsHandler* deals;
    // These rows have no design ids. InfoPopupShow keeps its argument order, so the level stands
    // between the location and the item.
    PopUpAnalyticsHandler* popups;
    // PlayClick takes three numbers and then four bucket labels as text, in the order energy,
    // coin, gem, star; since the labels share one type, swapping two of them compiles.
    // Reward_Stack_Click takes the item first but sends the level first. The network flag becomes
    // ON or OFF under a lower-case key, a loading failure is sent by its name, and the two Out_of
    // events go to the design stream alone.
    MiscellaneousAnalyticsHandler* misc;
    // This handler remembers the task of the last not-enough-stars popup. The table runs on one
    // scene, so the row that expects an empty TaskID has to come before the row that opens the
    // popup with T3. In the other order it would report T3.
    MetaAnalyticsHandler* meta;
    // Both step events carry category and step in the two streams. The end of a whole tutorial
    // takes another route, through the attribution tokens, and has its own test below.
    TutorialAnalyticsHandler* tutorial;
    // Some keys contain spaces, such as "IAP Id", "Daily Task Set No" and "Lost By", and must be
    // matched exactly. Daily_Task_Complete uses two names: the kv event has the method's name, the
    // design id starts with Daily_Task_Complete_By_Task and omits the level.
    // Daily_Task_Complete_All takes the level first, unlike Daily_Task_Complete, which takes the
    // set first.
    FeaturesAnalyticsHandler* features;
    // A task and its amount are joined into one value, so Merge with 25 is sent as "Merge-25" in
    // the key and in the design id. The start event has no parameters and appears as a design id
    // alone.
    SeasonPassAnalyticManager* pass;
    // A start and a milestone use both streams, with the milestone ahead of the level. A collected
    // balloon sends its item id as a kv line alone.
    BalloonRiseAnalyticsHandler* balloon;
    // Milestones are passed counting from 0 and reported counting from 1, so level 5 with
    // milestone 0 gives MilestoneNo=1 and ":1:5". The level is the first argument but the second
    // key. Eligibility and remaining time send nothing.
    DogRescueAnalyticsHandler* dog;
    // Rounds are reported as passed, without adding one: 3 stays RoundNo=3. ClaimExit also sends a
    // DayCount that is not among its arguments; it reads 0 in this scene. The entry event is the
    // one row here with a design id.
    HotPlateAnalyticsHandler* hotPlate;
    // Cards are passed counting from 0 and reported from 1: 0 becomes CardNo=1 and 2 becomes
    // CardNo=3. The two advert events are sent under names that differ from their methods,
    // TreasureHuntAdAttempted and TreasureHuntAdSuccesfull, so searching for a method name does
    // not find the event.
    TreasureHuntAnalyticsHandler* treasure;
    // The rows in the table send each event to both streams. The streak event depends on a list of
    // numbers that has to be assigned first, so it is tested on its own.
    DailyPuzzleAnalyticsHandler* puzzle;
    // The rank is optional. Without one the reward is reported as rank 1, in the key and in the
    // design id, so the data cannot tell the two cases apart.
    LeaderBoardAnalyticsHandler* board;
    // Sends the goal id as a kv line, with no design id.
    PuzzleMasterAnalyticsHandler* master;
    // The announcement and the start have no parameters and go out as design ids alone, while the
    // reward uses both streams with the reward number ahead of the day. The first served order
    // sends nothing.
    MiniGridAnalyticsHandler* grid;
    // Follows the pattern of the grid handler: bare design ids for announcement and start, both
    // streams for the reward.
    TileBreakerAnalyticsHandler* tiles;
    // The event id comes first in these rows, in the keys and in the design ids. A discovery adds
    // the chain and the tier, giving "E1:Gem:3".
    MSBAnalyticsHandler* msb;
};

// One row of the table. The method text is just a label for failure messages; what is called is
// decided by raise, so the two have to be kept in step by hand.
struct Case {
    const char* method;
    // Gets the handlers as an argument and captures nothing, which lets the table outlive the
    // scene of any one test.
    std::function<void(Handlers&)> raise;
    // Compared as a whole, order included, with kv lines before design lines. An empty list is a
    // check too: the method must send nothing.
    Lines sent;
};

class EventCatalogueTest : public AnalyticsSceneTest {
protected:
    // The braces set the pointers to null until SetUp has built the scene.
    Handlers h{};
    // Kept apart from the handlers because it sits above them: at a level's end it sets off the
    // events of several. The table does not go through it.
    LevelAnalyticsReports* reports = nullptr;

    void SetUp() override {
        AnalyticsSceneTest::SetUp();
        Build([this](Engine::GameObject*) {
            // The calls inside the braces run from left to right, so the components are added in
            // the order of the fields. Each Add returns the pointer for the field at the same
            // position.
            h = {Add<AdsAnalyticsHandler>(), Add<IAPAnalyticsHandler>(), Add<IAPOfferAnalyticsHandler>(),
                 Add<ItemAnalyticsHandler>(), Add<DiscoveryAnalyticsHandler>(), Add<OrderSystemAnalyticsHandler>(),
                 Add<LongOrderAnalyticsHandler>(), Add<LevelAnalyticsHandler>(), Add<EnergySystemAnalyticsHandler>(),
                 Add<StorageSystemAnalyticsHandler>(), Add<DealAnalyticsHandler>(), Add<PopUpAnalyticsHandler>(),
                 Add<MiscellaneousAnalyticsHandler>(), Add<MetaAnalyticsHandler>(), Add<TutorialAnalyticsHandler>(),
                 Add<FeaturesAnalyticsHandler>(), Add<SeasonPassAnalyticManager>(), Add<BalloonRiseAnalyticsHandler>(),
                 Add<DogRescueAnalyticsHandler>(), Add<HotPlateAnalyticsHandler>(), Add<TreasureHuntAnalyticsHandler>(),
                 Add<DailyPuzzleAnalyticsHandler>(), Add<LeaderBoardAnalyticsHandler>(), Add<PuzzleMasterAnalyticsHandler>(),
                 Add<MiniGridAnalyticsHandler>(), Add<TileBreakerAnalyticsHandler>(), Add<MSBAnalyticsHandler>()};
            // Added inside the callback like the handlers, so it is in the scene by the time Build
            // runs the library's scan.
            reports = Add<LevelAnalyticsReports>();
        });
    }
};

const std::vector<Case>& Catalogue() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. In a row, "kv Name(Key=Value,...)" is a key-value event with its parameters in
    // the order sent, and "design Name:a:b" is a design id whose parts are joined by colons. To
    // add an event, add a row with the complete list of lines it sends, and choose its place with
    // care if its handler remembers earlier calls.
    static const std::vector<Case> cases = {
        // Adverts: life cycle (empty mediation and response code keep their separators).
        {"Rewarded_Ad_Requested", [](Handlers& h) { h.ads->Rewarded_Ad_Requested(); }, {}},
        {"Rewarded_Ad_Loaded", [](Handlers& h) { h.ads->Rewarded_Ad_Loaded(); }, {}},
        {"Rewarded_Ad_Failed_To_Load", [](Handlers& h) { h.ads->Rewarded_Ad_Failed_To_Load("Shop", "", ""); },
         {"design Rewarded_Ad_Failed_To_Load:Shop::"}},
        {"Rewarded_Ad_Displayed", [](Handlers& h) { h.ads->Rewarded_Ad_Displayed("Shop"); }, {"kv Rewarded_Ad_Displayed(Location=Shop)"}},
        {"Rewarded_Ad_Close", [](Handlers& h) { h.ads->Rewarded_Ad_Close("Shop"); }, {"kv Rewarded_Ad_Close(Location=Shop)"}},
        {"Rewarded_Ad_Completed", [](Handlers& h) { h.ads->Rewarded_Ad_Completed("Shop"); }, {"kv Rewarded_Ad_Completed(Location=Shop)"}},
        {"Interstitial_Ad_Requested", [](Handlers& h) { h.ads->Interstitial_Ad_Requested(); }, {}},
        {"Interstitial_Ad_Loaded", [](Handlers& h) { h.ads->Interstitial_Ad_Loaded(); }, {}},
        {"Interstitial_Ad_Failed_To_Load", [](Handlers& h) { h.ads->Interstitial_Ad_Failed_To_Load("Meta", "m", "3"); },
         {"design Interstitial_Ad_Failed_To_Load:Meta:m:3"}},
        {"Interstitial_Ad_Displayed", [](Handlers& h) { h.ads->Interstitial_Ad_Displayed("META_IT"); }, {"kv Interstitial_Ad_Displayed(Location=META_IT)"}},
        {"Interstitial_Ad_Completed", [](Handlers& h) { h.ads->Interstitial_Ad_Completed("META_IT"); }, {"kv Interstitial_Ad_Completed(Location=META_IT)"}},
        {"Interstitial_Ad_Close", [](Handlers& h) { h.ads->Interstitial_Ad_Close("META_IT"); }, {"kv Interstitial_Ad_Close(Location=META_IT)"}},
        {"Rewarded_Ad_Failed_Popup_Displayed", [](Handlers& h) { h.ads->Rewarded_Ad_Failed_Popup_Displayed(); }, {}},
        {"LogEvent_AdRevenueEventKeyValue", [](Handlers& h) { h.ads->LogEvent_AdRevenueEventKeyValue("Rev_Top", 100, 250000); },
         {"kv Rev_Top(currency=USD,value=2.5,revenue=250000,revenue_cumulative=2.5)"}},
        {"LogEvent_AdRevenueEventKeyValue below", [](Handlers& h) { h.ads->LogEvent_AdRevenueEventKeyValue("Rev_Top", 300000, 250000); }, {}},

        // Purchases.
        {"IAP_Attempt", [](Handlers& h) { h.iap->IAP_Attempt("pack_1", "ShopButtonMap"); }, {"kv IAP_Attempt(Product_Id=pack_1,Location=ShopButtonMap)"}},
        {"IAP_Success", [](Handlers& h) { h.iap->IAP_Success("pack_1", ""); }, {"kv IAP_Success(Product_Id=pack_1,Location=)"}},
        {"IAP_Fail", [](Handlers& h) { h.iap->IAP_Fail("pack_1", "Default"); }, {"kv IAP_Fail(Product_Id=pack_1,Location=Default)"}},
        {"SuperChargeIAPSuccessful", [](Handlers& h) { h.offer->SuperChargeIAPSuccessful("ultra", 4, 12); },
         {"kv Super_Charge_IAP_Successful(DayCount=4,Product_Id=ultra,Level_No=12)"}},

        // Board items.
        {"SpecialItem_Open", [](Handlers& h) { h.items->SpecialItem_Open(3, "1_Chest"); }, {"kv SpecialItem_Open(ItemId=1_Chest,Level_No=3)"}},
        {"SpecialItem_Gem_Spent", [](Handlers& h) { h.items->SpecialItem_Gem_Spent(3, "1_Chest"); }, {"kv SpecialItem_Gem_Spent(ItemId=1_Chest,Level_No=3)"}},
        {"SpecialItem_Timeout", [](Handlers& h) { h.items->SpecialItem_Timeout(3, "1_Chest"); }, {"kv SpecialItem_Timeout(ItemId=1_Chest,Level_No=3)"}},
        {"SpecialItem_Empty", [](Handlers& h) { h.items->SpecialItem_Empty("1_Chest", 3); }, {"kv SpecialItem_Empty(ItemId=1_Chest,Level_No=3)"}},
        {"Source_Cooldown_Start", [](Handlers& h) { h.items->Source_Cooldown_Start("Source", "2_Oven"); }, {"kv Source_Cooldown_Start(ItemType=Source,ItemId=2_Oven)"}},
        {"Source_Cooldown_End", [](Handlers& h) { h.items->Source_Cooldown_End("Source", "2_Oven"); }, {"kv Source_Cooldown_End(ItemType=Source,ItemId=2_Oven)"}},
        {"Source_Cooldown_Gem_Spent", [](Handlers& h) { h.items->Source_Cooldown_Gem_Spent("Source", "2_Oven"); }, {"kv Source_Cooldown_Gem_Spent(ItemType=Source,ItemId=2_Oven)"}},
        {"Source_Cooldown_Ad_Attempt", [](Handlers& h) { h.items->Source_Cooldown_Ad_Attempt("Source", "2_Oven"); }, {"kv Source_Cooldown_Ad_Attempt(ItemType=Source,ItemId=2_Oven)"}},
        {"Source_Cooldown_Ad_Success", [](Handlers& h) { h.items->Source_Cooldown_Ad_Success("Source", "2_Oven"); }, {"kv Source_Cooldown_Ad_Success(ItemType=Source,ItemId=2_Oven)"}},
        {"Bubble_Spawned", [](Handlers& h) { h.items->Bubble_Spawned("Simple", "3_Pie"); }, {"kv Bubble_Spawned(ItemType=Simple,ItemId=3_Pie)"}},
        {"Bubble_Gem_Spent", [](Handlers& h) { h.items->Bubble_Gem_Spent("Simple", "3_Pie"); }, {"kv Bubble_Gem_Spent(ItemType=Simple,ItemId=3_Pie)"}},
        {"Bubble_Claimed", [](Handlers& h) { h.items->Bubble_Claimed("Ad", "Simple", "3_Pie"); }, {"kv Bubble_Claimed(PurchaseType=Ad,ItemType=Simple,ItemId=3_Pie)"}},
        {"Bubble_Ad_Watch_Attempt", [](Handlers& h) { h.items->Bubble_Ad_Watch_Attempt("Simple", "3_Pie"); }, {"kv Bubble_Ad_Watch_Attempt(ItemType=Simple,ItemId=3_Pie)"}},
        {"Bubble_Ad_Success", [](Handlers& h) { h.items->Bubble_Ad_Success("Simple", "3_Pie"); }, {"kv Bubble_Ad_Success(ItemType=Simple,ItemId=3_Pie)"}},
        {"Bubble_Timeout", [](Handlers& h) { h.items->Bubble_Timeout("Simple", "3_Pie"); }, {"kv Bubble_Timeout(ItemType=Simple,ItemId=3_Pie)"}},
        {"WrappedItem_Spawned", [](Handlers& h) { h.items->WrappedItem_Spawned("4_Box"); }, {"kv WrappedItem_Spawned(ItemId=4_Box)"}},
        {"WrappedItem_Gem_Spent", [](Handlers& h) { h.items->WrappedItem_Gem_Spent("4_Box"); }, {"kv WrappedItem_Gem_Spent(ItemId=4_Box)"}},
        {"ColletableItem_Collect", [](Handlers& h) { h.items->ColletableItem_Collect("Balloon", 8); }, {"kv ColletableItem_Collect(ItemId=Balloon,Level_No=8)"}},
        {"Package_Purchase", [](Handlers& h) { h.items->Package_Purchase("Pack_A", 8); },
         {"kv Package_Purchase(ItemId=Pack_A,Level_No=8)", "design Package_Purchase:Pack_A"}},
        {"Package_Empty", [](Handlers& h) { h.items->Package_Empty(8, "Pack_A"); }, {"kv Package_Empty(ItemId=Pack_A,Level_No=8)"}},

        // Discovery, orders and levels.
        {"Item_Discovered", [](Handlers& h) { h.discovery->Item_Discovered("2_Honey", 5); }, {"kv Item_Discovered(ItemId=2_Honey,Level_No=5)"}},
        {"Discovery_Reward_Collect", [](Handlers& h) { h.discovery->Discovery_Reward_Collect("2_Honey", 5); }, {"kv Discovery_Reward_Collect(ItemId=2_Honey,Level_No=5)"}},
        {"CustomerOrder_Served", [](Handlers& h) { h.orders->CustomerOrder_Served(5, ""); }, {"kv CustomerOrder_Served(Level_No=5,OrderNumber=)"}},
        {"Long_Order_Accepted", [](Handlers& h) { h.longOrders->Long_Order_Accepted(2, 9); },
         {"kv Long_Order_Accepted(LongOrderIndex=2,Level_No=9)", "design Long_Order_Accepted:2:9"}},
        {"Long_Order_Served", [](Handlers& h) { h.longOrders->Long_Order_Served(2, 9); },
         {"kv Long_Order_Served(LongOrderIndex=2,Level_No=9)", "design Long_Order_Served:2:9"}},
        {"Level_Complete", [](Handlers& h) { h.levels->Level_Complete(9); }, {"design Level_Complete:9"}},
        {"Event_Level_Complete", [](Handlers& h) { h.levels->Event_Level_Complete("MSB", 9); },
         {"kv MSB_Level_Complete(Level_No=9)", "design MSB_Level_Complete:9"}},
        {"Level_Complete_Reward_Collect", [](Handlers& h) { h.levels->Level_Complete_Reward_Collect(9); }, {}},
        {"ChefHat_Popup_Open", [](Handlers& h) { h.levels->ChefHat_Popup_Open(9, 4); }, {}},
        {"ChefHat_Reward_Collect", [](Handlers& h) { h.levels->ChefHat_Reward_Collect(9, 4, 2); }, {}},
        {"ChefHatReward_Collect", [](Handlers& h) { h.levels->ChefHatReward_Collect(9, 4, 2); }, {}},

        // Economy, shop and popups.
        {"Out_Of_Energy_Gem_ButtonClick", [](Handlers& h) { h.energy->Out_Of_Energy_Gem_ButtonClick(10); }, {"kv Out_Of_Energy_Gem_ButtonClick(Gem=10)"}},
        {"Out_Of_Energy_Ad_ButtonClick", [](Handlers& h) { h.energy->Out_Of_Energy_Ad_ButtonClick(); },
         {"kv Out_Of_Energy_Ad_ButtonClick()", "design Out_Of_Energy_Ad_ButtonClick"}},
        {"Storage_Click", [](Handlers& h) { h.storage->Storage_Click(4); }, {"kv Storage_Click(Level_No=4)"}},
        {"StoragePurchase_Attempt", [](Handlers& h) { h.storage->StoragePurchase_Attempt(4, 6); }, {"kv StoragePurchase_Attempt(Level_No=4,SlotNo=6)"}},
        {"StoragePurchase_Success", [](Handlers& h) { h.storage->StoragePurchase_Success(4, 5); }, {"kv StoragePurchase_Success(Level_No=4,SlotNo=5)"}},
        {"DailyDeal_Purchase", [](Handlers& h) { h.deals->DailyDeal_Purchase("Ad", "Coin", 4); },
         {"kv DailyDeal_Purchase(PurchaseType=Ad,ItemId=Coin,Level_No=4)", "design DailyDeal_Purchase:Ad:Coin"}},
        {"DailyDeal_AdSuccess", [](Handlers& h) { h.deals->DailyDeal_AdSuccess("Coin", 4); }, {"kv DailyDeal_AdSuccess(ItemId=Coin,Level_No=4)"}},
        {"DailyDeal_AdAttempt", [](Handlers& h) { h.deals->DailyDeal_AdAttempt("Coin", 4); }, {"kv DailyDeal_AdAttempt(ItemId=Coin,Level_No=4)"}},
        {"FlashSale_Coin_Spent", [](Handlers& h) { h.deals->FlashSale_Coin_Spent("3_Pie", 4); }, {"kv FlashSale_Coin_Spent(ItemId=3_Pie,Level_No=4)"}},
        {"FlashSale_Gem_Spent", [](Handlers& h) { h.deals->FlashSale_Gem_Spent("3_Pie", 4); }, {"kv FlashSale_Gem_Spent(ItemId=3_Pie,Level_No=4)"}},
        {"FlashSale_Refresh_AdAttempt", [](Handlers& h) { h.deals->FlashSale_Refresh_AdAttempt(4); }, {"kv FlashSale_Refresh_AdAttempt(Level_No=4)"}},
        {"FlashSale_Refresh_AdSuccess", [](Handlers& h) { h.deals->FlashSale_Refresh_AdSuccess(4); }, {"kv FlashSale_Refresh_AdSuccess(Level_No=4)"}},
        {"FlashSaleResetGem_Success", [](Handlers& h) { h.deals->FlashSaleResetGem_Success(4); }, {"kv FlashSaleResetGem_Success(Level_No=4)"}},
        {"InfoPopupShow", [](Handlers& h) { h.popups->InfoPopupShow("InfoHolder", 4, "2_Oven"); }, {"kv InfoPopupShow(Location=InfoHolder,Level_No=4,ItemId=2_Oven)"}},
        {"RateUs_Show", [](Handlers& h) { h.popups->RateUs_Show(4); }, {"kv RateUs_Show(Level_No=4)"}},
        {"RateUs_FiveStar_Click", [](Handlers& h) { h.popups->RateUs_FiveStar_Click(4); }, {"kv RateUs_FiveStar_Click(Level_No=4)"}},
        {"RateUs_Complain_Click", [](Handlers& h) { h.popups->RateUs_Complain_Click(4); }, {"kv RateUs_Complain_Click(Level_No=4)"}},
        {"RateUs_Close", [](Handlers& h) { h.popups->RateUs_Close(4); }, {"kv RateUs_Close(Level_No=4)"}},
        {"Shop_Open", [](Handlers& h) { h.popups->Shop_Open("ShopButtonCore"); }, {"kv Shop_Open(Location=ShopButtonCore)"}},
        {"MiniShop_Open", [](Handlers& h) { h.popups->MiniShop_Open("HotPlateStartPopup"); }, {"kv MiniShop_Open(Location=HotPlateStartPopup)"}},
        {"PlayClick", [](Handlers& h) { h.misc->PlayClick(3, 2, 7, "10", "100", "0", "50"); },
         {"kv PlayClick(SessionNumber=3,Xp_Level_No=2,Level_No=7,EnergyRange=10,CoinRange=100,GemRange=0,StarRange=50)"}},
        {"NetworkStatusAtStart", [](Handlers& h) { h.misc->NetworkStatusAtStart(false); }, {"kv NetworkStatusAtStart(status=OFF)"}},
        {"LanguageSelected", [](Handlers& h) { h.misc->LanguageSelected("de"); },
         {"kv LanguageSelected(LanguageCode=de)", "design LanguageSelected:de"}},
        {"Reward_Stack_Click", [](Handlers& h) { h.misc->Reward_Stack_Click("1_Gem", 6); }, {"kv Reward_Stack_Click(Level_No=6,ItemId=1_Gem)"}},
        {"Out_of_Energy_Displayed", [](Handlers& h) { h.misc->Out_of_Energy_Displayed("DecoyOffer"); }, {"design Out_of_Energy_Displayed:DecoyOffer"}},
        {"Out_of_Gem_Displayed", [](Handlers& h) { h.misc->Out_of_Gem_Displayed("Shop"); }, {"design Out_of_Gem_Displayed:Shop"}},
        {"Loading_Failed", [](Handlers& h) { h.misc->Loading_Failed(Orvyn::Foundation::AssetLoadingFailure::DownloadFailed, "mine/a"); },
         {"kv Loading_Failed(FailureReason=DownloadFailed,AssetAddress=mine/a)", "design Loading_Failed:DownloadFailed:mine/a"}},
        {"FirstOpen", [](Handlers& h) { h.misc->FirstOpen(); }, {}},

        // Meta game and tutorials.
        {"Area_Complete", [](Handlers& h) { h.meta->Area_Complete(6, "A1"); }, {"kv Area_Complete(AreaId=A1,Level_No=6)"}},
        {"TaskMileStone_Complete", [](Handlers& h) { h.meta->TaskMileStone_Complete("A1", "2", 6); }, {"kv TaskMileStone_Complete(AreaId=A1,GiftNo=2,Level_No=6)"}},
        {"AreaTask_Attempt", [](Handlers& h) { h.meta->AreaTask_Attempt("A1", "T3"); }, {"kv AreaTask_Attempt(AreaId=A1,TaskID=T3)"}},
        {"AreaTask_Complete", [](Handlers& h) { h.meta->AreaTask_Complete("A1", "T3"); }, {"kv AreaTask_Complete(AreaId=A1,TaskID=T3)"}},
        {"NotEnoughStarPopup_PlayClicked before any popup", [](Handlers& h) { h.meta->NotEnoughStarPopup_PlayClicked(); }, {"kv NotEnoughStarPopup_PlayClicked(TaskID=)"}},
        {"NotEnoughStarPopup_Open", [](Handlers& h) { h.meta->NotEnoughStarPopup_Open("T3"); }, {"kv NotEnoughStarPopup_Open(TaskID=T3)"}},
        {"Conversation_Start", [](Handlers& h) { h.meta->Conversation_Start("C1"); }, {"kv Conversation_Start(ConversationId=C1)"}},
        {"Dialogue_Skip_Less_Than_2Sec", [](Handlers& h) { h.meta->Dialogue_Skip_Less_Than_2Sec("C1"); }, {"kv Dialogue_Skip_Less_Than_2Sec(ConversationId=C1)"}},
        {"Dialogue_Skip_Click", [](Handlers& h) { h.meta->Dialogue_Skip_Click("C1"); }, {"kv Dialogue_Skip_Click(ConversationId=C1)", "design Dialogue_Skip_Click"}},
        {"Dialogue_Continue_Click", [](Handlers& h) { h.meta->Dialogue_Continue_Click("C1"); }, {"kv Dialogue_Continue_Click(ConversationId=C1)"}},
        {"TutorialStep_Start", [](Handlers& h) { h.tutorial->TutorialStep_Start("FTUE", 1); },
         {"kv TutorialStep_Start(Category=FTUE,StepCount=1)", "design TutorialStep_Start:FTUE:1"}},
        {"TutorialStep_Complete", [](Handlers& h) { h.tutorial->TutorialStep_Complete("XP", 2); },
         {"kv TutorialStep_Complete(Category=XP,StepCount=2)", "design TutorialStep_Complete:XP:2"}},

        // Daily features and weekly events.
        {"Bonus_Vault_Free_Claimed", [](Handlers& h) { h.features->Bonus_Vault_Free_Claimed(); }, {"kv Bonus_Vault_Free_Claimed()"}},
        {"Bonus_Vault_IAP_Successful", [](Handlers& h) { h.features->Bonus_Vault_IAP_Successful(3, "vault", 11); },
         {"kv Bonus_Vault_IAP_Successful(DayCount=3,IAP Id=vault,Level_No=11)"}},
        {"Daily_Bonus_Claimed", [](Handlers& h) { h.features->Daily_Bonus_Claimed("Free"); },
         {"kv Daily_Bonus_Claimed(PurchaseType=Free)", "design Daily_Bonus_Claimed:Free"}},
        {"Daily_Task_Eligible", [](Handlers& h) { h.features->Daily_Task_Eligible(2); }, {"kv Daily_Task_Eligible(Daily Task Set No=2)"}},
        {"Daily_Task_Complete", [](Handlers& h) { h.features->Daily_Task_Complete(2, "7", 11); },
         {"kv Daily_Task_Complete(Daily Task Set No=2,Daily TaskId=7,Level_No=11)", "design Daily_Task_Complete_By_Task:2:7"}},
        {"Daily_Task_Complete_All", [](Handlers& h) { h.features->Daily_Task_Complete_All(11, 2); },
         {"kv Daily_Task_Complete_All(Level_No=11,Daily Task Set No=2)"}},
        {"Food_Truck_Eligible", [](Handlers& h) { h.features->Food_Truck_Eligible(); }, {"kv Food_Truck_Eligible()"}},
        {"Food_Truck_Race_Completed", [](Handlers& h) { h.features->Food_Truck_Race_Completed(2, 1); },
         {"kv Food_Truck_Race_Completed(Race=2,Rank=1)", "design Food_Truck_Race_Completed:2:1"}},
        {"Food_Truck_Race_Lost", [](Handlers& h) { h.features->Food_Truck_Race_Lost(3, "Time"); },
         {"kv Food_Truck_Race_Lost(Race=3,Lost By=Time)", "design Food_Truck_Race_Lost:3:Time"}},
        {"Season_Daily_Task_Start", [](Handlers& h) { h.pass->Season_Daily_Task_Start(); }, {"design Season_Daily_Task_Start"}},
        {"Season_Daily_Task_Complete_By_Task", [](Handlers& h) { h.pass->Season_Daily_Task_Complete_By_Task(Orvyn::Foundation::TaskID::Merge, 25); },
         {"kv Season_Daily_Task_Complete_By_Task(TaskID=Merge-25)", "design Season_Daily_Task_Complete_By_Task:Merge-25"}},
        {"Season_Pass_Progression", [](Handlers& h) { h.pass->Season_Pass_Progression("P1", 4); },
         {"kv Season_Pass_Progression(PassID=P1,RewardPassNo=4)", "design Season_Pass_Progression:P1:4"}},
        {"Season_Pass_End_Progress", [](Handlers& h) { h.pass->Season_Pass_End_Progress("P1", "Paid", 9); },
         {"kv Season_Pass_End_Progress(PassID=P1,Usetype=Paid,RewardPassNo=9)", "design Season_Pass_End_Progress:P1:Paid:9"}},
        {"BalloonFlight_Started", [](Handlers& h) { h.balloon->BalloonFlight_Started(5); },
         {"kv BalloonFlight_Started(Level_No=5)", "design BalloonFlight_Started:5"}},
        {"BalloonFlight_Milestone_Completed", [](Handlers& h) { h.balloon->BalloonFlight_Milestone_Completed(2, 5); },
         {"kv BalloonFlight_Milestone_Completed(MilestoneNo=2,Level_No=5)", "design BalloonFlight_Milestone_Completed:2:5"}},
        {"BalloonFlight_Balloon_Collected", [](Handlers& h) { h.balloon->BalloonFlight_Balloon_Collected("Balloon_1"); },
         {"kv BalloonFlight_Balloon_Collected(ItemId=Balloon_1)"}},
        {"DogRescue_Eligible", [](Handlers& h) { h.dog->DogRescue_Eligible(); }, {}},
        {"DogRescue_Started", [](Handlers& h) { h.dog->DogRescue_Started(5); }, {"kv DogRescue_Started(Level_No=5)", "design DogRescue_Started:5"}},
        {"DogRescue_Reward_Claimed", [](Handlers& h) { h.dog->DogRescue_Reward_Claimed(5, 0); },
         {"kv DogRescue_Reward_Claimed(MilestoneNo=1,Level_No=5)", "design DogRescue_Reward_Claimed:1:5"}},
        {"DogRescue_RemainingTime", [](Handlers& h) { h.dog->DogRescue_RemainingTime(5, 3); }, {}},
        {"RidozuZararuv_Entry", [](Handlers& h) { h.hotPlate->RidozuZararuv_Entry("Ticket"); },
         {"kv RidozuZararuv_Entry(EntryType=Ticket)", "design RidozuZararuv_Entry:Ticket"}},
        {"RidozuZararuv_Ad", [](Handlers& h) { h.hotPlate->RidozuZararuv_Ad(3); }, {"kv RidozuZararuv_Ad(RoundNo=3)"}},
        {"RidozuZararuv_GemSpent", [](Handlers& h) { h.hotPlate->RidozuZararuv_GemSpent(3, 40); }, {"kv RidozuZararuv_GemSpent(MilestoneNo=3,Level_No=40)"}},
        {"RidozuZararuv_RoundLose", [](Handlers& h) { h.hotPlate->RidozuZararuv_RoundLose(3); }, {"kv RidozuZararuv_RoundLose(RoundNo=3)"}},
        {"RidozuZararuv_ClaimExit", [](Handlers& h) { h.hotPlate->RidozuZararuv_ClaimExit(3); }, {"kv RidozuZararuv_ClaimExit(DayCount=0,RoundNo=3)"}},
        {"TreasureHunt_Claimed", [](Handlers& h) { h.treasure->TreasureHunt_Claimed(0); }, {"kv TreasureHunt_Claimed(CardNo=1)"}},
        {"TreasureHunt_Full_Claimed", [](Handlers& h) { h.treasure->TreasureHunt_Full_Claimed(); }, {"kv TreasureHunt_Full_Claimed()"}},
        {"TreasureHunt_AdAttempt", [](Handlers& h) { h.treasure->TreasureHunt_AdAttempt(2); }, {"kv TreasureHuntAdAttempted(CardNo=3)"}},
        {"TreasureHunt_AdSucces", [](Handlers& h) { h.treasure->TreasureHunt_AdSucces(2); }, {"kv TreasureHuntAdSuccesfull(CardNo=3)"}},
        {"TreasureHunt_Repeat_Engage", [](Handlers& h) { h.treasure->TreasureHunt_Repeat_Engage(); }, {"kv TreasureHunt_Repeat_Engage()"}},

        // Daily puzzle, leaderboard and event boards.
        {"Daily_Puzzle_Eligible", [](Handlers& h) { h.puzzle->Daily_Puzzle_Eligible(); }, {"kv Daily_Puzzle_Eligible()", "design Daily_Puzzle_Eligible"}},
        {"Daily_Puzzle_Started", [](Handlers& h) { h.puzzle->Daily_Puzzle_Started(12); }, {"kv Daily_Puzzle_Started(PuzzleID=12)", "design Daily_Puzzle_Started:12"}},
        {"Daily_Puzzle_Complete", [](Handlers& h) { h.puzzle->Daily_Puzzle_Complete(12); }, {"kv Daily_Puzzle_Complete(PuzzleID=12)", "design Daily_Puzzle_Complete:12"}},
        {"Daily_Puzzle_Badge_Claim", [](Handlers& h) { h.puzzle->Daily_Puzzle_Badge_Claim("B2"); }, {"kv Daily_Puzzle_Badge_Claim(BadgeID=B2)", "design Daily_Puzzle_Badge_Claim:B2"}},
        {"SDK_Leaderboard_Joined", [](Handlers& h) { h.board->SDK_Leaderboard_Joined(41); }, {"kv SDK_Leaderboard_Joined(LeaderboardId=41)", "design SDK_Leaderboard_Joined:41"}},
        {"SDK_Leaderboard_Reward without a rank", [](Handlers& h) { h.board->SDK_Leaderboard_Reward(41, std::nullopt); },
         {"kv SDK_Leaderboard_Reward(LeaderboardId=41,Rank=1)", "design SDK_Leaderboard_Reward:41:1"}},
        {"SDK_Leaderboard_Expire", [](Handlers& h) { h.board->SDK_Leaderboard_Expire(41); }, {"kv SDK_Leaderboard_Expire(LeaderboardId=41)", "design SDK_Leaderboard_Expire:41"}},
        {"SDK_Leaderboard_End", [](Handlers& h) { h.board->SDK_Leaderboard_End(41); }, {"kv SDK_Leaderboard_End(LeaderboardId=41)", "design SDK_Leaderboard_End:41"}},
        {"PuzzleMaster_Goal_Complete", [](Handlers& h) { h.master->PuzzleMaster_Goal_Complete("G7"); }, {"kv PuzzleMaster_Goal_Complete(GoalId=G7)"}},
        {"Mini_Grid_Event_Announcement", [](Handlers& h) { h.grid->Mini_Grid_Event_Announcement(); }, {"design Mini_Grid_Event_Announcement"}},
        {"Mini_Grid_Event_Started", [](Handlers& h) { h.grid->Mini_Grid_Event_Started(); }, {"design Mini_Grid_Event_Started"}},
        {"Mini_Grid_Event_Reward_Collect", [](Handlers& h) { h.grid->Mini_Grid_Event_Reward_Collect(1, 3); },
         {"kv Mini_Grid_Event_Reward_Collect(RewardNo=1,DayCount=3)", "design Mini_Grid_Event_Reward_Collect:1:3"}},
        {"Mini_Grid_Event_First_Order_Served", [](Handlers& h) { h.grid->Mini_Grid_Event_First_Order_Served(); }, {}},
        {"Tile_Break_Event_Announcement", [](Handlers& h) { h.tiles->Tile_Break_Event_Announcement(); }, {"design Tile_Break_Event_Announcement"}},
        {"Tile_Break_Event_Start", [](Handlers& h) { h.tiles->Tile_Break_Event_Start(); }, {"design Tile_Break_Event_Start"}},
        {"Tile_Break_Event_Reward_Collect", [](Handlers& h) { h.tiles->Tile_Break_Event_Reward_Collect(4); },
         {"kv Tile_Break_Event_Reward_Collect(RewardNo=4)", "design Tile_Break_Event_Reward_Collect:4"}},
        {"MSB_Event_Started", [](Handlers& h) { h.msb->MSB_Event_Started("E1"); }, {"kv MSB_Event_Started(EventId=E1)", "design MSB_Event_Started:E1"}},
        {"MSB_Stage_Started", [](Handlers& h) { h.msb->MSB_Stage_Started("E1", 2); },
         {"kv MSB_Stage_Started(EventId=E1,StageCount=2)", "design MSB_Stage_Started:E1:2"}},
        {"MSB_Stage_Completed", [](Handlers& h) { h.msb->MSB_Stage_Completed("E1", 2); },
         {"kv MSB_Stage_Completed(EventId=E1,StageCount=2)", "design MSB_Stage_Completed:E1:2"}},
        {"MSB_Discovery", [](Handlers& h) { h.msb->MSB_Discovery("E1", "Gem", 3); },
         {"kv MSB_Discovery(EventId=E1,chainName=Gem,ItemTier=3)", "design MSB_Discovery:E1:Gem:3"}},
    };
    return cases;
}

}  // namespace

TEST_F(EventCatalogueTest, EachMethodSendsItsEventWithItsKeysInOrderAndItsDesignId) {
    // The rows share one scene, so handlers keep their state from row to row; clearing removes the
    // sent lines alone. The comparison below does not end the test, so one run shows every row
    // that fails.
    for (const Case& event : Catalogue()) {
        // Names the row in a failure message. Without it a mismatch would point to the same line
        // for the whole table.
        SCOPED_TRACE(event.method);
        ClearSent();
        event.raise(h);
        EXPECT_EQ(Sent(), event.sent);
    }
}

TEST_F(EventCatalogueTest, FoodTruckStartLabelsItsHoursAndBucketsTheMinutesLeft) {
    struct Start {
        // The two numbers are handled separately: the hours choose the label in the design id, the
        // minutes are reduced to a bucket in the kv event.
        int hours, minutes;
        Lines sent;
    };
    // The rows walk the limits. Hours 0 and 1 give "Less than 2", while exactly 2 already gives
    // "Greater than 2"; the kv event keeps the plain hours. Minutes go down to a bucket: 14
    // becomes 0, 40 becomes 30 and 45 stays 45. Values beyond the buckets, 119 and 120, become 60,
    // and so does the negative -1, so a 60 does not prove that an hour was left.
    const std::vector<Start> starts = {
        {1, 119, {"kv Food_Truck_Started(Hours=1,Minute=60)", "design Food_Truck_Started:Less than 2"}},
        {2, 120, {"kv Food_Truck_Started(Hours=2,Minute=60)", "design Food_Truck_Started:Greater than 2"}},
        {0, 40, {"kv Food_Truck_Started(Hours=0,Minute=30)", "design Food_Truck_Started:Less than 2"}},
        {0, 14, {"kv Food_Truck_Started(Hours=0,Minute=0)", "design Food_Truck_Started:Less than 2"}},
        {0, 45, {"kv Food_Truck_Started(Hours=0,Minute=45)", "design Food_Truck_Started:Less than 2"}},
        {0, -1, {"kv Food_Truck_Started(Hours=0,Minute=60)", "design Food_Truck_Started:Less than 2"}},
    };
    for (const Start& start : starts) {
        // Spells out the input, for example "1h 119m", since these rows have no name of their own.
        SCOPED_TRACE(std::to_string(start.hours) + "h " + std::to_string(start.minutes) + "m");
        ClearSent();
        h.features->Food_Truck_Started(start.hours, start.minutes);
        EXPECT_EQ(Sent(), start.sent);
    }
}

TEST_F(EventCatalogueTest, TutorialAttributionGoesOnlyAtTheEndOfTheTwoKeyTutorials) {
    using Orvyn::CoreGame::Tutorials::TutorialType;
    // Another tutorial type first, to show that it triggers no token while the list is still
    // empty.
    h.tutorial->TutorialComplete(TutorialType::XP);
    EXPECT_TRUE(bridge->tokens.empty());
    h.tutorial->TutorialComplete(TutorialType::FTUE);
    h.tutorial->TutorialComplete(TutorialType::FirstOrder);
    // The repeat is deliberate: this handler does not filter out a tutorial that ends twice, so
    // its token goes again. A caller that wants it once has to see to that itself.
    h.tutorial->TutorialComplete(TutorialType::FTUE);
    EXPECT_EQ(bridge->tokens, (Lines{TutorialAnalyticsHandler::kFtueToken, TutorialAnalyticsHandler::kFirstOrderToken,
                                     TutorialAnalyticsHandler::kFtueToken}));
    // Tutorial ends go to attribution alone and leave no line in either event stream.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(EventCatalogueTest, PlayNowReportsTheTaskOfTheLastNotEnoughStarsPopup) {
    h.meta->NotEnoughStarPopup_Open("T1");
    // The second popup replaces the task remembered from the first, so T2 is what the play button
    // reports.
    h.meta->NotEnoughStarPopup_Open("T2");
    // Drops the lines of the two openings. The task itself is held by the handler and survives
    // this.
    ClearSent();
    h.meta->NotEnoughStarPopup_PlayClicked();
    EXPECT_EQ(Sent(), (Lines{"kv NotEnoughStarPopup_PlayClicked(TaskID=T2)"}));
}

TEST_F(EventCatalogueTest, BubbleSummaryCarriesTheLevelsCountsUpToLevel200) {
    // Filled by position. The lines below show the meaning: 3 spawned and 1 claimed by advert,
    // then 2 spawned and 0 claimed by gem. Four different numbers make a mix-up of two fields
    // visible.
    counters->bubbles = {3, 1, 2, 0};
    // One call sends six lines: a spawned and a claimed summary with both counts as keys, and four
    // design ids with one count each as their value. The counts come from the scene's counters,
    // the level from the argument.
    h.items->Bubble_By_Level(200);
    EXPECT_EQ(Sent(), (Lines{"kv Bubble_Spawned_By_Level(Level_No=200,Ad=3,Gem=2)",
                             "kv Bubble_Claimed_By_Level(Level_No=200,Ad=1,Gem=0)",
                             "design Bubble_Spawned_By_Level:200:Ad=3.0", "design Bubble_Spawned_By_Level:200:Gem=2.0",
                             "design Bubble_Claimed_By_Level:200:Ad=1.0", "design Bubble_Claimed_By_Level:200:Gem=0.0"}));
    ClearSent();
    // The limit includes 200, so 201 is the first level without a summary. The counters are
    // unchanged, so the level is what makes the difference.
    h.items->Bubble_By_Level(201);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(EventCatalogueTest, ItemSeamsPassTheBoardsCountersOnToTheDataHandler) {
    // These methods hand their arguments on to the counters component of the scene, which writes
    // down what it hears. The expected list follows the order of the calls, so it also shows that
    // none is held back or merged.
    h.items->BubbleItemSpawnWithAd(2);
    h.items->BubbleItemClaimWithGem(3);
    h.items->OnItemSpawn("1_Pie");
    h.items->OnAdViewShown("Recharge");
    EXPECT_EQ(counters->heard, (Lines{"spawn ad 2", "claim gem 3", "spawn 1_Pie", "shown Recharge"}));
    // Passing on is all that happens here: counting a bubble or an item does not send an event by
    // itself.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(EventCatalogueTest, DailyPuzzleStreakGoesOnlyForListedStreaks) {
    // The test owns the list, and the handler below gets a plain pointer to it.
    auto streaks = std::make_unique<AnalyticsCurrencyRangeDataSO>();
    streaks->CurrencyRangeMinValue = {3, 7, 14};
    h.puzzle->dailyPuzzleStreakRangeDataSO = streaks.get();
    // The numbers are matched exactly and not used as bucket bounds: 8 lies between 7 and 14 and
    // sends nothing, while 7 is in the list and goes to both streams. That differs from
    // GetRangeOfCurrency, which places an amount between two bounds of the same type of list.
    h.puzzle->Daily_Puzzle_Streak(8);
    EXPECT_TRUE(Sent().empty());
    h.puzzle->Daily_Puzzle_Streak(7);
    EXPECT_EQ(Sent(), (Lines{"kv Daily_Puzzle_Streak(StreakCount=7)", "design Daily_Puzzle_Streak:7"}));
    // The list is destroyed when this function returns, but the handler lives until the teardown.
    // Clearing the pointer keeps it from referring to freed memory in between.
    h.puzzle->dailyPuzzleStreakRangeDataSO = nullptr;
}

TEST_F(EventCatalogueTest, ALevelsEndReportsTheLevelTheAdvertsAndTheBubblesInThatOrder) {
    // A count other than 0 shows that the advert line reads the counter; it comes out as the value
    // 1.0.
    counters->rewardedAds = 1;
    // One call on the reports component drives several handlers, so the expected list fixes the
    // order of their events too. Moving a step inside it changes this list.
    reports->OnLevelComplete(201);
    // Past level 200 the bubble summary stays out; the rest still goes.
    EXPECT_EQ(Sent(), (Lines{"design Level_Complete:201", "design RewardAd_Impression_Per_Level:201=1.0"}));
    // Without the analytics record's level clock the level's time and score read as zero.
    EXPECT_EQ(reports->SaveLevelTime(), 0);
    // Like the time above, the score must come back as a plain 0 here, so a scene without that
    // record can still report a level's end.
    EXPECT_EQ(reports->LevelScore(), 0);
}
