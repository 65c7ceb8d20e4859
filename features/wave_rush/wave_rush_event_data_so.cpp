/*
 * Fills a data asset with races and bot profiles and answers lookups on them. LoadRaceTables reads
 * two CSV files and passes their texts to FillWaveRushRaceDataListFromCSVs, which cuts them up
 * through CsvTable and replaces the asset's races only when both tables have been read.
 * WhyNotPlayable is a separate check of the result, since loading can succeed and still leave a
 * race that it refuses, such as one with an empty order.
 */
#include "features/wave_rush/wave_rush_event_data_so.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"

namespace Orvyn::Feature::WaveRush {

namespace {

constexpr const char* kLogName = "WaveRushEventDataSO";
// Also sets which columns the order table must have: 4 asks for "Order 1" to "Order 4" and their
// minimum and maximum times.
constexpr int kOrdersPerLine = 4;
constexpr int kRewardsPerLine = 3;
constexpr const char* kOrderReward = "Leaf";

std::string_view Trim(std::string_view text) {
    // The cast is required because std::isspace is undefined for negative char values, which bytes
    // outside ASCII can have.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Empty parts are kept so that cells stay at their column's index: "a,,b" gives "a", "" and "b".
// Quotes have no special meaning.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

std::optional<std::int32_t> ParseInt(std::string_view cell) {
    cell = Trim(cell);
    // std::from_chars does not accept a leading plus, so it is taken off first: "+5" reads as 5.
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell must be used up: "12a" and "12.5" stop early and give none, as do an empty
    // cell and a number beyond 32 bits.
    if (error != std::errc() || end != cell.data() + cell.size() || cell.empty()) return std::nullopt;
    return value;
}

// One CSV text as its header's columns and its lines' cells; blank lines are dropped.
struct CsvTable {
    std::unordered_map<std::string, std::size_t> columns;
    // Views into the text given to Read, which must stay alive as long as the table is used.
    std::vector<std::vector<std::string_view>> rows;

    static CsvTable Read(std::string_view text) {
        CsvTable table;
        bool header = true;
        for (std::string_view line : Split(text, '\n')) {
            if (Trim(line).empty()) continue;
            std::vector<std::string_view> cells = Split(line, ',');
            if (header) {
                for (std::size_t i = 0; i < cells.size(); ++i) table.columns[std::string(Trim(cells[i]))] = i;
                header = false;
            } else {
                table.rows.push_back(std::move(cells));
            }
        }
        return table;
    }

    // Must have succeeded for a column before Cell or Int is used on it, since Cell looks the name
    // up with at(), which throws for an unknown one.
    bool Has(const std::string& column, std::string& error, std::string_view which) const {
        if (columns.contains(column)) return true;
        error = std::string(which) + " has no column \"" + column + "\"";
        return false;
    }

    // The cell of the column; empty past the line's end.
    std::string_view Cell(const std::vector<std::string_view>& row, const std::string& column) const {
        const std::size_t at = columns.at(column);
        return at < row.size() ? row[at] : std::string_view{};
    }

    std::optional<std::int32_t> Int(const std::vector<std::string_view>& row, const std::string& column,
                                    std::size_t line, std::string_view which, std::string& error) const {
        const std::optional<std::int32_t> value = ParseInt(Cell(row, column));
        if (!value)
            error = std::string(which) + " line " + std::to_string(line) + ": \"" + column + "\" holds \"" +
                    std::string(Trim(Cell(row, column))) + "\", not a whole number";
        return value;
    }
};

std::string Numbered(const char* format, int i) { return std::string(format) + " " + std::to_string(i); }

std::optional<std::string> ReadFile(const std::string& address) {
    if (address.empty()) return std::nullopt;
    std::ifstream file(Engine::Assets::DataFolder() / address, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

void WaveRushEventDataSO::RegisterType() { Engine::DataAssets::Register<WaveRushEventDataSO>(); }

// MinValue stands for no schedule. A blank date gives it silently; an unreadable one also logs a
// warning, which the flag keeps from repeating on later calls.
Engine::DateTime WaveRushEventDataSO::referenceDateTime() const {
    if (Trim(referenceDate).empty()) return Engine::DateTime::MinValue();
    const std::optional<Engine::DateTime> parsed = Engine::Culture::ParseDate(referenceDate);
    if (parsed) return *parsed;
    // A date that does not read is no schedule: the event stays closed rather than failing the
    // start-up.
    if (!referenceDateWarned_) {
        referenceDateWarned_ = true;
        Engine::Log::Warning(std::string(kLogName) + ": referenceDate \"" + referenceDate +
                             "\" is not a date; wave rush has no schedule");
    }
    return Engine::DateTime::MinValue();
}

// An empty list gives 0. Otherwise the draw becomes the index of the first equal profile: with
// profiles A, B, A a draw of 2 gives 0.
std::int32_t WaveRushEventDataSO::SelectRandomPlayerDataExceptCurrentPlayer(Engine::RandomSource& random) const {
    if (botProfileDataList.empty()) return 0;
    const auto count = static_cast<std::int32_t>(botProfileDataList.size());
    const auto drawn = static_cast<std::size_t>(std::clamp(random.Range(0, count), 0, count - 1));
    const auto first = std::find(botProfileDataList.begin(), botProfileDataList.end(), botProfileDataList[drawn]);
    return static_cast<std::int32_t>(first - botProfileDataList.begin());
}

BotProfileData WaveRushEventDataSO::GetBotProfileData(std::int32_t index) const {
    if (botProfileDataList.empty()) return {};
    const auto count = static_cast<std::int32_t>(botProfileDataList.size());
    if (index >= 0 && index < count - 1) return botProfileDataList[static_cast<std::size_t>(index)];
    return botProfileDataList.front();
}

// The index is a place in the list, not the table's "Race" number. The pointer goes stale when the
// list is refilled.
const WaveRushRaceData* WaveRushEventDataSO::RaceAt(std::int32_t index) const {
    if (index < 0 || index >= RaceCount()) return nullptr;
    return &waveRushRaceDataList[static_cast<std::size_t>(index)];
}

// Both files are read before either is parsed, so one missing file changes nothing. If both are
// missing, the message names the order table only.
bool WaveRushEventDataSO::LoadRaceTables() {
    const std::optional<std::string> orders = ReadFile(orderCsvAddress);
    const std::optional<std::string> rewards = ReadFile(rewardCsvAddress);
    if (!orders || !rewards) {
        Engine::Log::Error(std::string(kLogName) + ": the race table \"" + (!orders ? orderCsvAddress : rewardCsvAddress) +
                           "\" cannot be read; the asset's own races are kept");
        return false;
    }
    std::string error;
    if (FillWaveRushRaceDataListFromCSVs(*orders, *rewards, error)) return true;
    Engine::Log::Error(std::string(kLogName) + ": " + error + "; the asset's own races are kept");
    return false;
}

// All or nothing: a false return sets error and leaves waveRushRaceDataList as it was. An order
// table with only a header is accepted and gives an empty list.
bool WaveRushEventDataSO::FillWaveRushRaceDataListFromCSVs(std::string_view orderCsv, std::string_view rewardCsv,
                                                           std::string& error) {
    const std::string orderFile = orderCsvAddress.empty() ? "the order table" : orderCsvAddress;
    const std::string rewardFile = rewardCsvAddress.empty() ? "the reward table" : rewardCsvAddress;
    const CsvTable orderTable = CsvTable::Read(orderCsv);
    if (!orderTable.Has("Race", error, orderFile)) return false;
    for (int i = 1; i <= kOrdersPerLine; ++i)
        for (const char* format : {"Order", "Min Time Order", "Max Time Order"})
            if (!orderTable.Has(Numbered(format, i), error, orderFile)) return false;

    // The map sorts by race number, so first appearances are kept apart to preserve the table's
    // order: lines for races 3, 1 and 3 give the list 3, 1.
    std::vector<std::int32_t> raceOrder;
    std::map<std::int32_t, WaveRushRaceData> races;
    for (std::size_t line = 0; line < orderTable.rows.size(); ++line) {
        const auto& row = orderTable.rows[line];
        const std::optional<std::int32_t> number = orderTable.Int(row, "Race", line + 2, orderFile, error);
        if (!number) return false;
        if (!races.contains(*number)) raceOrder.push_back(*number);
        // Lines with the same number add to one race: two lines for race 3 give it eight orders
        // and eight bot times, paired by index.
        WaveRushRaceData& race = races[*number];
        for (int i = 1; i <= kOrdersPerLine; ++i) {
            CoreGame::OrderData order;
            order.customerType = CoreGame::CustomerType::WaveRushPlayer;
            order.rewardDatas = {Foundation::RewardData(kOrderReward, 1)};
            // A semicolon separates items, so "A;B" gives an order of two. An empty cell still
            // adds an order, which keeps orders and bot times equal in number.
            for (std::string_view group : Split(orderTable.Cell(row, Numbered("Order", i)), ';'))
                for (std::string_view part : Split(group, ','))
                    if (!Trim(part).empty()) order.itemIds.emplace_back(std::string(Trim(part)));
            race.orderDataList.push_back(std::move(order));
        }
        for (int i = 1; i <= kOrdersPerLine; ++i) {
            const auto low = orderTable.Int(row, Numbered("Min Time Order", i), line + 2, orderFile, error);
            if (!low) return false;
            const auto high = orderTable.Int(row, Numbered("Max Time Order", i), line + 2, orderFile, error);
            if (!high) return false;
            race.botOrderCompleteTimeRange.push_back({static_cast<float>(*low), static_cast<float>(*high)});
        }
    }

    const CsvTable rewardTable = CsvTable::Read(rewardCsv);
    if (!rewardTable.Has("Race", error, rewardFile) || !rewardTable.Has("Position", error, rewardFile)) return false;
    for (int j = 1; j <= kRewardsPerLine; ++j)
        if (!rewardTable.Has(Numbered("Reward", j), error, rewardFile) ||
            !rewardTable.Has(Numbered("Qty", j), error, rewardFile))
            return false;
    for (std::size_t line = 0; line < rewardTable.rows.size(); ++line) {
        const auto& row = rewardTable.rows[line];
        const auto number = rewardTable.Int(row, "Race", line + 2, rewardFile, error);
        if (!number) return false;
        const auto position = rewardTable.Int(row, "Position", line + 2, rewardFile, error);
        if (!position) return false;
        const auto race = races.find(*number);
        // A race that the order table lacks is ignored rather than created, because it would have
        // no orders.
        if (race == races.end()) continue;
        std::vector<Foundation::RewardData> rewards;
        for (int j = 1; j <= kRewardsPerLine; ++j) {
            const std::string_view id = Trim(rewardTable.Cell(row, Numbered("Reward", j)));
            if (id.empty()) continue;
            // Unlike the race and position, a quantity that is empty or does not read is no error
            // and counts as 1.
            rewards.emplace_back(std::string(id), ParseInt(rewardTable.Cell(row, Numbered("Qty", j))).value_or(1));
        }
        // Other positions are ignored, and a later line for the same race and position replaces
        // the earlier rewards.
        if (*position == 1) race->second.firstRankRewardList = std::move(rewards);
        if (*position == 2) race->second.secondRankRewardList = std::move(rewards);
    }

    // No check can fail from here on, so the old list may go. Each number stands in raceOrder
    // once, so no race is moved from twice.
    waveRushRaceDataList.clear();
    for (std::int32_t number : raceOrder) waveRushRaceDataList.push_back(std::move(races[number]));
    return true;
}

// Pairs the lists by index and adds to the profiles already there. A picture without a name gets
// an empty one; names beyond the last picture are unused.
void WaveRushEventDataSO::FillDatabotProfileDataDict(const std::vector<std::string>& pictures,
                                                     const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < pictures.size(); ++i)
        botProfileDataList.push_back({i < names.size() ? names[i] : std::string(), pictures[i]});
}

// Stops at the first problem found; none means playable. Race numbers in the texts are places in
// the list counted from 1, not the table's "Race" values.
std::optional<std::string> WaveRushEventDataSO::WhyNotPlayable() const {
    if (waveRushRaceDataList.empty()) return "the race table is empty";
    if (botProfileDataList.empty()) return "the bot profile list is empty";
    for (std::size_t r = 0; r < waveRushRaceDataList.size(); ++r) {
        const WaveRushRaceData& race = waveRushRaceDataList[r];
        const std::string which = "race " + std::to_string(r + 1);
        if (race.orderDataList.empty()) return which + " has no orders";
        if (race.botOrderCompleteTimeRange.size() != race.orderDataList.size())
            return which + " has " + std::to_string(race.botOrderCompleteTimeRange.size()) + " bot times for " +
                   std::to_string(race.orderDataList.size()) + " orders";
        for (const CoreGame::OrderData& order : race.orderDataList)
            if (order.itemIds.empty()) return which + " has an order without items";
    }
    return std::nullopt;
}

}  // namespace Orvyn::Feature::WaveRush
