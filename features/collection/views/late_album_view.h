#pragma once

#include <functional>
#include <utility>

#include "features/collection/i_collection_views.h"
#include "ui/views/late_view.h"

namespace Orvyn::Collections {

// The album page's stand-in until a player first opens an album (see UI::LateView): the manager
// finds it as it found the page, and its first call builds the page.
class LateAlbumView final : public UI::LateView<IAlbumView> {
public:
    void ShowView(const CollectionAlbumDataSO& album) override {
        if (IAlbumView* page = View()) page->ShowView(album);
    }
    void RegisterAfterHideOnce(std::function<void()> afterHide) override {
        if (IAlbumView* page = View()) page->RegisterAfterHideOnce(std::move(afterHide));
    }
};

}  // namespace Orvyn::Collections
