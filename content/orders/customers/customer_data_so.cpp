/*
 * Finds a customer's entry by type and builds its figure in the scene. Build takes an entry,
 * normally the one GetSkeletonCustomer returned, and makes a root holding a picture and a skeleton
 * object. It then puts a CustomerSkeletonAnimation on the root and gives it the skeleton and the
 * shared expressions.
 */
#include "content/orders/customers/customer_data_so.h"

#include <string>

#include "content/orders/customers/customer_skeleton_animation.h"
#include "engine/anim/animation_library.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::CoreGame {

const CustomerData* CustomerDataSO::GetSkeletonCustomer(CustomerType customerType) const {
    for (const auto& data : customerDatas)
        if (data.customerType == customerType) return &data;
    Engine::Log::Error("Send valid Custoemr Type. current is : " +
                       std::to_string(static_cast<std::int32_t>(customerType)));
    // The result points into customerDatas, so it must not be kept across a change to that list.
    // Callers need a null check for the empty case.
    return customerDatas.empty() ? nullptr : &customerDatas.front();
}

CustomerSkeletonAnimation* CustomerDataSO::Build(const CustomerData& data, Engine::Transform* parent) const {
    Engine::GameObject* root = UI::PopupParts::Stretch("Customer" + std::to_string(static_cast<int>(data.customerType)), parent);
    // The figure is the customer's picture; the skeleton beside it runs the clips whose
    // lengths pace the card.
    UI::PopupParts::Paint(UI::PopupParts::Stretch("Figure", root->transform()), Engine::Color::white(), data.figureSprite)
        ->SetRaycastTarget(false);
    Engine::GameObject* skeletonObject = Engine::GameObject::Create("Skeleton", root->transform());
    auto* skeleton = skeletonObject->AddComponent<Engine::SkeletonAnimation>();
    // A missing skeleton is only logged: the picture and the component are still made, so the
    // caller gets a figure either way.
    if (!skeleton->SetSkeletonData(data.skeletonDataName))
        Engine::Log::Warning("CustomerDataSO: no skeleton \"" + data.skeletonDataName + "\"; the customer's clips last 0 s");
    auto* customer = root->AddComponent<CustomerSkeletonAnimation>();
    // Set after AddComponent returns, so nothing the component runs while being added can count on
    // these two fields.
    customer->customerSkeletonAnimator = skeleton;
    customer->characterExpressionAnimationInfos = expressions;
    return customer;
}

void CustomerDataSO::Register() { Engine::DataAssets::Register<CustomerDataSO>(); }

}  // namespace Orvyn::CoreGame
