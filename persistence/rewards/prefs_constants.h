/*
 * Collects the storage keys as compile-time string views, plus an array that lists them for code
 * that must walk through them all. Because the views refer to string literals, they stay valid for
 * the whole run and can be copied freely. Player data is found again only by its exact text, so
 * renaming a constant is harmless to stored data while editing its text cuts the link to it. A new
 * key needs both its own constant and an entry in the array.
 */
#pragma once

#include <array>
#include <string_view>

namespace Orvyn::Persistence {

// The keys under which features keep player data (preferences, persistent variables or data
// ids). What is stored is the text, which may differ from the constant's name and keeps its
// original spelling: never change a text.
struct PrefsConstants {
    // The _KEY ending of a constant says nothing about its text: here the text has no "Key", while
    // DAY_ANALYTICS_DATA_KEY below does carry it. Copy the text from the literal, never derive it
    // from the name.
    static constexpr std::string_view LEVEL_PLAYER_DATA_KEY = "LevelPlayerData";
    static constexpr std::string_view BOARD_DATA = "BoardData";
    static constexpr std::string_view DAY_ANALYTICS_DATA_KEY = "DayAnalyticsDataKey";
    static constexpr std::string_view MARKETING_ANALYTICS_DATA_KEY = "MarketingAnalyticsDataKey";
    static constexpr std::string_view SESSION_ANALYTICS_DATA_KEY = "SessionAnalyticsDataKey";
    static constexpr std::string_view LEVEL_ANALYTICS_DATA_KEY = "LevelAnalyticsDataKey";
    static constexpr std::string_view LEVEL_COMPLETE_TIME = "LevelCompleteTime";
    static constexpr std::string_view RESOURCE_EVENT_ANALYTICS_DATA_KEY = "ResourceEventAnalyticsDataKey";
    // The spellings "Impresion" and "Anaytic" are part of the stored text. A spelling clean-up
    // across the code must leave this literal alone, or data kept under it is no longer found.
    static constexpr std::string_view LEVEL_WISE_IMPRESION_DATA_ANAYTIC_DATA_KEY = "LevelWiseImpresionDataAnayticDataKey";
    static constexpr std::string_view LEVEL_WISE_BUBBLE_ITEM_DATA_ANALYTIC_DATA_KEY = "LevelWiseBubbleItemDataAnalyticDataKey";
    static constexpr std::string_view TESSARA_SDK_PLAYER_DATA_KEY = "TessaraSDKPlayerData";
    // Starts with a small letter, unlike most of its neighbours. An exact comparison treats
    // "AdWatchedCount" as another key.
    static constexpr std::string_view AD_WATCHED_COUNT = "adWatchedCount";
    // The text differs from the constant in two ways: it begins with "gem" and is spelt "Puchase".
    // Searching stored data for "EnergyPurchaseCount" therefore finds nothing.
    static constexpr std::string_view ENERGY_PURCHASE_COUNT = "gemEnergyPuchaseCount";
    static constexpr std::string_view LAST_ENERGY_PURCHASE_DATE = "LastEnergyPurchaseDate";
    static constexpr std::string_view ENERGY_SYSTEM_SESSION_START_TIME = "EnergySystemSessionStartTime";
    static constexpr std::string_view DISCOVERY_DATA = "DiscoveryData";
    static constexpr std::string_view STORAGE_PLAYER_DATA = "StoragePlayerData";
    static constexpr std::string_view PACKAGE_PURCHASE_DATA = "PackagePurchaseData";
    static constexpr std::string_view GAME_START_TIME = "GameStartTime";
    static constexpr std::string_view CALENDAR_DAY_GAME_START = "CalendarDayGameStart";
    static constexpr std::string_view DAILY_DEALS = "DailyDeals";
    static constexpr std::string_view TUTORIAL_DATA = "TutorialData";
    static constexpr std::string_view FLASH_SALE = "FlashSale";
    // This text and the next begin with a small "is", and SFX stays in capitals, so converting the
    // constant's name by the usual pattern would not give the stored key.
    static constexpr std::string_view IS_SFX_ON = "isSFXOn";
    static constexpr std::string_view IS_MUSIC_ON = "isMusicOn";
    // Contains the whole text of DAY_COUNT further down: "PlayerDayCount" ends in "DayCount". They
    // are two separate keys, so compare complete texts and not endings or substrings.
    static constexpr std::string_view PLAYER_DAY_COUNT = "PlayerDayCount";
    static constexpr std::string_view PLAYER_SESSION_COUNT = "PlayerSessionCount";
    // Differs from PLAYER_SESSION_COUNT only by the "Day" in the middle. Swapping the two
    // constants compiles without complaint, since they share one type, and would read or overwrite
    // the other key's value.
    static constexpr std::string_view PLAYER_DAY_SESSION_COUNT = "PlayerDaySessionCount";
    static constexpr std::string_view INSTALL_TIME = "InstallTime";
    static constexpr std::string_view CURRENT_CORE_GAME_LEVEL = "CurrentCoreGameLevel";
    static constexpr std::string_view BUBBLE_BLAST_COUNT = "BubbleBlastCount";
    static constexpr std::string_view TOTAL_ANALYTICS_DATA = "TotalAnalyticsData";
    // Ends with the full text of IAP_OFFER_PLAYER_DATA, "IAPOfferPlayerData", which is a key of
    // its own. A suffix match would take one for the other.
    static constexpr std::string_view ALL_IAP_OFFER_PLAYER_DATA = "AllIAPOfferPlayerData";
    static constexpr std::string_view HALLOWEEN_OFFER_PLAYER_DATA = "HalloweenOfferPlayerData";
    static constexpr std::string_view SUPER_CHARGE_OFFER_PLAYER_DATA = "SuperChargeOfferPlayerData";
    static constexpr std::string_view DIAMOND_DASH_OFFER_PLAYER_DATA = "DiamondDashOfferPlayerData";
    static constexpr std::string_view BUY_ONE_GET_ONE_OFFER_PLAYER_DATA = "BuyOneGetOneOfferPlayerData";
    static constexpr std::string_view REMOVE_AD_IAP_PLAYER_DATA = "RemoveAdIAPPlayerData";
    static constexpr std::string_view POPUP_LAST_OPEN_PLAYER_DATA = "PopupLastOpenPlayerData";
    static constexpr std::string_view IAP_OFFER_PLAYER_DATA = "IAPOfferPlayerData";
    static constexpr std::string_view CURRENT_AREA_ID = "CurrentAreaId";
    static constexpr std::string_view ALL_AREA_PROGRESS_DATA = "AllAreaProgressData";
    static constexpr std::string_view ENERGY_USE_COUNT = "EnergyUseCount";
    static constexpr std::string_view DOG_RESCUE_EVENT_DATA = "DogRescueEventData";
    static constexpr std::string_view MERGE_MANIA_EVENT_DATA = "MergeManiaEventData";
    static constexpr std::string_view BONUS_BANK_PLAYER_DATA = "BonusBankPlayerData";
    static constexpr std::string_view MINI_GRID_PLAYER_DATA = "MiniGridPlayerData";
    static constexpr std::string_view TILE_BREAKER_PLAYER_DATA = "TileBreakerPlayerData";
    // The text leaves out the "System" of the constant's name and has a small "p" in "player".
    static constexpr std::string_view DAILY_TASK_SYSTEM_PLAYER_DATA = "DailyTaskplayerData";
    static constexpr std::string_view WELCOME_BACK_REWARD_PLAYER_DATA = "WelcomeBackRewardPlayerData";
    static constexpr std::string_view FOOD_TRUCK_EVENT_PLAYER_DATA = "FoodTruckEventPlayerData";
    static constexpr std::string_view BALLOON_RISE_EVENT_PLAYER_DATA = "BalloonRiseEventPlayerData";
    // This text is in capitals with two underscores before PLAYER, while the constant's name has
    // one. Using the name as the key would address a different entry.
    static constexpr std::string_view LEADER_BOARD_PLAYER_DATA = "LEADER_BOARD__PLAYER_DATA";
    // The text equals the constant's name here, which is the exception in this list and not a
    // pattern to follow for the others.
    static constexpr std::string_view RAVE_REVIEWS_PLAYER_DATA = "RAVE_REVIEWS_PLAYER_DATA";
    static constexpr std::string_view POOL_PARTY_PLAYER_DATA = "PoolPartyPlayerData";
    static constexpr std::string_view ORDER_NOTIFICATION_DATA = "OrderNotificationData";
    static constexpr std::string_view SOURCE_COOL_DOWN_NOTIFICATION_DATA = "SourceCoolDownNotificationData";
    static constexpr std::string_view HOT_PLATE_ANALYTICS_DATA_KEY = "HotPlateAnalyticsDataKey";
    static constexpr std::string_view HOT_PLATE_SAVED_DATA = "HotPlateSavedData";
    static constexpr std::string_view DAY_COUNT = "DayCount";
    // The constant speaks of save data but the text says "PlayerData"; DICE_ROLL_SAVE_DATA on the
    // next line does keep "SaveData" in its text.
    static constexpr std::string_view SLOT_MACHINE_SAVE_DATA_KEY = "SlotMachinePlayerData";
    static constexpr std::string_view DICE_ROLL_SAVE_DATA = "DiceRollSaveData";
    static constexpr std::string_view WAVE_RUSH_PLAYER_DATA = "WaveRushPlayerData";
    static constexpr std::string_view BUBBLE_AD_DATA_PREF_KEY = "BubbleAdDataPrefKey";
    static constexpr std::string_view MSB_PLAYER_DATA = "MSBPlayerData";
    static constexpr std::string_view MSB_EVENT_PERSISTENT_DATA = "MSBEventPersistentData";
    static constexpr std::string_view GAME_CONTENT_SOURCE_PARSER_DATA = "GameContentSourceParserData";
    static constexpr std::string_view MINE_BOARD_PLAYER_DATA = "MineBoardPlayerData";
    // A key added after this one also goes at the end of All, whose size, now 69, grows with it.
    // An entry too many for the stated size does not compile, but a size raised without an entry
    // does: the last element is then an empty view.
    static constexpr std::string_view MINE_BOARD_EVENT_PERSISTENT_DATA = "MineBoardEventPersistentData";

