/*
 * Collects the values of one puzzle attempt and converts them to and from a single ':'-separated
 * text. Events arrive through the HandleEvent overloads, which look the key up in a table for the
 * value's type and write the member named there. SetBaseParameters then fills in the session
 * numbers and time, so it must run before ToTrackingString for the record to carry them.
 * FromTrackingString reads the same fields back by position, which ties the order of the two
 * methods together.
 */
#include "services/sdk_bridge/track/puzzle_tracker.h"

#include <array>
#include <exception>

#include "engine/core/log.h"
#include "services/sdk_bridge/track/track_text.h"
#include "services/sdk_bridge/track/tracker_constants.h"
#include "services/sdk_bridge/track/tracker_keys.h"

namespace Orvyn::TessaraSdk::Track {

namespace {

using K = PuzzleTrackerConstants;
using P = PuzzleTracker;

// Pairs each whole-number key with the member it feeds and the rule ApplyInt is given for it. The
// size is written out, so adding a row means raising it too, or the code won't compile.
constexpr std::array<IntKey<P>, 12> kIntKeys{{
    {K::InternalTrackPuzzleEventPuzzleNum, &P::_puzzleNum, KeyRule::Set},
    {K::InternalTrackPuzzleEventPuzzleClearTime, &P::_puzzleClearTime, KeyRule::Set},
    {K::TrackPuzzleEventPuzzleRetryCount, &P::_puzzleRetryCountInADay, KeyRule::Set},
    {K::TrackPuzzleEventGameProgressionScore, &P::_gameProgressionScore, KeyRule::Set},
    {K::TrackPuzzleEventLifeUsedInPuzzle, &P::_numLivesUsed, KeyRule::Set},
    {K::TrackPuzzleEventLowestWalletInPuzzle, &P::_lowestWalletInPuzzle, KeyRule::Set},
    {K::TrackPuzzleEventOocView, &P::_oocViewCount, KeyRule::Add},
    {K::TrackPuzzleEventChokePoint1InPuzzle, &P::_numChokePoint1Occurrence, KeyRule::Add},
    {K::TrackPuzzleEventChokePoint2InPuzzle, &P::_numChokePoint2Occurrence, KeyRule::Add},
    {K::InternalTrackPuzzleEventPuzzleDropOff, &P::_numDropOffFromPuzzle, KeyRule::Add},
    {K::InternalTrackPuzzleEventRvViewed, &P::_numRvViewed, KeyRule::Add},
    {K::InternalTrackPuzzleEventBnViewed, &P::_numBnViewed, KeyRule::Add},
}};
constexpr std::array<DoubleKey<P>, 3> kDoubleKeys{{
    {K::InternalTrackPuzzleEventRvRevenueEarned, &P::_rvRevenue},
    {K::InternalTrackPuzzleEventBnRevenueEarned, &P::_bnRevenue},
    {K::InternalTrackPuzzleEventIapRevenueEarned, &P::_iapRevenue},
}};
constexpr std::array<TextKey<P>, 3> kTextKeys{{
    {K::TrackPuzzleEventPuzzleType, &P::_puzzleType},
    {K::InternalTrackPuzzleEventPuzzleClearStatus, &P::_puzzleClearStatus},
    {K::TrackPuzzleEventPopupSurfacedOnPuzzle, &P::_numPopupsInPuzzle},
}};

}  // namespace

// The type of the argument picks the overload and so the table. A revenue passed as an int is
// looked up here, where no revenue key is listed, and not in kDoubleKeys.
void PuzzleTracker::HandleEvent(std::string_view key, std::int32_t value) {
    ApplyInt<P>(*this, kIntKeys, key, value);
}

void PuzzleTracker::HandleEvent(std::string_view key, double value) { ApplyDouble<P>(*this, kDoubleKeys, key, value); }

void PuzzleTracker::HandleEvent(std::string_view key, std::string_view value) { ApplyText<P>(*this, kTextKeys, key, value); }

void PuzzleTracker::HandleEvent(std::string_view key, const CurrencyList& currencies) {
    if (key != K::TrackPuzzleEventGameCurrencyInfo) return;
    // The new texts replace the old ones, so the list must hold all currencies each time. An empty
    // list clears both members.
    CurrencyTexts texts = BuildCurrencyTexts(currencies);
    _currenciesInGame = std::move(texts.names);
    _currenciesInfo = std::move(texts.infos);
}

void PuzzleTracker::SetBaseParameters(std::int32_t sessionNumOfDay, std::int32_t sessionNumLifetime,
                                      std::int32_t trackingNumForSession) {
    _sessionNumOfDay = sessionNumOfDay;
    _sessionNumLifetime = sessionNumLifetime;
    _trackingNumForSession = trackingNumForSession;
    // The time is that of this call, not of the attempt's start.
    _timestampLocal = TrackText::NowSeconds();
}

std::string PuzzleTracker::ToTrackingString() const {
    try {
        using TrackText::RoundTrip;
        const auto n = [](std::int64_t v) { return std::to_string(v); };
        // The position in this array is the field's position in the record, and FromTrackingString
        // must read in the same order. Too many values for kFieldCount won't compile, but too few
        // leave empty fields at the end.
        const std::array<std::string, kFieldCount> fields{
            n(_puzzleNum),           _puzzleType,         n(_puzzleClearTime),       _currenciesInGame,
            _currenciesInfo,         n(_oocViewCount),    _puzzleClearStatus,        n(_numRvViewed),
            RoundTrip(_rvRevenue),   n(_numBnViewed),     RoundTrip(_bnRevenue),     n(_puzzleRetryCountInADay),
            n(_gameProgressionScore), RoundTrip(_iapRevenue), n(_numDropOffFromPuzzle), n(_numLivesUsed),
            _numPopupsInPuzzle,      n(_numChokePoint1Occurrence), n(_numChokePoint2Occurrence),
            n(_lowestWalletInPuzzle), n(_sessionNumOfDay), n(_sessionNumLifetime), n(_trackingNumForSession),
            n(_timestampLocal)};
        std::string text(kRecordName);
        // Empty texts still get their ':', which keeps later fields in place. An untouched tracker
        // starts "puzzle:0::0:::0:", with nothing between the colons for the type and the two
        // currency texts.
        for (const std::string& field : fields) text += ":" + field;
        return text;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("TessaraSDK: Kivra: PuzzleTracker: Exception in ToTrackingString: ") + e.what());
        return {};
    }
}

