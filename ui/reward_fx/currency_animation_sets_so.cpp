/*
 * Turns icon sets from data into live animation components and lists them in a handler. AddTo
 * creates one object per set, copies the timing over and points it at an icon template that
 * IconTemplate shares between sets with the same sprite and size. No icons are created here; the
 * template is copied when a pool is built.
 */
#include "ui/reward_fx/currency_animation_sets_so.h"

#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/reward_fx/currency_collect_animation.h"
#include "ui/reward_fx/currency_collect_animation_handler.h"

namespace Orvyn::UI {

namespace {

// One icon template per sprite and size, registered once.
Engine::Prefab IconTemplate(const std::string& sprite, float size) {
    const std::string address = "reward_fx/icon/" + sprite + "/" + std::to_string(static_cast<int>(size));
    if (Engine::Prefabs::Contains(address)) return Engine::Prefabs::Get(address);
    // Sprite and size are captured by value, so the builder stays valid whenever it is run, even
    // after this function has returned.
    return Engine::Prefabs::Register(address, [sprite, size] {
        Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Currency Icon");
        auto* rect = static_cast<Engine::RectTransform*>(root->transform());
        rect->SetSizeDelta({size, size});
        auto* image = root->AddComponent<Engine::Image>();
        image->SetSprite(Engine::Sprites::Get(sprite).get());
        // Icons fly over buttons that must stay tappable while they pass.
        image->SetRaycastTarget(false);
        return root;
    });
}

}  // namespace

// The first match wins. The pointer leads into sets, so it must not be kept across a change to
// that vector.
const CurrencyAnimationSet* CurrencyAnimationSetsSO::Find(const std::string& currencyId) const {
    for (const CurrencyAnimationSet& set : sets)
        if (set.currencyId == currencyId) return &set;
    return nullptr;
}

void CurrencyAnimationSetsSO::AddTo(CurrencyCollectAnimationHandler& handler, Engine::Transform* parent) const {
    for (const CurrencyAnimationSet& set : sets) {
        // Asks the handler rather than comparing entries of sets, so ids listed before this call
        // count as well as those added by earlier turns of this loop.
        if (handler.GetCurrencyAnimationData(set.currencyId)) {
            Engine::Log::Warning("CurrencyAnimationSetsSO: the icon set of \"" + set.currencyId +
                                 "\" is listed twice; the first is kept");
            continue;
        }
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(set.currencyId + " Icons", parent);
        auto* animation = object->AddComponent<CurrencyCollectAnimation>();
        animation->id = KestrunFramework::ComponentId(set.currencyId);
        // poolCount and iconTemplate are what GeneratePool reads, so both have to be in place
        // before the pool is built.
        animation->poolCount = set.poolCount;
        animation->iconTemplate = IconTemplate(set.iconSprite, set.iconSize);
        animation->_itemCollectDelay = set.itemCollectDelay;
        animation->_moveSpeed = set.moveSpeed;
        animation->_itemAnimationDelay = set.itemAnimationDelay;
        animation->_spreadSpeed = set.spreadSpeed;
        animation->_curveHight = set.curveHight;
        animation->_spawnRange = set.spawnRange;
        animation->_scaleCurve = set.scaleCurve;
        animation->_moveCurve = set.moveCurve;
        animation->_movingScaleCurve = set.movingScaleCurve;
        // Listing comes last, so the handler never holds a half-configured set.
        handler.currencyAnimationDatas.emplace_back(KestrunFramework::ComponentId(set.currencyId), animation);
    }
}

}  // namespace Orvyn::UI
