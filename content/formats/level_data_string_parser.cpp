// Reading level strings.
#include "content/formats/level_data_string_parser.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "content/formats/common_reward_parser.h"
#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/formats/level_item_checks.h"
#include "content/formats/text_pieces.h"

namespace Orvyn::CoreGame {

namespace {

using Foundation::RewardData;
using Rules = LevelDataRuntimeValidationRules;
using Token = LevelDataStringParser::RuntimeRewardToken;

std::string Str(std::string_view text) { return std::string(text); }

// The id is converted without a tier here, so a known id can still fail later when its tier is
// applied.
bool IsKnownRewardId(std::string_view rewardId) {
    return CommonRewardParser::ConvertRewardIdToStringId(rewardId) != CommonRewardParser::DEFAULT_ID;
}

// One read: its rules, what it asks of the game and where its warnings go.
struct Reader {
    // The three references are borrowed, so a Reader must not outlive the call that made it. Its
    // const methods still add warnings and completed order ids through result.
    const Rules& rules;
    const LevelDataStringParser::ReadServices& services;
    LevelDataRuntimeValidationResult& result;

    void Warn(std::string warning) const { LevelDataStringParser::AddWarning(&result, warning); }

    Engine::RandomSource& Random() const { return services.random ? *services.random : Engine::Random::Source(); }

    // The catalogue's word on a tiered item; false when it is sure the item does not exist.
    bool CheckTieredItem(const std::string& itemId, const std::string& context) const {
        // Having no checks object is treated like having no catalogue: the item is kept with a
        // warning. Only a definite Unknown makes the caller drop it.
        const CatalogueAnswer answer = services.checks ? services.checks->FindBoardItem(itemId) : CatalogueAnswer::NoCatalogue;
        switch (answer) {
            case CatalogueAnswer::Known: return true;
            case CatalogueAnswer::Unknown: return false;
            case CatalogueAnswer::NoCatalogue:
                Warn(context + " could not validate tier availability because BoardItemDataHandler is unavailable.");
                return true;
            case CatalogueAnswer::LookupFailed:
                Warn(context + " could not validate tier availability because board item data is unavailable.");
                return true;
        }
        return true;
    }

    // Every doubtful case gives an empty set, so a level number below 1, absent checks or a
    // throwing lookup removes nothing, and no warning is added.
    std::unordered_set<std::string> RemovedItemIds(std::int32_t levelNo) const {
        if (levelNo < 1 || !services.checks) return {};
        try {
            return services.checks->GetRemovedItemIdsForLevel(levelNo);
        } catch (const std::exception&) {
            return {};
        }
    }

    // This check leans the other way from CheckTieredItem: from the minimum level on, an item that
    // cannot be checked is refused. Levels below that minimum pass without asking the services.
    bool PassesSourceChainCheck(std::int32_t levelNo, const std::string& itemId, const std::string& context) const {
        if (levelNo < LevelDataStringParser::MinSourceChainValidationLevel || itemId.empty()) return true;
        if (!services.checks) {
            Warn(context +
                 " could not validate source-chain availability because BoardItemDataHandler is unavailable, so it was "
                 "removed.");
            return false;
        }
        try {
            // The result and context are handed over so that the check can add its own warnings;
            // the caller adds none when it gets false.
            return services.checks->IsSourceChainRequirementAvailableForOrderItem(levelNo, itemId, result, context);
        } catch (const std::exception&) {
            Warn(context + " could not validate source-chain availability, so it was removed.");
            return false;
        }
    }

    // ---- Level rewards ----

