/*
 * Describes a fixed pack entry that holds no card of its own: it passes its star count to the
 * source at draw time, so asking again can give another card, which makes the retries of
 * PackDataSO::GetFixCardData useful.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/collection/base_fix_card.h"

namespace Orvyn::Collections {

// A fixed entry of one random card of a given star rank.
class StarFixCard final : public BaseFixCard {
public:
    static constexpr const char* kTypeTag = "StarFixCard";

    StarFixCard() = default;
    StarFixCard(std::int32_t starCount, std::string cardSprite)
        : _starCount(starCount), _cardSprite(std::move(cardSprite)) {}

    std::int32_t _starCount = 0;
    std::string _cardSprite;

    std::optional<Card> GetCardData(IStarCardSource& source) const override {
        return source.GetRandomCardByStarCount(_starCount);
    }
    std::string GetFixCardInfoSprite() const override { return _cardSprite; }
};

}  // namespace Orvyn::Collections
