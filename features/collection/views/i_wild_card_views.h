#pragma once

#include <string>

namespace Orvyn::Collections {

struct AlbumCardData;

// The wild-card parts the collection screen and the album's card slots call; the wild-card
// views answer them, found in the scene library on use (a scene without them skips the call).

// The bar and counter of wild cards on the collection screen.
class IWildCardProgressView {
public:
    virtual ~IWildCardProgressView() = default;
    // Points, bar and counter from the record, at once.
    virtual void SetView() = 0;
    // The screen's show effect has ended: waiting points may now move into the bar.
    virtual void OnCollectionViewShown() = 0;
};

// The popup that spends one wild card on a missing card chosen in an album.
class IWildCardRevelView {
public:
    virtual ~IWildCardRevelView() = default;
    virtual void ShowView(const std::string& albumId, const AlbumCardData& card) = 0;
};

}  // namespace Orvyn::Collections
