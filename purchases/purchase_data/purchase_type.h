#pragma once

#include <cstdint>

namespace Orvyn::CommonPurchaseSystem {

// How a priced thing is paid for; a seller shows the button whose kind matches its data's.
enum class PurchaseType : std::int32_t { None = 0, Free = 1, Ad = 2, Currency = 3, IAP = 4 };

}  // namespace Orvyn::CommonPurchaseSystem
