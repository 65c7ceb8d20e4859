// What CollectionManager starts on the screens: the bottom bar's button and the home view's
// dot, the counted packs and the tutorial's pack through the popup queue, the album page and
// a bought pack.
#include <string>

#include "content/orders/long_order/story_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "features/collection/collection_analytics_handler.h"
#include "features/collection/collection_manager.h"
#include "features/collection/collection_packet_data_handler.h"
#include "features/collection/i_collection_views.h"
#include "features/collection/pack_card_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"

namespace Orvyn::Collections {

namespace {

constexpr const char* kLog = "[CollectionManager] ";
// The collection screen's content comes back over this once an album page has hidden.
constexpr float kContentFadeInSeconds = 0.2f;

}  // namespace

CollectionPacketDataHandler* CollectionManager::Counts() {
    if (packetDataHandler == nullptr) packetDataHandler = FindOne<CollectionPacketDataHandler>();
    return packetDataHandler;
}

PackCardHandler* CollectionManager::Drawer() {
    if (packCardHandler == nullptr) packCardHandler = FindOne<PackCardHandler>();
    return packCardHandler;
}

void CollectionManager::InitializeViews() {
    if (auto* bar = FindOne<CoreGame::ICollectionIconBar>()) bar->ActiveCollectionIcon();
    RefreshNotificationDot();
}

void CollectionManager::RefreshNotificationDot() {
    if (auto* home = FindOne<CoreGame::ICollectionNotificationDot>()) home->SetCollectionNotificationIcon();
}

// ---- Counted packs ----

void CollectionManager::CheckForPacketAutoUnlock() {
    if (countedPackPending_) return;
    CollectionPacketDataHandler* counts = Counts();
    if (!counts) return;
    const std::string packId = counts->GetPackForUnlock();
    if (packId.empty()) return;
    auto* view = FindOne<IPacketUnlockView>();
    auto* behaviour = dynamic_cast<Engine::Behaviour*>(view);
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!behaviour || !queue) {
        // The counts stay; a start with the view opens them.
        Engine::Log::Info(std::string(kLog) + "no pack opening view or popup queue; pack " + packId + " waits");
        return;
    }
    countedPackPending_ = true;
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(behaviour),
                              Engine::BindTo(this, [this, packId] { OpenCountedPack(packId); }));
}

void CollectionManager::OpenCountedPack(const std::string& packId) {
    CollectionPacketDataHandler* counts = Counts();
    auto* view = FindOne<IPacketUnlockView>();
    // A reward popup may have opened the pack while this one waited in the queue: no count,
    // no free opening.
    if (!counts || !view || counts->GetRewardValue(packId) < 1) {
        countedPackPending_ = false;
        CheckForPacketAutoUnlock();
        return;
    }
    counts->SubtractRewardById(packId, 1);
    view->RegisterAfterHideOnce(Engine::BindTo(this, [this] {
        countedPackPending_ = false;
        CheckForPacketAutoUnlock();
    }));
    view->ShowView(packId);
}

// ---- The tutorial's pack ----

