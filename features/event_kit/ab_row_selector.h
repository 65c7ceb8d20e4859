#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "foundation/component/component_id.h"
#include "foundation/remote_config/ab_test.h"

namespace Orvyn::MetaGame::EventKit {

// What an event does when no row names the player's variant: each event keeps its own rule.
enum class VariantFallback {
    // No row applies (dog rescue, food truck, hot plate).
    NoRow,
    // The first row applies (pool party, the slot machine).
    FirstRow,
};

// The A/B row choice of the events whose remote value is a list of rows, each naming its
// variant under "ABTestType" (the key read without regard to case by the row reader): the
// test is registered with the handler ("None", then every row's variant in row order,
// duplicates kept) unless it is registered already, and the first row whose variant equals the
// player's (exactly) is chosen.
class ABRowSelector {
public:
    ABRowSelector() = delete;

    // "None", then the rows' variant names in row order.
    static std::vector<KestrunFramework::ComponentId> VariantList(const std::vector<std::string>& rowVariants);

    // The index of the chosen row; none when the list is empty or, with NoRow, when no row
    // names the variant. Without a handler the player's variant counts as "CONTROL" (the
    // handler's own answer when it knows nothing of the test).
    static std::optional<std::size_t> Choose(Foundation::IABTestHandler* handler, const std::string& abTestId,
                                             Foundation::ABTestConfigIDType idType,
                                             const std::vector<std::string>& rowVariants, VariantFallback fallback);

    static constexpr const char* kControl = "CONTROL";
};

}  // namespace Orvyn::MetaGame::EventKit
