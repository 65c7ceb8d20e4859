/*
 * Turns each frame's pointer samples and key presses into events on scene objects.
 * ProcessEventSystems hands them to the current system's ProcessFrame, which settles the
 * selection, sends the keyboard events and then takes the pointers one at a time. For each pointer
 * it raycasts, then handles press, release, scroll, hover and drag in that order, with the state
 * kept per pointer id between frames. Handlers run in the middle of these steps and may destroy
 * objects, change the selection or disable the system, so references are read again after events
 * and working lists are copied first.
 */
#include "engine/input/event_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/input/base_raycaster.h"
#include "engine/input/execute_events.h"
#include "engine/input/input_system.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/world/active_list.h"
#include "engine/world/camera.h"
#include "engine/world/sorting_layers.h"

namespace Engine {

namespace {

// Measured from one press to the next, not from release to press.
constexpr float kDoubleClickSeconds = 0.3f;

detail::ActiveList<EventSystem>& Live() {
    static detail::ActiveList<EventSystem> list;
    return list;
}

// The press handler is the one field whose change remembers the previous value, for
// counting double clicks.
void SetPointerPress(PointerEventData& data, GameObject* object) {
    // Setting the same object again must not overwrite lastPress. Release relies on this when Drag
    // has already cleared the press.
    if (data.pointerPress.get() == object) return;
    data.lastPress = data.pointerPress;
    data.pointerPress = object;
}

GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    // Finds the nearest shared ancestor, where an object counts as its own ancestor. Null means
    // one side is missing or the two have separate roots.
    if (!a || !b) return nullptr;
    for (Transform* t1 = a->transform(); t1; t1 = t1->parent())
        for (Transform* t2 = b->transform(); t2; t2 = t2->parent())
            if (t1 == t2) return t1->gameObject();
    return nullptr;
}

// The object and its parents, taken before any handler runs and can move them.
std::vector<Ref<GameObject>> ChainUp(GameObject* object, GameObject* stopAt) {
    std::vector<Ref<GameObject>> chain;
    // stopAt itself is left out. A null stopAt lets the chain run up to the root.
    for (Transform* t = object ? object->transform() : nullptr; t && t->gameObject() != stopAt; t = t->parent())
        chain.emplace_back(t->gameObject());
    return chain;
}

bool ShouldStartDrag(const Vector2& pressPosition, const Vector2& position, float threshold, bool useThreshold) {
    if (!useThreshold) return true;
    // Comparing squares avoids a square root. With a threshold of 10, a move of (6, 8) gives 100
    // >= 100 and starts the drag.
    return (pressPosition - position).sqrMagnitude() >= threshold * threshold;
}

// Sort keys of one raycaster, filled in on demand: `known` covers the camera and priorities, while
// root stays null until a depth tie asks for it.
struct ModuleKeys {
    const BaseRaycaster* module = nullptr;
    const Camera* camera = nullptr;
    int sortPriority = 0;
    int renderPriority = 0;
    const BaseRaycaster* root = nullptr;
    bool known = false;
};

}  // namespace

// Event data.

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) {
    // Passes this same event on, so the select and deselect handlers receive the data of the event
    // that caused the change.
    if (eventSystem_) eventSystem_->SetSelectedGameObject(object, *this);
}

Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* module = pointerCurrentRaycast.module.get();
    return module ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* module = pointerPressRaycast.module.get();
    return module ? module->eventCamera() : nullptr;
}

PointerEventData& ExecuteEvents::Pointer(BaseEventData& data) {
    // Pointer handlers need the derived type, so plain event data is a caller's mistake and
    // throws.
    if (auto* pointer = dynamic_cast<PointerEventData*>(&data)) return *pointer;
    throw std::logic_error("a pointer event was sent without pointer data");
}

void ExecuteEvents::LogHandlerFailure(const GameObject* target, const std::type_info& handler, const char* what) {
    Log::Error(std::string("Event handler ") + DemangledName(handler) + " on '" + (target ? target->name() : "?") +
               "' failed: " + what);
}

// The event system.