    // The default level rewards of these rules, quietly: a default that does not build is
    // the configuration's fault, reported once by the caller.
    bool TryBuildDefaultLevelRewards(const Rules& withRules, std::vector<RewardData>& rewards) const {
        rewards.clear();
        const std::string defaultToken = withRules.GetDefaultLevelRewardToken();
        for (std::string_view piece : TextPieces::Split(defaultToken, LevelDataStringParser::OrderPartSeparator)) {
            // The limit counts rewards already built, so a piece that was skipped does not use up
            // a place. TryParseLevelRewards differs: it cuts the list of pieces before reading
            // them.
            if (rewards.size() >= LevelDataStringParser::MaxLevelRewardCount) break;
            Token token;
            if (!LevelDataStringParser::TryParseRawRewardToken(piece, token) || !IsKnownRewardId(token.rewardId) ||
                !withRules.IsValidLevelRewardId(token.rewardId)) {
                continue;
            }
            const std::int32_t quantity = std::clamp(token.quantity, 1, CommonRewardParser::MaxRewardQuantity);
            const bool tiered = withRules.IsTierRequired(token.rewardId);
            const std::int32_t tier = tiered ? std::max(token.tier, 1) : 0;
            RewardData reward;
            if (!LevelDataStringParser::TryCreateRewardData(token.rewardId, quantity, tier, reward)) continue;
            if (tiered &&
                !CheckTieredItem(reward.rewardId.stringId, "Default level reward token '" + Str(TextPieces::Trim(piece)) + "'")) {
                continue;
            }
            rewards.push_back(std::move(reward));
        }
        if (!rewards.empty()) return true;
        // The second attempt runs with the built-in rules, whose token equals the constant
        // compared here, so the recursion goes one level deep at most.
        if (defaultToken != Rules::BuiltInLevelRewardToken) return TryBuildDefaultLevelRewards(Rules::BuiltIn(), rewards);
        return false;
    }

    // This is the only way in which level rewards make the whole read fail; faults in single
    // tokens merely cost that token.
    bool UseDefaultLevelRewards(std::vector<RewardData>& rewards, std::string& error) const {
        if (TryBuildDefaultLevelRewards(rules, rewards)) return true;
        error = "Default level reward token is invalid.";
        return false;
    }

    // Reads the reward section token by token, repairing a bad quantity or tier and discarding a
    // token whose id is unusable. The defaults are used only when nothing survives; they never top
    // up a partly valid list.
    bool TryParseLevelRewards(std::string_view section, std::vector<RewardData>& rewards, std::string& error) const {
        rewards.clear();
        if (TextPieces::IsBlank(section)) {
            Warn("Level reward section is empty. Using default level reward.");
            return UseDefaultLevelRewards(rewards, error);
        }
        auto pieces = TextPieces::Split(section, LevelDataStringParser::OrderPartSeparator);
        // The cut comes before parsing, so a bad token among the first ones still takes a place
        // and a good one beyond the limit does not move up.
        if (pieces.size() > LevelDataStringParser::MaxLevelRewardCount) {
            Warn("Level has more than " + std::to_string(LevelDataStringParser::MaxLevelRewardCount) +
                 " level reward tokens. Extra rewards were ignored.");
            pieces.resize(LevelDataStringParser::MaxLevelRewardCount);
        }
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const std::string text = Str(TextPieces::Trim(pieces[k]));
            if (text.empty()) {
                Warn("Level reward token " + std::to_string(k + 1) + " is empty and was discarded.");
                continue;
            }
            const std::string prefix = "Level reward token '" + text;
            Token token;
            // The order matters: token.rewardId is filled only when the token parses, and the two
            // id tests then read it.
            if (!LevelDataStringParser::TryParseRawRewardToken(text, token) || !IsKnownRewardId(token.rewardId) ||
                !rules.IsValidLevelRewardId(token.rewardId)) {
                Warn(prefix + "' has invalid reward id and was discarded.");
                continue;
            }
            std::int32_t quantity = token.quantity;
            // The quantity is replaced, not clamped: "1.1", "1.1_0" and "1.1_x" all give 1, and so
            // does a number above the maximum.
            if (!token.hasQuantity || quantity < 1 || quantity > CommonRewardParser::MaxRewardQuantity) {
                Warn(prefix + "' has invalid quantity. Using quantity 1.");
                quantity = 1;
            }
            const bool tiered = rules.IsTierRequired(token.rewardId);
            std::int32_t tier = 0;
            // For an id that needs no tier, a written one is ignored without a warning: "1.1_3_5"
            // is read as 3 of 1.1 with tier 0.
            if (tiered) {
                tier = token.tier;
                if (!token.hasTier || tier < 1) {
                    Warn(prefix + "' has invalid tier. Using tier 1.");
                    tier = 1;
                }
            }
            RewardData reward;
            // The id passed the earlier test without a tier, but this conversion applies it, so a
            // tier that does not convert is caught here.
            if (!LevelDataStringParser::TryCreateRewardData(token.rewardId, quantity, tier, reward)) {
                Warn(prefix + "' could not be converted and was discarded.");
                continue;
            }
            if (tiered && !CheckTieredItem(reward.rewardId.stringId, prefix + "'")) {
                Warn(prefix + "' resolves to unavailable board item '" + reward.rewardId.stringId + "' and was discarded.");
                continue;
            }
            rewards.push_back(std::move(reward));
        }
        if (!rewards.empty()) return true;
        Warn("All level rewards were discarded. Using default level reward.");
        return UseDefaultLevelRewards(rewards, error);
    }

