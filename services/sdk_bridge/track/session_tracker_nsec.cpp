/*
 * Collects the figures of one short window of play and writes them in the shared record layout.
 * Key tables route most events, while numbered text keys go straight into the snapshot slots.
 * SetBaseParameters closes the window by adding the session numbers, length and time and by
 * building the text of cleared and failed puzzles. It therefore has to run after the last puzzle
 * event and before ToTrackingString. The class only writes its record and has no method to read
 * one back.
 */
#include "services/sdk_bridge/track/session_tracker_nsec.h"

#include <exception>

#include "engine/core/log.h"
#include "services/sdk_bridge/track/track_text.h"
#include "services/sdk_bridge/track/tracker_constants.h"
#include "services/sdk_bridge/track/tracker_keys.h"

namespace Orvyn::TessaraSdk::Track {

namespace {

using K = SessionTrackerNSecConstants;
using N = SessionTrackerNSec;

// Twelve of these rows use Count, where the other trackers use Set or Add for members of the same
// name. _totalEarnActions, for one, is Set in the session tracker, so rows can't be copied between
// the tables unchanged.
constexpr std::array<IntKey<N>, 14> kIntKeys{{
    {K::TRACK_SESSION_EVENT_N_SEC_LOWEST_WALLET_IN_SESSION, &N::_lowestWallet, KeyRule::Set},
    {K::TRACK_SESSION_EVENT_N_SEC_TIME_SPENT_ON_PUZZLE, &N::_timeSpentOnPuzzleScreen, KeyRule::Set},
    {K::INTERNAL_TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLES_START, &N::_numPuzzlesStart, KeyRule::Count},
    {K::INTERNAL_TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLES_CLEARED, &N::_numPuzzlesCleared, KeyRule::Count},
    {K::INTERNAL_TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLES_FAILED, &N::_numPuzzlesFailed, KeyRule::Count},
    {K::INTERNAL_TRACK_SESSION_EVENT_N_SEC_BN_VIEWED, &N::_numBnViewed, KeyRule::Count},
    {K::INTERNAL_TRACK_SESSION_EVENT_N_SEC_IT_VIEWED, &N::_numItViewed, KeyRule::Count},
    {K::INTERNAL_TRACK_SESSION_EVENT_N_SEC_RV_VIEWED, &N::_numRvViewed, KeyRule::Count},
    {K::TRACK_SESSION_EVENT_N_SEC_OOC_VIEW, &N::_oocViewCount, KeyRule::Count},
    {K::TRACK_SESSION_EVENT_N_SEC_TOTAL_EARN_ACTIONS, &N::_totalEarnActions, KeyRule::Count},
    {K::TRACK_SESSION_EVENT_N_SEC_NUM_SS_VIEWS, &N::_storeScreenViewCount, KeyRule::Count},
    {K::TRACK_SESSION_EVENT_N_SEC_NUM_HOME_VIEWS, &N::_homeScreenViewCount, KeyRule::Count},
    {K::TRACK_SESSION_EVENT_N_SEC_NUM_PUZZLE_VIEWS, &N::_puzzleScreenViewCount, KeyRule::Count},
    {K::TRACK_SESSION_EVENT_N_SEC_NUM_POPUP_VIEWS, &N::_numPopupViews, KeyRule::Count},
}};
constexpr std::array<DoubleKey<N>, 4> kDoubleKeys{{
    {K::INTERNAL_TRACK_SESSION_EVENT_N_SEC_BN_REVENUE_EARNED, &N::_bnRevenue},
    {K::INTERNAL_TRACK_SESSION_EVENT_N_SEC_IT_REVENUE_EARNED, &N::_itRevenue},
    {K::INTERNAL_TRACK_SESSION_EVENT_N_SEC_RV_REVENUE_EARNED, &N::_rvRevenue},
    {K::INTERNAL_TRACK_SESSION_EVENT_N_SEC_IAP_REVENUE_EARNED, &N::_iapRevenue},
}};
constexpr std::array<TextKey<N>, 2> kTextKeys{{
    {K::TRACK_SESSION_EVENT_N_SEC_NUM_SUB_CLEARS_PUZZLE, &N::_numSubClearsInPuzzle},
    {K::TRACK_SESSION_EVENT_N_SEC_RUNNING_EVENT_NAMES, &N::_runningEventNames},
}};

}  // namespace

void SessionTrackerNSec::HandleEvent(std::string_view key, std::int32_t value) {
    ApplyInt<N>(*this, kIntKeys, key, value);
}

void SessionTrackerNSec::HandleEvent(std::string_view key, double value) {
    ApplyDouble<N>(*this, kDoubleKeys, key, value);
}

void SessionTrackerNSec::HandleEvent(std::string_view key, std::string_view value) {
    ApplyText<N>(*this, kTextKeys, key, value);
    // Slot keys are not in kTextKeys, so they are handled after the table lookup.
    if (!key.starts_with(K::TRACK_SESSION_EVENT_N_SEC_SLOT_PREFIX)) return;
    // Exactly "s23" .. "s40": "s023" or "s23x" are other keys.
    const std::string_view number = key.substr(K::TRACK_SESSION_EVENT_N_SEC_SLOT_PREFIX.size());
    if (number.size() != 2 || number[0] < '1' || number[0] > '9' || number[1] < '0' || number[1] > '9') return;
    // "s31" gives 3 * 10 + 1 = 31, which Slot stores at index 31 - 23 = 8. The range test must
    // come first because Slot uses at(), which throws outside the array. "s22" and "s41" are
    // dropped here, and the slots below 23 are filled from members in ToTrackingString.
    const int slot = (number[0] - '0') * 10 + (number[1] - '0');
    if (slot >= kFirstSlot && slot <= kLastSlot) Slot(slot) = std::string(value);
}

void SessionTrackerNSec::HandleEvent(std::string_view key, const CurrencyList& currencies) {
    if (key != K::TRACK_SESSION_EVENT_N_SEC_GAME_CURRENCY_INFO) return;
    CurrencyTexts texts = BuildCurrencyTexts(currencies);
    _currenciesInGame = std::move(texts.names);
    _currenciesInfo = std::move(texts.infos);
}

void SessionTrackerNSec::SetBaseParameters(std::int32_t sessionNumOfDay, std::int32_t sessionNumLifetime,
                                           std::int32_t sessionTime) {
    _sessionNumOfDay = sessionNumOfDay;
    _sessionNumLifetime = sessionNumLifetime;
    _sessionTime = sessionTime;
    // Built from the counters as they stand now: 3 cleared and 1 failed give "3_1". Later puzzle
    // events change the counters but not this text until the next call.
    _puzzlesClearedAndFailed = std::to_string(_numPuzzlesCleared) + "_" + std::to_string(_numPuzzlesFailed);
    _timestampLocal = TrackText::NowSeconds();
}

std::string SessionTrackerNSec::ToTrackingString() const {
    try {
        using TrackText::RoundTrip;
        const auto n = [](std::int64_t v) { return std::to_string(v); };
        // Three parts come before the slots: the layout name, the parent and the time. Slot n is
        // therefore part n + 2 when the name is counted as part 0.
        std::string text = "shared:" + std::string(kParent) + ":" + n(_timestampLocal);
        // These 22 values are slots 1 to 22, and _slots follows with 23 to 40. The array takes its
        // size from the list, so the compiler won't notice an added or missing value, which would
        // shift every snapshot slot after it.
        const std::string firstSlots[] = {
            n(_numPuzzlesStart),      n(_numPuzzlesCleared),    n(_numPuzzlesFailed),     n(_timeSpentOnPuzzleScreen),
            _numSubClearsInPuzzle,    _puzzlesClearedAndFailed, _currenciesInGame,        _currenciesInfo,
            n(_lowestWallet),         n(_oocViewCount),         n(_totalEarnActions),     _runningEventNames,
            n(_storeScreenViewCount), n(_homeScreenViewCount),  n(_puzzleScreenViewCount), n(_numPopupViews),
            n(_sessionTime),          n(_sessionNumOfDay),      n(_sessionNumLifetime),   n(_numBnViewed),
            n(_numItViewed),          n(_numRvViewed)};
        for (const std::string& slot : firstSlots) text += ":" + slot;
        // Unset slots are written as empty texts, so the revenues always start at the same part.
        for (const std::string& slot : _slots) text += ":" + slot;
        for (double revenue : {_bnRevenue, _itRevenue, _rvRevenue, _iapRevenue}) text += ":" + RoundTrip(revenue);
        // The four revenues are numbers 1 to 4 of ten, and the loop fills 5 to 10 with six zeros.
        // A new revenue in the list above must raise the start value by one to keep the total.
        for (int i = 5; i <= 10; ++i) text += ":0";
        return text;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("TessaraSDK: Kivra: SessionTrackerNSec: Exception in ToTrackingString: ") +
                           e.what());
        return {};
    }
}

}  // namespace Orvyn::TessaraSdk::Track
