#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/time/date_time.h"
#include "purchases/buy_one_get_one/buy_one_get_one_offer_pack_data.h"

namespace Orvyn::Events::IAPOffer::BuyOneGetOneOffer {

// A dated buy-one-get-one offer as authored content: its switch, its unlock value, its window
// and its two packs. The window's ends are texts read with the game's culture.
class BuyOneGetOneOfferDataSO : public Engine::DataAsset {
public:
    bool isOfferActive = false;
    std::int32_t unlockAt = 0;
    std::string startTime;
    std::string endTime;
    BuyOneGetOneOfferPackData buyOneGetOneOfferPackDataOne;
    BuyOneGetOneOfferPackData buyOneGetOneOfferPackDataTwo;

    // A text that is no date is an error of the asset, logged once per text, and keeps the
    // window shut: the start is then the latest date there is and the end the earliest.
    Engine::DateTime StartTime() const;
    Engine::DateTime EndTime() const;

    MZ_JSON_RECORD_INTRUSIVE(BuyOneGetOneOfferDataSO, isOfferActive, unlockAt, startTime, endTime,
                             buyOneGetOneOfferPackDataOne, buyOneGetOneOfferPackDataTwo)

private:
    struct ParsedTime {
        std::string text;
        Engine::DateTime value;
    };
    Engine::DateTime Parse(const std::string& text, const char* field, Engine::DateTime fallback,
                           std::optional<ParsedTime>& cache) const;

    mutable std::optional<ParsedTime> start_;
    mutable std::optional<ParsedTime> end_;
};

}  // namespace Orvyn::Events::IAPOffer::BuyOneGetOneOffer
