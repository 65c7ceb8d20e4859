#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "features/collection/views/card_selection_view.h"
#include "features/collection/views/collection_info_view.h"
#include "features/collection/views/collection_pack_purchase_data_so.h"
#include "features/collection/views/collection_pack_purchase_handler.h"
#include "features/collection/views/collection_prefabs.h"
#include "features/collection/views/collection_shop_prefabs.h"
#include "features/collection/views/late_album_view.h"
#include "features/collection/views/wild_card_prefabs.h"
#include "features/collection/views/wild_card_revel_view.h"
#include "features/collection/views/wild_card_use_view.h"
#include "features/collection/views/wild_card_view.h"
#include "features/collection/views/wild_card_won_view.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/tutorial/collection_tutorial_builder.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Collections::CollectionPackPurchaseDataSO;
using Collections::CollectionPackPurchaseHandler;
using Collections::CollectionPrefabs;
using Collections::CollectionShopPrefabs;
using Collections::WildCardPrefabs;

void AddPackShop(MainSceneParts& parts, Collections::CollectionView* screen) {
    CollectionPackPurchaseDataSO::RegisterType();
    const Engine::Ref<CollectionPackPurchaseDataSO> prices =
        Engine::DataAssets::Load<CollectionPackPurchaseDataSO>(CollectionPackPurchaseDataSO::kAddress);
    if (!prices)
        Engine::Log::Error(std::string("GameScenes: no pack prices at \"") + CollectionPackPurchaseDataSO::kAddress +
                           "\"; the pack shop sells nothing");
    auto* seller = Service<CollectionPackPurchaseHandler>(parts.services, "CollectionPackPurchaseHandler");
    seller->_collectionPackPurchaseDataSO = prices.get();
    // The shop offers every priced pack, in the prices' order.
    if (prices)
        for (const Collections::CollectionPackPurchaseData& price : prices->_collectionPackPurchaseDatas)
            seller->_purchaseItems.push_back(price.packId);
    seller->_collectionPackPurchaseView = Engine::Ref<Collections::CollectionPackPurchaseView>(
        screen ? screen->GetComponentInChildren<Collections::CollectionPackPurchaseView>(true) : nullptr);
}

// A chest's pack opens from the gift box, whose canvas (popup + 5) and the top bar it raises
// over itself (+ 6) would cover the pack and take its taps; the reward flights (+ 10) still go
// over it. The tutorial's hand on the pack is on a sorting layer of its own, above all these.
constexpr int kPackCanvasOrder = kPopupCanvasOrder + 7;

void OverTheGiftBox(Engine::GameObject* view) {
    auto* own = view->AddComponent<Engine::Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(kPackCanvasOrder);
    view->AddComponent<Engine::GraphicRaycaster>();
}

// The child of the canvas with that name; -1 when there is none.
int ChildNamed(Engine::Transform* canvas, const std::string& name) {
    for (int i = 0; i < canvas->childCount(); ++i)
        if (canvas->GetChild(i)->gameObject()->name() == name) return i;
    return -1;
}

// The album page when a player first opens an album (most sessions open none, and it is the
// collection's largest view), built in its place just over the screen, with the set-complete
// popup only an album opens, in its place under the pack information.
void AddLateAlbum(MainSceneParts& parts, Collections::CollectionView* screen) {
    auto* late = Engine::GameObject::Create("LateAlbumView", parts.services->transform())
                     ->AddComponent<Collections::LateAlbumView>();
    const Engine::Ref<Engine::Transform> canvas(parts.canvas);
    const Engine::Ref<Collections::CollectionView> under(screen);
    const Engine::Ref<Collections::LateAlbumView> stand(late);
    late->build = [canvas, under, stand]() -> KestrunFramework::CustomBehaviour* {
        Engine::Transform* parent = canvas.get();
        if (!parent) return nullptr;
        Collections::AlbumView* page = CollectionPrefabs::BuildAlbumView(parent);
        if (Collections::CollectionView* below = under.get(); page && below)
            page->transform()->SetSiblingIndex(below->transform()->GetSiblingIndex() + 1);
        Collections::SetCompleteView* popup = CollectionPrefabs::BuildSetCompleteView(parent);
        if (const int over = ChildNamed(parent, "PacketInfoView"); popup && over >= 0)
            popup->transform()->SetSiblingIndex(over);
        // The page files itself through the stand-in; the popup beside it is filed here, as
        // the scene's library filed it when it was built with the scene.
        if (Collections::LateAlbumView* filer = stand.get(); popup && filer) filer->CacheReference(popup, true);
        return page;
    };
}

}  // namespace

