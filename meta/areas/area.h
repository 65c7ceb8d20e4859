#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/areas/area_player_data.h"
#include "meta/areas/base_decore_item.h"
#include "meta/areas/reveal_sequence_data.h"

namespace Orvyn::MetaGame {

// An area of the map: the root of an area template, built from decor items, each placed by
// one task of the area. Its component id is the area id ("A1"). The area manager
// instantiates it, calls Init once with the area's progress and then LoadArea; it forwards the
// task system's decor requests to it. A completed area replays its reveal sequence, in
// which the items appear one after another at set delays.
class Area : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    // Seconds between the completion effects and the end of a reveal sequence.
    static constexpr float kRevealEndWait = 2.0f;

    // Every decor item of the area, in a fixed order.
    std::vector<Engine::Ref<BaseDecoreItem>> _baseDecoreItems;
    std::vector<RevealSequenceData> _revealSequenceDatas;

    // Raised to show or hide every decor icon of the area.
    Engine::OwnedSignal<Area> OnDecoreIconsShow;
    Engine::OwnedSignal<Area> OnDecoreIconsHide;

    const std::string& AreaId() const { return id.stringId; }
    // The area number of the id ("A12" is 12); 0 for an id of another form.
    static std::int32_t AreaNumberOf(const std::string& areaId);

    // The progress is shared with the area manager (its current area's progress, or a record
    // made for a visit), so the area's changes are the record's; none gives the area an empty
    // progress of its own. Loads every item's state from it.
    void Init(std::shared_ptr<AreaPlayerData> areaPlayerData);
    // Shows every item as loaded.
    void LoadArea();
    // Places the task's item now.
    void StartTask(const std::string& taskId);
    void MarkDecoreItemComplete(const std::string& taskId);
    // The task's item takes its state from the progress again (before the area's LoadArea shows it).
    void ReloadDecoreItem(const std::string& taskId);
    void SetDecoreItemSelectedOption(const std::string& taskId, std::int32_t selectedOptionIndex);
    void SaveData();

    // A visit to the completed area: edit mode keeps the exit action and hides its icons, the
    // items of the sequence hide and reappear under the touch blocker; then edit mode shows
    // its icons, so the visitor can change options and leave through the back button.
    void PlayRevealSequence(Action exitAction);
    // The area has just been completed: the same sequence without the touch blocker, edit mode
    // keeping no exit action.
    void AreaCompleteRevealSequence(Action sequenceEndAction);

    // The ids of the placed items, in item order.
    std::vector<std::string> GetCompleteTaskIds() const;

    void RegisterIconAction(Action showIconAction, Action hideIconAction);
    void RaiseOnDecoreIconsShow() { OnDecoreIconsShow.Invoke(); }
    void RaiseOnDecoreIconsHide() { OnDecoreIconsHide.Invoke(); }

    const std::shared_ptr<AreaPlayerData>& AreaPlayerDataOf() const { return _areaPlayerData; }
    BaseDecoreItem* ItemOf(const std::string& taskId) const;

    void OnEnable() override;

private:
    // Each item appears after its delay; after the longest delay and its item's animation,
    // every item's completion effect plays, and kRevealEndWait later the end action runs.
    void PlayAnimationSequence(Action onEnd);
    void HideSequenceItems();
    Engine::Routine RevealAfter(float delay, std::string taskId);
    Engine::Routine EndSequenceAfter(float delay, Action onEnd);

    std::unordered_map<std::string, Engine::Ref<BaseDecoreItem>> _decoreMapDict;
    std::shared_ptr<AreaPlayerData> _areaPlayerData;
};

}  // namespace Orvyn::MetaGame
