#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_detail.h"
#include "engine/json/ordered_map.h"
#include "meta/areas/area_data.h"

namespace Orvyn::MetaGame {

// The lenient readers of the area record's parts, shared by the record's own reader and the
// import of older saves (AreaManagerDataMigrator). Nothing here fails or logs: a value of the
// wrong kind reads as empty, and an entry that does not fit is dropped. Keys match exactly.
struct AreaDataJson {
    using Json = Engine::JsonDetail::Json;
    using ProgressMap = Engine::OrderedMap<std::string, AreaPlayerData>;
    using CompletedMap = Engine::OrderedMap<std::string, CompletedAreaPlayerData>;

    static constexpr const char* kCurrentAreaId = "currentAreaId";
    static constexpr const char* kCurrentAreaPlayerData = "currentAreaPlayerData";
    static constexpr const char* kCompletedAreaDataDict = "completedAreaDataDict";
    static constexpr const char* kCompletedTaskIds = "completedTaskIds";
    static constexpr const char* kSelectedOptionIndexesByTaskId = "selectedOptionIndexesByTaskId";

    AreaDataJson() = delete;

    // An integer that fits 32 bits, a number without a fraction, or the decimal text of one.
    static std::optional<std::int32_t> ToOptionIndex(const Json& value);
    // The members of an object; null for any other value or a missing key.
    static const Json* Member(const Json& object, const char* key);
    static bool HasMember(const Json& object, const char* key) { return Member(object, key) != nullptr; }

    // Each element's text in order (numbers and booleans as the general reader writes them),
    // without empty or repeated ids; anything but an array is the empty list.
    static std::vector<std::string> ReadTaskIdList(const Json& value);
    // The entries whose value is a non-zero option index; anything but an object is empty.
    static Engine::OrderedMap<std::string, std::int32_t> ReadOptionMap(const Json& value);

    // An area's progress read from its two keys (either may be missing).
    static AreaPlayerData ReadProgressKeys(const Json& value);
    // The per-area shape of the oldest saves: {"data": task map, or a text holding one}, each
    // task id mapping to a task record (again an object or its text). An unlocked task
    // ("isUnlocked" the boolean true) counts as done, with its "selectedOption" when non-zero.
    static AreaPlayerData ReadOldAreaShape(const Json& value);
    // The current progress of a record: the two keys, or the oldest shape when only "data" is
    // there.
    static AreaPlayerData ReadAreaProgress(const Json& value);
    // A completed area: its option map, or the value itself as the option map when it has
    // neither key (older saves stored the options directly).
    static CompletedAreaPlayerData ReadCompletedArea(const Json& value);
    static CompletedMap ReadCompletedMap(const Json& value);
    // A map of area id to per-area progress of the older saves: of the current shape when any
    // value has one of the two keys, else every value of the oldest shape.
    static ProgressMap ReadAreaProgressMap(const Json& value);

    // "currentAreaId" when a non-empty text, else "_currentAreaIdPrefs" when one, else the
    // fallback, else "A1".
    static std::string ReadCurrentAreaId(const Json& object, const std::string& fallback);
    // Whether the object has one of the keys of the record's own shape besides the id.
    static bool HasRecordKeys(const Json& object);
    // The record's own shape, possibly damaged; repaired.
    static AreaData ReadRecord(const Json& object, const std::string& fallbackCurrentAreaId);

    static Json Write(const AreaPlayerData& data);
    static Json Write(const CompletedAreaPlayerData& data);
    static Json Write(const AreaData& data);
};

}  // namespace Orvyn::MetaGame
