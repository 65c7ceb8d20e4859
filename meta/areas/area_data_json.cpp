/*
 * Turns saved JSON into area progress and back, tolerating damaged and older input on the way in.
 * A whole record goes through ReadRecord, which hands the id, the progress and the completed areas
 * to separate readers; the last two end in ReadTaskIdList and ReadOptionMap, which filter single
 * entries. These readers share no state and turn unfit values into empty results, so repair with
 * EnsureData follows in ReadRecord, ReadAreaProgressMap or an adapter. The adapters at the end
 * plug this into the general JSON code and refuse a value that is not an object.
 */
#include "meta/areas/area_data_json.h"

#include <algorithm>

#include "engine/json/json_full_profile.h"

namespace Orvyn::MetaGame {

namespace {

using Json = AreaDataJson::Json;

// A value given either as JSON or as a text holding JSON, as the older saves nested them.
std::optional<Json> Unwrap(const Json& value) {
    // Only one level of text is opened: a text that holds another text comes back as a string,
    // which the callers then reject with is_object.
    if (!value.is_string()) return value;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty()) return std::nullopt;
    std::string failure;
    return Engine::JsonDetail::TryParse(text, false, failure);
}

}  // namespace

// The number 2 and the text "2" both give 2; a boolean, null, an array or an object gives no
// index.
std::optional<std::int32_t> AreaDataJson::ToOptionIndex(const Json& value) {
    if (value.is_number()) return Engine::JsonDetail::ToInteger<std::int32_t>(value);
    if (value.is_string()) return Engine::JsonDetail::ParseInteger<std::int32_t>(value.get_ref<const std::string&>());
    return std::nullopt;
}

// The pointer leads into the given object, so it must not outlive it. A key whose value is null
// still counts as present, and so HasMember is true for it.
const Json* AreaDataJson::Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::vector<std::string> AreaDataJson::ReadTaskIdList(const Json& value) {
    std::vector<std::string> ids;
    if (!value.is_array()) return ids;
    for (const Json& element : value) {
        // Stays empty for null, an object or an array, so the one emptiness test below drops these
        // together with empty texts. For example ["T1", "", "T2", "T1", {}] gives T1, T2: the
        // first occurrence keeps its place.
        std::string id;
        if (element.is_string())
            id = element.get<std::string>();
        else if (element.is_number() || element.is_boolean())
            id = Engine::FullJsonDetail::NumberOrBooleanText(element);
        // An object or an array names no task.
        if (id.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
        ids.push_back(std::move(id));
    }
    return ids;
}

Engine::OrderedMap<std::string, std::int32_t> AreaDataJson::ReadOptionMap(const Json& value) {
    Engine::OrderedMap<std::string, std::int32_t> options;
    if (!value.is_object()) return options;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::optional<std::int32_t> index = ToOptionIndex(it.value());
        // A stored 0 is dropped, so it reads the same as a task without an entry:
        // {"T3":2,"T4":0,"T5":"1"} gives T3=2 and T5=1.
        if (index && *index != 0 && !it.key().empty()) options.insert_or_assign(it.key(), *index);
    }
    return options;
}

// Member answers null for a non-object, so such a value gives empty progress without a check here.
// The result is not repaired; that is left to the callers.
AreaPlayerData AreaDataJson::ReadProgressKeys(const Json& value) {
    AreaPlayerData data;
    if (const Json* ids = Member(value, kCompletedTaskIds)) data.completedTaskIds = ReadTaskIdList(*ids);
    if (const Json* options = Member(value, kSelectedOptionIndexesByTaskId))
        data.selectedOptionIndexesByTaskId = ReadOptionMap(*options);
    return data;
}

AreaPlayerData AreaDataJson::ReadOldAreaShape(const Json& value) {
    AreaPlayerData data;
    const Json* tasksValue = Member(value, "data");
    if (tasksValue == nullptr) return data;
    // The unwrapped value is held in a local because the loop below iterates over it, and it may
    // be a freshly parsed document rather than part of the input.
    const std::optional<Json> tasks = Unwrap(*tasksValue);
    if (!tasks || !tasks->is_object()) return data;
    for (auto it = tasks->begin(); it != tasks->end(); ++it) {
        // Each task is unwrapped on its own, so a damaged one costs only itself. A task
        // {"isUnlocked":true,"selectedOption":"2"}, given as an object or as its text, ends up
        // done with option 2; with isUnlocked false its option is ignored too.
        const std::optional<Json> task = Unwrap(it.value());
        if (!task || !task->is_object()) continue;
        const Json* unlocked = Member(*task, "isUnlocked");
        // The text "true" is no unlock: the old writer only ever wrote the boolean.
        if (unlocked == nullptr || !unlocked->is_boolean() || !unlocked->get<bool>()) continue;
        data.MarkTaskCompleted(it.key());
        if (const Json* option = Member(*task, "selectedOption"))
            if (const std::optional<std::int32_t> index = ToOptionIndex(*option))
                data.SetSelectedOptionIndex(it.key(), *index);
    }
    return data;
}

