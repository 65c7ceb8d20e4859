/*
 * Routes a currency flight to the icon set listed for its id and reports whether anything flies. A
 * flight aimed at the bottom bar's level button is sent to the play button instead, and a shared
 * count of such flights decides when that button slides in and out. Icon sets sit in a list
 * searched by id string, so adding a set either replaces an entry or appends one. Landing bursts
 * come from a separate pool that is filled up front and grows when no burst is free.
 */
#include "ui/reward_fx/currency_collect_animation_handler.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/reward_fx/i_flight_receivers.h"
#include "ui/reward_fx/reward_collection_animation.h"

namespace Orvyn::UI {

namespace {
// The x and y distance below which a flight's end counts as the level button; it is so small that
// callers have to pass that button's own position.
constexpr float kSamePointDistance = 0.00001f;
}

void CurrencyCollectAnimationHandler::Init() {
    for (const CurrencyAnimationData& data : currencyAnimationDatas)
        if (CurrencyCollectAnimation* animation = data.currencyCollectAnimation.get()) animation->GeneratePool();
    GenerateParticlePool();
}

// The first entry with the id wins. The pointer leads into currencyAnimationDatas, so it must not
// be kept across AddCurrencyAnimationData, whose append can move the entries.
const CurrencyAnimationData* CurrencyCollectAnimationHandler::GetCurrencyAnimationData(
    const std::string& currencyId) const {
    for (const CurrencyAnimationData& data : currencyAnimationDatas)
        if (data.currencyId.stringId == currencyId) return &data;
    return nullptr;
}

// The checks that can refuse a flight come before the play button count is raised, since only a
// last landing lowers it again.
bool CurrencyCollectAnimationHandler::PlayAnimation(const std::string& currencyId, std::int32_t objectCount,
                                                    const Engine::Vector3& startPosition,
                                                    const Engine::Vector2& endPosition, Action onFirstCoinReached,
                                                    Action onLastCoinReached) {
    if (objectCount < 1) return false;
    const CurrencyAnimationData* data = GetCurrencyAnimationData(currencyId);
    CurrencyCollectAnimation* animation = data ? data->currencyCollectAnimation.get() : nullptr;
    if (!animation) {
        Engine::Log::Error("CurrencyCollectAnimationHandler: no currency animation data for \"" + currencyId + "\"");
        return false;
    }
    // An inactive icon set flies nothing and never calls back: the caller's fallback (the
    // counter raised, its completion run) must take over.
    if (!animation->gameObject()->activeInHierarchy()) {
        Engine::Log::Error("CurrencyCollectAnimationHandler: the icon set for \"" + currencyId + "\" is inactive; nothing flies");
        return false;
    }
    Engine::Vector3 end(endPosition.x, endPosition.y, 0);
    bool toPlayButton = false;
    const auto* bottomBar = ml() ? FindOne<IBottomBarView>() : nullptr;
    if (const Engine::Transform* levelButton = bottomBar ? bottomBar->LevelButtonTransform() : nullptr) {
        const Engine::Vector3 button = levelButton->position();
        const Engine::Vector2 delta(button.x - endPosition.x, button.y - endPosition.y);
        // Depth is ignored: an end of (3, 1) matches a button at (3, 1, 5), but not one at (3.1,
        // 1, 5), which is 0.1 away.
        if (delta.magnitude() < kSamePointDistance) {
            if (auto* rewardAnimation = FindOne<RewardCollectionAnimation>()) {
                toPlayButton = true;
                // Two overlapping flights take the count 0, 1, 2 and back to 0: the button slides
                // in at the first raise and out at the last drop.
                if (_playButtonFlights++ == 0) rewardAnimation->StartPlayButtonInAnimation();
                const Engine::Vector2 rest = rewardAnimation->GetPlayButtonPosition();
                end = Engine::Vector3(rest.x, rest.y, 0);
            } else {
                Engine::Log::Warning("CurrencyCollectAnimationHandler: no reward collection animation; \"" +
                                     currencyId + "\" flies to the level button itself");
            }
        }
    }
    // The caller's landing runs even when this handler is gone; only the play button's part is bound to it.
    auto playButtonOut = Engine::BindTo(this, [this, toPlayButton] {
        // toPlayButton is this flight's own copy, so the landing of an ordinary flight leaves the
        // count alone.
        if (!toPlayButton || _playButtonFlights <= 0) return;
        if (--_playButtonFlights > 0) return;
        if (auto* rewardAnimation = ml() ? FindOne<RewardCollectionAnimation>() : nullptr)
            rewardAnimation->StartPlayButtonOutAnimation();
    });
    // The caller's action goes first. If it starts another flight to the play button, the count
    // goes from 1 to 2 and then back to 1, so the button stays instead of sliding out and in
    // again.
    Action last = [playButtonOut = std::move(playButtonOut), onLast = std::move(onLastCoinReached)]() mutable {
        if (onLast) onLast();
        playButtonOut();
    };
    animation->PlayAnimation(objectCount, startPosition, end, std::move(onFirstCoinReached), std::move(last));
    return true;
}

void CurrencyCollectAnimationHandler::AddCurrencyAnimationData(const CurrencyAnimationTemplate& currencyAnimationData) {
    auto* copy = Engine::Instantiate<CurrencyCollectAnimation>(currencyAnimationData.currencyCollectAnimation, transform());
    if (!copy) {
        Engine::Log::Error("CurrencyCollectAnimationHandler: the icon set for \"" +
                           currencyAnimationData.currencyId.stringId + "\" could not be made");
        return;
    }
    copy->GeneratePool();
    // An id keeps a single entry when it is added again, because the lookup stops at the first
    // match and would never reach a second one.
    for (CurrencyAnimationData& data : currencyAnimationDatas) {
        if (data.currencyId.stringId == currencyAnimationData.currencyId.stringId) {
            data.currencyCollectAnimation = copy;
            return;
        }
    }
    currencyAnimationDatas.emplace_back(KestrunFramework::ComponentId(currencyAnimationData.currencyId.stringId), copy);
}

Engine::ParticleSystem* CurrencyCollectAnimationHandler::MakeParticle() {
    auto* particle = Engine::Instantiate<Engine::ParticleSystem>(currencyReachedPS, ParticleParent());
    if (!particle) return nullptr;
    particle->gameObject()->SetActive(false);
    _currencyReachedPS.emplace_back(particle);
    return particle;
}

void CurrencyCollectAnimationHandler::GenerateParticlePool() {
    if (!currencyReachedPS) return;
    for (std::int32_t i = 0; i < kParticlePoolSize; ++i)
        if (!MakeParticle()) return;
}

// A burst is free when it is not playing, whatever its active flag says, since nothing here
// deactivates it after use. With all ten busy, an eleventh is made and stays in the pool.
Engine::ParticleSystem* CurrencyCollectAnimationHandler::GetCurrencyPS() {
    for (const auto& particle : _currencyReachedPS)
        if (Engine::ParticleSystem* ps = particle.get(); ps && !ps->isPlaying()) return ps;
    return currencyReachedPS ? MakeParticle() : nullptr;
}

void CurrencyCollectAnimationHandler::PlayCurrencyReachedParticle(const Engine::Vector3& endPosition) {
    Engine::ParticleSystem* ps = GetCurrencyPS();
    if (!ps) return;
    ps->transform()->SetPosition(endPosition);
    // Pooled bursts are made inactive, so the object is activated before it is played.
    ps->gameObject()->SetActive(true);
    ps->Play();
}

}  // namespace Orvyn::UI
