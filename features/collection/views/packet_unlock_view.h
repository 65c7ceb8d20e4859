#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/tutorial/i_collection_pack_tutorial_target.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/collection/card.h"
#include "features/collection/i_collection_views.h"
#include "features/collection/views/packet_unlock_view_card.h"
#include "ui/reward_fx/i_flight_receivers.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

// Opens every pack, whatever its source (a counted or tutorial pack, a reward popup's pack, a
// bought pack). Showing draws the pack's cards and grants them at once, so closing or
// interrupting the presentation loses nothing; the rest is presentation: a tap opens the pack,
// each further tap reveals the next card, the last brings the claim button, and the claim
// turns duplicates into their tokens, flies new cards to the collection icon and tokens to the
// token icon, and hides the view. The back key does nothing while it shows.
class PacketUnlockView : public UI::BaseView,
                         public IPacketUnlockView,
                         public UI::IPacketUnlockView,
                         public CoreGame::ICollectionPackTutorialTarget {
public:
    // After the opening tap the first card comes out when the pack has opened.
    static constexpr float kOpenSeconds = 0.9f;
    // The claim button comes this long after the last card, in unscaled time.
    static constexpr float kClaimButtonDelay = 1.0f;

    // Raised when a tap opens the pack (its first card on the way), however the tap reached it.
    Engine::OwnedSignal<PacketUnlockView> onPackOpened;

    std::vector<Engine::Ref<PacketUnlockViewCard>> _cardViews;
    // The pack itself: it pops on a tap and shrinks away when empty.
    Engine::Ref<Engine::Transform> _packTransform;
    Engine::Ref<Engine::Text> _remainCardText;
    Engine::Ref<Engine::Image> _packetImage;
    Engine::Ref<Engine::GameObject> _claimButtonGO;
    Engine::Ref<Engine::GameObject> _collectionIconGO;
    Engine::Ref<Engine::GameObject> _tokenIconGO;

    // ---- Both pack-view interfaces ----
    void ShowView(const std::string& packId) override;
    void RegisterAfterHideOnce(std::function<void()> afterHide) override {
        UI::BaseView::RegisterAfterHideFXAction(std::move(afterHide));
    }
    void RegisterAfterHideFXAction(std::function<void()> action) override {
        UI::BaseView::RegisterAfterHideFXAction(std::move(action));
    }

    // ---- ICollectionPackTutorialTarget ----
    Engine::Transform* TutorialTarget() const override { return _packTransform.get(); }
    void OnTutorialTap() override { OnClick(); }
    void ListenToPackOpened(const Engine::Object* listener, std::function<void()> action) override {
        onPackOpened.Add(listener, std::move(action));
    }

    using UI::BaseView::ShowView;
    void OnBack() override {}
    void OnClick();
    void UnlockCard();
    void OnClaimButtonClick();

    int AnimationCardIndex() const { return _animationCardIndex; }
    const std::vector<Card>& Cards() const { return _cards; }
    const std::string& PackId() const { return packId_; }

private:
    void ResetView();
    void SetCards(const std::vector<Card>& cards);
    void SetRemainCardText();
    std::vector<PacketUnlockViewCard*> GetDuplicateCard() const;
    void PlayCardCollectAnimation();
    void OnCardCollected();
    void Pop(float scale);
    void ShowClaimButton();

    int _animationCardIndex = 0;
    std::vector<Card> _cards;
    std::string packId_;
    int waiting_ = 0;
    bool claiming_ = false;
};

}  // namespace Orvyn::Collections
