/*
 * Gives the level format tests a reader whose surroundings are scripted: a fake for the item
 * checks, a scripted random source, and helpers that flatten orders and rewards into strings.
 * SetUp fills the fake's catalogue and hands the fake and the random source to the services that
 * Read passes to the parser. A test changes the fake's fields before calling Read, then looks at
 * the shared result, the error and the recorded questions.
 */
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/level_item_checks.h"
#include "engine/random/random.h"
#include "support/engine_fixture.h"

namespace content_test {

// The running game as the level reader sees it, scripted: which tiered items the catalogue
// holds, which the content-source payload retired, which the player can produce.
class FakeLevelItemChecks final : public Orvyn::CoreGame::ILevelItemChecks {
public:
    std::set<std::string> known;
    // The answer for any id not in known. Setting it to another value lets a test play a catalogue
    // that is absent or fails, without touching the set.
    Orvyn::CoreGame::CatalogueAnswer missingAnswer = Orvyn::CoreGame::CatalogueAnswer::Unknown;
    std::unordered_set<std::string> removed;
    bool removedThrows = false;
    std::set<std::string> notProducible;
    bool chainThrows = false;
    // The two logs are mutable because the interface's methods are const. An entry is added before
    // the scripted throw, so a call that fails is still recorded.
    mutable std::vector<int> removedAskedFor;
    mutable std::vector<std::string> chainAskedFor;

    Orvyn::CoreGame::CatalogueAnswer FindBoardItem(const std::string& itemId) const override {
        return known.contains(itemId) ? Orvyn::CoreGame::CatalogueAnswer::Known : missingAnswer;
    }
    std::unordered_set<std::string> GetRemovedItemIdsForLevel(std::int32_t levelNo) const override {
        removedAskedFor.push_back(levelNo);
        if (removedThrows) throw std::runtime_error("payload broken");
        return removed;
    }
    // Ignores the level number, so a level threshold can't be tested through this fake. A refusal
    // also appends a warning that starts with the caller's context; a granted item leaves the
    // result untouched.
    bool IsSourceChainRequirementAvailableForOrderItem(std::int32_t, const std::string& itemStringId,
                                                       Orvyn::CoreGame::LevelDataRuntimeValidationResult& result,
                                                       const std::string& warningContext) const override {
        chainAskedFor.push_back(itemStringId);
        if (chainThrows) throw std::runtime_error("board gone");
        if (!notProducible.contains(itemStringId)) return true;
        result.warnings.push_back(warningContext + " cannot be produced.");
        return false;
    }
};

// Every item of the order chains to tier 12 and every tiered level reward to tier 8.
inline std::set<std::string> AllSampleItems() {
    // Twenty chains of twelve tiers give 240 ids, from "1_Pizza" to "12_Mystery Box_Pink". A tier
    // of 13 is therefore unknown to the fake unless a test adds it.
    std::set<std::string> items;
    const char* chains[] = {"Pizza", "Sushi", "Dessert", "KitchenEquipments", "Crockeries", "SeaFood",
                            "Beverages", "Milk", "Fruit", "FruitJuice", "Honey", "Ice Cream",
                            "FoodTruck", "Cabinet", "Fridge", "Energy Capsule", "BakeryPack", "Timer Old Suitcase",
                            "Mystery Box_Blue", "Mystery Box_Pink"};
    for (const char* chain : chains) {
        for (int tier = 1; tier <= 12; ++tier) items.insert(std::to_string(tier) + "_" + chain);
    }
    return items;
}

class LevelFormatsTest : public EngineTest {
protected:
    FakeLevelItemChecks checks;
    Engine::ScriptedRandom random;
    // Holds plain pointers to checks and random above, set in SetUp, so it is usable only while
    // this fixture object lives.
    Orvyn::CoreGame::LevelReadServices services;
    Orvyn::CoreGame::LevelDataRuntimeValidationResult result;
    std::string error;

    void SetUp() override {
        EngineTest::SetUp();
        checks.known = AllSampleItems();
        services.checks = &checks;
        services.random = &random;
    }

    // Warnings and the failure text go to the fixture's result and error, which successive calls
    // in one test share. Rules are optional and passed on as null when left out.
    bool Read(Orvyn::CoreGame::LevelDataSO& level, std::string_view text,
              const Orvyn::CoreGame::LevelDataRuntimeValidationRules* rules = nullptr) {
        return Orvyn::CoreGame::LevelDataStringParser::TryParseIntoLevelDataSO(&level, text, rules, result, error,
                                                                              services);
    }

    static std::vector<std::string> ItemIds(const Orvyn::CoreGame::OrderData& order) {
        std::vector<std::string> ids;
        for (const auto& id : order.itemIds) ids.push_back(id.stringId);
        return ids;
    }
    // Renders a reward as quantity and id, such as "3 Gem". Duration is left out, so comparing
    // these texts doesn't notice a difference in it.
    static std::vector<std::string> Rewards(const std::vector<Orvyn::Foundation::RewardData>& rewards) {
        std::vector<std::string> texts;
        for (const auto& reward : rewards) texts.push_back(std::to_string(reward.quantity) + " " + reward.rewardId.stringId);
        return texts;
    }
};

}  // namespace content_test