EventSystem* EventSystem::current() {
    const auto& systems = Live().items();
    // With several systems enabled, only the front of the list receives input.
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() {
    Live().Add(this);
    detail::EnsureInputRegistered();
}

void EventSystem::OnDisable() {
    // Exit and deselect events go out before the system leaves the live list. Clearing activated_
    // then makes the first frame after re-enabling choose a selection again.
    ForgetPointers();
    activated_ = false;
    Live().Remove(this);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    // A select or deselect handler that tries to change the selection ends up here: the request is
    // logged and dropped, which prevents recursion.
    if (selecting_) {
        Log::Error("Attempting to select '" + (selected ? selected->name() : std::string("nothing")) +
                   "' while already selecting an object");
        return;
    }
    selecting_ = true;
    // Selecting the object that is already selected sends no events.
    if (selected_.get() != selected) {
        // During OnDeselect the old object still reads as selected; during OnSelect the new one
        // does.
        if (GameObject* old = selected_.get()) ExecuteEvents::Execute(old, eventData, ExecuteEvents::deselectHandler);
        selected_ = selected;
        if (selected) ExecuteEvents::Execute(selected, eventData, ExecuteEvents::selectHandler);
    }
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& p) { return p.second->overUI; });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second->overUI;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Points into the tracked record, which goes away when a finger lifts or the system is
    // disabled, so callers should not hold on to it.
    return it == pointers_.end() ? nullptr : &it->second->data;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // A copy, because the live list can change while raycasters run.
    const std::vector<BaseRaycaster*> raycasters = BaseRaycaster::ActiveRaycasters();
    if (raycasters.empty()) return;
    std::vector<ModuleKeys> modules;
    modules.reserve(raycasters.size());
    for (BaseRaycaster* raycaster : raycasters) {
        if (!raycaster->isActiveAndEnabled()) continue;
        raycaster->Raycast(eventData, results);
        ModuleKeys& keys = modules.emplace_back();
        keys.module = raycaster;
    }
    // Nothing to order with fewer than two hits, so the key look-ups are skipped.
    if (results.size() < 2) return;

    // The sort keys of each result's raycaster, looked up once.
    struct Keyed {
        // These pointers refer into `modules` and `results`, so neither may grow or be reordered
        // until the sorted copy is made.
        ModuleKeys* module;
        int layerValue;
        const RaycastResult* result;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(results.size());
    for (const RaycastResult& r : results) {
        const BaseRaycaster* m = r.module.get();
        auto it = std::find_if(modules.begin(), modules.end(), [m](const ModuleKeys& k) { return k.module == m; });
        // Only the raycasters that hit are ordered: a canvas's render order sorts every canvas.
        if (it != modules.end() && !it->known) {
            it->camera = m->eventCamera();
            it->sortPriority = m->sortOrderPriority();
            it->renderPriority = m->renderOrderPriority();
            it->known = true;
        }
        // A result whose raycaster is not in the list gets a null module and is ordered by its own
        // fields alone.
        keyed.push_back({it == modules.end() ? nullptr : &*it, SortingLayers::GetLayerValueFromID(r.sortingLayer), &r});
    }
    // Roots are looked up only when two results tie down to their depth.
    auto root = [](ModuleKeys* keys) -> const BaseRaycaster* {
        if (!keys) return nullptr;
        if (!keys->root) keys->root = keys->module->rootRaycaster();
        return keys->root;
    };
    // Decides front to back: camera depth, sort priority, render priority, layer, order and depth
    // put the larger value first, while distance and index put the smaller first. The first three
    // apply only between different raycasters, and camera depth only when both have a camera. Full
    // ties keep the order in which the raycasters reported them.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const RaycastResult& l = *a.result;
        const RaycastResult& r = *b.result;
        if (a.module != b.module && a.module && b.module) {
            const Camera* lc = a.module->camera;
            const Camera* rc = b.module->camera;
            if (lc && rc && lc->depth() != rc->depth()) return lc->depth() > rc->depth();
            if (a.module->sortPriority != b.module->sortPriority) return a.module->sortPriority > b.module->sortPriority;
            if (a.module->renderPriority != b.module->renderPriority)
                return a.module->renderPriority > b.module->renderPriority;
        }
        if (a.layerValue != b.layerValue) return a.layerValue > b.layerValue;
        if (l.sortingOrder != r.sortingOrder) return l.sortingOrder > r.sortingOrder;
        // Depths are compared only under one root; hits from different roots go on to distance.
        if (l.depth != r.depth && root(a.module) == root(b.module)) return l.depth > r.depth;
        if (l.distance != r.distance) return l.distance < r.distance;
        return l.index < r.index;
    });
    std::vector<RaycastResult> sorted;
    sorted.reserve(results.size());
    // Copies before the swap, since `keyed` still points at the old results.
    for (const Keyed& k : keyed) sorted.push_back(*k.result);
    results.swap(sorted);
}

