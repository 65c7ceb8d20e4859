#pragma once

#include <string>

#include "engine/json/json_field_reader.h"

namespace Orvyn::Persistence {

// A value of a root record of the game data storage that its reader found out of its range
// (or unreadable) after the record was loaded, and repaired: keeps a copy of the record's file
// as the start found it, once a record a process ("<id>.json.<stamp>.corrupt", as
// GameDataStorage::KeepCopyOfFile names it), and logs one warning naming the file, the field
// and the repair (at error level, so release builds log it too), e.g. ReportRepairedValue("CoreGamePlayDataManager",
// "storageData.CurrentSlotCount", "is 1000000000; it is set to 45, ...").
void ReportRepairedValue(const std::string& id, const std::string& field, const std::string& repair);

// The repair of a value a field-by-field read could not take, for ReportRepairedValue: it
// takes its default, or its entry of a list is dropped.
std::string UnreadValueRepair(const Engine::FieldReadFailure& failure);

}  // namespace Orvyn::Persistence
