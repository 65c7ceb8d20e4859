#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_internal.h"

namespace Engine {

namespace {

struct RebuildState {
    std::vector<Ref<RectTransform>> pending;
    int rebuilding = 0;
};

RebuildState& S() {
    static RebuildState state;
    return state;
}

bool Live(const Component* c) {
    auto* b = ComponentAs<const Behaviour>(c);
    return c->IsAlive() && (!b || b->isActiveAndEnabled());
}

template <class Interface>
bool HasLive(const GameObject& o) {
    for (size_t i = 0; i < o.componentCount(); ++i) {
        const Component* c = o.GetComponentAt(i);
        if (ComponentAs<const Interface>(c) && Live(c)) return true;
    }
    return false;
}

template <class Interface>
std::vector<Ref<Component>> LiveComponents(GameObject& o) {
    std::vector<Ref<Component>> out;
    for (size_t i = 0; i < o.componentCount(); ++i) {
        Component* c = o.GetComponentAt(i);
        if (ComponentAs<Interface>(c) && Live(c)) out.emplace_back(c);
    }
    return out;
}

template <class Interface, class Action>
void ForLive(const std::vector<Ref<Component>>& components, Action&& action) {
    for (const auto& ref : components)
        if (Component* c = ref.get(); c && Live(c)) action(*ComponentAs<Interface>(c));
}

std::vector<RectTransform*> ActiveRectChildren(RectTransform& rect) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < rect.childCount(); ++i) {
        auto* child = ComponentAs<RectTransform>(rect.GetChild(i));
        if (child && child->gameObject()->activeInHierarchy()) children.push_back(child);
    }
    return children;
}

// Children before parents: a group's size is the sum of its children's.
template <class Action>
void Calculate(RectTransform& rect, Action&& action) {
    GameObject& o = *rect.gameObject();
    const auto elements = LiveComponents<ILayoutElement>(o);
    // Below an object that neither reports sizes nor groups its children, layouts are their
    // own roots.
    if (elements.empty() && !HasLive<ILayoutGroup>(o)) return;
    for (RectTransform* child : ActiveRectChildren(rect)) Calculate(*child, action);
    ForLive<ILayoutElement>(elements, action);
}

// Parents before children: a child's size comes from its parent's. Self-sizing controllers
// run before the groups of the same object, which place children inside the new size.
template <class Action>
void Control(RectTransform& rect, Action&& action) {
    GameObject& o = *rect.gameObject();
    const auto controllers = LiveComponents<ILayoutController>(o);
    if (controllers.empty()) return;
    ForLive<ILayoutController>(controllers, [&](ILayoutController& c) {
        if (dynamic_cast<ILayoutSelfController*>(&c)) action(c);
    });
    ForLive<ILayoutController>(controllers, [&](ILayoutController& c) {
        if (!dynamic_cast<ILayoutSelfController*>(&c)) action(c);
    });
    for (RectTransform* child : ActiveRectChildren(rect)) Control(*child, action);
}

void Rebuild(RectTransform& root) {
    ++S().rebuilding;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
    --S().rebuilding;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot || !layoutRoot->IsAlive()) {
        Log::Warning("ForceRebuildLayoutImmediate: no live rect transform given");
        return;
    }
    if (!layoutRoot->gameObject()->activeInHierarchy()) return;
    Rebuild(*layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->IsAlive()) return;
    // Climb while the parent groups its children: the outermost group lays out the chain.
    RectTransform* root = rect;
    for (auto* parent = ComponentAs<RectTransform>(root->parent()); parent && HasLive<ILayoutGroup>(*parent->gameObject());
         parent = ComponentAs<RectTransform>(parent->parent()))
        root = parent;
    if (root == rect && !HasLive<ILayoutController>(*rect->gameObject())) return;
    auto& pending = S().pending;
    for (const auto& ref : pending)
        if (ref.get() == root) return;
    pending.emplace_back(root);
    detail::ui::EnsureFrameSystem();
}

void LayoutRebuilder::RebuildDirtyLayouts() {
    if (S().rebuilding > 0) return;
    // Rebuilding can mark further roots (a fitter below a resized parent); those run in the
    // next round. Each rebuild changes something only when its input changed, so the rounds
    // settle; the limit guards against layouts that fight each other.
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds && !S().pending.empty(); ++round) {
        std::vector<Ref<RectTransform>> batch;
        batch.swap(S().pending);
        std::vector<std::pair<int, RectTransform*>> roots;
        for (const auto& ref : batch)
            if (RectTransform* rt = ref.get(); rt && rt->gameObject()->activeInHierarchy()) roots.emplace_back(Depth(rt), rt);
        std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [depth, rt] : roots)
            if (rt->IsAlive() && rt->gameObject()->activeInHierarchy()) Rebuild(*rt);
    }
    if (!S().pending.empty()) {
        Log::Warning("Layout did not settle after " + std::to_string(kMaxRounds) + " rounds; the rest waits for the next frame");
    }
}

bool LayoutRebuilder::IsRebuilding() { return S().rebuilding > 0; }

size_t LayoutRebuilder::PendingCount() { return S().pending.size(); }

}  // namespace Engine
