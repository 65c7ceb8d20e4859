#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

enum class CollectionInfoType : std::int32_t { None = 0, Album = 1, Card = 2, WildCard = 3 };

// The information popup: a horizontal pager with a page each on albums, cards and wild cards,
// opened on the page the caller asks for.
class CollectionInfoView : public UI::BaseView {
public:
    static constexpr const char* kInAnimation = "InAnimation";

    struct CollectionInfoAnimator {
        CollectionInfoType collectionInfoType = CollectionInfoType::None;
        // The page's object; its place among its siblings is its page number.
        Engine::Ref<Engine::GameObject> page;
        Engine::Ref<Engine::Animator> animator;
    };

    std::vector<CollectionInfoAnimator> _collectionInfoAnimators;
    Engine::Ref<Engine::ScrollRect> _horizontalScrollSnap;
    // Pages in the pager (for the scroll position of a page).
    int pageCount = 1;

    using UI::BaseView::ShowView;
    // A kind without a page shows nothing.
    void ShowView(CollectionInfoType type);
    void OnNextPage() { GoToPage(currentPage_ + 1); }
    void OnPreviousPage() { GoToPage(currentPage_ - 1); }
    int CurrentPage() const { return currentPage_; }

private:
    void GoToPage(int page);

    int currentPage_ = 0;
};

}  // namespace Orvyn::Collections
