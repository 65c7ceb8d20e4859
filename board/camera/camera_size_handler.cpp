/*
 * Centres the camera on the required area, measures the resulting view in world units and corrects
 * it along one of two paths. A view narrower than the required area is widened and then checked
 * against the maximum area's height. A view already wide enough keeps its size and is checked
 * against the maximum area's width. An edge that sticks out is pulled back by shifting the camera.
 */
#include "board/camera/camera_size_handler.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "ui/layout/safe_area_utility.h"

namespace {

struct Area {
    float left, right, bottom, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

// Half the scale lies on each side of the position: x 2 with scale 6 gives left -1 and right 5.
Area AreaOf(const Engine::SpriteRenderer& bounds) {
    const Engine::Transform* t = bounds.transform();
    const Engine::Vector3 position = t->position();
    const Engine::Vector3 scale = t->localScale();
    return {position.x - scale.x * 0.5f, position.x + scale.x * 0.5f, position.y - scale.y * 0.5f,
            position.y + scale.y * 0.5f};
}

}  // namespace

Engine::Vector2 CameraSizeHandler::GetGameViewSize() const {
    const Engine::Rect safe = Orvyn::UI::SafeAreaUtility::GetSafeArea();
    return {safe.width, safe.height - (isBannerAdActive ? bannerAdHeight : 0.0f)};
}

void CameraSizeHandler::InitializeSize() {
    if (!camera || !requiredGameplayBounds || !maximumGameplayBounds) {
        Engine::Log::Error("[CameraSizeHandler] The camera or a bounds object is not set; the camera is not fitted.");
        return;
    }
    const Engine::Vector2 view = GetGameViewSize();
    Engine::Transform* eye = camera->transform();
    const Area required = AreaOf(*requiredGameplayBounds);
    const Area maximum = AreaOf(*maximumGameplayBounds);
    // Only the plane position moves: a camera on its bounds' plane would have them inside its
    // near clip.
    const Engine::Vector3 centre = requiredGameplayBounds->transform()->position();
    eye->SetPosition({centre.x, centre.y, eye->position().z});

    // Converts with the camera as it stands at the call, so the same pixel gives another world
    // point once the size or position has changed.
    auto world = [&](float x, float y) { return camera->ScreenToWorldPoint({x, y, 0.0f}); };
    const float viewLeft = world(0.0f, 0.0f).x;
    const float viewRight = world(view.x, 0.0f).x;
    const float halfWidth = eye->InverseTransformPoint(world(view.x, 0.0f)).x;
    const float halfHeight = eye->InverseTransformPoint(world(0.0f, view.y)).y;

    // halfWidth is measured from the camera's own centre, so twice it is the visible width.
    if (halfWidth * 2.0f < required.width()) {
        const float aspect = camera->aspect();
        // The orthographic size is half the visible height: a required width of 10 at aspect 0.5
        // needs a height of 20, so a size of 10.
        camera->SetOrthographicSize(required.width() / aspect * 0.5f);
        const float viewBottom = world(0.0f, 0.0f).y;
        const float viewTop = world(0.0f, view.y).y;
        if (viewBottom >= maximum.bottom && viewTop <= maximum.top) return;
        Engine::Log::Error("2");
        // The height judged is the view's before widening: the widening is kept even when the
        // move that follows cannot keep its other edge inside.
        if (halfHeight * 2.0f >= maximum.height()) {
            Engine::Log::Error("Camera Position Cannot be Set to Cover Max Area In Height.. Please Increase Max Area.");
            return;
        }
        Engine::Log::Error("3");
        // The bottom edge is tested first: a view bottom of -12 against a limit of -10 moves the
        // camera up by 2. Otherwise the top sticks out and the camera moves down by the excess.
        const float dy = viewBottom < maximum.bottom ? maximum.bottom - viewBottom : -(viewTop - maximum.top);
        eye->SetPosition(eye->position() + Engine::Vector3{0.0f, dy, 0.0f});
        return;
    }

    if (viewLeft >= maximum.left && viewRight <= maximum.right) return;
    Engine::Log::Error("4");
    // A view as wide as the maximum area has no room to shift, so it is shrunk to that width
    // instead.
    if (halfWidth * 2.0f >= maximum.width()) {
        Engine::Log::Error("6");
        Engine::Log::Error("Camera Position Cannot be Set to Cover Max Area In Width.. Please Increase Max Area.");
        camera->SetOrthographicSize(maximum.width() / camera->aspect() * 0.5f);
        return;
    }
    Engine::Log::Error("5");
    const float dx = viewLeft < maximum.left ? maximum.left - viewLeft : -(viewRight - maximum.right);
    eye->SetPosition(eye->position() + Engine::Vector3{dx, 0.0f, 0.0f});
}
