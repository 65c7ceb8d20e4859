#pragma once

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Engine {

// Sends one event to the handlers on an object, or to the first object up the parents
// that has one (bubbling), as the event system does:
//     ExecuteEvents::Execute(target, eventData, ExecuteEvents::pointerClickHandler);
//     ExecuteEvents::ExecuteHierarchy(hit, eventData, ExecuteEvents::dropHandler);
// Only behaviours that are enabled on active objects receive events. A handler that throws
// is logged and the others still run.
class ExecuteEvents {
public:
    template <class H>
    using EventFunction = void (*)(H&, BaseEventData&);

    // The pointer data an event function was given; a misrouted event throws (and is logged).
    static PointerEventData& Pointer(BaseEventData& data);

    static constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler =
        [](IPointerEnterHandler& h, BaseEventData& d) { h.OnPointerEnter(Pointer(d)); };
    static constexpr EventFunction<IPointerExitHandler> pointerExitHandler =
        [](IPointerExitHandler& h, BaseEventData& d) { h.OnPointerExit(Pointer(d)); };
    static constexpr EventFunction<IPointerDownHandler> pointerDownHandler =
        [](IPointerDownHandler& h, BaseEventData& d) { h.OnPointerDown(Pointer(d)); };
    static constexpr EventFunction<IPointerUpHandler> pointerUpHandler =
        [](IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(Pointer(d)); };
    static constexpr EventFunction<IPointerClickHandler> pointerClickHandler =
        [](IPointerClickHandler& h, BaseEventData& d) { h.OnPointerClick(Pointer(d)); };
    static constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
        [](IInitializePotentialDragHandler& h, BaseEventData& d) { h.OnInitializePotentialDrag(Pointer(d)); };
    static constexpr EventFunction<IBeginDragHandler> beginDragHandler =
        [](IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(Pointer(d)); };
    static constexpr EventFunction<IDragHandler> dragHandler = [](IDragHandler& h, BaseEventData& d) { h.OnDrag(Pointer(d)); };
    static constexpr EventFunction<IEndDragHandler> endDragHandler =
        [](IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(Pointer(d)); };
    static constexpr EventFunction<IDropHandler> dropHandler = [](IDropHandler& h, BaseEventData& d) { h.OnDrop(Pointer(d)); };
    static constexpr EventFunction<IScrollHandler> scrollHandler =
        [](IScrollHandler& h, BaseEventData& d) { h.OnScroll(Pointer(d)); };
    static constexpr EventFunction<ISelectHandler> selectHandler = [](ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); };
    static constexpr EventFunction<IDeselectHandler> deselectHandler =
        [](IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); };
    static constexpr EventFunction<IUpdateSelectedHandler> updateSelectedHandler =
        [](IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); };
    static constexpr EventFunction<ISubmitHandler> submitHandler = [](ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); };
    static constexpr EventFunction<ICancelHandler> cancelHandler = [](ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); };

    // Calls every receiving handler on the target; true when there was at least one.
    template <class H>
    static bool Execute(GameObject* target, BaseEventData& data, EventFunction<H> functor);
    // Execute on the root, else its parent, and so on; the object that handled it, or nullptr.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, EventFunction<H> functor);
    template <class H>
    static bool CanHandleEvent(GameObject* object);
    // The first object from root up its parents with a receiving handler, or nullptr.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root);

private:
    template <class H>
    static void Collect(GameObject* target, std::vector<std::pair<Ref<Component>, H*>>& out);
    static void LogHandlerFailure(const GameObject* target, const std::type_info& handler, const char* what);
};

template <class H>
void ExecuteEvents::Collect(GameObject* target, std::vector<std::pair<Ref<Component>, H*>>& out) {
    if (!target || !target->IsAlive()) return;
    const size_t count = target->componentCount();
    for (size_t i = 0; i < count; ++i) {
        Component* c = target->GetComponentAt(i);
        if (!c->IsAlive()) continue;
        H* handler = ComponentAs<H>(c);
        if (!handler) continue;
        if (auto* b = ComponentAs<Behaviour>(c); b && !b->isActiveAndEnabled()) continue;
        out.emplace_back(Ref<Component>(c), handler);
    }
}

template <class H>
bool ExecuteEvents::Execute(GameObject* target, BaseEventData& data, EventFunction<H> functor) {
    std::vector<std::pair<Ref<Component>, H*>> handlers;
    Collect<H>(target, handlers);
    for (auto& [component, handler] : handlers) {
        if (!component) continue;  // destroyed by an earlier handler of this event
        try {
            functor(*handler, data);
        } catch (const std::exception& e) {
            LogHandlerFailure(target, typeid(H), e.what());
        } catch (...) {
            LogHandlerFailure(target, typeid(H), "unknown exception");
        }
    }
    return !handlers.empty();
}

template <class H>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, BaseEventData& data, EventFunction<H> functor) {
    if (!root || !root->IsAlive()) return nullptr;
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = root->transform(); t; t = t->parent()) chain.emplace_back(t->gameObject());
    for (const auto& object : chain) {
        GameObject* o = object.get();
        if (o && Execute<H>(o, data, functor)) return o;
    }
    return nullptr;
}

template <class H>
bool ExecuteEvents::CanHandleEvent(GameObject* object) {
    std::vector<std::pair<Ref<Component>, H*>> handlers;
    Collect<H>(object, handlers);
    return !handlers.empty();
}

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* root) {
    if (!root || !root->IsAlive()) return nullptr;
    for (Transform* t = root->transform(); t; t = t->parent())
        if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

}  // namespace Engine
