/*
 * Picks the store product that matches a configured id, and works out claim cooldowns and the
 * weekly and daily reset moments. Both resets rest on GetWeekResetTime: the weekly one uses its
 * date, the daily one only its time of day.
 */
#include "features/ad_pass/ad_pass_data_so.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "content/formats/text_pieces.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"

namespace Orvyn::Feature::AdPass {

namespace {

namespace Text = CoreGame::TextPieces;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads b for the whole length of a. The casts
    // matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool AdPassDataSO::TrySelectIAPPurchaseDataSO(const std::string& configId) {
    // Cleared before the search, so a failed lookup does not leave an earlier product selected.
    ClearSelectedIAPPurchaseDataSO();
    const std::string_view wanted = Text::Trim(configId);
    if (wanted.empty()) return false;
    for (const AdPassIAPPurchaseConfigBinding& binding : iapPurchaseConfigBindings) {
        if (!binding.iapPurchaseDataSO.get() || Text::IsBlank(binding.configId)) continue;
        if (!SameIgnoringCase(Text::Trim(binding.configId), wanted)) continue;
        selected_ = binding.iapPurchaseDataSO;
        hasSelection_ = true;
        return true;
    }
    return false;
}

void AdPassDataSO::ClearSelectedIAPPurchaseDataSO() {
    selected_ = {};
    hasSelection_ = false;
}

std::int32_t AdPassDataSO::GetAdCooldownSeconds(std::int32_t index) const {
    if (adCooldownSeconds.empty()) return 0;
    // With the entries {10, 30}, index 5 gives 30 and index -1 gives 10.
    const auto last = static_cast<std::int32_t>(adCooldownSeconds.size()) - 1;
    return adCooldownSeconds[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

Engine::DateTime AdPassDataSO::GetWeekResetTime() const {
    const std::optional<Engine::DateTime> reference = Engine::Culture::ParseDate(referenceDate);
    // A span below one second would make every moment a week's end.
    if (reference && *reference != Engine::DateTime::MinValue() && spanInSeconds > 0)
        return CoreGame::Utility::GetEventDates(*reference, static_cast<double>(spanInSeconds) * 7.0, 0.0).second;
    Engine::Log::Warning("AdPassDataSO: the reference date \"" + referenceDate + "\" or the span " +
                         std::to_string(spanInSeconds) + " does not read; the week ends 7 days after today began");
    return Foundation::CustomeTimer::GetCurrentTime().Date().AddDays(7);
}

Engine::DateTime AdPassDataSO::GetNextWeeklyResetTime(const Engine::DateTime& after) const {
    const Engine::DateTime weekEnd = GetWeekResetTime();
    // The result is strictly later than the given moment: a window ending exactly then counts as
    // over.
    return weekEnd > after ? weekEnd : weekEnd.AddDays(7);
}

Engine::DateTime AdPassDataSO::GetNextDailyResetTime(const Engine::DateTime& after) const {
    // With a reset at 06:00, a moment at 05:00 gives 06:00 the same day, and one at exactly 06:00
    // gives 06:00 the next day.
    const Engine::DateTime reset = after.Date() + GetWeekResetTime().TimeOfDay();
    return reset > after ? reset : reset.AddDays(1);
}

}  // namespace Orvyn::Feature::AdPass
