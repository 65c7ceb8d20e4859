/*
 * Turns the JSON configuration text into variant rows, holds them to their ranges and copies one
 * block into the data asset. Init does the first half: Parse reads each row over the default text,
 * CheckBlock swaps values out of range for the asset's, and the A/B handler names the player's
 * variant. SetDataToSO does the second half, finding the block by that variant and the payer
 * group. Init has to run first, and parsed_ tells SetDataToSO whether its rows may be used. The
 * authoring methods turn the asset into rows and convert rows to and from text.
 */
#include "features/rave_reviews/rave_reviews_remote_config.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "foundation/remote_config/over_shipped_default.h"

namespace Orvyn::CoreGame::RemoteConfig {

namespace {

constexpr const char* kLog = "[RaveReviewsRemoteConfig] ";
// The variant name LoadFromSO gives to the row that carries the asset's values.
constexpr const char* kAuthoredVariant = "AB1";

// The reverse of the copy in SetDataToSO: a setting added to one has to be added to the other, or
// it is lost on one of the two ways. The payer group comes from the caller, because it is a
// property of the block and is not read from the asset.
RaveReviewsPayerWiseData FromAsset(const Feature::RaveReviews::RaveReviewsDataSO& asset, bool isPayingUser) {
    RaveReviewsPayerWiseData block;
    block.isPayingUser = isPayingUser;
    block.isEnable = asset.isEnable;
    block.unlockAtLevel = asset.unlockAtLevel;
    block.unlockAtDay = asset.unlockAtDay;
    block.happyCustomerRoundWiseDataList = asset.raveReviewsRoundWiseDataList;
    block.smileyDataForResetRounds = asset.smileyDataForResetRounds;
    block.smileyDataForLevelChange = asset.smileyDataForLevelChange;
    block.happyCustomerRewardConfig = asset.raveReviewsRewardConfig;
    return block;
}

// Equal ends pass, so {3, 3} is a valid range, while {5, 3} and {-1, 4} are not. A negative max
// needs no test of its own: it is either below min or has a negative min beside it.
bool UpsideDown(const CoreGame::FloatRange& range) { return range.min > range.max || range.min < 0; }

std::string RangeText(const CoreGame::FloatRange& range) { return Engine::FullJson::ToJson(range); }

// The entries of a list held to their rules: an entry that breaks one takes the asset's entry
// of its place for that value, or is left out when the asset has none there.
template <class T, class Fix>
void CheckList(std::vector<T>& entries, const std::vector<T>& own, const std::string& where, Fix&& fix) {
    // The index i is the place in the incoming list, so an entry left out does not shift which
    // asset entry the later ones are compared with. With three entries and two in the asset, a bad
    // value in entry 1 takes own[1]'s, while one in entry 2 drops that entry. Entries behind a
    // dropped one do move up a place in the result.
    std::vector<T> kept;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const T* ownEntry = i < own.size() ? &own[i] : nullptr;
        if (fix(entries[i], ownEntry, where + "[" + std::to_string(i) + "]")) kept.push_back(entries[i]);
    }
    entries = std::move(kept);
}

void Warn(const std::string& line) { Engine::Log::Warning(std::string(kLog) + line); }

// The default text's row of that variant, read quietly; a default-made row when it has none.
RaveReviewsConfigData ShippedRow(const std::string& text, const std::string& variant) {
    // A default text that cannot be parsed gives the default-made row below; the reason stays in
    // this local string and is not passed on to the caller.
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (parsed && parsed->is_array())
        for (const Engine::JsonDetail::Json& rowJson : *parsed) {
            if (!rowJson.is_object()) continue;
            RaveReviewsConfigData row;
            Engine::ReadFieldByField(rowJson, row);
            // The first row of the variant wins; later duplicates are not looked at.
            if (row.ABTestType == variant) return row;
        }
    return RaveReviewsConfigData{};
}

// One block held to its ranges over the asset's values: a round that needs no smiley, a
// smiley row that gives none, an order count of 0 and a range upside down (or below 0) each
// keep the asset's value of their place.
void CheckBlock(RaveReviewsPayerWiseData& block, const RaveReviewsPayerWiseData& own, const std::string& where) {
    const auto keepInt = [&](std::int32_t& value, std::int32_t fallback, std::int32_t minimum,
                             const std::string& field) {
        // The minimum itself is allowed: an unlock level of 0 stays, -1 is replaced by the asset's
        // value.
        if (value >= minimum) return;
        Warn(where + "." + field + " is " + std::to_string(value) + " (below " + std::to_string(minimum) +
             "); the data asset's " + std::to_string(fallback) + " is kept");
        value = fallback;
    };
    keepInt(block.unlockAtLevel, own.unlockAtLevel, 0, "unlockAtLevel");
    keepInt(block.unlockAtDay, own.unlockAtDay, 0, "unlockAtDay");
    // A value with no asset entry of its place has nothing to fall back on: its entry goes.
    const auto intOrDrop = [&](std::int32_t& value, const std::int32_t* fallback, const std::string& field) {
        // False tells CheckList to leave the whole entry out; true means the value is usable,
        // either as it came or taken from the asset.
        if (value >= 1) return true;
        Warn(field + " is " + std::to_string(value) + " (below 1); " +
             (fallback ? "the data asset's " + std::to_string(*fallback) + " is kept"
                       : std::string("the entry is left out")));
        if (!fallback) return false;
        value = *fallback;
        return true;
    };
    const auto rangeOrDrop = [&](CoreGame::FloatRange& range, const CoreGame::FloatRange* fallback,
                                 const std::string& field) {
        if (!UpsideDown(range)) return true;
        Warn(field + " " + RangeText(range) + " is upside down or below 0; " +
             (fallback ? "the data asset's " + RangeText(*fallback) + " is kept"
                       : std::string("the entry is left out")));
        if (!fallback) return false;
        range = *fallback;
        return true;
    };
    using Round = Feature::RaveReviews::RaveReviewsRoundWiseData;
    using Smiley = Feature::RaveReviews::TierWiseSmileyData;
    CheckList(block.happyCustomerRoundWiseDataList, own.happyCustomerRoundWiseDataList,
              where + ".happyCustomerRoundWiseDataList", [&](Round& round, const Round* mine, const std::string& at) {
                  // The && stops at the first value that cannot be mended, so a round being
                  // dropped for its smiley count gets no second warning about its item range.
                  return intOrDrop(round.requiredSmileyCount, mine ? &mine->requiredSmileyCount : nullptr,
                                   at + ".requiredSmileyCount") &&
                         rangeOrDrop(round.rewardItemCountRange, mine ? &mine->rewardItemCountRange : nullptr,
                                     at + ".rewardItemCountRange");
              });
    // Shared by both smiley lists, which have the same row type and differ in the asset list they
    // fall back on.
    const auto smiley = [&](Smiley& row, const Smiley* mine, const std::string& at) {
        return intOrDrop(row.smileyCount, mine ? &mine->smileyCount : nullptr, at + ".smileyCount") &&
               rangeOrDrop(row.orderDifficultyRange, mine ? &mine->orderDifficultyRange : nullptr,
                           at + ".orderDifficultyRange");
    };
    CheckList(block.smileyDataForResetRounds, own.smileyDataForResetRounds, where + ".smileyDataForResetRounds",
              smiley);
    CheckList(block.smileyDataForLevelChange, own.smileyDataForLevelChange, where + ".smileyDataForLevelChange",
              smiley);
    Feature::RaveReviews::RaveReviewsRewardConfig& reward = block.happyCustomerRewardConfig;
    const Feature::RaveReviews::RaveReviewsRewardConfig& ownReward = own.happyCustomerRewardConfig;
    const std::string at = where + ".happyCustomerRewardConfig";
    // The results of these three calls can be ignored: the fallback is a member of ownReward and
    // so never null, which means a bad value is replaced and nothing is dropped.
    intOrDrop(reward.orderCompleteCount, &ownReward.orderCompleteCount, at + ".orderCompleteCount");
    rangeOrDrop(reward.orderCompleteDifficultyRange, &ownReward.orderCompleteDifficultyRange,
                at + ".orderCompleteDifficultyRange");
    rangeOrDrop(reward.rewardItemTierRange, &ownReward.rewardItemTierRange, at + ".rewardItemTierRange");
}

}  // namespace

