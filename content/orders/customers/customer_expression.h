#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// What a customer on an order card is doing; each names one clip of the customer's skeleton.
enum class CustomerExpression : std::int32_t {
    None = 0,
    InAnimation = 1,
    IdelAnimation = 2,
    HappyAnimation = 3,
    HappyIdelAnimation = 4,
    OutAnimation = 5,
};

// One expression of a customer: its clip, whether it loops, and what follows it once it has
// played through (None for nothing).
struct CustomerExpressionAnimationInfo {
    CustomerExpression customerExpressionType = CustomerExpression::None;
    std::string currentExpressionAnimationID;
    bool isLoop = false;
    CustomerExpression nextExpressionType = CustomerExpression::None;
};

MZ_JSON_RECORD(CustomerExpressionAnimationInfo, customerExpressionType, currentExpressionAnimationID, isLoop,
               nextExpressionType)

}  // namespace Orvyn::CoreGame
