#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/remote_config/base_config.h"
#include "purchases/adverts/ad_controller_config_data.h"

namespace Orvyn {

// One payer group's advert quota table from remote configuration: the JSON text of an
// AdControllerConfigData, read with the engine's JSON utility (field names as keys, the
// locations as numbers). The advert controller picks its row once per run.
//
// A value that does not read as a table is logged and the component's default text applies in
// its place. Within a table a row's values are checked one by one: an advert count below 0
// counts as 0, a window shorter than a minute (which would refill at every question) is a day,
// and a row for a location the game does not know is left out; each with a warning naming it.
class AdControllerConfig : public Foundation::BaseConfig {
public:
    static constexpr std::int32_t kDefaultTimePeriodInMin = 24 * 60;
    // Past these a count is no quota at all and a window never refills within a week.
    static constexpr std::int32_t kMostAdvertsPerWindow = 100;
    static constexpr std::int32_t kLongestTimePeriodInMin = 7 * 24 * 60;

    AdControllerConfigData configData;

    void Init(const std::string& configString) override;

    // The first row (in list order) whose dayRange holds the calendar day, else the last row;
    // none for a table without rows. Valid until the table is replaced.
    const AdConfigData* GetAdConfigData(std::int32_t calendarDay) const;

    // Editor tools: the table written as JSON into the default text (the table is then
    // cleared and the text logged), and the default text read back into the table.
    void GenerateJSON();
    void LoadFromJSON();

protected:
    explicit AdControllerConfig(std::string_view key);

private:
    // The table of the text with its rows checked; none when the text does not read.
    std::optional<AdControllerConfigData> Parse(const std::string& text) const;
};

// The table of the players who have never bought anything in the store.
class NonPayingUserAdControllerConfig final : public AdControllerConfig {
public:
    NonPayingUserAdControllerConfig() : AdControllerConfig("NonPayingUserAdControllerConfig") {}
};

// The table of the players with at least one store purchase.
class PayingUserAdControllerConfig final : public AdControllerConfig {
public:
    PayingUserAdControllerConfig() : AdControllerConfig("PayingUserAdControllerConfig") {}
};

}  // namespace Orvyn