// Fills failure when it returns nothing. It changes no member, so a text that cannot be read
// leaves the current rows alone, and it does no range checks, which are Init's part.
std::optional<std::vector<RaveReviewsConfigData>> RaveReviewsRemoteConfig::Parse(const std::string& text,
                                                                                 std::string& failure) const {
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed) return std::nullopt;
    if (!parsed->is_array()) {
        failure = "the value is no list of rows";
        return std::nullopt;
    }
    std::vector<RaveReviewsConfigData> rows;
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        const Engine::JsonDetail::Json& rowJson = (*parsed)[i];
        if (!rowJson.is_object()) {
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + " is no object; it is left out");
            continue;
        }
        // The variant is looked up before the row is read, since it decides which default row
        // supplies the fallback values.
        const Engine::JsonDetail::Json* variant = Engine::JsonDetail::FindKey(rowJson, "ABTestType", true);
        const RaveReviewsConfigData shipped = ShippedRow(
            defaultConfigString, variant != nullptr && variant->is_string() ? variant->get<std::string>() : "");
        RaveReviewsConfigData row;
        std::vector<Engine::FieldReadFailure> failures;
        // A value that does not read adds to failures and does not reject the row, which is still
        // appended below.
        Foundation::OverShippedDefaultDetail::ReadDeep(rowJson, row, shipped, std::string(), failures,
                                                       false);
        for (const Engine::FieldReadFailure& bad : failures)
            Engine::Log::Warning(std::string(kLog) + "row " + std::to_string(i) + "'s " + bad.field +
                                 " does not read (" + bad.reason + "); the default's value is kept");
        rows.push_back(std::move(row));
    }
    return rows;
}