    // Every key text, in the order above.
    static constexpr std::array<std::string_view, 69> All = {
        LEVEL_PLAYER_DATA_KEY, BOARD_DATA, DAY_ANALYTICS_DATA_KEY, MARKETING_ANALYTICS_DATA_KEY,
        SESSION_ANALYTICS_DATA_KEY, LEVEL_ANALYTICS_DATA_KEY, LEVEL_COMPLETE_TIME,
        RESOURCE_EVENT_ANALYTICS_DATA_KEY, LEVEL_WISE_IMPRESION_DATA_ANAYTIC_DATA_KEY,
        LEVEL_WISE_BUBBLE_ITEM_DATA_ANALYTIC_DATA_KEY, TESSARA_SDK_PLAYER_DATA_KEY, AD_WATCHED_COUNT,
        ENERGY_PURCHASE_COUNT, LAST_ENERGY_PURCHASE_DATE, ENERGY_SYSTEM_SESSION_START_TIME, DISCOVERY_DATA,
        STORAGE_PLAYER_DATA, PACKAGE_PURCHASE_DATA, GAME_START_TIME, CALENDAR_DAY_GAME_START, DAILY_DEALS,
        TUTORIAL_DATA, FLASH_SALE, IS_SFX_ON, IS_MUSIC_ON, PLAYER_DAY_COUNT, PLAYER_SESSION_COUNT,
        PLAYER_DAY_SESSION_COUNT, INSTALL_TIME, CURRENT_CORE_GAME_LEVEL, BUBBLE_BLAST_COUNT,
        TOTAL_ANALYTICS_DATA, ALL_IAP_OFFER_PLAYER_DATA, HALLOWEEN_OFFER_PLAYER_DATA,
        SUPER_CHARGE_OFFER_PLAYER_DATA, DIAMOND_DASH_OFFER_PLAYER_DATA, BUY_ONE_GET_ONE_OFFER_PLAYER_DATA,
        REMOVE_AD_IAP_PLAYER_DATA, POPUP_LAST_OPEN_PLAYER_DATA, IAP_OFFER_PLAYER_DATA, CURRENT_AREA_ID,
        ALL_AREA_PROGRESS_DATA, ENERGY_USE_COUNT, DOG_RESCUE_EVENT_DATA, MERGE_MANIA_EVENT_DATA,
        BONUS_BANK_PLAYER_DATA, MINI_GRID_PLAYER_DATA, TILE_BREAKER_PLAYER_DATA, DAILY_TASK_SYSTEM_PLAYER_DATA,
        WELCOME_BACK_REWARD_PLAYER_DATA, FOOD_TRUCK_EVENT_PLAYER_DATA, BALLOON_RISE_EVENT_PLAYER_DATA,
        LEADER_BOARD_PLAYER_DATA, RAVE_REVIEWS_PLAYER_DATA, POOL_PARTY_PLAYER_DATA, ORDER_NOTIFICATION_DATA,
        SOURCE_COOL_DOWN_NOTIFICATION_DATA, HOT_PLATE_ANALYTICS_DATA_KEY, HOT_PLATE_SAVED_DATA, DAY_COUNT,
        SLOT_MACHINE_SAVE_DATA_KEY, DICE_ROLL_SAVE_DATA, WAVE_RUSH_PLAYER_DATA, BUBBLE_AD_DATA_PREF_KEY,
        MSB_PLAYER_DATA, MSB_EVENT_PERSISTENT_DATA, GAME_CONTENT_SOURCE_PARSER_DATA, MINE_BOARD_PLAYER_DATA,
        MINE_BOARD_EVENT_PERSISTENT_DATA
    };
};

}  // namespace Orvyn::Persistence