    // ---- Orders ----

    std::vector<KestrunFramework::ComponentId> TryParseOrderItems(std::string_view itemsPiece, std::int32_t levelNo,
                                                                  const std::string& orderId) const {
        // There is no failure result: an empty list is a valid outcome, which TryParseOrder turns
        // into a completed order.
        std::vector<KestrunFramework::ComponentId> items;
        if (TextPieces::IsBlank(itemsPiece)) {
            Warn("Order " + orderId + " items section is empty.");
            return items;
        }
        // Looked up once per order, ahead of the loop, so all its items are tested against the
        // same set.
        const std::unordered_set<std::string> removed = RemovedItemIds(levelNo);
        auto pieces = TextPieces::Split(itemsPiece, LevelDataStringParser::ItemSeparator);
        if (pieces.size() > LevelDataStringParser::MaxOrderItemCount) {
            Warn("Order " + orderId + " has more than " + std::to_string(LevelDataStringParser::MaxOrderItemCount) +
                 " item tokens. Extra items were ignored.");
            pieces.resize(LevelDataStringParser::MaxOrderItemCount);
        }
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const std::string text = Str(TextPieces::Trim(pieces[k]));
            if (text.empty()) {
                Warn("Order " + orderId + " item token " + std::to_string(k + 1) + " is empty and was removed.");
                continue;
            }
            const std::string prefix = "Order " + orderId + " item token '" + text;
            const std::string context = prefix + "'";
            Token token;
            if (!LevelDataStringParser::TryParseRawRewardToken(text, token) || !IsKnownRewardId(token.rewardId) ||
                !rules.IsValidOrderItemRewardId(token.rewardId)) {
                Warn(prefix + "' is invalid and was removed.");
                continue;
            }
            // The quantity is only warned about, because an order holds bare item ids: "9.1_3_2"
            // requests one item of tier 2, not three.
            if (!token.hasQuantity || token.quantity != 1) Warn(prefix + "' has invalid quantity. Using quantity 1.");
            const bool tiered = rules.IsTierRequired(token.rewardId);
            std::int32_t tier = 0;
            if (tiered) {
                tier = token.tier;
                if (!token.hasTier || tier < 1) {
                    Warn(prefix + "' has invalid tier. Using tier 1.");
                    tier = 1;
                }
            }
            // The last kitchen and crockery pieces are no order goal: they only come from chests.
            const std::string rewardId = Str(TextPieces::Trim(token.rewardId));
            // Tested after the tier has been repaired and before any lookup: "9.4_1_8" is dropped
            // here, while "9.4_1_7" goes on to the checks below.
            if (tier == 8 && (rewardId == "9.4" || rewardId == "9.5")) {
                Warn(prefix + "' has blocked tier and was removed.");
                continue;
            }
            // From here on the checks use the converted id with its tier, not the "major.minor"
            // form.
            const std::string itemId = CommonRewardParser::ConvertRewardIdToStringId(rewardId, tier);
            if (itemId.empty() || itemId == CommonRewardParser::DEFAULT_ID) {
                Warn(prefix + "' could not be converted and was removed.");
                continue;
            }
            if (tiered && !CheckTieredItem(itemId, context)) {
                Warn(prefix + "' resolves to unavailable board item '" + itemId + "' and was removed.");
                continue;
            }
            // The set is compared with the id after its tier is applied, so removing one tier of
            // an item leaves its other tiers usable.
            if (removed.contains(itemId)) {
                Warn(prefix + "' resolves to removed runtime item '" + itemId + "' and was removed.");
                continue;
            }
            if (!PassesSourceChainCheck(levelNo, itemId, context)) continue;
            items.emplace_back(itemId);
        }
        return items;
    }

