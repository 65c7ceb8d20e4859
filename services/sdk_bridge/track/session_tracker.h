#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/sdk_bridge/track/currency_info.h"

namespace Orvyn::TessaraSdk::Track {

// One play session, from its start to the long pause that ends it; kept across restarts as
// its record text, since a session outlives a cold start that comes back soon enough.
class SessionTracker {
public:
    static constexpr std::string_view kRecordName = "session";
    static constexpr int kFieldCount = 25;

    void HandleEvent(std::string_view key, std::int32_t value);
    void HandleEvent(std::string_view key, double value);
    void HandleEvent(std::string_view key, std::string_view value);
    void HandleEvent(std::string_view key, const CurrencyList& currencies);

    void SetBaseParameters(std::int32_t sessionNumOfDay, std::int32_t sessionNumLifetime);

    std::string ToTrackingString() const;
    void FromTrackingString(std::string_view text);

    std::int32_t _sessionTime = 0;
    std::int32_t _numPuzzlesCleared = 0;
    std::int32_t _numBnViewed = 0;
    double _bnRevenue = 0;
    std::int32_t _numItViewed = 0;
    double _itRevenue = 0;
    std::int32_t _numRvViewed = 0;
    double _rvRevenue = 0;
    std::string _currenciesInGame;
    std::string _currenciesInfo;
    std::int32_t _startWalletBalance = 0;
    std::int32_t _endWalletBalance = 0;
    double _iapRevenue = 0;
    std::string _iapCurrenciesEarn;
    std::int32_t _lowestWallet = 0;
    std::int32_t _oocViewCount = 0;
    std::string _puzzlesClearedAndFailed;
    std::int32_t _totalEarnActions = 0;
    std::int32_t _lapsedDays = 0;
    std::int32_t _timeFromLastSession = 0;
    std::string _runningEventNames;
    std::int32_t _timeSpentOnPuzzleScreen = 0;
    std::int32_t _sessionNumOfDay = 0;
    std::int32_t _sessionNumLifetime = 0;
    std::int64_t _timestampLocal = 0;
};

}  // namespace Orvyn::TessaraSdk::Track
