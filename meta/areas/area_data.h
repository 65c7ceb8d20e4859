#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "engine/json/ordered_map.h"
#include "meta/areas/area_player_data.h"
#include "meta/areas/area_state.h"
#include "meta/areas/completed_area_player_data.h"

namespace Orvyn::MetaGame {

// The meta game's progress: the area being restored with its decor progress, and the options
// chosen in every area already completed. Owned by the area manager, which saves it as the
// data manager "GameAreaDataManager" (AreaDataManager); the same text is its cloud copy.
//
// Saved as compact JSON in this field order:
//     {"currentAreaId":"A2","currentAreaPlayerData":{"completedTaskIds":["T1"]},
//      "completedAreaDataDict":{"A1":{"selectedOptionIndexesByTaskId":{"T3":2}}}}
// An empty task list or option map is left out, so empty progress is the empty object. The
// reader accepts a document that lacks any key, and drops values of the wrong kind.
//
// Every query and change repairs the record first (EnsureData), so none meets an empty id or
// a missing progress.
class AreaData {
public:
    // The area a record without one starts in.
    static constexpr const char* kDefaultAreaId = "A1";

    // Never empty after repair.
    std::string currentAreaId;
    // Shared with the loaded area, which changes it in place: those changes are changes to
    // this record. It stays alive for the area when the record replaces it (a new area, a
    // completed one, a record read anew). Null only until repair.
    std::shared_ptr<AreaPlayerData> currentAreaPlayerData;
    // One entry per completed area, in the order they were added.
    Engine::OrderedMap<std::string, CompletedAreaPlayerData> completedAreaDataDict;

    AreaData() = default;
    // A copy is a record of its own: it does not share the current progress.
    AreaData(const AreaData& other);
    AreaData& operator=(const AreaData& other);
    AreaData(AreaData&&) noexcept = default;
    AreaData& operator=(AreaData&&) noexcept = default;

    // A repaired record whose current area is the given one ("A1" when empty), with nothing
    // done and no completed area.
    static AreaData CreateDefault(const std::string& currentAreaId);

    // An empty current id becomes "A1", a missing progress an empty one; every part drops
    // what its fields do not allow.
    void EnsureData();

    const std::string& GetCurrentAreaId();
    std::shared_ptr<AreaPlayerData> GetCurrentAreaPlayerData();
    bool IsCurrentArea(const std::string& areaId);
    // True unless the area is the current one or a completed one.
    bool IsAreaLocked(const std::string& areaId);
    // Complete wins over Running for an id that is both.
    AreaState GetAreaState(const std::string& areaId);
    // The last completed area in the order they were added; "A1" when none is.
    std::string GetLastCompleteAreaId();

    // Only the current area's tasks are marked; any other area is left as it is.
    void MarkTaskComplete(const std::string& areaId, const std::string& taskId);
    // In the current area the task is also marked done; any other area keeps the option in its
    // completed record, which is added first when the area has none.
    void SetTaskSelectedOption(const std::string& areaId, const std::string& taskId, std::int32_t selectedOptionIndex);

    // The area's completed record, added empty when it has none. The reference is valid until
    // the next completed area is added.
    CompletedAreaPlayerData& GetCompletedAreaPlayerData(const std::string& areaId);
    // Null when the area has no completed record; valid as GetCompletedAreaPlayerData's.
    CompletedAreaPlayerData* TryGetCompletedAreaPlayerData(const std::string& areaId);

    // Keeps the current area's options in its completed record: a new record when it has
    // none, else the current options copied over the stored ones (the others stay).
    void MoveCurrentAreaToCompletedDataIfNeeded();
    // The given area ("A1" when empty) becomes current with empty progress.
    void SetCurrentArea(const std::string& areaId);
    // Records the current area as completed and empties its progress. The current id stays:
    // the area manager sets the next area later.
    void CompleteCurrentArea();

    friend bool operator==(const AreaData& a, const AreaData& b);
};

}  // namespace Orvyn::MetaGame

// The saved form; reading is lenient (see area_data_json.h): the id, the progress and each
// completed area read on their own, and what does not fit is dropped.
template <>
struct Engine::FullJsonAdapter<Orvyn::MetaGame::AreaData> {
    static JsonDetail::Json Write(const Orvyn::MetaGame::AreaData& data);
    // False only for a value that is not an object. The record read is repaired.
    static bool Read(const JsonDetail::Json& json, Orvyn::MetaGame::AreaData& data);
};