    // A usable order reward token with at least the given quantity, or none.
    bool TryReadOrderReward(std::string_view text, const Rules& withRules, bool raiseQuantity, RewardData& reward) const {
        // Parses one order reward under the given rules. With raiseQuantity, used for the fallback
        // tokens, a quantity below 1 becomes 1; a quantity above the maximum fails either way.
        Token token;
        if (!LevelDataStringParser::TryParseRawRewardToken(text, token)) return false;
        std::int32_t quantity = token.quantity;
        if (raiseQuantity) quantity = std::max(quantity, 1);
        if (quantity <= 0 || quantity > CommonRewardParser::MaxRewardQuantity) return false;
        if (!IsKnownRewardId(token.rewardId) || !withRules.IsValidOrderRewardId(token.rewardId)) return false;
        // The tier is fixed at 0, so a third part is ignored: "2.1_1_4" is read as one of 2.1.
        return LevelDataStringParser::TryCreateRewardData(token.rewardId, quantity, 0, reward);
    }

    // Tries the written reward, then the configured default, then the built-in one. A null or
    // blank piece starts at the configured default, and causes no warning if that token is valid
    // as written.
    RewardData ParseOrderRewardOrDefault(const std::string* rewardPiece, const std::string& orderId) const {
        const std::string defaultToken = rules.GetDefaultOrderRewardToken();
        const std::string text =
            rewardPiece && !TextPieces::IsBlank(*rewardPiece) ? Str(TextPieces::Trim(*rewardPiece)) : defaultToken;
        RewardData reward;
        // Quantities are not raised on this first try, even when the text is the default. A
        // configured "2.1_0" therefore fails here with a warning and is accepted by the next try
        // as one of 2.1.
        if (TryReadOrderReward(text, rules, false, reward)) return reward;
        Warn("Order " + orderId + " reward token '" + text + "' is invalid. Using default order reward.");
        if (TryReadOrderReward(defaultToken, rules, true, reward)) return reward;
        // The outcome is not tested because no further fallback follows; reward is written only on
        // success.
        TryReadOrderReward(Rules::BuiltInOrderRewardToken, Rules::BuiltIn(), true, reward);
        return reward;
    }

    // A bad customer never fails an order. The replacement is drawn at random, so reading the same
    // faulty string twice can give different customers.
    std::int32_t ResolveCustomerId(std::string_view piece, const std::string& orderId) const {
        const std::string_view trimmed = TextPieces::Trim(piece);
        if (const auto customer = TextPieces::ParseInt(trimmed); customer && rules.IsValidCustomerId(*customer)) {
            return *customer;
        }
        const std::int32_t number = rules.GetRandomValidCustomerId(Random());
        Warn("Order " + orderId + " customer '" + Str(trimmed) + "' is invalid. Using random customer " +
             std::to_string(number) + ".");
        return number;
    }

