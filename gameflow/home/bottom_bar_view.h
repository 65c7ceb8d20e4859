#pragma once

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_fx/i_flight_receivers.h"

namespace Orvyn::CoreGame {

// The bottom bar of the map screen: play (with the current level), shop, discovery, tasks,
// areas (locked until the area pictures are downloaded) and collection. The play button is
// also where reward flights land when their own target is missing.
class BottomBarView : public KestrunFramework::CustomBehaviour, public UI::IBottomBarView, public ICollectionIconBar {
public:
    static constexpr const char* kShopLocation = "ShopButtonMap";
    static constexpr const char* kDownloadingTerm = "Downloading...";

    Engine::Ref<Engine::GameObject> areaLockButton;
    Engine::Ref<Engine::Transform> _levelButtonTransform;
    Engine::Ref<Engine::Text> _levelNumberText;
    Engine::Ref<Engine::GameObject> collectionIcon;

    void ShowView();
    void ActiveCollectionIcon() override;
    Engine::Transform* GetPlayBottonPosition() const { return _levelButtonTransform.get(); }
    // Where flights aimed at the level button land.
    Engine::Transform* LevelButtonTransform() const override { return GetPlayBottonPosition(); }

    void OnPlayButtonClick();
    void OnShopButtonClicked();
    void OnDiscoveryButtonClicked();
    void OnTaskButtonClicked();
    void OnAreaButtonClicked();
    void OnAreaLockButtonClicked();
    void OnCollectionButtonClick();

    void OnAreaExploreSpriteDownload();

private:
    void ReportPlayClick();
};

}  // namespace Orvyn::CoreGame