void EventSystem::ProcessFrame(const std::vector<detail::PointerSample>& pointers,
                               const std::vector<detail::RawInputEvent>& keys) {
    if (!activated_) {
        activated_ = true;
        // A selection made before the first frame wins over firstSelected_, and selecting it again
        // sends nothing.
        GameObject* toSelect = selected_ ? selected_.get() : firstSelected_.get();
        SetSelectedGameObject(toSelect);
    }

    BaseEventData base(this);
    if (GameObject* selected = selected_.get()) ExecuteEvents::Execute(selected, base, ExecuteEvents::updateSelectedHandler);
    // A handler that marks the update event as used keeps this frame's submit and cancel from
    // being sent.
    if (navigation_ && !base.used()) {
        bool submit = false, cancel = false;
        for (const auto& e : keys) {
            if (e.type != detail::RawInputEvent::Type::KeyDown) continue;
            // Flags rather than direct sends, so several matching key presses in one frame give a
            // single event.
            submit |= e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter;
            cancel |= e.key == KeyCode::Escape;
        }
        BaseEventData navigation(this);
        if (submit && selected_) ExecuteEvents::Execute(selected_.get(), navigation, ExecuteEvents::submitHandler);
        // The selection is tested again because the submit handler may have cleared it.
        if (cancel && selected_) ExecuteEvents::Execute(selected_.get(), navigation, ExecuteEvents::cancelHandler);
    }

    for (const auto& sample : pointers) {
        // A handler may switch the event system off (input blocked) or destroy it.
        if (!IsAlive() || !isActiveAndEnabled()) break;
        ProcessPointer(sample);
    }
}

