/*
 * Turns the offer's authored start and end texts into dates, parsing a text once and remembering
 * the result beside it. Both getters go through Parse, and each hands it its own cache slot.
 */
#include "purchases/buy_one_get_one/buy_one_get_one_offer_data_so.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"

namespace Orvyn::Events::IAPOffer::BuyOneGetOneOffer {

Engine::DateTime BuyOneGetOneOfferDataSO::StartTime() const {
    return Parse(startTime, "startTime", Engine::DateTime::MaxValue(), start_);
}

Engine::DateTime BuyOneGetOneOfferDataSO::EndTime() const {
    return Parse(endTime, "endTime", Engine::DateTime::MinValue(), end_);
}

Engine::DateTime BuyOneGetOneOfferDataSO::Parse(const std::string& text, const char* field, Engine::DateTime fallback,
                                                std::optional<ParsedTime>& cache) const {
    // The cache is keyed by the text itself: a changed text is parsed again, while an unchanged
    // bad one keeps its fallback and adds no second log line.
    if (cache && cache->text == text) return cache->value;
    const std::optional<Engine::DateTime> parsed = Engine::Culture::ParseDate(text);
    if (!parsed)
        Engine::Log::Error("BuyOneGetOneOfferDataSO " +
                           (address().empty() ? std::string("(built in code)") : address()) + ": " + field + " \"" +
                           text + "\" is no date; the offer's window stays shut");
    cache = ParsedTime{text, parsed.value_or(fallback)};
    return cache->value;
}

}  // namespace Orvyn::Events::IAPOffer::BuyOneGetOneOffer
