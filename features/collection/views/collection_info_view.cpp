/*
 * Opens the popup on a requested page and steps between pages, turning a page number into a scroll
 * position.
 */
#include "features/collection/views/collection_info_view.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Orvyn::Collections {

void CollectionInfoView::ShowView(CollectionInfoType type) {
    for (const CollectionInfoAnimator& entry : _collectionInfoAnimators) {
        if (entry.collectionInfoType != type) continue;
        Engine::GameObject* page = entry.page.get();
        GoToPage(page ? page->transform()->GetSiblingIndex() : 0);
        UI::BaseView::ShowView();
        if (Engine::Animator* animator = entry.animator.get(); animator && animator->HasState(kInAnimation))
            animator->Play(kInAnimation, -1, 0);
        return;
    }
}

void CollectionInfoView::GoToPage(int page) {
    // With three pages, page 1 scrolls to 1 / 2 = 0.5, and a step past page 2 is held at 2, which
    // scrolls to 1.0. A pageCount of 0 or 1 gives page 0 and skips the division.
    currentPage_ = std::clamp(page, 0, std::max(pageCount - 1, 0));
    if (Engine::ScrollRect* pager = _horizontalScrollSnap.get())
        pager->SetHorizontalNormalizedPosition(
            pageCount > 1 ? static_cast<float>(currentPage_) / static_cast<float>(pageCount - 1) : 0.0f);
}

}  // namespace Orvyn::Collections
