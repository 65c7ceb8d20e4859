#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/rave_reviews/views/rave_review_button.h"
#include "features/rave_reviews/views/rave_review_grading_view.h"
#include "features/rave_reviews/views/rave_review_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Feature::RaveReviews {

// The rave reviews' views as an editor would have laid them out: the round popup and the
// flying smileys' overlay on the popup canvas, and the board button on the merge-board bar.
struct RaveReviewsPrefabs {
    static constexpr const char* kPopup = "rave_reviews/RaveReviewView";
    static constexpr const char* kGradingView = "rave_reviews/RaveReviewGradingView";
    static constexpr const char* kFlyingSmiley = "rave_reviews/FlyingSmiley";
    // The effect on each reward item the round placed on the board (the handler's
    // feedbackParticle).
    static constexpr const char* kFeedbackParticle = "rave_reviews/FeedbackParticle";
    static constexpr const char* kSparkleSprite = "rave_reviews/sparkle";
    static constexpr float kFeedbackSeconds = 1.2f;
    // World units; a board item is about one.
    static constexpr float kSparkleSize = 0.45f;
    static constexpr const char* kSmileySprite = "rave_reviews/smiley";
    static constexpr const char* kExcitedSprite = "rave_reviews/excited";
    static constexpr const char* kGiftSprite = "rave_reviews/gift";
    static constexpr Engine::Color kButtonColour = UI::Palette::kGlowYellow;
    static constexpr Engine::Color kFillColour = UI::Palette::kFillGreen;
    static constexpr Engine::Vector2 kButtonSize{116, 150};

    // The flying smiley and the feedback effect.
    static void RegisterTemplates();
    static Engine::GameObject* BuildFeedbackParticle();
    static RaveReviewView* BuildPopup(Engine::Transform* parent);
    static RaveReviewGradingView* BuildGradingView(Engine::Transform* parent);
    // The holder at the anchor point of the parent, offset by the position; its face hidden
    // until the handler shows it.
    static RaveReviewButton* BuildButton(Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position);
};

}  // namespace Orvyn::Feature::RaveReviews
