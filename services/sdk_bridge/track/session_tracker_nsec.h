#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/sdk_bridge/track/currency_info.h"

namespace Orvyn::TessaraSdk::Track {

// One window of about a minute of play. Its record takes the shared layout under the parent
// "sessionNSec" but goes to the SDK's Android side with the other live records, unsampled.
class SessionTrackerNSec {
public:
    static constexpr std::string_view kParent = "sessionNSec";
    static constexpr int kFirstSlot = 23;
    static constexpr int kLastSlot = 40;

    void HandleEvent(std::string_view key, std::int32_t value);
    void HandleEvent(std::string_view key, double value);
    void HandleEvent(std::string_view key, std::string_view value);
    void HandleEvent(std::string_view key, const CurrencyList& currencies);

    // The session numbers and the window's length in seconds.
    void SetBaseParameters(std::int32_t sessionNumOfDay, std::int32_t sessionNumLifetime, std::int32_t sessionTime);

    std::string ToTrackingString() const;

    // The snapshot slot s23 .. s40.
    std::string& Slot(int number) { return _slots.at(static_cast<size_t>(number - kFirstSlot)); }
    const std::string& Slot(int number) const { return _slots.at(static_cast<size_t>(number - kFirstSlot)); }

    // Start of the window in Unix seconds; 0 when its beginning was not measured.
    std::int64_t LastTrackingAt = 0;
    std::int32_t _numBnViewed = 0;
    std::int32_t _numItViewed = 0;
    std::int32_t _numRvViewed = 0;
    std::int32_t _numPuzzlesStart = 0;
    std::int32_t _numPuzzlesCleared = 0;
    std::int32_t _numPuzzlesFailed = 0;
    std::int32_t _timeSpentOnPuzzleScreen = 0;
    std::string _numSubClearsInPuzzle;
    std::string _puzzlesClearedAndFailed;
    std::string _currenciesInGame;
    std::string _currenciesInfo;
    std::int32_t _lowestWallet = 0;
    std::int32_t _oocViewCount = 0;
    std::int32_t _totalEarnActions = 0;
    std::string _runningEventNames;
    std::int32_t _storeScreenViewCount = 0;
    std::int32_t _homeScreenViewCount = 0;
    std::int32_t _puzzleScreenViewCount = 0;
    std::int32_t _numPopupViews = 0;
    std::int32_t _sessionTime = 0;
    std::int32_t _sessionNumOfDay = 0;
    std::int32_t _sessionNumLifetime = 0;
    double _bnRevenue = 0;
    double _itRevenue = 0;
    double _rvRevenue = 0;
    double _iapRevenue = 0;
    std::int64_t _timestampLocal = 0;

private:
    std::array<std::string, kLastSlot - kFirstSlot + 1> _slots{};
};

}  // namespace Orvyn::TessaraSdk::Track
