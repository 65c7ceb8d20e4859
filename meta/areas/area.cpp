/*
 * Connects an area's decor items to its progress and plays their timed reveal. Init indexes the
 * items by task id and gives them the shared progress with a save callback; it has to run before
 * the task calls, which find items through that index or write to that progress. Completions and
 * chosen options go both into the progress and to the area decor manager, when there is one. The
 * two reveal methods hide the sequence's items, then start one waiting routine per entry and one
 * more that ends the sequence.
 */
#include "meta/areas/area.h"

#include <charconv>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_seams.h"
#include "ui/guards/touch_blocker.h"

namespace Orvyn::MetaGame {

// The whole rest of the id has to be a positive number that fits 32 bits. So "A12" gives 12, while
// "A", "A1x", "A0" and "A-3" give 0: from_chars accepts the minus sign, and the test for a number
// above 0 turns it away.
std::int32_t Area::AreaNumberOf(const std::string& areaId) {
    if (areaId.size() < 2 || areaId.front() != 'A') return 0;
    std::int32_t number = 0;
    const char* end = areaId.data() + areaId.size();
    const auto [rest, error] = std::from_chars(areaId.data() + 1, end, number);
    return error == std::errc() && rest == end && number > 0 ? number : 0;
}

void Area::OnEnable() {
    // A scene without the meta camera (or without a library, a test of the decor alone) keeps
    // its camera's size.
    if (!ml()) return;
    if (auto* camera = FindOne<IMetaCameraSizeController>())
        camera->SetCameraSizeAccordingAreaNo(AreaNumberOf(AreaId()));
}

void Area::Init(std::shared_ptr<AreaPlayerData> areaPlayerData) {
    _decoreMapDict.clear();
    // Empty references are skipped. Of two items with the same task id the later one stays in the
    // index, though both load their data below.
    for (const auto& item : _baseDecoreItems)
        if (item) _decoreMapDict[item->TaskId()] = item;
    _areaPlayerData = areaPlayerData ? std::move(areaPlayerData) : std::make_shared<AreaPlayerData>();
    for (const auto& item : _baseDecoreItems)
        if (item) item->LoadData(_areaPlayerData, Engine::BindTo(this, [this] { SaveData(); }));
}

void Area::LoadArea() {
    for (const auto& item : _baseDecoreItems)
        if (item) item->LoadItem();
}

void Area::ReloadDecoreItem(const std::string& taskId) {
    if (BaseDecoreItem* item = ItemOf(taskId))
        item->LoadData(_areaPlayerData, Engine::BindTo(this, [this] { SaveData(); }));
}

BaseDecoreItem* Area::ItemOf(const std::string& taskId) const {
    auto found = _decoreMapDict.find(taskId);
    return found == _decoreMapDict.end() ? nullptr : found->second.get();
}

void Area::StartTask(const std::string& taskId) {
    if (BaseDecoreItem* item = ItemOf(taskId)) {
        item->StartDecore();
        return;
    }
    Engine::Log::Error("[Area] " + AreaId() + " has no decor item for the task " + taskId);
}

void Area::MarkDecoreItemComplete(const std::string& taskId) {
    _areaPlayerData->MarkTaskCompleted(taskId);
    if (IAreaDecorManager* decorManager = AreaDecorManager()) decorManager->MarkAreaTaskComplete(AreaId(), taskId);
}

void Area::SetDecoreItemSelectedOption(const std::string& taskId, std::int32_t selectedOptionIndex) {
    _areaPlayerData->MarkTaskCompleted(taskId);
    _areaPlayerData->SetSelectedOptionIndex(taskId, selectedOptionIndex);
    if (IAreaDecorManager* decorManager = AreaDecorManager())
        decorManager->SetAreaTaskSelectedOption(AreaId(), taskId, selectedOptionIndex);
}

void Area::SaveData() {
    if (IAreaDecorManager* decorManager = AreaDecorManager()) decorManager->SaveData();
}

std::vector<std::string> Area::GetCompleteTaskIds() const {
    std::vector<std::string> ids;
    for (const auto& item : _baseDecoreItems)
        if (item && item->IsItemDecore()) ids.push_back(item->TaskId());
    return ids;
}

void Area::RegisterIconAction(Action showIconAction, Action hideIconAction) {
    if (showIconAction) OnDecoreIconsShow.Add(this, std::move(showIconAction));
    if (hideIconAction) OnDecoreIconsHide.Add(this, std::move(hideIconAction));
}

void Area::HideSequenceItems() {
    for (const RevealSequenceData& entry : _revealSequenceDatas)
        if (BaseDecoreItem* item = ItemOf(entry.taskId.stringId)) item->HideItem();
}

void Area::PlayRevealSequence(Action exitAction) {
    if (auto* editMode = FindOne<AreaEditMode>()) {
        // The exit action goes to edit mode alone; without an edit mode in the scene it is dropped
        // and the reveal still plays.
        editMode->AreaEditModeOn(std::move(exitAction));
        editMode->HideIcons();
    }
    HideSequenceItems();
    PlayAnimationSequence(Engine::BindTo(this, [this] {
        if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(false);
        if (auto* editMode = FindOne<AreaEditMode>()) editMode->ShowIcons();
    }));
    // Switched on after the sequence has started, yet before its end callback can switch it off:
    // even with no entries that callback comes only after the kRevealEndWait of 2 s.
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(true);
}

void Area::AreaCompleteRevealSequence(Action sequenceEndAction) {
    if (auto* editMode = FindOne<AreaEditMode>()) {
        editMode->AreaEditModeOn(nullptr);
        editMode->HideIcons();
    }
    HideSequenceItems();
    PlayAnimationSequence(std::move(sequenceEndAction));
}

// With delays of 0.5, 1.5 and 1.5 the second entry counts as the last; if its item's animation
// takes 1 s, the completion effects play at 2.5 s and the end action runs at 4.5 s. An entry whose
// task has no item is logged and reveals nothing, but its delay still counts.
void Area::PlayAnimationSequence(Action onEnd) {
    const RevealSequenceData* last = nullptr;
    for (const RevealSequenceData& entry : _revealSequenceDatas) {
        if (!ItemOf(entry.taskId.stringId))
            Engine::Log::Error("[Area] " + AreaId() + " reveals " + entry.taskId.stringId + ", which is no decor item");
        StartCoroutine(RevealAfter(entry.delay, entry.taskId.stringId));
        // Only a strictly longer delay wins: the first of equal ones ends the sequence.
        if (entry.delay > (last ? last->delay : 0.0f)) last = &entry;
    }
    float endDelay = 0;
    if (last) {
        BaseDecoreItem* item = ItemOf(last->taskId.stringId);
        endDelay = last->delay + (item ? item->GetAnimationTime() : 0.0f);
    } else if (!_revealSequenceDatas.empty()) {
        // No item's animation closes the sequence: the effects follow the reveals at once.
        Engine::Log::Warning("[Area] " + AreaId() + ": no reveal entry has a delay above 0");
    }
    StartCoroutine(EndSequenceAfter(endDelay, std::move(onEnd)));
}

// The task id is taken by value because the coroutine outlives the call: its own copy stays valid
// across the wait, whatever becomes of the entry.
Engine::Routine Area::RevealAfter(float delay, std::string taskId) {
    Engine::Ref<Area> alive(this);
    co_await Engine::WaitForSeconds(delay);
    if (!alive) co_return;
    if (BaseDecoreItem* item = ItemOf(taskId)) item->PlayRevealAnimation();
}

// The area may be destroyed during either wait, so it is checked after both; once it is gone, the
// end action does not run.
Engine::Routine Area::EndSequenceAfter(float delay, Action onEnd) {
    Engine::Ref<Area> alive(this);
    co_await Engine::WaitForSeconds(delay);
    if (!alive) co_return;
    for (const RevealSequenceData& entry : _revealSequenceDatas)
        if (BaseDecoreItem* item = ItemOf(entry.taskId.stringId)) item->PlayCompleteParticle();
    co_await Engine::WaitForSeconds(kRevealEndWait);
    if (alive && onEnd) onEnd();
}

}  // namespace Orvyn::MetaGame