void AddCollectionViews(MainSceneParts& parts) {
    Engine::Transform* canvas = parts.canvas;
    CollectionPrefabs::RegisterTemplates();
    WildCardPrefabs::RegisterTemplates();
    // In this order on the popup canvas: an album opens over the screen, the focus view, the
    // wild-card popups and the set-complete popup over the album, the information pagers over
    // all of them.
    Collections::CollectionView* screen = CollectionPrefabs::BuildCollectionView(canvas);
    AddPackShop(parts, screen);
    AddLateAlbum(parts, screen);
    // Made when first looked up (see UI::LazyView): few sessions open a card or a wild card.
    using UI::LazyView;
    LazyView::Add<Collections::CardSelectionView>(canvas, "CardSelectionView", [](Engine::Transform* c) {
        return LazyView::RootOf(CollectionPrefabs::BuildCardSelectionView(c));
    });
    LazyView::Add<Collections::WildCardWonView>(
        canvas, "WildCardWonView", [](Engine::Transform* c) { return LazyView::RootOf(WildCardPrefabs::BuildWonView(c)); });
    LazyView::Add<Collections::WildCardUseView>(
        canvas, "WildCardUseView", [](Engine::Transform* c) { return LazyView::RootOf(WildCardPrefabs::BuildUseView(c)); });
    LazyView::Add<Collections::WildCardView>(canvas, "WildCardView", [](Engine::Transform* c) {
        return LazyView::RootOf(WildCardPrefabs::BuildWildCardView(c));
    });
    LazyView::Add<Collections::WildCardRevelView>(canvas, "WildCardRevelView", [](Engine::Transform* c) {
        return LazyView::RootOf(WildCardPrefabs::BuildRevelView(c));
    });
    WildCardPrefabs::BuildWildCardUI(canvas);
    CollectionShopPrefabs::BuildInfoView(canvas);
    LazyView::Add<Collections::CollectionInfoView>(canvas, "CollectionInfoView", [](Engine::Transform* c) {
        return LazyView::RootOf(CollectionPrefabs::BuildCollectionInfoView(c));
    });
    // The pack's opening, made when a pack is first opened (its class looked up: the manager,
    // the reward flights to it); the first pack's tutorial step points at it once it is made.
    LazyView* packs = LazyView::Add<Collections::PacketUnlockView>(canvas, "PacketUnlockView", [](Engine::Transform* c) {
        Collections::PacketUnlockView* view = CollectionPrefabs::BuildPacketUnlockView(c);
        if (view) OverTheGiftBox(view->gameObject());
        return LazyView::RootOf(view);
    });

    auto* bottomBar = parts.bottomBar;
    if (!bottomBar) Engine::Log::Error("GameScenes: no bottom bar; the collection's tutorial points at nothing");
    Engine::GameObject* tutorials = Engine::GameObject::Create("CollectionTutorials");
    const FtueTutorialBuilder::ChatHooks chat = TutorialChatHooks();
    const Engine::Ref<TapTutotialStep> packStep(
        CollectionTutorialBuilder::BuildForLatePack(tutorials->transform(), bottomBar, chat));
    packs->WhenMade([packStep, chat](Engine::GameObject& made) {
        CollectionTutorialBuilder::AimAtPack(packStep.get(), made.GetComponent<Collections::PacketUnlockView>(), chat);
    });
}

}  // namespace Orvyn::CoreGame::MainSceneContent
