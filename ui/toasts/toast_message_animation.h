#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/json/json_record.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/toasts/message_type.h"

namespace Orvyn::UI {

// One board message and the hidden sprite prepared for it, copied for every toast.
struct ToastSpriteMap {
    MessageType messageType = MessageType::None;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

// The board messages' sprites by id, as authored:
//     {"$type": "ToastSpritesSO", "sortingLayer": "UI", "sortingOrder": 50,
//      "sprites": [{"messageType": 1, "spriteId": "ui/toasts/grid_full"}, ...]}
struct ToastSpriteEntry {
    MessageType messageType = MessageType::None;
    std::string spriteId;
};
MZ_JSON_RECORD(ToastSpriteEntry, messageType, spriteId)

class ToastSpritesSO : public Engine::DataAsset {
public:
    static constexpr const char* kDefaultAddress = "ui/ToastSprites";

    std::string sortingLayer;
    int sortingOrder = 0;
    std::vector<ToastSpriteEntry> sprites;

    MZ_JSON_RECORD_INTRUSIVE(ToastSpritesSO, sortingLayer, sortingOrder, sprites)
};

// The board toast: a prepared sprite for a board message rises 1.5 units from a board point
// and fades. A toast started less than one frame plus 0.2 s after the last one is dropped.
// A point near the view's edge (a cell in the outer column) is moved in so that the picture
// lies wholly inside the main camera's view for the whole rise.
class ToastMessageAnimation : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kRise = 1.5f;
    static constexpr double kGateSeconds = 0.2;

    // Progress per second.
    float _speed = 1;
    Engine::AnimationCurve _alphaCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    std::vector<ToastSpriteMap> _animationInfos;
    // A new board toast may start.
    bool flag = true;

    // A missing sprite logs "Toast message sprite missing!!<type>" and shows nothing.
    void PlayTextAnimation(MessageType messageType, const Engine::Vector3& startPosition);
    // The first mapped sprite renderer of the type, or nullptr.
    Engine::SpriteRenderer* GetToastMessageSpriteRenderer(MessageType messageType) const;

    // Prepares a hidden sprite under this component for each entry of the asset and maps it.
    void UseToastSprites(const ToastSpritesSO& sprites);
    bool UseToastSprites(const std::string& address = ToastSpritesSO::kDefaultAddress);

    static std::string MissingSpriteMessage(MessageType messageType);

    // Deactivating the board stops the routine that reopens the gate; reopen it here so the
    // board's toasts do not stay blocked for good.
    void OnDisable() override;

private:
    // The start moved so that the picture stays in view from the start to `kRise` above it.
    static Engine::Vector3 KeptInView(const Engine::SpriteRenderer& toast, Engine::Vector3 start);
    Engine::Routine Float(Engine::Ref<Engine::SpriteRenderer> toast, Engine::Vector3 start, Engine::Vector3 end);
    Engine::Routine ReopenGate();

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace Orvyn::UI
