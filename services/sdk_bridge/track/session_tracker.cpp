/*
 * Gathers the totals of a play session and stores them as one ':'-separated text that can be
 * loaded again. HandleEvent finds the member for a key in the table for the value's type, while
 * currency lists are matched by hand. SetBaseParameters adds the session numbers and the current
 * time, and is meant to run before the record is written. ToTrackingString and FromTrackingString
 * share no field list, so any change to the order or number of fields must be made in both.
 */
#include "services/sdk_bridge/track/session_tracker.h"

#include <array>
#include <exception>

#include "engine/core/log.h"
#include "services/sdk_bridge/track/track_text.h"
#include "services/sdk_bridge/track/tracker_constants.h"
#include "services/sdk_bridge/track/tracker_keys.h"

namespace Orvyn::TessaraSdk::Track {

namespace {

using K = SessionTrackerConstants;
using S = SessionTracker;

// The eight Set rows take figures the caller has already worked out for the session, and the five
// Add rows take amounts per event. The rule is passed to ApplyInt with the key, so a sender must
// know which kind its key is.
constexpr std::array<IntKey<S>, 13> kIntKeys{{
    {K::InternalTrackSessionEventSessionTime, &S::_sessionTime, KeyRule::Set},
    {K::TrackSessionEventStartWalletBalance, &S::_startWalletBalance, KeyRule::Set},
    {K::TrackSessionEventEndWalletBalance, &S::_endWalletBalance, KeyRule::Set},
    {K::TrackSessionEventLowestWalletInSession, &S::_lowestWallet, KeyRule::Set},
    {K::TrackSessionEventTotalEarnActions, &S::_totalEarnActions, KeyRule::Set},
    {K::TrackSessionEventLapsedDays, &S::_lapsedDays, KeyRule::Set},
    {K::TrackSessionEventTimeFromLastSession, &S::_timeFromLastSession, KeyRule::Set},
    {K::TrackSessionEventTimeSpentOnPuzzle, &S::_timeSpentOnPuzzleScreen, KeyRule::Set},
    {K::InternalTrackSessionEventPuzzleCleared, &S::_numPuzzlesCleared, KeyRule::Add},
    {K::TrackSessionEventOocView, &S::_oocViewCount, KeyRule::Add},
    {K::InternalTrackSessionEventBnViewed, &S::_numBnViewed, KeyRule::Add},
    {K::InternalTrackSessionEventItViewed, &S::_numItViewed, KeyRule::Add},
    {K::InternalTrackSessionEventRvViewed, &S::_numRvViewed, KeyRule::Add},
}};
// These rows have no rule column: ApplyDouble handles all revenue keys alike.
constexpr std::array<DoubleKey<S>, 4> kDoubleKeys{{
    {K::InternalTrackSessionEventBnRevenueEarned, &S::_bnRevenue},
    {K::InternalTrackSessionEventItRevenueEarned, &S::_itRevenue},
    {K::InternalTrackSessionEventRvRevenueEarned, &S::_rvRevenue},
    {K::InternalTrackSessionEventIapRevenueEarned, &S::_iapRevenue},
}};
constexpr std::array<TextKey<S>, 2> kTextKeys{{
    {K::TrackSessionEventNumPuzzlesClearedAndFailed, &S::_puzzlesClearedAndFailed},
    {K::TrackSessionEventRunningEventNames, &S::_runningEventNames},
}};

}  // namespace

void SessionTracker::HandleEvent(std::string_view key, std::int32_t value) { ApplyInt<S>(*this, kIntKeys, key, value); }

void SessionTracker::HandleEvent(std::string_view key, double value) { ApplyDouble<S>(*this, kDoubleKeys, key, value); }

void SessionTracker::HandleEvent(std::string_view key, std::string_view value) { ApplyText<S>(*this, kTextKeys, key, value); }

void SessionTracker::HandleEvent(std::string_view key, const CurrencyList& currencies) {
    // The two keys use the same list type but keep different parts of it. The game currency key
    // stores names and full movements, while the purchase key stores just the Earn values, without
    // names. Earn values of 50 and 3 become "50@3". Any other key changes nothing.
    if (key == K::TrackSessionEventGameCurrencyInfo) {
        CurrencyTexts texts = BuildCurrencyTexts(currencies);
        _currenciesInGame = std::move(texts.names);
        _currenciesInfo = std::move(texts.infos);
    } else if (key == K::TrackSessionEventIapCurrenciesEarned) {
        _iapCurrenciesEarn = BuildEarnText(currencies);
    }
}

// Unlike the puzzle tracker, a session has no running number within itself, so two numbers and the
// time are enough. Calling it again simply moves the time forward.
void SessionTracker::SetBaseParameters(std::int32_t sessionNumOfDay, std::int32_t sessionNumLifetime) {
    _sessionNumOfDay = sessionNumOfDay;
    _sessionNumLifetime = sessionNumLifetime;
    _timestampLocal = TrackText::NowSeconds();
}

std::string SessionTracker::ToTrackingString() const {
    try {
        using TrackText::RoundTrip;
        // Taking a 64-bit value lets one helper serve both the 32-bit counters and the 64-bit
        // timestamp without narrowing.
        const auto n = [](std::int64_t v) { return std::to_string(v); };
        // Counts and their revenues sit side by side here, not in the order of the key tables. A
        // session of 300 with 2 puzzles cleared and 4 in _numBnViewed starts "session:300:2:4:".
        // The array size comes from kFieldCount, so raising that without adding a value here
        // leaves an empty last field.
        const std::array<std::string, kFieldCount> fields{
            n(_sessionTime),        n(_numPuzzlesCleared),   n(_numBnViewed),     RoundTrip(_bnRevenue),
            n(_numItViewed),        RoundTrip(_itRevenue),   n(_numRvViewed),     RoundTrip(_rvRevenue),
            _currenciesInGame,      _currenciesInfo,         n(_startWalletBalance), n(_endWalletBalance),
            RoundTrip(_iapRevenue), _iapCurrenciesEarn,      n(_lowestWallet),    n(_oocViewCount),
            _puzzlesClearedAndFailed, n(_totalEarnActions),  n(_lapsedDays),      n(_timeFromLastSession),
            _runningEventNames,     n(_timeSpentOnPuzzleScreen), n(_sessionNumOfDay), n(_sessionNumLifetime),
            n(_timestampLocal)};
        std::string text(kRecordName);
        for (const std::string& field : fields) text += ":" + field;
        return text;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("TessaraSDK: Kivra: SessionTracker: Exception in ToTrackingString: ") + e.what());
        // An empty result marks failure. If it is later given to FromTrackingString, it has too
        // few parts and is ignored.
        return {};
    }
}

