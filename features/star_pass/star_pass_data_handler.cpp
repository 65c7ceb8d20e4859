/*
 * Turns the star pass record to and from JSON, repairs bad values on the way in and answers the
 * sums on it. Save, cloud and legacy texts go through Read, which writes its result only after the
 * repairs, so a failed read leaves no half-filled record. Reads use Record(), which falls back to
 * a shared default; changes use Mutable() or replace the record, and where an event follows, the
 * save comes first. Points have two parts, applied and pending: the claim buttons look at the
 * applied level index, while the unclaimed sums use GetExpectedLevel, which counts both.
 */
#include "features/star_pass/star_pass_data_handler.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "features/star_pass/i_star_pass_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "persistence/storage/game_data_storage.h"
#include "persistence/storage/repaired_values.h"

namespace Orvyn::Feature::StarPass {

namespace {

constexpr const char* kLog = "[StarPassDataHandler] ";
// Text saved when there is no record; Read turns the same literal back into no record, so the
// absence survives a save and a load.
constexpr const char* kNull = "null";

// The claimed lists are in the order of claiming, not sorted, hence the full scan.
bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- Save contract ----

std::string StarPassDataHandler::GetSaveData() {
    return record_ ? Engine::FullJson::ToJson(*record_) : std::string(kNull);
}

// ImportLegacyPreference acts on the result; Save() drops it, so after a refused write an ordinary
// change lives on in memory alone.
bool StarPassDataHandler::SaveData() { return Persistence::GameDataStorage::SaveData(this); }

// Works on a local record and moves it out at the end, so on false the caller's record is
// untouched. JSON null succeeds with an empty optional, so callers must go by the return value and
// not by whether a record came back.
bool StarPassDataHandler::Read(const std::string& text, std::optional<StarPassPlayerData>& record,
                               bool fromFile) const {
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    // An unreadable save file is the loader's to tell, with the file set aside.
    if (!parsed) {
        if (!fromFile) Engine::Log::Warning(std::string(kLog) + "the record does not read (" + failure + ")");
        return false;
    }
    if (parsed->is_null()) {
        record.reset();
        return true;
    }
    if (!parsed->is_object()) {
        if (!fromFile) Engine::Log::Warning(std::string(kLog) + "the record is no JSON object");
        return false;
    }
    const auto report = [&](const std::string& field, const std::string& repair) {
        if (fromFile) return Persistence::ReportRepairedValue(kId, field, repair);
        Engine::Log::Warning(std::string(kLog) + "the record's " + field + " " + repair);
    };
    // Begins with default values, so a field that fails to read keeps its default while the others
    // are still filled.
    StarPassPlayerData read;
    for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(*parsed, read))
        report(bad.field, "does not read (" + bad.reason + "); it takes a new pass's value");
    // A level index or a lifetime count below 0 would pay levels again or sell a purchase as a
    // first one; the points (pending ones go below 0 when points are taken back) are summed, so
    // both are held where the sum cannot overflow.
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    // Reports before overwriting, so the message still holds the value that was read: a count of
    // -3 is told as -3 and becomes 0.
    const auto clamp = [&](const char* field, std::int32_t& value, std::int32_t low) {
        if (value >= low) return;
        report(field, "is " + std::to_string(value) + "; it is set to " + std::to_string(low));
        value = low;
    };
    clamp("currentSlotIndex", read.currentSlotIndex, 0);
    clamp("vipPurchasesLifetime", read.vipPurchasesLifetime, 0);
    clamp("plusPurchasesLifetime", read.plusPurchasesLifetime, 0);
    clamp("supplementPurchasesLifetime", read.supplementPurchasesLifetime, 0);
    // The bound is half the 32-bit maximum, 1073741823, so two values at the bound add up to
    // 2147483646 and GetTotalPoint still fits. A stored 2000000000 becomes 1073741823, and
    // -2000000000 becomes -1073741823.
    const auto hold = [&](const char* field, std::int32_t& value) {
        const std::int32_t bound = kMost / 2;
        if (value >= -bound && value <= bound) return;
        const std::int32_t held = value < 0 ? -bound : bound;
        report(field, "is " + std::to_string(value) + "; it is set to " + std::to_string(held));
        value = held;
    };
    hold("currentProgress", read.currentProgress);
    hold("remainingPointToAdd", read.remainingPointToAdd);
    record = std::move(read);
    return true;
}

bool StarPassDataHandler::SetSaveData(const std::string& data) {
    if (Engine::JsonDetail::IsBlank(data)) {
        // Cleared first, because the import sets a record only when it finds a readable one.
        record_.reset();
        ImportLegacyPreference();
        return true;
    }
    std::optional<StarPassPlayerData> record;
    if (Read(data, record, true)) {
        record_ = std::move(record);
        return true;
    }
    // The loader sets the file aside; the player goes on as one without a pass, and a new one
    // starts at the next start-up.
    record_.reset();
    return false;
}

// The order is take over, save, delete: deleting the key any earlier would lose the record if the
// save were refused. The old text is read as plain text and not as a save file, so its repairs are
// logged as warnings.
void StarPassDataHandler::ImportLegacyPreference() {
    if (!Engine::PlayerPrefs::HasKey(kLegacyKey)) return;
    std::optional<StarPassPlayerData> record;
    if (!Read(Engine::PlayerPrefs::GetString(kLegacyKey), record)) {
        // Kept: a later version may read what this one cannot.
        Engine::Log::Warning(std::string(kLog) + "the record of the older key " + kLegacyKey +
                             " does not read; it is left where it is");
        return;
    }
    record_ = std::move(record);
    // The key goes only once the imported record is on its way to the disk; while saving is
    // off the next start imports it again.
    if (!SaveData()) return;
    Engine::PlayerPrefs::DeleteKey(kLegacyKey);
    Engine::PlayerPrefs::Save();
    Engine::Log::Info(std::string(kLog) + "the record of the older key " + kLegacyKey + " was imported");
}

// Replaces the record in memory alone: nothing is saved and no event is raised here.
bool StarPassDataHandler::SetCloudSyncData(const std::string& data) {
    if (Engine::JsonDetail::IsBlank(data)) return true;
    std::optional<StarPassPlayerData> record;
    if (!Read(data, record)) return false;
    record_ = std::move(record);
    return true;
}

// Reads like the cloud data, but the caller gets no answer; an unreadable text shows only as
// Read's warning, and the present record stays.
void StarPassDataHandler::SetLegacySyncData(const std::string& data) {
    if (Engine::JsonDetail::IsBlank(data)) return;
    std::optional<StarPassPlayerData> record;
    if (Read(data, record)) record_ = std::move(record);
}

// ---- The record ----

const StarPassPlayerData& StarPassDataHandler::Record() const {
    // Shared by all callers without a record and therefore const; a change has to go through
    // Mutable, which makes a real record.
    static const StarPassPlayerData kNone{};
    return record_ ? *record_ : kNone;
}

// The reference points into record_, so it must not be held across StartNewPass or a sync, which
// replace the record.
StarPassPlayerData& StarPassDataHandler::Mutable() {
    if (!record_) {
        Engine::Log::Warning(std::string(kLog) +
                             "the record was changed before any pass started; an empty one is made");
        record_ = StarPassPlayerData{};
    }
    return *record_;
}

// Falls back to a static empty list when the asset, the record or the ladder is absent, so callers
// need no null check and the level sums see zero cards.
const std::vector<StarPassCardData>& StarPassDataHandler::Cards() const {
    static const std::vector<StarPassCardData> kNoCards;
    const StarPassDataSO* asset = starPassDataSO.get();
    if (!asset || !record_) return kNoCards;
    const std::vector<StarPassCardData>* cards = asset->GetStarPassCardDatas(record_->passId);
    return cards ? *cards : kNoCards;
}

// Runs the action before returning, with nothing loaded or awaited; an empty action is ignored.
void StarPassDataHandler::LoadData(const std::function<void(bool)>& onDataLoad) const {
    if (onDataLoad) onDataLoad(HasRecord());
}

Engine::DateTime StarPassDataHandler::PlayerStartTime() const {
    return record_ ? record_->playerStartTime : Engine::DateTime::MinValue();
}

std::int32_t StarPassDataHandler::VipPurchasesLifetime() const { return record_ ? record_->vipPurchasesLifetime : 0; }
std::int32_t StarPassDataHandler::PlusPurchasesLifetime() const { return record_ ? record_->plusPurchasesLifetime : 0; }
std::int32_t StarPassDataHandler::SupplementPurchasesLifetime() const {
    return record_ ? record_->supplementPurchasesLifetime : 0;
}

// The lifetime counters come from the old record, so they are copied before record_ is replaced;
// afterwards the getters would answer from the new one. What is not set here starts at its
// default, including claimed levels, points and purchase flags.
void StarPassDataHandler::StartNewPass(const std::string& passId) {
    StarPassPlayerData record;
    record.passId = passId;
    record.playerStartTime = Foundation::CustomeTimer::GetCurrentTime();
    record.vipPurchasesLifetime = VipPurchasesLifetime();
    record.plusPurchasesLifetime = PlusPurchasesLifetime();
    record.supplementPurchasesLifetime = SupplementPurchasesLifetime();
    record_ = std::move(record);
    Save();
}

void StarPassDataHandler::PurchasePremium() {
    Mutable().isPremiumPurchase = true;
    Save();
}

void StarPassDataHandler::PurchaseDailyTaskPremiumPass() {
    Mutable().isdailyTaskPremiumPurchased = true;
    Save();
}

// Makes the record directly instead of through Mutable, so a purchase without a pass is counted
// and no warning is logged.
void StarPassDataHandler::IncrementPurchaseLifetime(DailyTask::SeasonPassPurchaseType purchaseType) {
    if (!record_) record_ = StarPassPlayerData{};
    switch (purchaseType) {
        case DailyTask::SeasonPassPurchaseType::VIP: ++record_->vipPurchasesLifetime; break;
        case DailyTask::SeasonPassPurchaseType::Plus: ++record_->plusPurchasesLifetime; break;
        case DailyTask::SeasonPassPurchaseType::Supplement: ++record_->supplementPurchasesLifetime; break;
    }
    Save();
}

// Moves the index alone. GetExpectedLevel spends the total points from this index on, so the
// caller has to take off what the level cost, or the same points count towards the next level too.
// The report carries the index after the step: going from 2 to 3 reports 3.
void StarPassDataHandler::IncrementLevel() {
    StarPassPlayerData& record = Mutable();
    ++record.currentSlotIndex;
    Save();
    if (auto* analytics = FindOne<IStarPassAnalyticsHandler>())
        analytics->Season_Pass_Progression(record.passId, record.currentSlotIndex);
}

// The reset reaches the disk with the next operation that saves, such as IncrementLevel.
void StarPassDataHandler::ResetCurrentPoint() { Mutable().currentProgress = 0; }

// Touches the applied points alone. Turning 5 pending points into applied ones takes
// AddCurrentPoint(5) and RemoveProgress(5), which together leave GetTotalPoint as it was.
void StarPassDataHandler::AddCurrentPoint(std::int32_t point) {
    Mutable().currentProgress += point;
    Save();
}

void StarPassDataHandler::AddProgress(std::int32_t progress) {
    Mutable().remainingPointToAdd += progress;
    // Saved before the listeners run: a kill in one of them keeps the points.
    Save();
    onStarPointAdded.Invoke(progress);
}

// Raises no event, unlike AddProgress, and may take the pending points below 0, a state Read
// accepts.
void StarPassDataHandler::RemoveProgress(std::int32_t progress) {
    Mutable().remainingPointToAdd -= progress;
    Save();
}

void StarPassDataHandler::ResetProgress() {
    Mutable().remainingPointToAdd = 0;
    Save();
}

// Records the claim and tells the listeners; this method does not pay the reward itself. Saving
// first keeps the claim even if the game is stopped while a listener runs.
void StarPassDataHandler::ClaimFree(std::int32_t level) {
    Mutable().claimedLevelForFree.push_back(level);
    Save();
    onClaimReward.Invoke(level);
}

void StarPassDataHandler::ClaimPremium(std::int32_t level) {
    Mutable().claimedLevelForPremium.push_back(level);
    Save();
    onClaimReward.Invoke(level);
}

// Goes by the applied index, so a level reached only through pending points has no button until
// IncrementLevel has run. With index 3 and claimed levels 0 and 1, level 2 shows the button, level
// 1 the tick and level 3 neither.
bool StarPassDataHandler::NeedToActiveClaimButtonForFree(std::int32_t level) const {
    return level < Record().currentSlotIndex && !Contains(Record().claimedLevelForFree, level);
}

// Without the premium track both this and the premium tick answer false, whatever the level.
bool StarPassDataHandler::NeedToActiveClaimButtonForPremium(std::int32_t level) const {
    return Record().isPremiumPurchase && level < Record().currentSlotIndex &&
           !Contains(Record().claimedLevelForPremium, level);
}

bool StarPassDataHandler::NeedToActiveRightTickForFree(std::int32_t level) const {
    return level < Record().currentSlotIndex && Contains(Record().claimedLevelForFree, level);
}

bool StarPassDataHandler::NeedToActiveRightTickForPremium(std::int32_t level) const {
    return Record().isPremiumPurchase && level < Record().currentSlotIndex &&
           Contains(Record().claimedLevelForPremium, level);
}

// Spends the total points card by card from the applied index; meeting a target exactly reaches
// the level. With targets 10, 20 and 30, index 1, and 15 applied plus 10 pending points, the 25
// pay the 20, the 5 left do not pay the 30, and the answer is 2. Cards below the index are not
// charged again, and the answer never exceeds the number of cards.
std::int32_t StarPassDataHandler::GetExpectedLevel() const {
    const std::vector<StarPassCardData>& cards = Cards();
    const auto count = static_cast<std::int32_t>(cards.size());
    std::int32_t points = GetTotalPoint();
    std::int32_t level = std::max(Record().currentSlotIndex, 0);
    while (level < count) {
        const std::int32_t target = cards[static_cast<std::size_t>(level)].targetPoint;
        if (points < target) return level;
        points -= target;
        ++level;
    }
    return count;
}

// Subtracts list sizes instead of comparing levels, which holds only while a claimed level is
// listed once. With 5 levels reached, 3 claimed on the free track and 1 on an owned premium track,
// it gives 2 + 4 = 6.
std::int32_t StarPassDataHandler::GetUnClaimRewardCount() const {
    const std::int32_t reached = GetExpectedLevel();
    std::int32_t count = reached - static_cast<std::int32_t>(Record().claimedLevelForFree.size());
    if (Record().isPremiumPurchase)
        count += reached - static_cast<std::int32_t>(Record().claimedLevelForPremium.size());
    return count;
}

// Compares level by level, so order and repeats in the claimed list do not matter: 4 levels
// reached and a list of 2, 0 give 1, 3.
std::vector<std::int32_t> StarPassDataHandler::Unclaimed(const std::vector<std::int32_t>& claimed) const {
    std::vector<std::int32_t> levels;
    const std::int32_t reached = GetExpectedLevel();
    for (std::int32_t level = 0; level < reached; ++level)
        if (!Contains(claimed, level)) levels.push_back(level);
    return levels;
}

std::vector<std::int32_t> StarPassDataHandler::GetUnClaimFreeRewardsIndex() const {
    return Unclaimed(Record().claimedLevelForFree);
}

// Does not test whether the premium track is owned; a caller that pays out has to ask first, as
// GrantUnclaimedRewards does.
std::vector<std::int32_t> StarPassDataHandler::GetUnClaimPremiumRewardsIndex() const {
    return Unclaimed(Record().claimedLevelForPremium);
}

// The size is made signed before 1 is taken off, so an empty ladder gives -1 and not a huge
// number, and the answer is then true. With 10 cards it is true from index 9 on.
bool StarPassDataHandler::IsAllPassCompleted() const {
    return Record().currentSlotIndex >= static_cast<std::int32_t>(Cards().size()) - 1;
}

void StarPassDataHandler::MakeTutorialComplete() {
    Mutable().isTutorialComplete = true;
    Save();
}

// Does not test the flag itself; EndCurruntPass does, which keeps its report to one per pass. The
// level sent is the expected one plus 1, so a reached level of 4 is reported as 5.
void StarPassDataHandler::EndStarPass() {
    StarPassPlayerData& record = Mutable();
    record.isPassEnded = true;
    Save();
    if (auto* analytics = FindOne<IStarPassAnalyticsHandler>())
        analytics->Season_Pass_End_Progress(record.passId, record.isPremiumPurchase ? "Paid" : "Free",
                                            GetExpectedLevel() + 1);
}

void StarPassDataHandler::RagisterOnStarPointAdded(const Engine::Object* owner, PointHandler action,
                                                   Engine::SignalKey key) {
    // A key that tests false skips the duplicate check, so such a listener is added again on each
    // call.
    if (key && onStarPointAdded.Contains(key)) return;
    onStarPointAdded.Add(owner, std::move(action), key);
}

void StarPassDataHandler::RagisterOnClaimReward(const Engine::Object* owner, PointHandler action,
                                                Engine::SignalKey key) {
    if (key && onClaimReward.Contains(key)) return;
    onClaimReward.Add(owner, std::move(action), key);
}

}  // namespace Orvyn::Feature::StarPass
