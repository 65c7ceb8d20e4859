#pragma once

#include "contracts/neighbours/shell_services.h"
#include "engine/core/ref.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"
#include "gameflow/notifications/base_notification.h"
#include "gameflow/notifications/base_notification_so.h"

namespace Orvyn::CoreGame {

// Reminds the player of an order that can be served. The saved flag says whether one was
// ready; the order handler, when the scene holds one, refreshes it as the game goes to the
// background. The merge board clears it each time it starts.
class OrderCompleteNotification : public BaseNotification, public IOrderCompleteNotification {
public:
    static constexpr const char* kSaveKey = "OrderNotificationData";

    Engine::Ref<FixHourNotificationSO> _fixHourNotificationSO;
    Foundation::PersistantVariable<bool> orderNotificationData{kSaveKey, false,
                                                               Foundation::JsonSerializationService::Service()};

    void GenerateNotification() override;
    // Stores whether an order is ready.
    void SetNotificationTime(bool isAnyOrderReady);
    bool IsAnyOrderReady() const { return orderNotificationData.Value(); }
    void ClearPrefsData() override;
};

}  // namespace Orvyn::CoreGame
