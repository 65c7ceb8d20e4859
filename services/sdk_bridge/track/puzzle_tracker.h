#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/sdk_bridge/track/currency_info.h"

namespace Orvyn::TessaraSdk::Track {

// One level attempt: what the game and the SDK told it while the level ran, closed by the
// tracking bridge at the level's end and kept across restarts as its record text.
class PuzzleTracker {
public:
    static constexpr std::string_view kRecordName = "puzzle";
    // The record's fields after its name.
    static constexpr int kFieldCount = 24;

    void HandleEvent(std::string_view key, std::int32_t value);
    void HandleEvent(std::string_view key, double value);
    void HandleEvent(std::string_view key, std::string_view value);
    void HandleEvent(std::string_view key, const CurrencyList& currencies);

    // Stamps the session numbers, the record's number in its session and the time.
    void SetBaseParameters(std::int32_t sessionNumOfDay, std::int32_t sessionNumLifetime, std::int32_t trackingNumForSession);

    // "puzzle:" and the 24 fields joined by ':'; empty when it cannot be built (logged).
    std::string ToTrackingString() const;
    // Reads a stored record; a text of another kind or with too few fields reads nothing.
    void FromTrackingString(std::string_view text);

    std::int32_t _puzzleNum = 0;
    std::string _puzzleType;
    std::int32_t _puzzleClearTime = 0;
    std::string _currenciesInGame;
    std::string _currenciesInfo;
    std::int32_t _oocViewCount = 0;
    std::string _puzzleClearStatus;
    std::int32_t _numRvViewed = 0;
    double _rvRevenue = 0;
    std::int32_t _numBnViewed = 0;
    double _bnRevenue = 0;
    std::int32_t _puzzleRetryCountInADay = 0;
    std::int32_t _gameProgressionScore = 0;
    double _iapRevenue = 0;
    std::int32_t _numDropOffFromPuzzle = 0;
    std::int32_t _numLivesUsed = 0;
    std::string _numPopupsInPuzzle;
    std::int32_t _numChokePoint1Occurrence = 0;
    std::int32_t _numChokePoint2Occurrence = 0;
    std::int32_t _lowestWalletInPuzzle = 0;
    std::int32_t _sessionNumOfDay = 0;
    std::int32_t _sessionNumLifetime = 0;
    std::int32_t _trackingNumForSession = 0;
    std::int64_t _timestampLocal = 0;
};

}  // namespace Orvyn::TessaraSdk::Track