void RaveReviewsRemoteConfig::Init(const std::string& configString) {
    const std::string& text = Engine::JsonDetail::IsBlank(configString) ? defaultConfigString : configString;
    std::string failure;
    std::optional<std::vector<RaveReviewsConfigData>> rows = Parse(text, failure);
    // Set before the early return, so that a failed Init also stops SetDataToSO from using rows
    // left by an earlier, successful one.
    parsed_ = rows.has_value();
    if (!rows) {
        // Thrown at the manager this would only cost the same default; the asset's shipped
        // values stay in force instead.
        if (!failureLogged_)
            Engine::Log::Error(std::string(kLog) + "the configuration cannot be read (" + failure +
                               "); the data asset's values are kept");
        // Not reset by a later success, so one object logs this error at most once.
        failureLogged_ = true;
        return;
    }
    // Held to their ranges once, here, against the asset as it stands before any block is
    // copied in; the handler copies a block at every round end.
    if (raveReviewsDataSO)
        for (std::size_t r = 0; r < rows->size(); ++r)
            for (std::size_t b = 0; b < (*rows)[r].happpyCustomerPayerWiseDataList.size(); ++b) {
                // Taken by reference, because CheckBlock mends the block in place before the list
                // is stored.
                RaveReviewsPayerWiseData& block = (*rows)[r].happpyCustomerPayerWiseDataList[b];
                CheckBlock(block, FromAsset(*raveReviewsDataSO, block.isPayingUser),
                           "row " + std::to_string(r) + " block " + std::to_string(b));
            }
    // Has to happen before the A/B part below, as GetABTestType builds the registered variants
    // from this list.
    raveReviewsConfigDataList = std::move(*rows);
    aBTestType = KestrunFramework::ComponentId::None;
    Foundation::IABTestHandler* handler = ABTestHandler();
    if (!handler) {
        Engine::Log::Warning(std::string(kLog) + "no A/B test handler; the control group applies");
        // The control group is an ordinary lookup by name: the feature is on if the list has a
        // CONTROL row with an enabled block for the payer group, and off if that row or block is
        // absent.
        aBTestType = "CONTROL";
        return;
    }
    // The check keeps a repeated Init from registering the same test again.
    if (!handler->HasABTest(ABTestId)) handler->AddABTest(Foundation::ABTest{ABTestId, GetABTestType()});
    aBTestType = handler->GetABTestType(ABTestId, _ABTestConfigIDType);
}

// The first row of the chosen variant decides. When it has no block for the group the search ends
// with null, even if a later row repeats the variant.
const RaveReviewsPayerWiseData* RaveReviewsRemoteConfig::GetConfigData(bool isPayingUser) const {
    for (const RaveReviewsConfigData& row : raveReviewsConfigDataList) {
        if (row.ABTestType != aBTestType) continue;
        for (const RaveReviewsPayerWiseData& block : row.happpyCustomerPayerWiseDataList)
            if (block.isPayingUser == isPayingUser) return &block;
        return nullptr;
    }
    return nullptr;
}

