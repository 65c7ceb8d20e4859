/*
 * Builds the round table from CSV text and answers the manager's lookups into the asset. OnLoaded
 * parses the text only when no round list is stored, and each CSV line becomes one round through
 * the cell helpers, which replace unusable cells with defaults instead of dropping the line. The
 * lookups return pointers into the asset's own lists, so those lists must not change while a
 * caller holds one.
 */
#include "features/hot_plate/hot_plate_data_so.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "foundation/utilities/csv_reader.h"

namespace Orvyn::Feature::HotPlate {

namespace {

// A whole-number column of the round table; a text cell or a missing column is 0, told once.
std::int32_t IntegerCell(const Foundation::CsvRow& row, const std::string& column, std::size_t line) {
    const Foundation::CsvValue* value = row.find(column) != row.end() ? &row.find(column)->second : nullptr;
    if (value) {
        if (const auto* whole = std::get_if<std::int32_t>(value)) return *whole;
        // The fraction is cut off, so 2.7 becomes 2. The clamp comes before the cast because
        // converting a float outside the integer's range is undefined; infinities and NaN fall
        // through to the warning.
        if (const auto* real = std::get_if<float>(value); real && std::isfinite(*real))
            return static_cast<std::int32_t>(std::clamp(*real, -1e9f, 1e9f));
    }
    Engine::Log::Warning("HotPlateDataSO: round table line " + std::to_string(line) + " has no number under \"" +
                         column + "\"; 0 is used");
    return 0;
}

std::string TextCell(const Foundation::CsvRow& row, const std::string& column) {
    const auto found = row.find(column);
    if (found == row.end()) return {};
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    // A type cell holding only digits is read as a number and is turned back into text here;
    // GetRoundType then maps it to Normal.
    if (const auto* whole = std::get_if<std::int32_t>(&found->second)) return std::to_string(*whole);
    return {};
}

}  // namespace

void HotPlateDataSO::RegisterType() { Engine::DataAssets::Register<HotPlateDataSO>(); }

void HotPlateDataSO::OnLoaded() {
    if (hotPlateRoundDataList.empty() && !csvRoundData.empty()) ParseCSV();
}

const HotPlateRoundData* HotPlateDataSO::GetHotPlateRoundData(std::int32_t roundNumber) const {
    for (const HotPlateRoundData& row : hotPlateRoundDataList)
        if (row.RoundNumber == roundNumber) return &row;
    return nullptr;
}

const HotPlateRewardSetDataSO* HotPlateDataSO::GetCurrantEventGoalData() const {
    for (const HotPlateRewardSetDataSO& set : _hotPlateRewardSetDataSOs)
        if (set.baseDataConditions && set.baseDataConditions->IsConditionPassed()) return &set;
    return &_defaultRewardDataSO;
}

void HotPlateDataSO::ParseCSV() { hotPlateRoundDataList = ParseCSV(csvRoundData); }

std::vector<HotPlateRoundData> HotPlateDataSO::ParseCSV(std::string_view text) {
    std::vector<HotPlateRoundData> rounds;
    const std::vector<Foundation::CsvRow> rows = Foundation::CSVReader::Read(text);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Foundation::CsvRow& row = rows[i];
        HotPlateRoundData round;
        round.RoundNumber = IntegerCell(row, "Round", i + 2);
        round.hotPlateRoundType = GetRoundType(TextCell(row, "Type"));
        round.fishOffset = IntegerCell(row, "Fish update", i + 2);
        round.plateCount = IntegerCell(row, "Number of Plates", i + 2);
        // The chance in percent that one plate of the round is the fish. The division is between
        // integers: 4 plates give 25, 3 give 33 and more than 100 give 0. The zero check prevents
        // a division by zero.
        round.fishProbability = round.plateCount == 0 ? 0.0f : static_cast<float>(100 / round.plateCount);
        rounds.push_back(round);
    }
    return rounds;
}

HotPlateRoundType HotPlateDataSO::GetRoundType(std::string_view text) {
    if (text == "normal") return HotPlateRoundType::Normal;
    if (text == "Lucky") return HotPlateRoundType::Jackpot;
    if (text == "Safe") return HotPlateRoundType::Safe;
    if (text == "Final") return HotPlateRoundType::Final;
    // A spelling such as "final" ends up here, and Normal is the only type for which the manager's
    // CanGiveFish can return true.
    return HotPlateRoundType::Normal;
}

// Both limits can be drawn: the + 1 makes up for the exclusive upper bound, so 2 and 4 give 2, 3
// or 4.
std::int32_t HotPlateDataSO::GetRandomFishCount(Engine::RandomSource& random) const {
    // Range gives the minimum itself when the bounds are crossed.
    return random.Range(minFishCount, maxFishCount + 1);
}

}  // namespace Orvyn::Feature::HotPlate
