#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "purchases/buttons/currency_based_purchase_button.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::CommonPurchaseSystem::PurchaseButtonParts {

// The purchase buttons as the sellers' templates place them, each on a painted face that takes
// the tap.

// A price: the currency's picture with the amount beside it, the two centred on the face.
CurrencyBasedPurchaseButton* CurrencyButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                            Engine::Vector2 position, Engine::Vector2 size, Engine::Color face,
                                            int fontSize = 34);

// A store product's price over the whole face; with a caption, the caption above the price, so
// a player reads what the money buys. The price is the store's, written when the seller sets
// the product.
IAPBasedPurchaseButton* StoreButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                    Engine::Vector2 position, Engine::Vector2 size, Engine::Color face,
                                    int fontSize = 34, const std::string& caption = {});

// A button of a kind that shows a word rather than a price (free, advert, sold out).
template <class T>
T* LabelledButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                  Engine::Vector2 size, const std::string& term, Engine::Color face, int fontSize = 32) {
    using namespace UI::PopupParts;
    Engine::GameObject* object = Node(name, parent, anchor, position, size);
    Paint(object, face);
    T* button = object->AddComponent<T>();
    button->_button = object->AddComponent<Engine::Button>();
    Label(Stretch("Label", object->transform()), term, fontSize, term, LabelLook{Engine::Color::white()});
    return button;
}

}  // namespace Orvyn::CommonPurchaseSystem::PurchaseButtonParts
