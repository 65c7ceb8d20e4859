#pragma once

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Orvyn::Collections {

// What the wild cards ask of the collection screen that shows their bar: its album thumbnails,
// where spent wild cards fly, and its refreshes. Found in the scene library on use; without one
// the cards are still granted, with no flight and no scroll.
class IWildCardScreen {
public:
    virtual ~IWildCardScreen() = default;
    // The album ids of the screen's thumbnails, in screen order.
    virtual std::vector<std::string> ThumbnailAlbumIds() const = 0;
    // The album's thumbnail, or null.
    virtual Engine::Transform* GetAlbumThumbView(const std::string& albumId) = 0;
    // Scrolls the thumbnails over the seconds so that the one at the index is centred.
    virtual void CenterOnThumbnail(int index, float seconds) = 0;
    virtual void RefreshThumbnails(const std::string& albumId) = 0;
    // The counts of the screen's header.
    virtual void SetTextValues() = 0;
    // The whole screen drawn again from the record.
    virtual void SetView() = 0;
    // The information view on its wild-card page.
    virtual void ShowWildCardInfo() = 0;
    // Taps on the screen held (true) or let through again.
    virtual void BlockInput(bool blocked) = 0;
};

}  // namespace Orvyn::Collections
