#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/json/json_record.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/storage/feature_record.h"

namespace Orvyn::MetaGame::EventKit {

// The save manager of an event's record, on the feature record template: one file under the
// data id, read once at the first use (file first, then the legacy preference, whose key goes
// only once the imported record is on the disk), written through the one save writer. The JSON
// null and no file are no record; a text that does not parse logs "Failed to deserialize
// <name> data: ..." and counts as no save. Clearing saves the JSON null.
//
// The record stays the event's own struct: its keys and their order are its field names in
// declaration order (an external format). `Serialiser` writes it: the JSON serialisation
// service by default (dates as ISO 8601 text), or the engine's JSON utility.
//
// A feature's manager derives from it with its constants:
//   class MergeManiaDataManager : public EventRecordManager<MergeManiaEventProgressData> {
//     MergeManiaDataManager() : EventRecordManager("MergeManiaDataManager", "MergeManiaEventData", "MergeMania") {}
//   };
template <Engine::JsonRecord T, class Serialiser = Foundation::JsonSerializationService>
class EventRecordManager : public Persistence::FeatureRecord<T> {
public:
    // The current record; null when there is none.
    T* Get() {
        std::optional<T>& data = this->MutableData();
        return data ? &*data : nullptr;
    }
    bool Has() { return this->GetData().has_value(); }
    // Makes the record current and saves it; false when the write did not happen.
    bool Set(T record) { return this->SetData(std::move(record)); }
    // Saves the record as it is held (after changing it in place through Get).
    bool Save() { return this->SaveData(); }
    // Drops the record and saves the JSON null.
    bool Clear() { return this->SetData(std::nullopt); }

    static std::string ToText(const T& record) { return SerialiserOf().template Serialize<T>(record); }

protected:
    EventRecordManager(std::string dataId, std::string legacyPrefsKey, std::string logName)
        : Persistence::FeatureRecord<T>(std::move(dataId), std::move(legacyPrefsKey), std::move(logName), true) {}

    typename Persistence::FeatureRecord<T>::TextMaker RecordTextMaker() const override { return &EventRecordManager::ToText; }

private:
    static const Serialiser& SerialiserOf() {
        if constexpr (requires { Serialiser::Service(); }) {
            return Serialiser::Service();
        } else {
            static const Serialiser serialiser;
            return serialiser;
        }
    }
};

}  // namespace Orvyn::MetaGame::EventKit