void PuzzleTracker::FromTrackingString(std::string_view text) {
    try {
        const std::vector<std::string> parts = TrackText::SplitKeepEmpty(text, ':');
        // The name takes one part, so 24 fields need at least 25 parts. This check comes before
        // the first assignment, so a rejected text leaves the tracker as it was. A session record
        // is long enough to pass the size test, and only the name keeps it out. If kFieldCount
        // grows, records stored with fewer fields are skipped whole.
        if (parts.size() < kFieldCount + 1 || parts[0] != kRecordName) return;
        using TrackText::ParseDouble;
        using TrackText::ParseInt;
        // Part 0 is the name, so reading starts at 1 and ends with part 24. Each line takes the
        // next part, so swapping two lines of the same type compiles but swaps their values. All
        // members are overwritten, so restore a record before passing in new events.
        int i = 1;
        _puzzleNum = ParseInt(parts[i++]);
        _puzzleType = parts[i++];
        _puzzleClearTime = ParseInt(parts[i++]);
        _currenciesInGame = parts[i++];
        _currenciesInfo = parts[i++];
        _oocViewCount = ParseInt(parts[i++]);
        _puzzleClearStatus = parts[i++];
        _numRvViewed = ParseInt(parts[i++]);
        _rvRevenue = ParseDouble(parts[i++]);
        _numBnViewed = ParseInt(parts[i++]);
        _bnRevenue = ParseDouble(parts[i++]);
        _puzzleRetryCountInADay = ParseInt(parts[i++]);
        _gameProgressionScore = ParseInt(parts[i++]);
        _iapRevenue = ParseDouble(parts[i++]);
        _numDropOffFromPuzzle = ParseInt(parts[i++]);
        _numLivesUsed = ParseInt(parts[i++]);
        _numPopupsInPuzzle = parts[i++];
        _numChokePoint1Occurrence = ParseInt(parts[i++]);
        _numChokePoint2Occurrence = ParseInt(parts[i++]);
        _lowestWalletInPuzzle = ParseInt(parts[i++]);
        _sessionNumOfDay = ParseInt(parts[i++]);
        _sessionNumLifetime = ParseInt(parts[i++]);
        _trackingNumForSession = ParseInt(parts[i++]);
        _timestampLocal = TrackText::ParseLong(parts[i++]);
        Engine::Log::Info("TessaraSDK: Kivra: PuzzleTracker: FromTrackingString: Data read from string: " +
                          std::string(text));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("TessaraSDK: Kivra: PuzzleTracker: Exception in FromTrackingString: ") + e.what());
    }
}

}  // namespace Orvyn::TessaraSdk::Track
