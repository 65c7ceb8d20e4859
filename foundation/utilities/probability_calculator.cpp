/*
 * Turns one random draw into a weighted index in a single subtracting pass.
 */
#include "foundation/utilities/probability_calculator.h"

#include <cstddef>

#include "engine/core/log.h"

namespace Orvyn::Foundation {

int ProbabilityCalculator::Calculate(const std::vector<std::int32_t>& probabilityList, Engine::RandomSource& random) {
    if (probabilityList.empty()) {
        Engine::Log::Error("[ProbabilityCalculator] Calculate of an empty list; no index to pick");
        return -1;
    }
    // 64 bits keep the sum of many large 32-bit weights from overflowing.
    std::int64_t sum = 0;
    for (std::int32_t weight : probabilityList) sum += weight;
    const float total = static_cast<float>(sum);
    float r = total * random.Value();
    // Weights 10, 30, 60 and a draw of 0.25: r = 25 is not below 10, leaves 15, which is below 30,
    // so index 1.
    for (std::size_t i = 0; i < probabilityList.size(); ++i) {
        const float weight = static_cast<float>(probabilityList[i]);
        if (r < weight) return static_cast<int>(i);
        r -= weight;
    }
    return static_cast<int>(probabilityList.size()) - 1;
}

}  // namespace Orvyn::Foundation