    // Having fewer than two pieces is the only error here. A bad customer, item or reward is
    // replaced or removed with a warning, so one wrong token does not lose the level.
    bool TryParseOrder(std::string_view text, std::int32_t levelNo, std::size_t position, OrderData& order,
                       std::string& error) const {
        const auto pieces = TextPieces::Split(text, LevelDataStringParser::OrderPartSeparator);
        if (pieces.size() < 2) {
            error = "Order must be in format 'customer@items@reward'.";
            return false;
        }
        // The position counts from 1, so the second order of level 12 is "L12_O2". The id follows
        // the place in the string: moving an order changes its id.
        const std::string orderId = "L" + std::to_string(levelNo) + "_O" + std::to_string(position);
        if (pieces.size() > 3) Warn("Order " + orderId + " has extra '@' sections. Extra sections were ignored.");
        // Customer, items and reward are read in this order, which also fixes the order of their
        // warnings.
        const std::int32_t customer = ResolveCustomerId(pieces[0], orderId);
        auto items = TryParseOrderItems(pieces[1], levelNo, orderId);
        const std::string rewardPiece = pieces.size() >= 3 ? Str(pieces[2]) : std::string();
        // A null pointer stands for a reward piece that was not written. The text is copied to a
        // string first because the pieces are views and the method takes a string pointer.
        RewardData reward = ParseOrderRewardOrDefault(pieces.size() >= 3 ? &rewardPiece : nullptr, orderId);
        // The order is still returned and keeps its place in the list; its id is recorded so that
        // the caller can count it as served.
        if (items.empty()) {
            result.autoCompletedOrderIds.push_back(orderId);
            Warn("Order " + orderId + " has no valid order items and was marked complete.");
        }
        order = OrderData();
        order.orderId = orderId;
        order.customerType = static_cast<CustomerType>(customer);
        order.itemIds = std::move(items);
        order.rewardDatas = {std::move(reward)};
        return true;
    }

    // Stricter than the item and reward readers: one empty or malformed order fails the section,
    // and with it the whole level string.
    bool TryParseOrders(std::string_view section, std::int32_t levelNo, std::vector<OrderData>& orders,
                        std::string& error) const {
        orders.clear();
        // A blank section is accepted as a level without orders, unlike an empty order between two
        // separators, which is an error.
        if (TextPieces::IsBlank(section)) {
            Warn("Orders section is empty. Level will complete automatically.");
            return true;
        }
        auto pieces = TextPieces::Split(section, LevelDataStringParser::OrderSeparator);
        // Extra orders are cut before any is parsed, so a malformed order beyond the limit cannot
        // fail the level.
        if (pieces.size() > LevelDataStringParser::MaxOrderCount) {
            Warn("Level has more than " + std::to_string(LevelDataStringParser::MaxOrderCount) +
                 " orders. Extra orders were ignored.");
            pieces.resize(LevelDataStringParser::MaxOrderCount);
        }
        for (std::size_t n = 0; n < pieces.size(); ++n) {
            const std::string_view text = TextPieces::Trim(pieces[n]);
            if (text.empty()) {
                error = "Order " + std::to_string(n + 1) + " is empty.";
                return false;
            }
            OrderData order;
            std::string orderError;
            if (!TryParseOrder(text, levelNo, n + 1, order, orderError)) {
                error = "Failed to parse order " + std::to_string(n + 1) + ": " + orderError;
                return false;
            }
            orders.push_back(std::move(order));
        }
        if (orders.empty()) {
            error = "At least one order is required.";
            return false;
        }
        return true;
    }

    // ---- Sections ----

    // The rest of the final order's reward piece, when it can be the first level reward.
    static bool IsRecoverableLevelReward(std::string_view rest, const Rules& withRules) {
        // Nothing left over is fine too: the level rewards then start at the next "@" piece, or
        // the section is empty and the defaults apply.
        if (rest.empty()) return true;
        Token token;
        return LevelDataStringParser::TryParseRawRewardToken(rest, token) && IsKnownRewardId(token.rewardId) &&
               withRules.IsValidLevelRewardId(token.rewardId);
    }

