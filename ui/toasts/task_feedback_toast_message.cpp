/*
 * Shows task progress in a banner driven by three routines: slide in, wait, slide out. ShowMessage
 * fills the banner, starts the slide-in only when it was hidden, and restarts the wait for every
 * message it lets through. When the wait ends, the slide-out runs and deactivates the object, and
 * OnDisable then clears the routine handles.
 */
#include "ui/toasts/task_feedback_toast_message.h"

#include <algorithm>
#include <string>

#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Orvyn {

namespace {

Engine::Vector3 Blend(const Engine::Vector3& from, const Engine::Vector3& to, float t) {
    return Engine::Vector3(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
}

}  // namespace

void TaskFeedbackToastMessage::Awake() {
    endPos_ = transform()->localPosition();
    float width = 0.0f;
    // Without a RectTransform the width stays 0, so both positions coincide and the banner appears
    // without sliding.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) width = rect->rect().width;
    startPos_ = Engine::Vector3(endPos_.x - width, endPos_.y, endPos_.z);
}

void TaskFeedbackToastMessage::OnDisable() {
    // Deactivation ends the routines; the next message starts afresh.
    slideIn_ = {};
    slideOut_ = {};
    hide_ = {};
}

void TaskFeedbackToastMessage::ShowMessage(Engine::Ref<Engine::Sprite> icon, std::int32_t current, std::int32_t total) {
    const bool visible = gameObject()->activeSelf();
    // The same icon and total count as the same task, so a new current value updates the visible
    // banner in place.
    if (visible && (icon.get() != _sprite.get() || total != _maxRewardCount)) return;
    _sprite = icon;
    _maxRewardCount = total;
    if (Engine::Image* image = _taskIcon.get()) image->SetSprite(icon.get());
    // With a total of 5, a current of 3 shows "3/5", while 5 hides the counter and shows the full
    // text.
    const bool full = current == total;
    if (Engine::Text* text = fullText.get()) text->gameObject()->SetActive(full);
    if (Engine::Text* text = progressText.get()) {
        text->gameObject()->SetActive(!full);
        if (!full) text->SetText(std::to_string(current) + "/" + std::to_string(total));
    }
    if (!visible) {
        gameObject()->SetActive(true);
        // Under a hidden board bar no routine could run to hide it again: it stays hidden.
        if (!gameObject()->activeInHierarchy()) {
            gameObject()->SetActive(false);
            return;
        }
        slideIn_ = StartCoroutine(SlideIn());
    }
    // Only one wait may run. A message 0.8 s into the wait moves its end from 1.0 s to 1.8 s after
    // the first message.
    if (hide_.IsRunning()) StopCoroutine(hide_);
    hide_ = StartCoroutine(HideAfterDelay());
}

Engine::Routine TaskFeedbackToastMessage::SlideIn() {
    Engine::Ref<TaskFeedbackToastMessage> alive(this);
    // The floor keeps a time of zero or less from causing a division by zero or a backward slide.
    const float length = std::max(time, 0.0001f);
    float t = 0.0f;
    transform()->SetLocalPosition(startPos_);
    while (t < 1.0f) {
        t = std::min(1.0f, t + Engine::Time::deltaTime() / length);
        transform()->SetLocalPosition(Blend(startPos_, endPos_, PositionCurve.Evaluate(t)));
        co_await Engine::NextFrame{};
        // The component may have been destroyed during the wait, so the reference is checked
        // before any member is touched again.
        if (!alive) co_return;
    }
    transform()->SetLocalPosition(endPos_);
}

Engine::Routine TaskFeedbackToastMessage::HideAfterDelay() {
    Engine::Ref<TaskFeedbackToastMessage> alive(this);
    co_await Engine::WaitForSeconds(kShowSeconds);
    if (!alive) co_return;
    // A routine of its own: a message during the slide-out restarts this wait but lets the
    // slide-out finish, whose deactivation then ends the wait.
    slideOut_ = StartCoroutine(SlideOut());
}

Engine::Routine TaskFeedbackToastMessage::SlideOut() {
    Engine::Ref<TaskFeedbackToastMessage> alive(this);
    // Both slides write the local position, so a slide-in still running, as with a long `time`,
    // would fight this one.
    if (slideIn_.IsRunning()) StopCoroutine(slideIn_);
    float t = 0.0f;
    while (t < 1.0f) {
        // At a speed of 5 the slide-out takes 0.2 s. The curve is read backwards, from 1 to 0.
        t = std::min(1.0f, t + Engine::Time::deltaTime() * kSlideOutSpeed);
        transform()->SetLocalPosition(Blend(startPos_, endPos_, PositionCurve.Evaluate(1.0f - t)));
        co_await Engine::NextFrame{};
        if (!alive) co_return;
    }
    transform()->SetLocalPosition(endPos_);
    gameObject()->SetActive(false);
}

}  // namespace Orvyn