void RaveReviewsRemoteConfig::SetDataToSO(bool isPayingUser) {
    Feature::RaveReviews::RaveReviewsDataSO* asset = raveReviewsDataSO.get();
    if (!asset) {
        Engine::Log::Warning(std::string(kLog) + "no rave reviews data asset to configure");
        return;
    }
    // Without a parsed value the asset is left untouched, including its isEnable; the missing
    // block below is a different case and does switch the feature off.
    if (!parsed_) return;
    const RaveReviewsPayerWiseData* block = GetConfigData(isPayingUser);
    if (!block) {
        Engine::Log::Warning(std::string(kLog) + "no " + (isPayingUser ? "paying" : "non-paying") +
                             " block for the variant " + aBTestType + "; rave reviews are off");
        // Nothing but the switch changes; the asset's rounds and smiley rows keep what they last
        // held.
        asset->isEnable = false;
        return;
    }
    // Overwrites the asset's own values. This is why Init compares the blocks with the asset
    // before a block of the new list is copied.
    asset->isEnable = block->isEnable;
    asset->unlockAtLevel = block->unlockAtLevel;
    asset->unlockAtDay = block->unlockAtDay;
    asset->raveReviewsRoundWiseDataList = block->happyCustomerRoundWiseDataList;
    asset->smileyDataForResetRounds = block->smileyDataForResetRounds;
    asset->smileyDataForLevelChange = block->smileyDataForLevelChange;
    asset->raveReviewsRewardConfig = block->happyCustomerRewardConfig;
}

// Unlike the payer group lookup, this one falls back to the first row. Pass a std::string: a bare
// string literal would choose the bool overload, since a pointer converts to bool without a
// user-defined conversion.
const RaveReviewsConfigData* RaveReviewsRemoteConfig::GetConfigData(const std::string& variant) const {
    for (const RaveReviewsConfigData& row : raveReviewsConfigDataList)
        if (row.ABTestType == variant) return &row;
    return raveReviewsConfigDataList.empty() ? nullptr : &raveReviewsConfigDataList.front();
}

std::vector<KestrunFramework::ComponentId> RaveReviewsRemoteConfig::GetABTestType() const {
    std::vector<KestrunFramework::ComponentId> types{
        KestrunFramework::ComponentId(KestrunFramework::ComponentId::None)};
    // Kept in list order and not made unique, so a variant that has two rows appears twice.
    for (const RaveReviewsConfigData& row : raveReviewsConfigDataList) types.emplace_back(row.ABTestType);
    return types;
}

// Without an asset the list ends up empty. The CONTROL row gets no blocks on purpose of the
// lookup: GetConfigData finds the row, returns null for either group, and SetDataToSO then turns
// the feature off.
void RaveReviewsRemoteConfig::LoadFromSO() {
    raveReviewsConfigDataList.clear();
    if (!raveReviewsDataSO) return;
    RaveReviewsConfigData control;
    control.ABTestType = "CONTROL";
    RaveReviewsConfigData authored;
    authored.ABTestType = kAuthoredVariant;
    authored.happpyCustomerPayerWiseDataList.push_back(FromAsset(*raveReviewsDataSO, true));
    authored.happpyCustomerPayerWiseDataList.push_back(FromAsset(*raveReviewsDataSO, false));
    raveReviewsConfigDataList = {std::move(control), std::move(authored)};
}

void RaveReviewsRemoteConfig::GetStringData() {
    // This text is also what Init reads for a blank value and what Parse takes its fallback values
    // from, so writing it changes both.
    defaultConfigString = Engine::FullJson::ToJson(raveReviewsConfigDataList);
}

// A text that cannot be read leaves the list as it was. Values that do not read fall back to the
// default text as it stands now. The rows are stored without CheckBlock, and neither parsed_ nor
// the chosen variant changes.
void RaveReviewsRemoteConfig::SetStringData(const std::string& configString) {
    std::string failure;
    if (auto rows = Parse(configString, failure))
        raveReviewsConfigDataList = std::move(*rows);
    else
        Engine::Log::Warning(std::string(kLog) + "the text cannot be read (" + failure + ")");
}

}  // namespace Orvyn::CoreGame::RemoteConfig