    // A level string whose ";" was lost between the last order's reward and the first level
    // reward ("...@2.1_11.1_3@1.2_20"): split it again after the default order reward.
    bool TryRepairMissingSeparator(std::string_view text, std::string& orders, std::string& rewards) const {
        const std::size_t lastOrder = text.rfind(LevelDataStringParser::OrderSeparator);
        // The head keeps its closing order separator, so the rebuilt last order can be appended to
        // it directly.
        const std::string_view head = lastOrder == std::string_view::npos ? std::string_view() : text.substr(0, lastOrder + 1);
        const std::string_view tail =
            TextPieces::Trim(lastOrder == std::string_view::npos ? text : text.substr(lastOrder + 1));
        const auto pieces = TextPieces::Split(tail, LevelDataStringParser::OrderPartSeparator);
        if (pieces.size() < 3) return false;
        const std::string_view third = TextPieces::Trim(pieces[2]);

        // A matching prefix is not enough. The third piece "2.1_15" also starts with "2.1_1", but
        // the remaining "5" is no reward id, so the string is not split there.
        auto matches = [&](const std::string& token, const Rules& withRules, std::string_view& rest) {
            if (!third.starts_with(token)) return false;
            rest = TextPieces::Trim(third.substr(token.size()));
            return IsRecoverableLevelReward(rest, withRules);
        };
        std::string token = rules.GetDefaultOrderRewardToken();
        std::string_view rest;
        // The configured token is tried first. The built-in one follows only if it differs, and
        // what remains is then judged by the built-in rules.
        if (!matches(token, rules, rest)) {
            token = Str(Rules::BuiltInOrderRewardToken);
            if (rules.GetDefaultOrderRewardToken() == token || !matches(token, Rules::BuiltIn(), rest)) return false;
        }
        orders = Str(head) + Str(TextPieces::Trim(pieces[0])) + LevelDataStringParser::OrderPartSeparator +
                 Str(TextPieces::Trim(pieces[1])) + LevelDataStringParser::OrderPartSeparator + token;
        std::vector<std::string> rewardPieces;
        if (!rest.empty()) rewardPieces.push_back(Str(rest));
        // An order has three parts, so each piece from the fourth on must belong to the level
        // rewards. Blank ones are dropped here and cause no warning later.
        for (std::size_t i = 3; i < pieces.size(); ++i) {
            if (!TextPieces::IsBlank(pieces[i])) rewardPieces.push_back(Str(TextPieces::Trim(pieces[i])));
        }
        rewards.clear();
        for (std::size_t i = 0; i < rewardPieces.size(); ++i) {
            if (i > 0) rewards += LevelDataStringParser::OrderPartSeparator;
            rewards += rewardPieces[i];
        }
        Warn("Level string is missing ';'. Split after final order reward '" + token + "'.");
        return true;
    }

    // Either section may come out empty, since the section readers handle that themselves. With
    // two or more separators the split point is ambiguous, so no repair is tried.
    bool TrySplitSections(std::string_view text, std::string& orders, std::string& rewards, std::string& error) const {
        const auto count = std::count(text.begin(), text.end(), LevelDataStringParser::LevelSeparator);
        if (count == 1) {
            const std::size_t at = text.find(LevelDataStringParser::LevelSeparator);
            orders = Str(TextPieces::Trim(text.substr(0, at)));
            rewards = Str(TextPieces::Trim(text.substr(at + 1)));
            return true;
        }
        if (count == 0 && TryRepairMissingSeparator(text, orders, rewards)) return true;
        error = "Level string must contain exactly one ';' separator.";
        return false;
    }
};

}  // namespace

// A null result is allowed and drops the warning, so callers without interest in warnings need no
// test of their own.
void LevelDataStringParser::AddWarning(LevelDataRuntimeValidationResult* validationResult, std::string_view warning) {
    if (!validationResult || TextPieces::IsBlank(warning)) return;
    validationResult->warnings.emplace_back(warning);
}

