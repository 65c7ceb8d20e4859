/*
 * Picks the configuration row for a player's A/B test variant, registering the test with the
 * handler first if it is not there yet.
 */
#include "features/event_kit/ab_row_selector.h"

#include <algorithm>

namespace Orvyn::MetaGame::EventKit {

// None goes first, so the variant of row i is at i + 1 in this list.
std::vector<KestrunFramework::ComponentId> ABRowSelector::VariantList(const std::vector<std::string>& rowVariants) {
    std::vector<KestrunFramework::ComponentId> variants{KestrunFramework::ComponentId(KestrunFramework::ComponentId::None)};
    for (const std::string& name : rowVariants) variants.emplace_back(name);
    return variants;
}

std::optional<std::size_t> ABRowSelector::Choose(Foundation::IABTestHandler* handler, const std::string& abTestId,
                                                 Foundation::ABTestConfigIDType idType,
                                                 const std::vector<std::string>& rowVariants,
                                                 VariantFallback fallback) {
    // Without a handler the control name is looked up among the rows like any other variant.
    std::string variant = kControl;
    if (handler) {
        // A second hand-out of the same value must not list the test twice.
        if (!handler->HasABTest(abTestId)) handler->AddABTest(Foundation::ABTest{abTestId, VariantList(rowVariants)});
        variant = handler->GetABTestType(abTestId, idType);
    }
    // No rows means no index, even with the FirstRow fallback.
    if (rowVariants.empty()) return std::nullopt;
    // For rows "A" and "B", variant "B" gives 1; of equal names the first wins.
    const auto row = std::find(rowVariants.begin(), rowVariants.end(), variant);
    if (row != rowVariants.end()) return static_cast<std::size_t>(row - rowVariants.begin());
    if (fallback == VariantFallback::FirstRow) return 0;
    return std::nullopt;
}

}  // namespace Orvyn::MetaGame::EventKit