void SessionTracker::FromTrackingString(std::string_view text) {
    try {
        const std::vector<std::string> parts = TrackText::SplitKeepEmpty(text, ':');
        // The 25 fields and the name make 26 parts. A shorter text, or one with another name,
        // returns before any member is touched. Parts beyond the 26th are not read.
        if (parts.size() < kFieldCount + 1 || parts[0] != kRecordName) return;
        using TrackText::ParseDouble;
        using TrackText::ParseInt;
        // Reads parts 1 to 25 in the order ToTrackingString wrote them. Counts added before this
        // call are replaced, not summed, so load the stored session first and send events
        // afterwards.
        int i = 1;
        _sessionTime = ParseInt(parts[i++]);
        _numPuzzlesCleared = ParseInt(parts[i++]);
        _numBnViewed = ParseInt(parts[i++]);
        _bnRevenue = ParseDouble(parts[i++]);
        _numItViewed = ParseInt(parts[i++]);
        _itRevenue = ParseDouble(parts[i++]);
        _numRvViewed = ParseInt(parts[i++]);
        _rvRevenue = ParseDouble(parts[i++]);
        _currenciesInGame = parts[i++];
        _currenciesInfo = parts[i++];
        _startWalletBalance = ParseInt(parts[i++]);
        _endWalletBalance = ParseInt(parts[i++]);
        _iapRevenue = ParseDouble(parts[i++]);
        _iapCurrenciesEarn = parts[i++];
        _lowestWallet = ParseInt(parts[i++]);
        _oocViewCount = ParseInt(parts[i++]);
        _puzzlesClearedAndFailed = parts[i++];
        _totalEarnActions = ParseInt(parts[i++]);
        _lapsedDays = ParseInt(parts[i++]);
        _timeFromLastSession = ParseInt(parts[i++]);
        _runningEventNames = parts[i++];
        _timeSpentOnPuzzleScreen = ParseInt(parts[i++]);
        _sessionNumOfDay = ParseInt(parts[i++]);
        _sessionNumLifetime = ParseInt(parts[i++]);
        // The time needs the 64-bit parser, as seconds since 1970 pass the 32-bit limit in 2038.
        _timestampLocal = TrackText::ParseLong(parts[i++]);
        Engine::Log::Info("TessaraSDK: Kivra: SessionTracker: FromTrackingString: Data read from string: " +
                          std::string(text));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("TessaraSDK: Kivra: SessionTracker: Exception in FromTrackingString: ") + e.what());
    }
}

}  // namespace Orvyn::TessaraSdk::Track
