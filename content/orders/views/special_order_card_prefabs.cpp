/*
 * Derives the welcome-back and long order cards from the level orders' card and lists them in a
 * strip's factory. Each builder lets CardWithView copy that card and swap its view, then adds the
 * one part its kind has besides. AddToStrip needs a strip whose factory is already set.
 */
#include "content/orders/views/special_order_card_prefabs.h"

#include "content/orders/views/game_order_view.h"
#include "content/orders/views/long_order_view.h"
#include "content/orders/views/order_view_factory.h"
#include "content/orders/views/welcome_back_order_view.h"
#include "engine/scene/game_object.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

GameObject* BuildWelcomeBackOrderView() {
    auto* view = SpecialOrderCardPrefabs::CardWithView<WelcomeBackOrderView>("WelcomeBackOrderView", UI::Palette::kWelcomeBackTint);
    // Null when the level card cannot be copied or carries no NormalOrderView.
    if (!view) return nullptr;
    GameObject* label = Node("OrderTypeText", view->transform(), {0, 1}, {70, -20}, {130, 30});
    view->_orderTypeText = Label(label, "", 22);
    // Built empty and hidden, so nothing shows until the label is given a text and activated.
    label->SetActive(false);
    return view->gameObject();
}

GameObject* BuildLongOrderView() {
    auto* view = SpecialOrderCardPrefabs::CardWithView<LongOrderView>("LongOrderView", UI::Palette::kLongOrderTint);
    if (!view) return nullptr;
    // The card shows no reward row; its button opens the preview of what the story pays.
    GameObject* preview = Node("RewardPreviewButton", view->transform(), {0, 1}, {60, -25}, {100, 40});
    Paint(preview, UI::Palette::kButtonAmber);
    Label(Stretch("Label", preview->transform()), "Rewards", 24);
    // Tied directly to the new LongOrderView, so this button needs no second listener as the
    // copied serve button does.
    UI::PopupParts::Clickable(preview, view, &LongOrderView::OnRewardPreviewClick);
    return view->gameObject();
}

}  // namespace

void SpecialOrderCardPrefabs::Register() {
    if (!Engine::Prefabs::Contains(kWelcomeBackOrderViewAddress))
        Engine::Prefabs::Register(kWelcomeBackOrderViewAddress, &BuildWelcomeBackOrderView);
    if (!Engine::Prefabs::Contains(kLongOrderViewAddress))
        Engine::Prefabs::Register(kLongOrderViewAddress, &BuildLongOrderView);
}

// Registering comes first because the lists below look the templates up by address. Each call
// appends two entries, so one call for a strip is enough; without a factory the templates are
// registered but not listed.
void SpecialOrderCardPrefabs::AddToStrip(GameOrderView& strip) {
    Register();
    OrderViewFactory* factory = strip._orderViewFactory.get();
    if (!factory) return;
    factory->orderViewDataList.push_back(
        {Orvyn::OrderType::WelcomeBack, Engine::Prefabs::Get(kWelcomeBackOrderViewAddress)});
    factory->orderViewDataList.push_back({Orvyn::OrderType::Long, Engine::Prefabs::Get(kLongOrderViewAddress)});
}

}  // namespace Orvyn::CoreGame
