#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/generators/generator_services.h"
#include "contracts/neighbours/shell_services.h"
#include "contracts/notifications/notification_sources.h"
#include "engine/core/ref.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"
#include "gameflow/notifications/base_notification.h"
#include "gameflow/notifications/base_notification_so.h"

namespace Orvyn::CoreGame {

// One board generator cooling down: when it is ready again and its name. `item` links the
// entry to the generator for this run only; it is not saved.
struct SourceNotificationData {
    Engine::Ref<ICoolDownSourceItem> item;
    Engine::DateTime notificationTime;
    std::string itemName;
};
MZ_JSON_RECORD(SourceNotificationData, notificationTime, itemName)

// Tells the player when each cooling generator is ready again, and once more when the last
// one is. Board generators add themselves while their cool-down shows and remove themselves
// when it stops; the merge board empties the list each time it starts.
class SourceCoolDownNotification : public BaseNotification,
                                   public ISourceCoolDownNotification,
                                   public ISourceCoolDownNotifier {
public:
    static constexpr const char* kSaveKey = "SourceCoolDownNotificationData";
    // The body of an entry's notification, a term with the item's name as parameter.
    static constexpr const char* kReadyTerm = "Your {[ItemName]} is ready to use! ";

    // Null stands for no entries.
    using SavedList = std::optional<std::vector<SourceNotificationData>>;

    Engine::Ref<BaseNotificationSO> _baseNotificationSO;
    Foundation::PersistantVariable<SavedList> sourceNotificationData{kSaveKey, std::nullopt,
                                                                     Foundation::JsonSerializationService::Service()};

    void Awake() override;
    void GenerateNotification() override;

    // Adds the generator's entry unless it has one.
    void SetNotificationData(Engine::DateTime dateTime, ICoolDownSourceItem* item) override;
    // Removes the generator's first entry.
    void RemoveNotificationData(ICoolDownSourceItem* item) override;
    void ClearPrefsData() override;

    const std::vector<SourceNotificationData>& Entries() const { return sourceNotificationDatas; }

private:
    std::vector<SourceNotificationData> Stored() const;
    void Save();
    void ReloadKeepingLinks();

    std::vector<SourceNotificationData> sourceNotificationDatas;
};

}  // namespace Orvyn::CoreGame
