#include "ui/toasts/common_toast_message_animation.h"

#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

void CommonToastMessageAnimation::PlayToastMessageAnimation(const Engine::Vector3& startPos, std::string_view message,
                                                            const std::optional<std::vector<std::string>>& parameters) {
    startPosition = startPos;
    endPosition = startPos + offsetVector;
    if (messageText) messageText->SetTerm(message);
    StartCoroutine(Animate());
    if (parameters) SetLocalizeParameters(*parameters);
}

void CommonToastMessageAnimation::SetLocalizeParameters(const std::vector<std::string>& parameters) {
    Engine::LocalisationParams* holder = localizationParams.get();
    if (!holder) return;
    for (size_t k = 0; k < parameters.size(); ++k)
        holder->SetParameterValue(kParameterPrefix + std::to_string(k + 1), parameters[k]);
}

Engine::Routine CommonToastMessageAnimation::Animate() {
    const float rate = animationTime > 0 ? 1.0f / animationTime : 1e30f;
    float i = 0;
    do {
        i += Engine::Time::deltaTime() * rate;
        if (Engine::Transform* target = objectToAnimate.get()) {
            target->SetPosition(startPosition + (endPosition - startPosition) * positionAnimationCurve.Evaluate(i));
            const float s = scaleAnimationCurve.Evaluate(i);
            target->SetLocalScale({s, s, s});
        }
        if (Engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(colorGradient.Evaluate(i).a);
        co_await Engine::NextFrame{};
    } while (i < 1);
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::UI
