#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/formats/level_data.h"
#include "content/orders/customers/customer_expression.h"
#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class CustomerSkeletonAnimation;

// One customer: its figure (a sprite of the catalogue) and its skeleton (the clips and their
// lengths, by name from the animation library).
struct CustomerData {
    CustomerType customerType = CustomerType::None;
    std::string skeletonDataName;
    std::string figureSprite;
};

MZ_JSON_RECORD(CustomerData, customerType, skeletonDataName, figureSprite)

// The customers of the order cards, by customer type, and the expressions every customer
// figure plays.
class CustomerDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "orders/customers";

    std::vector<CustomerData> customerDatas;
    std::vector<CustomerExpressionAnimationInfo> expressions;

    // The first entry of the type. A type without one is logged and answered with the first
    // entry, so a level naming an unknown customer still shows its order; none when empty.
    const CustomerData* GetSkeletonCustomer(CustomerType customerType) const;
    // A customer figure built from the entry under the parent, its in-expression not yet played.
    CustomerSkeletonAnimation* Build(const CustomerData& data, Engine::Transform* parent) const;

    static void Register();
};

MZ_JSON_RECORD(CustomerDataSO, customerDatas, expressions)

// Holds the customer asset for the order cards of the boards.
class CustomerDataHandler : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<CustomerDataSO> customerDataSO;
};

}  // namespace Orvyn::CoreGame
