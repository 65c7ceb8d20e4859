/*
 * Converts positions between world space and screen pixels for canvas objects and for objects seen
 * by the main camera. The nearest canvas at or above the given object decides which camera
 * applies. ScreenRectOf and ScreenPointOf both go through ScreenPointOfWorld, and ScreenToWorldOf
 * is the way back. An empty result means that there was no object or no camera to convert with.
 */
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"

namespace Orvyn::CoreGame {

std::optional<Engine::Vector3> TutorialScreenSpace::ScreenPointOfWorld(const Engine::Transform* relativeTo,
                                                                       const Engine::Vector3& world) {
    if (!relativeTo) return std::nullopt;
    const Engine::Canvas* canvas = relativeTo->gameObject()->GetComponentInParent<Engine::Canvas>();
    if (canvas) {
        const Engine::Camera* camera = canvas->eventCamera();
        // A canvas without an event camera already has pixels as its world units, so the point is
        // returned unchanged.
        if (!camera) return world;
        return camera->WorldToScreenPoint(world);
    }
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world);
}

std::optional<Engine::Vector3> TutorialScreenSpace::ScreenToWorldOf(const Engine::Transform* relativeTo,
                                                                    const Engine::Vector3& screen, float keepZ) {
    if (!relativeTo) return std::nullopt;
    const Engine::Canvas* canvas = relativeTo->gameObject()->GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas ? canvas->eventCamera() : Engine::Camera::main();
    if (canvas && !camera) return Engine::Vector3(screen.x, screen.y, keepZ);
    if (!camera) return std::nullopt;
    // The camera needs a depth to turn a pixel into a world point. A canvas lies at its root's
    // plane distance, while for a world object the caller must supply the depth in screen.z.
    const float distance = canvas ? canvas->rootCanvas()->planeDistance() : screen.z;
    Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, distance});
    world.z = keepZ;
    return world;
}

std::optional<Engine::Vector3> TutorialScreenSpace::ScreenPointOf(const Engine::Transform* target) {
    if (!target) return std::nullopt;
    return ScreenPointOfWorld(target, target->position());
}

std::optional<Engine::Rect> TutorialScreenSpace::ScreenRectOf(const Engine::Transform* target) {
    if (!target) return std::nullopt;
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(target);
    if (!rect) {
        const auto point = ScreenPointOf(target);
        if (!point) return std::nullopt;
        // An object without a rect still yields a position, as a rectangle of zero width and
        // height.
        return Engine::Rect(point->x, point->y, 0.0f, 0.0f);
    }
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool first = true;
    for (const Engine::Vector3& corner : rect->GetWorldCorners()) {
        const auto point = ScreenPointOfWorld(target, corner);
        if (!point) return std::nullopt;
        // The first corner seeds the bounds. Starting from zero instead would stretch them to the
        // screen's origin: corners between (100, 200) and (300, 260) must give x 100, y 200, width
        // 200, height 60.
        if (first) {
            xMin = xMax = point->x;
            yMin = yMax = point->y;
            first = false;
            continue;
        }
        xMin = std::min(xMin, point->x);
        xMax = std::max(xMax, point->x);
        yMin = std::min(yMin, point->y);
        yMax = std::max(yMax, point->y);
    }
    return Engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

}  // namespace Orvyn::CoreGame
