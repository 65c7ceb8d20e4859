#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "platform/sdk/embedded_leaderboard_options.h"
#include "platform/sdk/puzzle_master_options.h"

namespace Platform::Sdk {

// How an advert format answers: it fills (loads, shows, closes), has nothing to show, or
// accepts a show and then fails to display.
enum class AdFill { Fill, NoFill, Failure };

// How a full-screen advert that displayed ends: watched to its end (a rewarded video earns its
// reward), closed by the player before its end (no reward, after half the play time), closed
// with its hidden report sent twice, or never closed (no hidden report at all).
enum class AdClose { Watched, ClosedEarly, DuplicateHidden, NeverHidden };

// When the advert mediation reports itself initialised: at once (without the callback
// latency), after mediationDelaySeconds, or never (nothing loads then).
enum class MediationStart { Prompt, Delayed, Never };

// Which kind of error a failure switch raises: one from the SDK's side ("Android"), or any
// other exception.
enum class FailureKind { Android, Other };

// The "sdk" section of platform.json:
//
//   "sdk": {
//     "initString": "1001|7|embedded-user|Orvyn Games|1|IN|1|330|100|order_complete=100:...",
//     "trackingFractions": "100|puzzle=100:session=100",   (absent: not sent)
//     "experiments": {"game_it_ads_cd": 1}, "runtimes": {"name": "text"},
//     "answersBeforeInit": true, "callbackLatencySeconds": 0.2,
//     "unavailable": false, "missingClasses": ["com.ads.sdk.ads.Mediation"],
//     "failures": {"ExperimentManager.getChosenVariantForGame": "android", "Mediation.getInstance": "other"},
//     "ads": {"banner": "fill", "interstitial": "fill|noFill|failure", "rewarded": "fill",
//             "appOpen": "noFill", "loadSeconds": 1, "playSeconds": 2, "grantReward": true,
//             "revenue": 0.01, "currency": "USD", "platform": "embedded_primary",
//             "network": "EmbeddedNetwork", "country": "IN", "consentDialog": false,
//             "close": "watched|closedEarly|duplicateHidden|neverHidden",
//             "mediationStart": "prompt|delayed|never", "mediationDelaySeconds": 15,
//             "bannerHeight": 150},
//     "puzzleMaster": {...},  (see puzzle_master_options.h)
//     "leaderboard": {...}    (see embedded_leaderboard_options.h)
//   }
//
// A failure key is the class's last name segment, '.', the method name ("getInstance"
// included). A value of the wrong kind keeps its default, with a warning.
struct EmbeddedSdkOptions {
    // The identity record; its tenth field is the tracking-fraction table, so the game's
    // shared records (orders served, hot plates, main content, the N-second features) are
    // sampled against the user's fraction of 100 and all go to the tracker queue.
    std::string initString =
        "1001|7|embedded-user|Orvyn Games|1|IN|1|330|100|"
        "order_complete=100:hot_plates=100:main_content=100:gameNSec=100";
    std::optional<std::string> trackingFractions;
    // Shipped with the advert pass's experiment on its first variant (an "experiments" entry of
    // platform.json of the same name replaces it).
    std::map<std::string, int> experiments{{"game_ad_pass", 1}};
    // Shipped with the interstitial rules of a new player: every moment on from the first day,
    // and the advert pass of that first variant, open to a new player (a "runtimes" entry of
    // platform.json of the same name replaces either).
    std::map<std::string, std::string> runtimes{
        {"game_it_ads_cd",
         R"({"daysToWaitForInterstitial":0,"delayInSecondsBetweenInterstitialAds":90,)"
         R"("delayInSecondsBetweenRewardedVideoAndInterstitial":60,"delayInSecondsBeforeSessionFirstInterstitial":30,)"
         R"("triggerMeta":true,"triggerOrderServe":true,"triggerOutOfEnergy":true,"triggerLevelComplete":true,)"
         R"("unlockLevel":2})"},
        {"game_ad_pass_var1",
         R"({"unlockLevel":1,"unlockDay":1,"isEnable":1,"autoOpenCounter":1,"iapType":"IAP_0_99",)"
         R"("rewardRoadItems":"3.3_50&3.2_10&3.1_5&3.3_100&3.2_20&3.1_10&3.3_150&3.2_30&3.1_15&3.3_200",)"
         R"("rewardRoadCooldowns":"60&120&180&240&300&360&420&480&540&600",)"
         R"("weeklyAdsMilestones":"10$20$30","weeklyAdsRewards":"3.1_20&3.3_500&3.1_50"})"}};
    // Whether the user's variants and runtime values are known before the SDK finished its
    // initialisation (from an earlier run); otherwise they read 0 and "" until then.
    bool answersBeforeInit = true;
    double callbackLatencySeconds = 0.2;
    // No class of the SDK exists (a build without it).
    bool unavailable = false;
    std::set<std::string> missingClasses;
    std::map<std::string, FailureKind> failures;
    // A desktop session (not from the file): adverts are drawn and the player closes them.
    bool windowed = false;
    // Where the SDK keeps what it owns across runs, as a phone's SDK keeps it in the app's
    // storage (not from the file: the data folder). Empty: kept in memory only.
    std::filesystem::path dataDir;
    // Whether the calls are kept for EmbeddedSdk::Calls (not from the file). Tests read them;
    // the shipped game does not, and there each line would hold the tracking batch it was
    // handed, a couple of thousand lines at a time for as long as the game is played.
    bool keepCalls = true;

    PuzzleMasterOptions puzzleMaster;

    struct Ads {
        AdFill banner = AdFill::Fill;
        AdFill interstitial = AdFill::Fill;
        AdFill rewarded = AdFill::Fill;
        AdFill appOpen = AdFill::NoFill;
        double loadSeconds = 1.0;
        double playSeconds = 2.0;
        bool grantReward = true;
        double revenue = 0.01;
        std::string currency = "USD";
        std::string platform = "embedded_primary";
        std::string network = "EmbeddedNetwork";
        std::string country = "IN";
        bool consentDialog = false;
        // Of interstitials and rewarded videos.
        AdClose close = AdClose::Watched;
        MediationStart mediationStart = MediationStart::Prompt;
        double mediationDelaySeconds = 15.0;
        // The drawn banner's height in pixels of a 1920-pixel-high screen, scaled with the
        // screen's height: the room the game keeps free for it.
        double bannerHeight = 150.0;
    } ads;

    // "leaderboard": the leaderboard module's states, opponents and rewards.
    EmbeddedLeaderboardOptions leaderboard;

    static EmbeddedSdkOptions FromJson(const nlohmann::json& section);
};

}  // namespace Platform::Sdk
