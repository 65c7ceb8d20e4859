/*
 * Declares the discovery book as nested levels: the view holds category holders, a holder holds
 * pages, and a page holds one tile per item. Updates are addressed by string ids on the way down:
 * the view takes a category id and an item id, and the page needs the item id alone. A tile keeps
 * a reference back to its page, so links run both ways. Initialisation is also split by level,
 * with separate entry points for the view, holder, page and tile. The book's scroll position is
 * moved by a coroutine whose handle also answers whether a scroll is running.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/guidance/discovery_data.h"
#include "contracts/neighbours/home_neighbours.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// Tile and page refer to each other: the tile keeps a Ref to its page and the page a list of Refs
// to its tiles. Declaring the page by name first breaks that circle.
class DiscoveryCategoryView;
class DiscoveryHandler;

// The gift box on a discovered tile; the events' books play it too.
class GiftboxAnimation : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Animator> _giftboxAnimator;
    std::string blastAnimationID;

    void PlayBlastAnimation();
};

// One tile of a page: locked, a gift box waiting (discovered), or the item shown (collected).
class DiscoveryItemView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::GameObject> _lockItemImage;
    Engine::Ref<Engine::Transform> _giftboxParent;
    Engine::Prefab _effect;
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Engine::Text> _itemNameText;
    // The page's entry of this tile, set in the scene.
    DiscoveryItemDataSO _discoveryItemDataSO;

    // The tile's identity is the id of its scene-set entry, not its position in the page. The
    // reference points into the tile itself, so copy the string if it must outlive the tile.
    const std::string& ItemID() const { return _discoveryItemDataSO.itemId.stringId; }

    void Init(DiscoveryCategoryView* page);
    bool IsItemUnlocked() const;
    bool IsItemDiscovered() const;
    void ChangeStateImageOfDiscoveredItem();
    void SetItemData();
    void SetStateGiftActive();
    void OnGiftButtonClick();

    GiftboxAnimation* Giftbox() const { return _giftbox.get(); }
    Engine::Button* GiftboxButton() const { return _giftboxButton.get(); }

private:
    Engine::Routine ClaimReward();
    DiscoveryHandler* Handler() const;
    std::string CategoryId() const;
    void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) const;

    Engine::Ref<GiftboxAnimation> _giftbox;
    Engine::Ref<Engine::Button> _giftboxButton;
    Engine::Ref<DiscoveryCategoryView> _discoveryCategory;
    // Read-only access to the player's progress: a tile can look at the record through this
    // pointer but cannot change it.
    const DiscoveryCategoryPlayerData* Record() const;

    std::int32_t _buttonClickCount = 0;
    // Starts at -1, which is no position in a list, so an unset index cannot be mistaken for the
    // first item at 0.
    std::int32_t itemIndex = -1;
};

// One page: the tiles of one category.
class DiscoveryCategoryView : public KestrunFramework::CustomBehaviour {
public:
    KestrunFramework::ComponentId categoryId;
    Engine::Ref<Engine::Text> nameText;
    std::string categoryName;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    std::vector<Engine::Ref<DiscoveryItemView>> discoveryItemViewList;
    Engine::Ref<Engine::GameObject> _rightArrowImage;
    Engine::Ref<Engine::Text> _discoverdItemCountText;

    void Init();
    void SetDiscoveryItemView(const std::string& itemId);
    void SetDiscoverdItemText();
    void SetRightArrowImage();
    bool HasDiscoverdItem() const;
    std::int32_t GetUnlockededItemCount() const;
    DiscoveryItemView* GetDiscoveryItemView(const std::string& itemId) const;
    // Shows the page's stored name through the same setter that accepts other text, so both kinds
    // of heading take one path.
    void SetCategoryNameText() { SetNameText(categoryName); }
    void SetNameText(const std::string& name);
    float RectHeight() const;

private:
    DiscoveryHandler* Handler() const;
};

// A column of pages, scrolled as one block of the book.
class DiscoveryCategoryHolder : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<DiscoveryCategoryView>> discoveryCategoryViewList;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    float _spacing = 40;

    void InitCategory();
    bool IsAnyItemDiscoverd() const;
    float RectHeight() const;
    // From the holder's top to the middle of its first page with a gift waiting.
    float GetScrollHeight() const;
};

// The discovery book, opened from the home screen's bottom bar.
class DiscoveryView : public UI::BaseView, public IDiscoveryView {
public:
    std::vector<Engine::Ref<DiscoveryCategoryHolder>> _discoveryCategoryHolders;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    // Runs from value 0 at time 0 to value 1 at time 1, so it describes progress as a fraction and
    // not a distance in the content.
    Engine::AnimationCurve _scrollAnimationCurv = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Transform> _contentTransform;
    std::vector<Engine::Prefab> _giftBoxes;
    float _scrollTime = 1.5f;
    float _currentScrollValue = 1;

    void InitData();
    // An event's page row: a copy of the template under the content, initialised.
    void AddDiscoveryCategoryHolder(const Engine::Prefab& holderTemplate);
    // An override hides the base's other overloads of the same name. The using line after it makes
    // them callable on a DiscoveryView again, and HideView needs the same pair.
    void ShowView() override;
    using UI::BaseView::ShowView;
    void HideView() override;
    using UI::BaseView::HideView;
    void HideWithoutFx() override;
    void OnCloseClick();
    void SetDiscoveryItemView(const std::string& categoryId, const std::string& itemId);
    // A claim leads straight into the automatic scroll; no other work is done here.
    void OnItemItemRewardClaim() { StartAutoScroll(); }
    std::vector<std::string> GetCategoryIds() const;
    Engine::Prefab GetRandomGiftBox() const;
    float GetTotalScrollHight() const;
    void StartAutoScroll();
    // The coroutine handle itself is the state, so there is no second flag to keep in step. Code
    // that replaces or clears the handle also changes this answer.
    bool IsScrolling() const { return static_cast<bool>(_scrollRoutine); }

private:
    DiscoveryCategoryView* GetDiscoverCetagoryId(const std::string& categoryId) const;
    Engine::Routine ScrollTo(float target);

    Engine::Coroutine _scrollRoutine;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::CoreGame