void EventSystem::ProcessPointer(const detail::PointerSample& sample) {
    auto& slot = pointers_[sample.pointerId];
    const bool created = !slot;
    if (created) slot = std::make_shared<Tracked>(this);
    // Handlers may make the system forget its pointers; this one lives until the step ends.
    std::shared_ptr<Tracked> tracked = slot;
    PointerEventData& data = tracked->data;

    data.Reset();
    data.pointerId = sample.pointerId;
    data.button = PointerEventData::InputButton::Left;
    // Must run before position is overwritten: (100, 50) to (104, 50) gives (4, 0). A new pointer
    // or a fresh press has no meaningful previous position, so its delta is zero.
    data.delta = created || sample.pressed ? Vector2::zero() : sample.position - data.position;
    data.position = sample.position;
    data.scrollDelta = sample.scrollDelta;

    // The results arrive sorted, so the front one is what the pointer is over.
    RaycastAll(data, scratch_);
    if (scratch_.empty()) data.pointerCurrentRaycast.Clear();
    else data.pointerCurrentRaycast = scratch_.front();
    // One user-interface hit anywhere in the list is enough, even when something else is in front
    // of it.
    tracked->overUI = std::any_of(scratch_.begin(), scratch_.end(), [](const RaycastResult& r) {
        const BaseRaycaster* module = r.module.get();
        return module && module->isUserInterface();
    });
    scratch_.clear();
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    // Non-negative ids are fingers, whose record ends on release; negative ids keep theirs between
    // frames.
    const bool finger = sample.pointerId >= 0;

    // Press comes before release, so a sample carrying both still makes a complete click.
    if (sample.pressed) Press(data, over);
    if (sample.released) Release(data, over, finger);
    if (data.IsScrolling()) {
        GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(over);
        ExecuteEvents::ExecuteHierarchy(handler, data, ExecuteEvents::scrollHandler);
    }
    // Release has already sent a lifted finger's exits, and running hover again would re-enter the
    // object below it.
    if (!sample.released || !finger) {
        // Read again instead of using `over`, since a handler above may have destroyed the object.
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
        Drag(data);
    }
    if (sample.released && finger) {
        auto it = pointers_.find(sample.pointerId);
        // Erased only if the map still holds this very record, because a handler may have caused
        // the pointers to be forgotten.
        if (it != pointers_.end() && it->second == tracked) pointers_.erase(it);
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Done before pointer-down, so an object that selects itself in its down handler stays
    // selected.
    DeselectIfSelectionChanged(over, data);
    // A finger that has just landed was over nothing, so it gets its enter events before the down
    // event.
    if (data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::pointerDownHandler);
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // With no pointer-down handler, the click handler stands as the pressed object, so it can
    // still be tracked and counted.
    if (!pressed) pressed = click;

    const float now = Time::unscaledTime();
    if (pressed && data.lastPress.get() == pressed) {
        // Presses on one object at 1.0 s and 1.2 s count 1 then 2; another at 1.6 s starts again
        // at 1. Unscaled time keeps this independent of the game's time scale.
        data.clickCount = now - data.clickTime < kDoubleClickSeconds ? data.clickCount + 1 : 1;
    } else {
        data.clickCount = 1;
    }
    // Has to follow the lastPress test above, because this call overwrites lastPress.
    SetPointerPress(data, pressed);
    data.rawPointerPress = over;
    data.pointerClick = click;
    data.clickTime = now;

    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent on press, before any movement. A handler that turns useDragThreshold off here is
    // respected, as Press set it to true earlier.
    if (GameObject* drag = data.pointerDrag.get()) ExecuteEvents::Execute(drag, data, ExecuteEvents::initializePotentialDrag);
}

void EventSystem::Release(PointerEventData& data, GameObject* over, bool finger) {
    if (GameObject* press = data.pointerPress.get()) ExecuteEvents::Execute(press, data, ExecuteEvents::pointerUpHandler);

    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* click = data.pointerClick.get();
    // A click needs the same handler under the pointer at press and release. Dragging a different
    // object clears eligibleForClick, but an object that takes both press and drag can still be
    // clicked after a drag.
    if (click && click == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(click, data, ExecuteEvents::pointerClickHandler);
    // Drop goes to whatever lies under the pointer, and comes before the dragged object's end-drag
    // event.
    if (data.pointerDrag && data.dragging) ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::dropHandler);

    data.eligibleForClick = false;
    // Moves the released object into lastPress, where the next press looks for it.
    SetPointerPress(data, nullptr);
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;

    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute(drag, data, ExecuteEvents::endDragHandler);
    // Cleared after end-drag, so that handler still sees dragging as true.
    data.dragging = false;
    data.pointerDrag = nullptr;

    if (finger) {
        // A lifted finger is over nothing any more.
        HandlePointerExitAndEnter(data, nullptr);
    } else if (data.pointerEnter.get() != over) {
        // Leaving everything first makes shared parents receive exit and enter as well, which a
        // direct move would skip.
        HandlePointerExitAndEnter(data, nullptr);
        HandlePointerExitAndEnter(data, over);
    }
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, static_cast<float>(dragThreshold_), data.useDragThreshold)) {
        // The begin event runs while `dragging` is still false, and the first drag event follows
        // in the same step.
        ExecuteEvents::Execute(data.pointerDrag.get(), data, ExecuteEvents::beginDragHandler);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag cancels the press of another object: it gets its pointer-up now and no click.
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        if (GameObject* press = data.pointerPress.get()) ExecuteEvents::Execute(press, data, ExecuteEvents::pointerUpHandler);
        data.eligibleForClick = false;
        SetPointerPress(data, nullptr);
        data.rawPointerPress = nullptr;
    }
    // Fetched again, since the begin or pointer-up handler may have removed the object.
    if (GameObject* drag = data.pointerDrag.get()) ExecuteEvents::Execute(drag, data, ExecuteEvents::dragHandler);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // The list is copied and emptied first, so handlers that alter `hovered` cannot disturb
        // the loop. A destroyed pointerEnter also reads as null and comes through here, so its
        // surviving parents still get their exits.
        const auto hovered = data.hovered;
        data.hovered.clear();
        for (const auto& h : hovered)
            if (GameObject* o = h.get()) ExecuteEvents::Execute(o, data, ExecuteEvents::pointerExitHandler);
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;

    // Moving from child A to child B of one panel makes the panel the common root: A exits, B
    // enters, and the panel hears nothing.
    GameObject* common = FindCommonRoot(data.pointerEnter.get(), newEnter);
    for (const auto& left : ChainUp(data.pointerEnter.get(), common)) {
        GameObject* o = left.get();
        if (!o) continue;
        ExecuteEvents::Execute(o, data, ExecuteEvents::pointerExitHandler);
        std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h == left; });
    }
    data.pointerEnter = newEnter;
    // Enter events run from the innermost object outward, and each object joins `hovered` after
    // its handler returns.
    for (const auto& entered : ChainUp(newEnter, common)) {
        GameObject* o = entered.get();
        if (!o) continue;
        ExecuteEvents::Execute(o, data, ExecuteEvents::pointerEnterHandler);
        data.hovered.push_back(entered);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over, BaseEventData& eventData) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // Only clears the selection; selecting the new object is left to its own handlers. Pressing
    // inside the selected object changes nothing.
    if (selectable != selected_.get()) SetSelectedGameObject(nullptr, eventData);
}

void EventSystem::ForgetPointers() {
    // Taking the map into a local keeps the records alive and the loop steady while exit handlers
    // run, and those handlers already find no tracked pointers.
    auto pointers = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, tracked] : pointers) HandlePointerExitAndEnter(tracked->data, nullptr);
    SetSelectedGameObject(nullptr);
}

namespace detail {

void ProcessEventSystems(const std::vector<PointerSample>& pointers, const std::vector<RawInputEvent>& keys) {
    EventSystem* system = EventSystem::current();
    // Without an enabled system, the frame's input is dropped rather than queued.
    if (!system || !system->isActiveAndEnabled()) return;
    system->ProcessFrame(pointers, keys);
}

}  // namespace detail

}  // namespace Engine
