/*
 * Decides which children a layout group places, converts offsets from the top-left corner into
 * anchored positions, and requests rebuilds. A pass starts with CalculateLayoutInputHorizontal,
 * which refills the child list; subclasses then store totals and place children through the
 * helpers here. Enabled groups also sit in a shared list, where a hash of their children is
 * compared with the last one seen to catch changes.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {

std::vector<LayoutGroup*>& Groups() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

// A component that is not a Behaviour has no enabled state, so being alive is enough.
bool Live(const Component* c) {
    auto* b = ComponentAs<const Behaviour>(c);
    return c->IsAlive() && (!b || b->isActiveAndEnabled());
}

// A child takes part unless every live layout ignorer on it says to leave it out.
bool TakesPart(const GameObject& child) {
    if (!child.activeInHierarchy()) return false;
    bool anyIgnorer = false;
    for (size_t i = 0; i < child.componentCount(); ++i) {
        const Component* c = child.GetComponentAt(i);
        auto* ignorer = ComponentAs<const ILayoutIgnorer>(c);
        if (!ignorer || !Live(c)) continue;
        // One live ignorer answering false settles it, whatever the others say; a child with no
        // live ignorer takes part too.
        if (!ignorer->ignoreLayout()) return true;
        anyIgnorer = true;
    }
    return !anyIgnorer;
}

}  // namespace

void LayoutGroup::SetPadding(const RectOffset& value) { SetProperty(padding_, value); }
void LayoutGroup::SetChildAlignment(TextAnchor value) { SetProperty(childAlignment_, value); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Recorded as the children are collected, so the next walk over the groups does not mark this
    // one again for changes this pass already covers.
    signature_ = ChildrenSignature();
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = ComponentAs<RectTransform>(t->GetChild(i));
        if (child && TakesPart(*child->gameObject())) rectChildren_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    // The anchor value counts along rows of three: 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 =
    // 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0.0f;
    // With 100 available, padding 10 on each side and content 40, the surplus is 40 and centring
    // starts at 10 + 20 = 30. Content of 120 makes it -40 and the start -10, so the overflow is
    // shared by both sides.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
    if (!child || !child->IsAlive()) return;
    Vector2 sizeDelta = child->sizeDelta();
    sizeDelta[axis] = size;
    Vector2 anchored = child->anchoredPosition();
    const float p = child->pivot()[axis];
    // Local y points up, so distances from the top edge turn negative. For pos 10, size 40 and
    // pivot 0.5, x becomes 30 and y becomes -30. The scale affects only the position; sizeDelta
    // keeps the unscaled size.
    anchored[axis] = axis == 0 ? pos + size * p * scaleFactor : -pos - size * (1.0f - p) * scaleFactor;
    // Both anchors sit at (0, 1), the top-left corner; as they coincide, sizeDelta is the child's
    // size itself.
    child->SetRectValues(Vector2::up(), Vector2::up(), anchored, sizeDelta);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
    if (!child || !child->IsAlive()) return;
    const Vector2 sizeDelta = child->sizeDelta();
    Vector2 anchored = child->anchoredPosition();
    const float p = child->pivot()[axis];
    anchored[axis] = axis == 0 ? pos + sizeDelta[axis] * p * scaleFactor : -pos - sizeDelta[axis] * (1.0f - p) * scaleFactor;
    child->SetRectValues(Vector2::up(), Vector2::up(), anchored, sizeDelta);
}

bool LayoutGroup::isRootLayoutGroup() const {
    const Transform* p = transform()->parent();
    if (!p) return true;
    const GameObject* o = p->gameObject();
    for (size_t i = 0; i < o->componentCount(); ++i) {
        const Component* c = o->GetComponentAt(i);
        // Only the direct parent matters, and a disabled group there does not count.
        if (ComponentAs<const ILayoutGroup>(c) && Live(c)) return false;
    }
    return true;
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnEnable() {
    // The flag keeps a group from entering the list twice.
    if (!registered_) {
        Groups().push_back(this);
        registered_ = true;
    }
    signature_ = ChildrenSignature();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (registered_) {
        std::erase(Groups(), this);
        registered_ = false;
    }
    rectChildren_.clear();
    // Calls the rebuilder directly because SetDirty drops requests from an inactive group.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A group inside another one is sized by it and rebuilt with it.
    if (isRootLayoutGroup()) SetDirty();
}

uint64_t LayoutGroup::ChildrenSignature() const {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](uint64_t v) {
        hash ^= v;
        hash *= 1099511628211ull;
    };
    const Transform* t = transform();
    mix(static_cast<uint64_t>(t->childCount()));
    for (int i = 0; i < t->childCount(); ++i) {
        const GameObject* child = t->GetChild(i)->gameObject();
        // Mixing is order-dependent, so swapping two siblings also changes the hash. The 32-bit
        // step keeps a negative id from being sign-extended.
        mix(static_cast<uint64_t>(static_cast<uint32_t>(child->GetInstanceID())));
        mix(TakesPart(*child) ? 1u : 2u);
    }
    return hash;
}

void LayoutGroup::MarkGroupsWithChangedChildren() {
    // Walked by index rather than over a copy: this runs every frame, and an idle frame with a
    // group on screen allocates nothing. A mark only flags a rebuild, so the list holds still;
    // were a group to leave it meanwhile, the next frame's walk sees the rest.
    const std::vector<LayoutGroup*>& groups = Groups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        LayoutGroup* g = groups[i];
        if (!g->IsAlive()) continue;
        const uint64_t signature = g->ChildrenSignature();
        if (signature == g->signature_) continue;
        // Stored before marking, so one change causes one mark rather than one on every walk.
        g->signature_ = signature;
        g->SetDirty();
    }
}

}  // namespace Engine
