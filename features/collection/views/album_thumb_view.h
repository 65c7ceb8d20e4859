#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/collection/collection_album_data_so.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::Collections {

// One album on the collection screen: its picture, name and progress, the count of new cards,
// the claim mark of a complete unpaid album or the complete text of a paid one; a locked album
// shows its lock and, when tapped, shakes it and says where it unlocks.
class AlbumThumbView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kFillSpeed = 0.5f;

    Engine::Ref<Engine::GameObject> _unlockedObject;
    Engine::Ref<Engine::GameObject> _redDot;
    Engine::Ref<Engine::GameObject> _claimButton;
    Engine::Ref<Engine::GameObject> _completeText;
    Engine::Ref<Engine::GameObject> _lockedObject;
    Engine::Ref<Engine::Text> _newCardCount;
    Engine::Ref<Engine::Text> _albumStatusText;
    Engine::Ref<Engine::LocalisedText> _albumNameText;
    Engine::Ref<Engine::LocalisedText> _lockedAreaName;
    Engine::Ref<Engine::Image> _albumThumbImage;
    Engine::Ref<Engine::Image> _lockedObjectIcon;
    Engine::Ref<Engine::Transform> _lockedObjectIconTransform;
    Engine::Ref<UI::UIPerfectFillSmooth> _perfectFill;
    bool isUnlocked = false;

    void SetAlbumThumb(const CollectionAlbumDataSO& album);
    void SetLockedObject(bool unlocked);
    void SetNewCardCounts();
    void RefreshThumbnail();
    void ShakeLockObject();
    void OnViewClick();

    const std::string& AlbumId() const { return _albumData.albumId; }

private:
    void ShowProgress(bool animated);
    void ShowCompleteState();

    CollectionAlbumDataSO _albumData;
};

}  // namespace Orvyn::Collections
