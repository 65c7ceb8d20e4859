/*
 * Reports general moments of play through two channels: Send, which carries key and value pairs,
 * and Design, which carries one id built from parts by DesignId. Some moments use both, the
 * shortage popups use only Design, and the others only Send. The connectivity report takes two
 * steps: a query goes to the checker, and its callback sends the event.
 */
#include "analytics/events/miscellaneous_analytics_handler.h"

#include "contracts/analytics/common_analytics_constants.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "persistence/connectivity/internet_checker.h"

namespace Orvyn::Analytics {

using C = CommonAnalyticsConstants;

void MiscellaneousAnalyticsHandler::TriggerNetworkCheckEvent() {
    auto* checker = FindOne<Persistence::InternetChecker>();
    if (!checker) {
        Engine::Log::Warning("MiscellaneousAnalyticsHandler: no connectivity checker; the network status is not reported");
        return;
    }
    // The answer is read inside the callback, so the event goes out when the checker calls back.
    // Without a checker nothing is sent, which keeps an unknown state apart from "OFF".
    checker->CheckConnection(Persistence::InternetCheckHandle::Make(
        Engine::Ref<Engine::Object>(this),
        Engine::BindTo(this, [this](Persistence::InternetCheckHandle& query) {
            NetworkStatusAtStart(query.IsConnectionAvailable());
        }),
        true));
}

void MiscellaneousAnalyticsHandler::PlayClick(std::int32_t sessionNo, std::int32_t xpLevelNo, std::int32_t levelNo,
                                              const std::string& energyRange, const std::string& coinRange,
                                              const std::string& gemRange, const std::string& leafRange) {
    // The ranges arrive as ready text and only the three numbers are converted. The leaf range is
    // reported under the STAR_RANGE key.
    Send("PlayClick", {{SESSION_NUMBER, Number(sessionNo)},
                       {C::XP_LEVEL_NO, Number(xpLevelNo)},
                       {C::LEVEL_NO, Number(levelNo)},
                       {C::ENERGY_RANGE, energyRange},
                       {C::COIN_RANGE, coinRange},
                       {C::GEM_RANGE, gemRange},
                       {C::STAR_RANGE, leafRange}});
}

void MiscellaneousAnalyticsHandler::NetworkStatusAtStart(bool connected) {
    Send("NetworkStatusAtStart", {{STATUS, connected ? "ON" : "OFF"}});
}

void MiscellaneousAnalyticsHandler::LanguageSelected(const std::string& languageCode) {
    Send("LanguageSelected", {{LANGUAGE_CODE, languageCode}});
    // The language code becomes part of the design id, so each language is counted under its own
    // id.
    Design(DesignId("LanguageSelected", {languageCode}));
}

void MiscellaneousAnalyticsHandler::Reward_Stack_Click(const std::string& itemId, std::int32_t level) {
    Send("Reward_Stack_Click", {{C::LEVEL_NO, Number(level)}, {C::ITEM_ID, itemId}});
}

// The popup name is a part of the id, not a parameter, so a renamed popup starts a new design id.
void MiscellaneousAnalyticsHandler::Out_of_Energy_Displayed(const std::string& popupName) {
    Design(DesignId("Out_of_Energy_Displayed", {popupName}));
}

void MiscellaneousAnalyticsHandler::Out_of_Gem_Displayed(const std::string& popupName) {
    Design(DesignId("Out_of_Gem_Displayed", {popupName}));
}

// Unknown breaks out of the switch to the last return, which also catches a value outside the
// named cases, so the result is never null. With no default case, compilers that warn about
// unhandled enumerators can point out a newly added reason.
const char* MiscellaneousAnalyticsHandler::FailureReasonName(Foundation::AssetLoadingFailure reason) {
    switch (reason) {
        case Foundation::AssetLoadingFailure::InvalidAddress: return "InvalidAddress";
        case Foundation::AssetLoadingFailure::DownloadCheckFailed: return "DownloadCheckFailed";
        case Foundation::AssetLoadingFailure::DownloadFailed: return "DownloadFailed";
        case Foundation::AssetLoadingFailure::Unknown: break;
    }
    return "Unknown";
}

void MiscellaneousAnalyticsHandler::Loading_Failed(Foundation::AssetLoadingFailure reason, const std::string& assetAddress) {
    const char* name = FailureReasonName(reason);
    Send("Loading_Failed", {{"FailureReason", name}, {"AssetAddress", assetAddress}});
    // The reason comes before the address, so a failed download of "x" passes the parts
    // "DownloadFailed" and "x", in that order.
    Design(DesignId("Loading_Failed", {name, assetAddress}));
}

}  // namespace Orvyn::Analytics