AreaPlayerData AreaDataJson::ReadAreaProgress(const Json& value) {
    if (!value.is_object()) return {};
    const bool hasKeys = HasMember(value, kCompletedTaskIds) || HasMember(value, kSelectedOptionIndexesByTaskId);
    // The two keys win when "data" stands beside them, even if their values are null or of the
    // wrong kind, since only their presence is tested.
    if (!hasKeys && HasMember(value, "data")) return ReadOldAreaShape(value);
    return ReadProgressKeys(value);
}

// {"selectedOptionIndexesByTaskId":{"T3":2}} and the bare {"T3":2} give the same options. A value
// with completedTaskIds but no option map has no options; its keys are not taken for task ids.
CompletedAreaPlayerData AreaDataJson::ReadCompletedArea(const Json& value) {
    CompletedAreaPlayerData data;
    if (!value.is_object()) return data;
    if (const Json* options = Member(value, kSelectedOptionIndexesByTaskId))
        data.selectedOptionIndexesByTaskId = ReadOptionMap(*options);
    else if (!HasMember(value, kCompletedTaskIds))
        data.selectedOptionIndexesByTaskId = ReadOptionMap(value);
    return data;
}

AreaDataJson::CompletedMap AreaDataJson::ReadCompletedMap(const Json& value) {
    CompletedMap completed;
    if (!value.is_object()) return completed;
    // The key alone makes an area completed: {"A1":5} still yields A1, with no options, because
    // ReadCompletedArea returns an empty record for a non-object.
    for (auto it = value.begin(); it != value.end(); ++it)
        completed.insert_or_assign(it.key(), ReadCompletedArea(it.value()));
    return completed;
}

AreaDataJson::ProgressMap AreaDataJson::ReadAreaProgressMap(const Json& value) {
    ProgressMap areas;
    if (!value.is_object()) return areas;
    // The shape is chosen once for the whole map, not per entry. In
    // {"A1":{},"A2":{"completedTaskIds":["T1"]}} the key in A2 selects ReadProgressKeys for both,
    // and A1 comes out without progress.
    const bool currentShape = std::any_of(value.begin(), value.end(), [](const Json& entry) {
        return HasMember(entry, kCompletedTaskIds) || HasMember(entry, kSelectedOptionIndexesByTaskId);
    });
    for (auto it = value.begin(); it != value.end(); ++it) {
        AreaPlayerData area = currentShape ? ReadProgressKeys(it.value()) : ReadOldAreaShape(it.value());
        area.EnsureData();
        areas.insert_or_assign(it.key(), std::move(area));
    }
    return areas;
}

std::string AreaDataJson::ReadCurrentAreaId(const Json& object, const std::string& fallback) {
    for (const char* key : {kCurrentAreaId, "_currentAreaIdPrefs"}) {
        const Json* id = Member(object, key);
        // The kind must be tested before get_ref, which throws on a value that is not a text. An
        // empty or non-text id moves on to the next key:
        // {"currentAreaId":"","_currentAreaIdPrefs":"A4"} gives "A4".
        if (id != nullptr && id->is_string() && !id->get_ref<const std::string&>().empty())
            return id->get<std::string>();
    }
    return fallback.empty() ? AreaData::kDefaultAreaId : fallback;
}

// The id is left out of the test on purpose of AreaDataManager::ReadRecordText: an object with
// only "currentAreaId" and "areaDataDict" must still be taken for the older map shape.
bool AreaDataJson::HasRecordKeys(const Json& object) {
    return HasMember(object, kCurrentAreaPlayerData) || HasMember(object, kCompletedAreaDataDict);
}

