#pragma once

namespace Orvyn::Feature::IAPOffer {

// What opens an offer by itself. Saved and authored as the integer.
enum class OfferTriggerType { LevelDay = 0, Level = 1, Area = 2 };

}  // namespace Orvyn::Feature::IAPOffer
