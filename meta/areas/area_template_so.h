#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "meta/areas/decor_prefabs.h"
#include "meta/areas/decore_option_data_so.h"
#include "meta/areas/reveal_sequence_data.h"
#include "meta/tasks/task_area_data.h"
#include "meta/tasks/task_data_template.h"

namespace Orvyn::MetaGame {

class Area;

MZ_JSON_RECORD(DecorGlyphs, base, glyph, skeleton)
MZ_JSON_RECORD(RevealSequenceData, taskId, delay)

// One decor item of an area template: the task that places it, where it stands (world units
// from the area's origin) and how it is drawn. A simple item has one look; an item with
// options draws option i as looks[i] and offers optionDatas[i] (its thumbnail) to the option
// selection view.
struct AreaDecorTemplate {
    std::string taskId;
    float x = 0.0f;
    float y = 0.0f;
    bool withOptions = false;
    std::vector<DecorGlyphs> looks;
    std::vector<OptionData> optionDatas;
};
MZ_JSON_RECORD(AreaDecorTemplate, taskId, x, y, withOptions, looks, optionDatas)

// The downloadable template of one area (its bundle address is the area id, "A1"): the decor
// items, the reveal sequence, the area's gameplay bounds, the address of the dialogue episode
// its tasks play, and its tasks with their chest milestones. Instantiate builds the area the template describes; the
// template may be released afterwards, as the instance keeps what it needs.
class AreaTemplateSO : public Engine::DataAsset {
public:
    static constexpr const char* kTypeTag = "AreaTemplateSO";
    // The bounds a template gets when its own are missing or not positive.
    static constexpr float kDefaultWorldSize = 8.0f;

    // The area id; empty means the template's address.
    std::string areaId;
    std::vector<AreaDecorTemplate> decoreItems;
    std::vector<RevealSequenceData> revealSequenceDatas;
    // World units the area's gameplay covers, centred on its origin.
    float worldWidth = kDefaultWorldSize;
    float worldHeight = kDefaultWorldSize;
    // The data asset address (under assets/data) of the area's DailogEpisodeDataSO; empty
    // when the area plays no conversations.
    std::string dialogEpisode;
    // The tasks as the JSON lists them (element 0 the first task, follow-ups by id) and the
    // chest milestones; OnLoaded builds taskAreaData from them.
    std::vector<TaskSystem::TaskDataTemplate> baseTaskDatas;
    std::vector<Orvyn::TaskSystem::AreaRewardData> areaRewardDatas;

    MZ_JSON_RECORD_INTRUSIVE(AreaTemplateSO, areaId, decoreItems, revealSequenceDatas, worldWidth, worldHeight,
                             dialogEpisode, baseTaskDatas, areaRewardDatas)

    // The area's tasks, what the task manager runs; its tasks are shared, so a copy outlives
    // the template.
    Orvyn::TaskSystem::TaskAreaData taskAreaData;

    const std::string& AreaId() const { return areaId.empty() ? address() : areaId; }
    Engine::Vector2 WorldSize() const { return {worldWidth, worldHeight}; }
    // The gameplay bounds in the area's own space (its origin at the centre): what the meta
    // camera fits and the edit-mode collider covers.
    Engine::Rect GameplayBounds() const { return {-worldWidth * 0.5f, -worldHeight * 0.5f, worldWidth, worldHeight}; }

    // Builds the area under the parent: the root object named and identified by the area id,
    // its Area component with its decor items (in template order) and reveal sequence, and
    // the option data the items read. The root is switched off, so nothing wakes until the
    // caller has registered it where look-ups must find it, called Area::Init and switched it
    // on. Null without a parent.
    Area* Instantiate(Engine::Transform* parent) const;

    // Repairs what a template cannot be built with, one log line each: missing or
    // non-positive bounds, items without a task id or a look, a task id used twice (the
    // first item keeps it), reveal entries naming no item or with a negative delay; then
    // builds taskAreaData, with the repairs of BuildTaskAreaData.
    void OnLoaded() override;

    static void RegisterType();
};

}  // namespace Orvyn::MetaGame