AreaData AreaDataJson::ReadRecord(const Json& object, const std::string& fallbackCurrentAreaId) {
    AreaData data;
    data.currentAreaId = ReadCurrentAreaId(object, fallbackCurrentAreaId);
    if (const Json* progress = Member(object, kCurrentAreaPlayerData))
        data.currentAreaPlayerData = std::make_shared<AreaPlayerData>(ReadAreaProgress(*progress));
    if (const Json* completed = Member(object, kCompletedAreaDataDict))
        data.completedAreaDataDict = ReadCompletedMap(*completed);
    // Has to come last: without a progress key the pointer is still null here, and the parts read
    // above are unrepaired.
    data.EnsureData();
    return data;
}

Json AreaDataJson::Write(const AreaPlayerData& data) {
    // Starts as an object, since a default Json is null: empty progress must be written as {},
    // because the adapter's Read refuses null.
    Json object = Json::object();
    if (!data.completedTaskIds.empty()) object[kCompletedTaskIds] = Engine::FullJson::ToValue(data.completedTaskIds);
    if (!data.selectedOptionIndexesByTaskId.empty())
        object[kSelectedOptionIndexesByTaskId] = Engine::FullJson::ToValue(data.selectedOptionIndexesByTaskId);
    return object;
}

Json AreaDataJson::Write(const CompletedAreaPlayerData& data) {
    Json object = Json::object();
    if (!data.selectedOptionIndexesByTaskId.empty())
        object[kSelectedOptionIndexesByTaskId] = Engine::FullJson::ToValue(data.selectedOptionIndexesByTaskId);
    return object;
}

// All three keys are written even when their parts are empty, so HasRecordKeys holds for any
// record written here and it is not mistaken for an older map shape when read back.
Json AreaDataJson::Write(const AreaData& data) {
    Json object = Json::object();
    object[kCurrentAreaId] = data.currentAreaId;
    object[kCurrentAreaPlayerData] = data.currentAreaPlayerData ? Write(*data.currentAreaPlayerData) : Json::object();
    Json completed = Json::object();
    for (const auto& [areaId, area] : data.completedAreaDataDict) completed[areaId] = Write(area);
    object[kCompletedAreaDataDict] = std::move(completed);
    return object;
}

}  // namespace Orvyn::MetaGame

using Orvyn::MetaGame::AreaDataJson;

Engine::JsonDetail::Json Engine::FullJsonAdapter<Orvyn::MetaGame::AreaPlayerData>::Write(
    const Orvyn::MetaGame::AreaPlayerData& data) {
    return AreaDataJson::Write(data);
}

bool Engine::FullJsonAdapter<Orvyn::MetaGame::AreaPlayerData>::Read(const JsonDetail::Json& json,
                                                                    Orvyn::MetaGame::AreaPlayerData& data) {
    // A refused value leaves the target untouched, as the assignment comes after this check.
    if (!json.is_object()) return false;
    data = AreaDataJson::ReadAreaProgress(json);
    data.EnsureData();
    return true;
}

Engine::JsonDetail::Json Engine::FullJsonAdapter<Orvyn::MetaGame::CompletedAreaPlayerData>::Write(
    const Orvyn::MetaGame::CompletedAreaPlayerData& data) {
    return AreaDataJson::Write(data);
}

bool Engine::FullJsonAdapter<Orvyn::MetaGame::CompletedAreaPlayerData>::Read(
    const JsonDetail::Json& json, Orvyn::MetaGame::CompletedAreaPlayerData& data) {
    if (!json.is_object()) return false;
    data = AreaDataJson::ReadCompletedArea(json);
    // ReadCompletedArea returns its result unrepaired, so the repair is done here.
    data.EnsureData();
    return true;
}

Engine::JsonDetail::Json Engine::FullJsonAdapter<Orvyn::MetaGame::AreaData>::Write(
    const Orvyn::MetaGame::AreaData& data) {
    return AreaDataJson::Write(data);
}

bool Engine::FullJsonAdapter<Orvyn::MetaGame::AreaData>::Read(const JsonDetail::Json& json,
                                                              Orvyn::MetaGame::AreaData& data) {
    if (!json.is_object()) return false;
    // Replaces the whole record, including its progress pointer: whoever still holds the earlier
    // progress no longer shares it with this record. ReadRecord has already repaired the result.
    data = AreaDataJson::ReadRecord(json, Orvyn::MetaGame::AreaData::kDefaultAreaId);
    return true;
}