void CollectionManager::CheckForTutorial() {
    auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    if (!tutorials || tutorialPackPending_) return;
    if (tutorials->IsTutorialCompleted(CoreGame::TutorialType::CollectionPacketUnlocked)) return;
    auto* view = FindOne<IPacketUnlockView>();
    auto* behaviour = dynamic_cast<Engine::Behaviour*>(view);
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!behaviour || !queue) {
        Engine::Log::Info(std::string(kLog) + "no pack opening view or popup queue for the tutorial's pack");
        return;
    }
    tutorialPackPending_ = true;
    // The pack takes its turn in the popup queue once the conversation has ended, so it opens
    // on a free screen: never over another conversation or popup.
    auto queuePack = Engine::BindTo(this, [this] {
        auto* packs = dynamic_cast<Engine::Behaviour*>(FindOne<IPacketUnlockView>());
        auto* popups = FindOne<Persistence::IAutoPopupHandler>();
        if (!packs || !popups) {
            Engine::Log::Info(std::string(kLog) + "no pack opening view or popup queue for the tutorial's pack");
            tutorialPackPending_ = false;
            return;
        }
        popups->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(packs),
                                   Engine::BindTo(this, [this] { OpenTutorialPack(); }));
    });
    const std::string conversation = allCollectionAlbumDataSO ? allCollectionAlbumDataSO->conversationDataSO : "";
    if (conversation.empty()) {
        queuePack();
        return;
    }
    // A player still in the first-time tutorial would have it covered: the conversation waits
    // for its turn in the popup queue, which holds while that tutorial runs.
    auto* chat = dynamic_cast<Engine::Behaviour*>(FindOne<CoreGame::IDialogsView>());
    if (chat && !tutorials->IsTutorialCompleted(CoreGame::TutorialType::FTUE)) {
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(chat),
                                  Engine::BindTo(this, [conversation, queuePack] {
                                      CoreGame::PlayConversation(kId, conversation, queuePack);
                                  }));
        return;
    }
    // Another conversation on screen keeps this one waiting for its continue.
    CoreGame::PlayConversation(kId, conversation, std::move(queuePack));
}

void CollectionManager::OpenTutorialPack() {
    auto* view = FindOne<IPacketUnlockView>();
    PackCardHandler* drawer = Drawer();
    auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    const std::string packId = drawer ? drawer->GetTutorialPackId() : std::string();
    if (!view || packId.empty()) {
        Engine::Log::Error(std::string(kLog) + "no tutorial pack to open");
        tutorialPackPending_ = false;
        return;
    }
    // Whatever the count is: the tutorial gives this pack (a count of 0 becomes -1).
    if (CollectionPacketDataHandler* counts = Counts()) counts->SubtractRewardById(packId, 1);
    view->RegisterAfterHideOnce(Engine::BindTo(this, [this] {
        tutorialPackPending_ = false;
        if (auto* steps = FindOne<CoreGame::ITutorialManager>())
            steps->ActiveTutorial(CoreGame::TutorialType::CollectionOpen);
    }));
    if (tutorials) tutorials->ActiveTutorial(CoreGame::TutorialType::CollectionPacketUnlocked);
    view->ShowView(packId);
}

// ---- Album page and bought packs ----

void CollectionManager::ShowAlbumView(const std::string& albumId) {
    const CollectionAlbumDataSO* album =
        allCollectionAlbumDataSO ? allCollectionAlbumDataSO->GetAlbumData(albumId) : nullptr;
    auto* page = FindOne<IAlbumView>();
    if (!album || !page) {
        Engine::Log::Error(std::string(kLog) + (album ? "no album view to show " : "no album ") + albumId);
        return;
    }
    page->RegisterAfterHideOnce(Engine::BindTo(this, [this] {
        if (auto* screen = FindOne<ICollectionScreenView>()) screen->DoContentFadeIn(kContentFadeInSeconds);
    }));
    auto* screen = FindOne<ICollectionScreenView>();
    if (!screen) {
        page->ShowView(*album);
        return;
    }
    screen->DoContentFadeOutAnimation(Engine::BindTo(this, [this, albumId] {
        const CollectionAlbumDataSO* shown =
            allCollectionAlbumDataSO ? allCollectionAlbumDataSO->GetAlbumData(albumId) : nullptr;
        if (auto* view = FindOne<IAlbumView>(); view && shown) view->ShowView(*shown);
    }));
}

void CollectionManager::OpenPurchasedPack(const std::string& packId) {
    if (auto* view = FindOne<IPacketUnlockView>()) {
        view->ShowView(packId);
    } else if (PackCardHandler* drawer = Drawer()) {
        // Paid for already: the cards are granted unseen rather than lost.
        Engine::Log::Error(std::string(kLog) + "no pack opening view for the bought pack " + packId +
                           "; its cards are granted without it");
        UnlockCard(drawer->GetCardIds(packId));
    }
    if (auto* analytics = Analytics())
        analytics->Collection_Pack_Collect(CollectionAnalyticsHandler::kPurchaseShop, packId);
}

}  // namespace Orvyn::Collections
