/*
 * Builds the currency and store purchase buttons as small node trees: a painted root holds the
 * purchase component and the Engine::Button, and its children hold the picture and texts. The
 * builders only lay out and wire references; the price stays empty until the seller calls SetData
 * on the returned button.
 */
#include "purchases/buttons/purchase_button_parts.h"

#include <algorithm>

namespace Orvyn::CommonPurchaseSystem::PurchaseButtonParts {

CurrencyBasedPurchaseButton* CurrencyButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                            Engine::Vector2 position, Engine::Vector2 size, Engine::Color face,
                                            int fontSize) {
    using namespace UI::PopupParts;
    Engine::GameObject* object = Node(name, parent, anchor, position, size);
    Paint(object, face);
    auto* button = object->AddComponent<CurrencyBasedPurchaseButton>();
    button->_button = object->AddComponent<Engine::Button>();
    // The picture is as tall as the face allows with a margin; the amount takes room for four
    // or five digits to its right.
    const float side = std::min(50.0f, size.y - 20.0f);
    // For a face 80 high, side is min(50, 60) = 50: the picture sits at x -50, and the price at x
    // 25 in a box 110 wide and 60 high.
    button->_currencyImage =
        Paint(Node("Currency", object->transform(), {0.5f, 0.5f}, {-side, 0}, {side, side}), Engine::Color::white());
    // The picture lies over the face, which has to receive the tap.
    button->_currencyImage->SetRaycastTarget(false);
    button->_costText =
        Label(Node("Price", object->transform(), {0.5f, 0.5f}, {side / 2.0f, 0}, {side * 2.2f, side + 10.0f}), "",
              fontSize, {}, LabelLook{Engine::Color::white()});
    return button;
}

IAPBasedPurchaseButton* StoreButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                    Engine::Vector2 position, Engine::Vector2 size, Engine::Color face, int fontSize,
                                    const std::string& caption) {
    using namespace UI::PopupParts;
    Engine::GameObject* object = Node(name, parent, anchor, position, size);
    Paint(object, face);
    auto* button = object->AddComponent<IAPBasedPurchaseButton>();
    button->_button = object->AddComponent<Engine::Button>();
    const LabelLook white{Engine::Color::white()};
    if (caption.empty()) {
        button->_iapPriceText = Label(Stretch("Price", object->transform()), "", fontSize, {}, white);
        return button;
    }
    // The caption takes the upper half, the price the lower.
    const Engine::Vector2 half{size.x - 10.0f, size.y / 2.0f};
    // A 200 by 100 face gives two boxes of 190 by 50, at y 25 and -25. The caption's size is
    // integer arithmetic, multiplied first: 34 * 3 / 4 is 25.
    Label(Node("Caption", object->transform(), {0.5f, 0.5f}, {0, size.y / 4.0f}, half), caption, fontSize * 3 / 4, {},
          white);
    button->_iapPriceText =
        Label(Node("Price", object->transform(), {0.5f, 0.5f}, {0, -size.y / 4.0f}, half), "", fontSize, {}, white);
    return button;
}

}  // namespace Orvyn::CommonPurchaseSystem::PurchaseButtonParts
