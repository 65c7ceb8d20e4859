/*
 * Holds the fixed texts of analytics events as compile-time constants, with no state and no
 * functions. The outer struct carries mostly parameter keys, while the nested structs group values
 * by the role they play in an event, so the same identifier can stand for different texts in
 * different groups. The structs serve as named scopes and need no instance. Since the members are
 * constexpr, the header can be included in many source files without a separate definition.
 * Callers should go through the constants, because the spelling of a text can't be worked out
 * reliably from its identifier.
 */
#pragma once

namespace Orvyn::Analytics {

// The vocabulary of every analytics event: parameter keys, the places purchases and popups
// start from, and the item types and ids of resource events. Each text is sent exactly as
// written here, spaces and case included; the analytics dashboards match on them.
struct CommonAnalyticsConstants {
    // These are plain character pointers: comparing two with == compares addresses, not letters,
    // so compare them as strings. They point to literals that live as long as the program, so a
    // pointer may be kept without copying the text.
    static constexpr const char* WORLD_NO = "World_No";
    static constexpr const char* LEVEL_NO = "Level_No";
    // Underscores in the identifier say nothing about the text: this key is "RewardNo", while the
    // level keys around it are "Level_No" and "Xp_Level_No".
    static constexpr const char* REWARD_NO = "RewardNo";
    static constexpr const char* XP_LEVEL_NO = "Xp_Level_No";
    static constexpr const char* COIN = "Coin";
    static constexpr const char* GEM = "Gem";
    static constexpr const char* ENERGY = "Energy";
    static constexpr const char* XP = "XP";
    static constexpr const char* STAR = "Star";
    static constexpr const char* SPECIAL_ITEM = "SpecialItem";
    static constexpr const char* ITEM_LEVEL = "ItemLevel";
    static constexpr const char* ITEM_TYPE = "ItemType";
    static constexpr const char* SOURCE = "Source";
    // The spent keys are texts of their own, separate from the bare "Coin", "Gem" and "Energy"
    // above, so a balance and an amount spent can stand in one event without sharing a key.
    static constexpr const char* COIN_SPENT = "CoinSpent";
    static constexpr const char* GEM_SPENT = "GemSpent";
    static constexpr const char* ENERGY_SPENT = "EnergySpent";
    static constexpr const char* LOCATION = "Location";
    static constexpr const char* ITEM_ID = "ItemId";
    static constexpr const char* CARD_NO = "CardNo";
    // The ending differs from key to key: "CategoryID" and "AlbumID" end in capitals, "ItemId" and
    // "AreaId" do not. A key typed by hand with the other ending is a different key.
    static constexpr const char* CATEGORY_ID = "CategoryID";
    // Carries the same text as DayCount further down. An event that sets both writes one key
    // twice, and a change to one has to be made to the other.
    static constexpr const char* DAY_COUNT = "DayCount";
    static constexpr const char* COIN_RANGE = "CoinRange";
    static constexpr const char* GEM_RANGE = "GemRange";
    static constexpr const char* ENERGY_RANGE = "EnergyRange";
    static constexpr const char* STAR_RANGE = "StarRange";
    static constexpr const char* SESSION_COUNT = "SessionCount";
    static constexpr const char* EMPTY_CELLS_COUNT = "EmptyCellsCount";
    static constexpr const char* REWARD_STACK_ITEM_COUNT = "RewardStackItemCount";
    static constexpr const char* EMPTY_STORAGE_SLOT_COUNT = "EmptyStorageSlotCount";
    static constexpr const char* AREA_ID = "AreaId";
    static constexpr const char* AD = "Ad";
    // Shares the text "PurchaseType" with the constant of that name below; the two identifiers
    // differ only in case, which C++ treats as distinct, and either one yields the same key.
    static constexpr const char* PURCHASETYPE = "PurchaseType";
    static constexpr const char* EVENTID = "EventId";
    static constexpr const char* OFFERID = "OfferId";
    static constexpr const char* LEVELPROGRESS = "LevelProgress";
    static constexpr const char* EVENTSTATE = "EventState";
    static constexpr const char* GIFTNO = "GiftNo";
    static constexpr const char* FREE = "Free";
    static constexpr const char* TOTAL_ENERGY = "Total Energy";
    static constexpr const char* TOTAL_GEM = "Total Gem";
    // Starts with a small t, unlike the energy and gem totals before it. The case is part of the
    // key, so altering it would split the values between two keys.
    static constexpr const char* TOTAL_COIN = "total Coin";
    static constexpr const char* IAP_ID = "IAP Id";
    // The space falls after "Daily" only, whereas "Daily Task Set No" separates every word.
    static constexpr const char* DAILY_TASK_ID = "Daily TaskId";
    static constexpr const char* COMPLETED_TASK = "Completed Task";
    static constexpr const char* DAILY_TASK_SET_NO = "Daily Task Set No";
    static constexpr const char* RACE = "Race";
    static constexpr const char* RANK = "Rank";
    static constexpr const char* HOURS = "Hours";
    static constexpr const char* IAP_COUNT = "IAPCount";
    static constexpr const char* RV_COUNT = "RVCount";
    static constexpr const char* MINUTE = "Minute";
    static constexpr const char* LOST_BY = "Lost By";
    static constexpr const char* MILESTONENO = "MilestoneNo";
    // From here identifiers in mixed case appear beside the upper-case ones, and those match their
    // texts letter for letter.
    static constexpr const char* EntryType = "EntryType";
    static constexpr const char* RoundNo = "RoundNo";
    static constexpr const char* DayCount = "DayCount";
    static constexpr const char* AdReviveCount = "AdReviveCount";
    static constexpr const char* GemReviveCount = "GemReviveCount";
    static constexpr const char* LongOrderIndex = "LongOrderIndex";
    static constexpr const char* TotalWildCardCount = "TotalWildCardCount";
    static constexpr const char* AlbumID = "AlbumID";
    static constexpr const char* CardType = "CardType";
    static constexpr const char* PackID = "PackID";
    static constexpr const char* PurchaseType = "PurchaseType";
    static constexpr const char* Rewards = "Rewards";
    // The same text also exists as ResourceEventItemType::SHOP. Choose by role: this one belongs
    // to the general vocabulary, the other fills the item type of a resource event.
    static constexpr const char* Shop = "Shop";
    static constexpr const char* TYPE = "Type";
    static constexpr const char* CARD_LEVEL = "CardLevel";
    static constexpr const char* GOAL_ID = "GoalId";
    static constexpr const char* SMILEY_COUNT = "SmileyCount";
    static constexpr const char* LEADERBOARD_ID = "LeaderboardId";