// Reads "id", "id_quantity" or "id_quantity_tier": "9.4_1_8" is id 9.4, quantity 1, tier 8. Only
// the shape is judged here; whether the id is known or allowed is for the caller to test.
bool LevelDataStringParser::TryParseRawRewardToken(std::string_view token, RuntimeRewardToken& rewardToken) {
    // Reset first, so a reused token carries nothing over from an earlier read.
    rewardToken = RuntimeRewardToken();
    if (TextPieces::IsBlank(token)) return false;
    const auto pieces = TextPieces::Split(TextPieces::Trim(token), '_');
    if (pieces.size() > 3) return false;
    const std::string_view rewardId = TextPieces::Trim(pieces[0]);
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!LevelDataRuntimeValidationRules::TryParseRewardId(rewardId, major, minor)) return false;
    rewardToken.rewardId = std::string(rewardId);
    if (pieces.size() >= 2) {
        // The flag records that the part was written, even if it is no number. "1.1_x" gives
        // hasQuantity with quantity 0, which the callers' range tests then catch; the tier works
        // the same way.
        rewardToken.hasQuantity = true;
        rewardToken.quantity = TextPieces::ParseInt(pieces[1]).value_or(0);
    }
    if (pieces.size() >= 3) {
        rewardToken.hasTier = true;
        rewardToken.tier = TextPieces::ParseInt(pieces[2]).value_or(0);
    }
    return true;
}

// On failure rewardData is left untouched, so a caller can go on to a fallback with the same
// variable.
bool LevelDataStringParser::TryCreateRewardData(std::string_view rewardId, std::int32_t quantity, std::int32_t tier,
                                                RewardData& rewardData) {
    if (quantity <= 0) return false;
    // The tier becomes part of the string id through this conversion; it is not stored as a
    // separate number.
    std::string stringId = CommonRewardParser::ConvertRewardIdToStringId(TextPieces::Trim(rewardId), tier);
    if (stringId.empty() || stringId == CommonRewardParser::DEFAULT_ID) return false;
    rewardData = RewardData(std::move(stringId), quantity, 0);
    return true;
}

// The target's levelNo must be set beforehand: it goes into the order ids and selects the removed
// items and the source-chain check. A failed read leaves the target unchanged, but
// validationResult keeps the warnings gathered up to then.
bool LevelDataStringParser::TryParseIntoLevelDataSO(LevelDataSO* target, std::string_view value,
                                                    const LevelDataRuntimeValidationRules* validationConfig,
                                                    LevelDataRuntimeValidationResult& validationResult,
                                                    std::string& error, const ReadServices& services) {
    // Cleared ahead of every exit, so even a null target does not leave results from an earlier
    // read.
    validationResult = LevelDataRuntimeValidationResult();
    error.clear();
    if (!target) {
        error = "LevelDataSO is null.";
        return false;
    }
    const Reader reader{validationConfig ? *validationConfig : Rules::BuiltIn(), services, validationResult};
    // The length is measured in bytes on the untrimmed text, so surrounding blanks count towards
    // the limit.
    if (value.size() > MaxLevelStringLength) {
        error = "Level string is longer than " + std::to_string(MaxLevelStringLength) + " characters.";
        return false;
    }
    std::vector<OrderData> orders;
    std::vector<RewardData> rewards;
    // Blank text is a success, not an error: the level gets no orders and the default rewards. No
    // order id is listed as completed, since there is none.
    if (TextPieces::IsBlank(value)) {
        reader.Warn("Level string is empty. Level will complete with default level reward.");
        if (!reader.UseDefaultLevelRewards(rewards, error)) return false;
    } else {
        std::string ordersSection;
        std::string rewardsSection;
        // The first section that fails ends the read with its own error text, and orders are read
        // before rewards, so their warnings come first.
        if (!reader.TrySplitSections(TextPieces::Trim(value), ordersSection, rewardsSection, error)) return false;
        if (!reader.TryParseOrders(ordersSection, target->levelNo, orders, error)) return false;
        if (!reader.TryParseLevelRewards(rewardsSection, rewards, error)) return false;
    }
    // Both lists are replaced together and only after everything has parsed, so the target never
    // mixes old orders with new rewards.
    target->orderDatas = std::move(orders);
    target->rewardDatas = std::move(rewards);
    return true;
}

}  // namespace Orvyn::CoreGame
