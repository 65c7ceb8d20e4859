/*
 * Repairs an area template after loading and builds the area's scene objects from it. OnLoaded
 * rewrites the template's fields in place and collects the task ids of the decor items it keeps;
 * the reveal entries and the task data are then checked against that set, so the items have to
 * come first. Instantiate leaves the template unchanged: it copies out what the area needs, has
 * DecorPrefabs build each item, and gives the option data to a content component on the root.
 */
#include "meta/areas/area_template_so.h"

#include <set>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "meta/areas/area.h"
#include "meta/areas/area_template_content.h"

namespace Orvyn::MetaGame {

namespace {

void Warn(const AreaTemplateSO& area, const std::string& what) {
    Engine::Log::Warning("[AreaTemplateSO] " + area.AreaId() + ": " + what);
}

}  // namespace

void AreaTemplateSO::OnLoaded() {
    // Written as a negated comparison so that NaN is caught too. One bad side replaces both: 12 by
    // 0 becomes 8 by 8, not 12 by 8.
    if (!(worldWidth > 0.0f) || !(worldHeight > 0.0f)) {
        Warn(*this, "the world size is not positive; using " + std::to_string(kDefaultWorldSize) + " each way");
        worldWidth = kDefaultWorldSize;
        worldHeight = kDefaultWorldSize;
    }

    std::set<std::string> taskIds;
    std::vector<AreaDecorTemplate> kept;
    for (AreaDecorTemplate& item : decoreItems) {
        if (item.taskId.empty()) {
            Warn(*this, "a decor item without a task id is left out");
            continue;
        }
        // The insert is both the test and the record: for the tasks A, B, A the third insert fails
        // and the first A stays.
        if (!taskIds.insert(item.taskId).second) {
            Warn(*this, "the task " + item.taskId + " has a second decor item, which is left out");
            continue;
        }
        if (item.looks.empty()) {
            // The sprite registry draws its placeholder for the empty ids, so the task still
            // has something to place.
            Warn(*this, "the decor item of " + item.taskId + " has no look");
            item.looks.emplace_back();
        }
        // Only logged: the extra looks stay in the template, and Instantiate takes the front one.
        if (!item.withOptions && item.looks.size() > 1)
            Warn(*this, "the simple decor item of " + item.taskId + " draws only its first look");
        if (item.withOptions && item.optionDatas.size() != item.looks.size())
            Warn(*this, "the decor item of " + item.taskId + " has " + std::to_string(item.looks.size()) +
                            " looks and " + std::to_string(item.optionDatas.size()) + " option thumbnails");
        kept.push_back(std::move(item));
    }
    decoreItems = std::move(kept);

    std::vector<RevealSequenceData> entries;
    for (RevealSequenceData& entry : revealSequenceDatas) {
        // The set holds kept items only, so an entry is also dropped when its item was left out
        // above.
        if (!taskIds.count(entry.taskId.stringId)) {
            Warn(*this, "the reveal entry of " + entry.taskId.stringId + " names no decor item and is left out");
            continue;
        }
        if (entry.delay < 0.0f) {
            Warn(*this, "the reveal entry of " + entry.taskId.stringId + " has a negative delay; using 0");
            entry.delay = 0.0f;
        }
        entries.push_back(std::move(entry));
    }
    revealSequenceDatas = std::move(entries);

    taskAreaData = TaskSystem::BuildTaskAreaData(AreaId(), baseTaskDatas, areaRewardDatas, taskIds,
                                                 "[AreaTemplateSO] " + AreaId() + ": ");
}

Area* AreaTemplateSO::Instantiate(Engine::Transform* parent) const {
    if (!parent) {
        Engine::Log::Error("[AreaTemplateSO] " + AreaId() + " cannot be built without a parent");
        return nullptr;
    }
    Engine::GameObject* root = Engine::GameObject::Create(AreaId(), parent);
    // Switched off before the first component is added, so the components added here and on the
    // children below do not wake half filled.
    root->SetActive(false);
    auto* content = root->AddComponent<AreaTemplateContent>();
    content->gameplayBounds = GameplayBounds();
    content->dialogEpisode = dialogEpisode;

    auto* area = root->AddComponent<Area>();
    area->id = KestrunFramework::ComponentId(AreaId());
    for (const AreaDecorTemplate& item : decoreItems) {
        const Engine::Vector3 position(item.x, item.y, 0.0f);
        // Guards the front() below, which is undefined on an empty list, for a template whose
        // looks OnLoaded has not filled in.
        const std::vector<DecorGlyphs> looks = item.looks.empty() ? std::vector<DecorGlyphs>(1) : item.looks;
        if (!item.withOptions) {
            area->_baseDecoreItems.emplace_back(
                DecorPrefabs::BuildSimpleItem(root->transform(), item.taskId, position, looks.front()));
            continue;
        }
        auto options = std::make_unique<DecoreOptionDataSO>();
        options->optionDatas = item.optionDatas;
        // The item gets the plain pointer before the unique_ptr is moved into the content; the
        // move changes the owner, not the object's address, so the pointer stays good.
        area->_baseDecoreItems.emplace_back(
            DecorPrefabs::BuildOptionItem(root->transform(), item.taskId, position, looks, options.get()));
        content->optionDatas.push_back(std::move(options));
    }
    area->_revealSequenceDatas = revealSequenceDatas;
    return area;
}

void AreaTemplateSO::RegisterType() { Engine::DataAssets::Register<AreaTemplateSO>(kTypeTag); }

}  // namespace Orvyn::MetaGame
