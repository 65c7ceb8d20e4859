/*
 * Walks the hierarchy below each canvas that sorts on its own and files the enabled graphics it
 * meets by nearest canvas, by raycast target and by drawing order. The getters first call
 * EnsureCurrent, which runs Rebuild once the hierarchy generation has moved on. Rebuild empties
 * the shared static lists, collects the sorting canvases and starts Visit at each, which recurses
 * depth first and stamps every listed graphic through Assign.
 */
#include "engine/ui/graphic_registry.h"

#include <unordered_map>

#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_internal.h"

namespace Engine {

namespace {

struct Lists {
    std::vector<Canvas*> sortingCanvases;
    // Looked up by canvas only, never walked: the order lives inside each list.
    std::unordered_map<const Canvas*, std::vector<Graphic*>> byCanvas;
    std::unordered_map<const Canvas*, std::vector<Graphic*>> raycastable;
    std::unordered_map<const Canvas*, std::vector<Graphic*>> drawOrder;
    // Where the walk is adding to.
    const Canvas* current = nullptr;
    std::vector<Graphic*>* all = nullptr;
    std::vector<Graphic*>* ray = nullptr;
    std::vector<Graphic*>* draw = nullptr;
};

Lists& L() {
    static Lists lists;
    return lists;
}

// A canvas without an entry gets one shared empty list. Using find instead of operator[] keeps a
// mere query from adding entries to the map.
const std::vector<Graphic*>& Find(const std::unordered_map<const Canvas*, std::vector<Graphic*>>& map, const Canvas* c) {
    static const std::vector<Graphic*> none;
    auto it = map.find(c);
    return it == map.end() ? none : it->second;
}

}  // namespace

// Graphics the walk skips keep an older generation, which is how Graphic::depth() returns -1 for
// them without a reset pass.
void GraphicRegistry::Assign(Graphic& graphic, Canvas* canvas, int depth, uint64_t generation) {
    graphic.registeredFor_ = generation;
    graphic.canvas_ = canvas;
    graphic.depth_ = depth;
}

namespace {

Canvas* CanvasOn(GameObject& object) {
    for (size_t i = 1; i < object.componentCount(); ++i)
        if (auto* c = ComponentAs<Canvas>(object.GetComponentAt(i)); c && c->IsAlive()) return c;
    return nullptr;
}

}  // namespace

void GraphicRegistry::Visit(GameObject& object, const Canvas* sortingCanvas, Canvas* current, int& depth, void* state,
                            uint64_t generation) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    Lists& lists = *static_cast<Lists*>(state);
    // The starting canvas is itself a sorting root, so without the second test the walk would
    // return at its first object.
    if (Canvas* here = CanvasOn(object); here && here != sortingCanvas) {
        // A switched-off canvas hides what is below it; one that sorts on its own is drawn
        // (and listed) from its own root.
        if (!here->isActiveAndEnabled() || here->isSortingRoot()) return;
        current = here;
    }
    // Also true on coming back from a nested canvas to a later sibling, where the lists must point
    // at the outer canvas again. The pointers survive later insertions because an unordered_map
    // never moves its elements.
    if (lists.current != current) {
        lists.current = current;
        lists.all = &lists.byCanvas[current];
        lists.ray = &lists.raycastable[current];
    }
    // Component 0 is the transform.
    for (size_t i = 1; i < object.componentCount(); ++i) {
        auto* g = ComponentAs<Graphic>(object.GetComponentAt(i));
        if (!g || !g->IsAlive() || !g->isActiveAndEnabled()) continue;
        // The counter is shared by the whole walk, so depth equals the index in the draw list: one
        // graphic on the root, two under a nested canvas and one after it get 0, 1, 2 and 3.
        Assign(*g, current, depth++, generation);
        lists.all->push_back(g);
        if (g->raycastTarget()) lists.ray->push_back(g);
        lists.draw->push_back(g);
    }
    Transform* t = object.transform();
    const int children = t->childCount();
    for (int i = 0; i < children; ++i) Visit(*t->GetChild(i)->gameObject(), sortingCanvas, current, depth, state, generation);
}

void GraphicRegistry::Rebuild() {
    Lists& lists = L();
    const uint64_t generation = detail::ui::HierarchyGeneration();
    lists.sortingCanvases.clear();
    // The lists keep their storage from build to build; entries of canvases that are gone
    // are dropped once they pile up.
    const size_t active = Canvas::ActiveCanvases().size();
    for (auto* map : {&lists.byCanvas, &lists.raycastable, &lists.drawOrder}) {
        // With 3 active canvases, a map is dropped whole once it holds more than 20 entries.
        if (map->size() > 4 * active + 8)
            map->clear();
        else
            for (auto& entry : *map) entry.second.clear();
    }
    for (Canvas* c : Canvas::ActiveCanvases())
        if (c->isSortingRoot()) lists.sortingCanvases.push_back(c);
    for (Canvas* c : lists.sortingCanvases) {
        int depth = 0;
        // Forces the first visited object to look its lists up afresh.
        lists.current = nullptr;
        lists.draw = &lists.drawOrder[c];
        Visit(*c->gameObject(), c, c, depth, &lists, generation);
    }
    lists.current = nullptr;
    detail::ui::counters.listsBuiltFor = generation;
}

const std::vector<Graphic*>& GraphicRegistry::GetGraphicsForCanvas(const Canvas* canvas) {
    EnsureCurrent();
    return Find(L().byCanvas, canvas);
}

const std::vector<Graphic*>& GraphicRegistry::GetRaycastableGraphicsForCanvas(const Canvas* canvas) {
    EnsureCurrent();
    return Find(L().raycastable, canvas);
}

const std::vector<Graphic*>& GraphicRegistry::GetDrawOrder(const Canvas* sortingCanvas) {
    EnsureCurrent();
    return Find(L().drawOrder, sortingCanvas);
}

const std::vector<Canvas*>& GraphicRegistry::SortingCanvases() {
    EnsureCurrent();
    return L().sortingCanvases;
}

}  // namespace Engine