    // Where a purchase, a skip or an out-of-currency popup started; also popup names.
    struct Location {
        static constexpr const char* DEFAULT = "Default";
        static constexpr const char* SHOP_BUTTON_MAP = "ShopButtonMap";
        static constexpr const char* SHOP_BUTTON_CORE = "ShopButtonCore";
        static constexpr const char* COOLDOWN_SKIP_SOURCE = "CooldownSkipSource";
        static constexpr const char* COOLDOWN_SKIP_SPECIALITEM = "CooldownSkipSpecialItem";
        static constexpr const char* BUBBLE_OPEN = "BubbleOpen";
        static constexpr const char* WRAPPED_ITEM_OPEN = "WrappedItemOpen";
        // Storage slots have one location per currency, so the location alone tells a gem purchase
        // from a coin purchase.
        static constexpr const char* STORAGE_SLOT_GEM = "StorageSlotGem";
        static constexpr const char* STORAGE_SLOT_COIN = "StorageSlotCoin";
        static constexpr const char* ENERGY_PURCHASE = "EnergyPurchase";
        static constexpr const char* TASK_VIEW = "TaskView";
        // Three similar texts exist and are not interchangeable: "FlashSellRefresh" here, "Flash
        // Sale Refresh" as a resource item id, and "FLASH_SELL_REFRESH" as the advert placement
        // name.
        static constexpr const char* FLASH_SELL_REFRESH = "FlashSellRefresh";
        static constexpr const char* LEVEL_COMPLETE_VIEW = "LevelCompleteView";
        // The text has "Reward" at its end, which the identifier lacks. The item id group has a
        // TREASURE_HUNT too, with the text "Treasure Hunt", so the enclosing struct decides which
        // one is sent.
        static constexpr const char* TREASURE_HUNT = "TreasureHuntReward";
        static constexpr const char* ORDER_ITEM_VIEW = "OrderItemView";
        static constexpr const char* BASE_SHOP_ITEM = "BaseShopItem";
        static constexpr const char* FLASH_SALE_SHOP_ITEM = "FlashSaleShopItem";
        static constexpr const char* INFO_HOLDER = "InfoHolder";
        static constexpr const char* PACKAGE_ITEM_VIEW = "PackageItemView";
        static constexpr const char* MINI_ITEM_INFO_VIEW = "MiniItemInfoView";
        static constexpr const char* RECHARGE_PANEL_VIEW = "RechargePanelView";
        static constexpr const char* DOGRESCUE_REWARD_VIEW = "DogRescueRewardView";
        static constexpr const char* HOTPLATE_START_POPUP = "HotPlateStartPopup";
        static constexpr const char* HOTPLATE_GAME_OVER_POPUP = "HotPlateGameOverPopup";
        static constexpr const char* STAR_PASS_VIEW = "StarPassView";
        static constexpr const char* SUPER_CHARGE = "SuperCharge";
        static constexpr const char* ULTRA_CHARGE = "UltraCharge";
        static constexpr const char* DECOY_OFFER = "DecoyOffer";
        static constexpr const char* DIAMOND_DASH = "DiamondDash";
    };

    // The item type of a resource event.
    struct ResourceEventItemType {
        // Item types are the coarse grouping and the item ids below are the detail; a resource
        // event can pair, for example, "Feature" with one particular id.
        static constexpr const char* SHOP = "Shop";
        static constexpr const char* CORE = "Core";
        static constexpr const char* META = "Meta";
        static constexpr const char* FEATURE = "Feature";
        static constexpr const char* LIVE_OPS = "LiveOps";
    };

