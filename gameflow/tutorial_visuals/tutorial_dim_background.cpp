/*
 * Draws the dim as a set of plain rectangles that leave the highlighter masks' areas open. Each
 * Refresh collects the screen rectangles of the masks that count, lets Subtract cut them out of
 * the dim's own rectangle, and lays pooled images over what is left. The work is done in screen
 * pixels and converted to the dim's units only when the images are placed. shades_, placedArea_
 * and placedScale_ remember the last placement, so an unchanged frame stops before touching any
 * image.
 */
#include "gameflow/tutorial_visuals/tutorial_dim_background.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameflow/tutorial_visuals/tutorial_highlighter_mask.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"

namespace Orvyn::CoreGame {

void TutorialDimBackground::Awake() {
    auto* blocker = gameObject()->GetComponent<Engine::Image>();
    if (!blocker) blocker = gameObject()->AddComponent<Engine::Image>();
    // Fully transparent: this image is there to take touches, while the visible shades are not
    // raycast targets.
    blocker->SetColor(Engine::Color(0, 0, 0, 0));
    blocker->SetRaycastTarget(true);
}

void TutorialDimBackground::OnEnable() { Refresh(); }
// Masks and their targets may move during a frame's updates, so the holes are checked again after
// them.
void TutorialDimBackground::LateUpdate() { Refresh(); }

void TutorialDimBackground::SetColor(const Engine::Color& color) {
    // Kept as well as applied, since shades made later start with it.
    color_ = color;
    for (const auto& image : images_)
        if (Engine::Image* shade = image.get()) shade->SetColor(color_);
}

// Cuts the area into vertical strips at the holes' edges and fills each strip's gaps from yMin up.
// An area of 100 x 100 with a hole at x 40 to 60, y 30 to 50 gives strips 0-40, 40-60 and 60-100:
// the outer two stay whole, the middle one leaves 0-30 and 50-100, so four rectangles that do not
// overlap.
void TutorialDimBackground::Subtract(const Engine::Rect& area, const std::vector<Engine::Rect>& holes,
                                     std::vector<Engine::Rect>& out) {
    // Scratch of every call on this thread, so that their capacity outlives the call.
    thread_local std::vector<float> xs;
    thread_local std::vector<Engine::Rect> clipped;
    thread_local std::vector<std::pair<float, float>> covered;
    xs.assign({area.xMin(), area.xMax()});
    clipped.clear();
    out.clear();
    for (const Engine::Rect& hole : holes) {
        const float xMin = std::max(hole.xMin(), area.xMin()), xMax = std::min(hole.xMax(), area.xMax());
        const float yMin = std::max(hole.yMin(), area.yMin()), yMax = std::min(hole.yMax(), area.yMax());
        // Holes outside the area or without size would only add needless cuts.
        if (xMax <= xMin || yMax <= yMin) continue;
        clipped.push_back(Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax));
        xs.push_back(xMin);
        xs.push_back(xMax);
    }
    std::sort(xs.begin(), xs.end());
    // Equal edges would make strips of zero width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const float a = xs[i], b = xs[i + 1];
        covered.clear();
        // Every clipped hole's edges are among the cuts, so a hole spans a strip fully or not at
        // all, and this test misses no partial cover.
        for (const Engine::Rect& hole : clipped)
            if (hole.xMin() <= a && hole.xMax() >= b) covered.emplace_back(hole.yMin(), hole.yMax());
        std::sort(covered.begin(), covered.end());
        float y = area.yMin();
        for (const auto& [from, to] : covered) {
            if (from > y) out.push_back(Engine::Rect::MinMaxRect(a, y, b, from));
            // The max keeps y from stepping back when holes overlap: after 30-50, a hole at 40-45
            // leaves y at 50.
            y = std::max(y, to);
        }
        if (y < area.yMax()) out.push_back(Engine::Rect::MinMaxRect(a, y, b, area.yMax()));
    }
}

// Grows the pool up to the index. Entries are never removed, so a shade keeps its index between
// refreshes.
Engine::Image* TutorialDimBackground::ShadeAt(size_t index) {
    while (images_.size() <= index) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Dim " + std::to_string(images_.size()),
                                                                              transform());
        auto* rect = static_cast<Engine::RectTransform*>(object->transform());
        // Anchor and pivot at the lower left corner make the anchored position a plain offset from
        // the dim's own corner.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        auto* image = object->AddComponent<Engine::Image>();
        image->SetRaycastTarget(false);
        image->SetColor(color_);
        images_.emplace_back(image);
    }
    return images_[index].get();
}

void TutorialDimBackground::Refresh() {
    const auto* own = dynamic_cast<const Engine::RectTransform*>(transform());
    const Engine::Canvas* canvas = gameObject()->GetComponentInParent<Engine::Canvas>();
    const auto area = TutorialScreenSpace::ScreenRectOf(transform());
    if (!own || !canvas || !area) return;

    holes_.clear();
    for (const auto& handle : masks) {
        const TutorialHighlighterMask* mask = handle.get();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        // A mask cuts only a dim whose canvas sorting it affects, so the canvas's layer and order
        // decide which holes count.
        if (!mask->AffectsSorting(canvas->sortingLayerName(), canvas->sortingOrder())) continue;
        if (const auto cut = mask->ScreenRect()) holes_.push_back(*cut);
    }
    Subtract(*area, holes_, nextShades_);
    // Screen pixels to the dim's own units (an overlay canvas may scale its pixels).
    const Engine::Vector3 scale = own->lossyScale();
    // Checked every frame while shown; placing the shades again would dirty their layout.
    if (placedArea_ == area && placedScale_ == scale && nextShades_ == shades_) return;
    // Swapping and not copying keeps both vectors' storage for the next frames; Subtract clears
    // the old list before filling it.
    std::swap(shades_, nextShades_);
    placedArea_ = area;
    placedScale_ = scale;

    // A zero scale would divide by zero, so it is taken as 1.
    const float sx = scale.x != 0.0f ? scale.x : 1.0f;
    const float sy = scale.y != 0.0f ? scale.y : 1.0f;
    for (size_t i = 0; i < shades_.size(); ++i) {
        Engine::Image* image = ShadeAt(i);
        if (!image) continue;
        auto* rect = static_cast<Engine::RectTransform*>(image->transform());
        // With a scale of 2, a shade starting at 100 in an area starting at 20 goes to (100 - 20)
        // / 2 = 40.
        rect->SetAnchoredPosition({(shades_[i].xMin() - area->xMin()) / sx, (shades_[i].yMin() - area->yMin()) / sy});
        rect->SetSizeDelta({shades_[i].width / sx, shades_[i].height / sy});
        if (!image->gameObject()->activeSelf()) image->gameObject()->SetActive(true);
    }
    // Fewer shades than last time: the spare ones are hidden and stay in the pool.
    for (size_t i = shades_.size(); i < images_.size(); ++i)
        if (Engine::Image* image = images_[i].get(); image && image->gameObject()->activeSelf())
            image->gameObject()->SetActive(false);
}

}  // namespace Orvyn::CoreGame