    // The item id of a resource event: the source or sink of the currency.
    struct ResourceEventItemId {
        static constexpr const char* INITIAL_CURRENCY = "Initial Currency";
        // Energy from the purchase view has a separate id for gem, tutorial and advert, so the
        // sources can be told apart by id alone. Automatic refill has its own id as well.
        static constexpr const char* ENERGY_PURCHASE_VIEW_BY_GEM = "Energy purchase view By Gem";
        static constexpr const char* ENERGY_PURCHASE_VIEW_BY_TUTORIAL = "Energy purchase view By Tutorial";
        static constexpr const char* ENERGY_PURCHASE_VIEW_BY_AD = "Energy purchase view By Ad";
        static constexpr const char* ENERGY_AUTO_FILL = "Energy Auto Fill";
        static constexpr const char* ORDER = "Order";
        static constexpr const char* DISCOVERY = "Discovery";
        // Spacing and case vary between neighbours: "CollectableItem" and "SellItem" are closed
        // up, while "Bubble item" has a space and a small i.
        static constexpr const char* COLLECTABLE_ITEM = "CollectableItem";
        static constexpr const char* SELL_ITEM = "SellItem";
        static constexpr const char* BUBBLE_ITEM = "Bubble item";
        static constexpr const char* SourceSpawn = "Source Spawn";
        static constexpr const char* WrappedItemUnlock = "Wrapped Item Unlock";
        static constexpr const char* UNDO_ITEM = "Undo item";
        // The advert placement of the same identifier is sent as "RECHARGE_SOURCE"; this text is
        // for resource events.
        static constexpr const char* RECHARGE_SOURCE = "Recharge Source";
        static constexpr const char* STORAGE_SLOT_PURCHASE = "Storage Slot Purchase";
        static constexpr const char* SPECIAL_RECHARGE = "Special Recharge";
        // The identifier is plural but the text is singular, "Meta Task".
        static constexpr const char* META_TASKS = "Meta Task";
        static constexpr const char* META_GIFT_BOX = "Meta Gift Box";
        static constexpr const char* DAILY_DEAL_PURCHASE = "Daily Deal Purchase";
        static constexpr const char* FLASH_SALE_PURCHASE = "Flash Sale Purchase";
        static constexpr const char* FLASH_SALE_REFRESH = "Flash Sale Refresh";
        static constexpr const char* PACKAGE_PURCHASE = "Package Purchase";
        static constexpr const char* TREASURE_HUNT = "Treasure Hunt";
        static constexpr const char* INBOX = "Inbox";
        static constexpr const char* IAP_OFFER = "Iap Offer";
        static constexpr const char* DAILY_REWARD = "Daily Reward";
        static constexpr const char* DAILY_CHALLENGE = "Daily Challenge";
        static constexpr const char* BONUS_VAULT = "Bonus Vault";
        static constexpr const char* LONG_ORDER = "Long Order";
        static constexpr const char* WELCOME_BACK_REWARD = "Welcome Back Reward";
        static constexpr const char* COMMUNITY = "Community";
        static constexpr const char* DOG_RESCUE = "Dog Rescue";
        static constexpr const char* FOODTRUCK = "Food Truck";
        static constexpr const char* BALLOON_RISE = "Balloon Rise";
        static constexpr const char* MERGE_MANIA = "Merge Mania";
        static constexpr const char* HOT_PLATE = "Hot Plate";
        static constexpr const char* XP_SYSTEM = "XP System";
        static constexpr const char* COLLECTIONS = "Collections";
        static constexpr const char* SLOT_MACHINE = "Slot Machine";
        static constexpr const char* DICE_ROLL = "Dice Roll";
        static constexpr const char* LEVEL_AB_TEST = "Level AB Test";
        static constexpr const char* MINI_GRID = "Mini Grid";
        static constexpr const char* DAILY_PUZZLE = "Daily Puzzle";
        static constexpr const char* LEADERBOARD = "Leaderboard";
        static constexpr const char* TILE_BREAKER = "Tile Breaker";
        static constexpr const char* SEASON_PASS = "Season Pass";
        static constexpr const char* AD_PASS = "Ad Pass";
        static constexpr const char* NO_AD_AVAILABLE_ENERGY = "No Ad Available Energy";
        // Here "AD" is in capitals, while the pass above is "Ad Pass"; a case-sensitive search for
        // one form misses the other.
        static constexpr const char* AD_Reward = "AD Reward";
        static constexpr const char* WAVE_RUSH = "Wave Rush";
        static constexpr const char* PUZZLE_MASTER = "Puzzle Master";
        static constexpr const char* POOL_PARTY = "Pool Party";
        // This text begins with the whole of the id before it, so a filter on the prefix "Pool
        // Party" catches both, and only an exact match separates them.
        static constexpr const char* POOL_PARTY_ORDER_COMPLETED = "Pool Party Order Completed";
        static constexpr const char* MSB_EVENT = "MSB Event";
        static constexpr const char* MINE_BOARD_EVENT = "Mine Board Event";
    };
};

}  // namespace Orvyn::Analytics
