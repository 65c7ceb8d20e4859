/*
 * Holds the views' colours as compile-time constants, with channels given as red, green, blue and
 * alpha from 0 to 1. Being inline, each constant is one object shared by whatever includes the
 * header, and a constexpr default elsewhere can refer to it. PopupParts takes its default panel,
 * title, button, text and shade colours from this list, RowListLook its clear background and
 * ReConfirmationPrefabs its two button colours. Changing a value here therefore recolours
 * everything that refers to it, while a view needing its own shade takes a separate name.
 */
#pragma once

#include "engine/math/color.h"

namespace Orvyn::UI::Palette {

// Every colour the game's own views paint, in one place. A view names the colour it paints from
// here (or gives it a role name that refers here), so two views that mean the same colour are
// the same, and two that differ show their difference in one list. Near twins are kept apart
// where they are drawn today (a claim button and a switch are a shade apart).

// ---- Transparent and shades over the screen ----
inline constexpr Engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
// The shades from here to kDim are pure black and differ in alpha alone, rising from 0.15 to 0.8,
// so a higher value hides more of the screen.
inline constexpr Engine::Color kVignette{0.0f, 0.0f, 0.0f, 0.15f};
// PopupParts::kShadeColour refers to this one, so it darkens the screen behind PopupFrame. With
// ordinary alpha blending, 0.55 of black leaves 45% of the brightness underneath.
inline constexpr Engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Engine::Color kDeepBackdrop{0.0f, 0.0f, 0.0f, 0.7f};
inline constexpr Engine::Color kDim{0.0f, 0.0f, 0.0f, 0.8f};

// ---- Whites, creams and sands: panels, cards and slots ----
inline constexpr Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color kDetailWhite{1.0f, 0.99f, 0.96f, 1.0f};
inline constexpr Engine::Color kCardWhite{1.0f, 0.98f, 0.93f, 1.0f};
inline constexpr Engine::Color kChatCream{0.98f, 0.96f, 0.90f, 1.0f};
inline constexpr Engine::Color kMailPanelCream{0.97f, 0.93f, 0.84f, 1.0f};
// The default popup panel, through PopupParts::kPanelColour; kMailPanelCream above is a near twin,
// so a change here leaves that one as it was.
inline constexpr Engine::Color kPanelCream{0.96f, 0.93f, 0.86f, 1.0f};
inline constexpr Engine::Color kShellPanelCream{0.96f, 0.90f, 0.78f, 1.0f};
inline constexpr Engine::Color kCounterCream{0.95f, 0.90f, 0.75f, 1.0f};
// Slightly see-through, unlike its opaque neighbours: at alpha 0.92 about 8% of what lies behind
// shows, so its look depends on the background.
inline constexpr Engine::Color kStripCream{0.95f, 0.90f, 0.80f, 0.92f};
inline constexpr Engine::Color kPageCream{0.92f, 0.87f, 0.76f, 1.0f};
inline constexpr Engine::Color kStorageSlotSand{0.93f, 0.86f, 0.72f, 1.0f};
inline constexpr Engine::Color kOrderSlotSand{0.90f, 0.85f, 0.75f, 1.0f};
// Differs from kOrderSlotSand by 0.01 of blue, about 2 steps out of 255 (191 against 189).
inline constexpr Engine::Color kSectionSand{0.90f, 0.85f, 0.74f, 1.0f};
inline constexpr Engine::Color kWidgetSand{0.88f, 0.82f, 0.70f, 1.0f};
inline constexpr Engine::Color kTileSand{0.86f, 0.80f, 0.68f, 1.0f};
inline constexpr Engine::Color kListTan{0.89f, 0.80f, 0.64f, 1.0f};
inline constexpr Engine::Color kTextSlotGrey{0.93f, 0.93f, 0.90f, 1.0f};

// ---- Browns and dark texts ----
inline constexpr Engine::Color kSeparatorBrown{0.55f, 0.45f, 0.35f, 1.0f};
inline constexpr Engine::Color kHeaderBrown{0.55f, 0.33f, 0.18f, 1.0f};
inline constexpr Engine::Color kBarBrown{0.42f, 0.30f, 0.22f, 1.0f};
inline constexpr Engine::Color kBottomBarBrown{0.36f, 0.22f, 0.12f, 1.0f};
inline constexpr Engine::Color kShellText{0.25f, 0.15f, 0.08f, 1.0f};
inline constexpr Engine::Color kMailText{0.20f, 0.13f, 0.08f, 1.0f};
// The default colour of LabelLook, so labels that don't pass their own colour follow it. It is the
// darkest of the three text browns.
inline constexpr Engine::Color kText{0.12f, 0.10f, 0.08f, 1.0f};

// ---- Greys ----
inline constexpr Engine::Color kWarmGrey{0.62f, 0.60f, 0.58f, 1.0f};
inline constexpr Engine::Color kGrey{0.55f, 0.55f, 0.60f, 1.0f};
inline constexpr Engine::Color kCardSilver{0.80f, 0.82f, 0.86f, 1.0f};
// Neutral, with three equal channels; kGrey has the same red and green but 0.60 of blue, which
// makes it cooler.
inline constexpr Engine::Color kSwitchGrey{0.55f, 0.55f, 0.55f, 1.0f};
inline constexpr Engine::Color kBackGrey{0.45f, 0.45f, 0.50f, 1.0f};
inline constexpr Engine::Color kLockGrey{0.45f, 0.42f, 0.40f, 1.0f};

// ---- Greens: claims, confirmations, fills ----
inline constexpr Engine::Color kClaimGreen{0.25f, 0.68f, 0.30f, 1.0f};
// Only 0.02 of green above kClaimGreen, about 5 steps out of 255.
inline constexpr Engine::Color kConfirmGreen{0.25f, 0.70f, 0.30f, 1.0f};
inline constexpr Engine::Color kShopGreen{0.36f, 0.70f, 0.32f, 1.0f};
inline constexpr Engine::Color kGiftGreen{0.35f, 0.80f, 0.35f, 1.0f};
inline constexpr Engine::Color kServeGreen{0.30f, 0.70f, 0.35f, 1.0f};
inline constexpr Engine::Color kTickGreen{0.30f, 0.75f, 0.30f, 1.0f};
// Shares red and green with kTickGreen and has 0.05 less blue.
inline constexpr Engine::Color kFillGreen{0.30f, 0.75f, 0.25f, 1.0f};
inline constexpr Engine::Color kPlayGreen{0.20f, 0.65f, 0.25f, 1.0f};
inline constexpr Engine::Color kServicesGreen{0.20f, 0.62f, 0.32f, 1.0f};
inline constexpr Engine::Color kNewGreen{0.45f, 0.80f, 0.35f, 1.0f};
inline constexpr Engine::Color kAdvertGreen{0.55f, 0.80f, 0.40f, 1.0f};
inline constexpr Engine::Color kPlateGreen{0.62f, 0.85f, 0.45f, 1.0f};

// ---- Reds ----
inline constexpr Engine::Color kDotRed{0.90f, 0.10f, 0.10f, 1.0f};
// Also painted on the give-up button of ReConfirmationPrefabs, so a change here reaches beyond
// close buttons.
inline constexpr Engine::Color kCloseRed{0.90f, 0.20f, 0.20f, 1.0f};
inline constexpr Engine::Color kGiftRed{0.90f, 0.30f, 0.35f, 1.0f};
inline constexpr Engine::Color kBadgeRed{0.85f, 0.25f, 0.25f, 1.0f};
inline constexpr Engine::Color kRed{0.85f, 0.30f, 0.25f, 1.0f};
inline constexpr Engine::Color kSignOutRed{0.72f, 0.25f, 0.22f, 1.0f};

// ---- Yellows, golds and oranges ----
inline constexpr Engine::Color kGlowYellow{1.0f, 0.90f, 0.35f, 0.8f};
inline constexpr Engine::Color kIconApricot{1.0f, 0.85f, 0.55f, 1.0f};
inline constexpr Engine::Color kRibbonGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr Engine::Color kFrameYellow{0.98f, 0.80f, 0.15f, 1.0f};
// Close to kFrameYellow: 0.02 less green and 0.03 more blue.
inline constexpr Engine::Color kLoadingFill{0.98f, 0.78f, 0.18f, 1.0f};
inline constexpr Engine::Color kMaxGold{0.95f, 0.75f, 0.20f, 1.0f};
inline constexpr Engine::Color kTitleGold{0.93f, 0.76f, 0.40f, 1.0f};
inline constexpr Engine::Color kCloudOrange{0.95f, 0.62f, 0.18f, 1.0f};
// The default for LabelledButton and CloseButton through PopupParts::kButtonColour; callers that
// pass a colour are unaffected.
inline constexpr Engine::Color kButtonAmber{0.85f, 0.62f, 0.30f, 1.0f};
inline constexpr Engine::Color kSelectedOrange{0.95f, 0.55f, 0.10f, 1.0f};
inline constexpr Engine::Color kSaleOrange{0.95f, 0.45f, 0.15f, 1.0f};

// ---- Blues and night colours ----
inline constexpr Engine::Color kWelcomeBackTint{0.86f, 0.95f, 1.0f, 1.0f};
// Pink rather than blue: red is full, blue 0.95 and green lowest at 0.90.
inline constexpr Engine::Color kLongOrderTint{1.0f, 0.90f, 0.95f, 1.0f};
inline constexpr Engine::Color kSkyBlue{0.80f, 0.90f, 0.97f, 1.0f};
inline constexpr Engine::Color kInfoBlue{0.45f, 0.62f, 0.85f, 1.0f};
inline constexpr Engine::Color kButtonBlue{0.30f, 0.55f, 0.85f, 1.0f};
// Paints the title strip of PopupFrame through PopupParts::kTitleColour, under white text, so it
// has to stay dark enough for that text to be read.
inline constexpr Engine::Color kTitleBlue{0.26f, 0.45f, 0.70f, 1.0f};
inline constexpr Engine::Color kBlue{0.22f, 0.45f, 0.80f, 1.0f};
inline constexpr Engine::Color kCloudPanelBlue{0.20f, 0.36f, 0.62f, 1.0f};
inline constexpr Engine::Color kCloudColumnBlue{0.14f, 0.26f, 0.48f, 1.0f};
inline constexpr Engine::Color kDuskBlue{0.22f, 0.27f, 0.52f, 1.0f};
inline constexpr Engine::Color kNightBlue{0.13f, 0.20f, 0.36f, 1.0f};
inline constexpr Engine::Color kLoadingTeal{0.13f, 0.27f, 0.33f, 1.0f};
inline constexpr Engine::Color kTrackNavy{0.10f, 0.12f, 0.20f, 1.0f};
// The one see-through colour of this group, letting about 10% of the background through.
inline constexpr Engine::Color kToastNavy{0.10f, 0.09f, 0.16f, 0.90f};
inline constexpr Engine::Color kLoadingBarBack{0.07f, 0.09f, 0.14f, 1.0f};
inline constexpr Engine::Color kCurtain{0.05f, 0.06f, 0.10f, 1.0f};

// ---- Purples ----
inline constexpr Engine::Color kPurple{0.55f, 0.25f, 0.85f, 1.0f};
inline constexpr Engine::Color kOfferPurple{0.55f, 0.35f, 0.80f, 1.0f};

}  // namespace Orvyn::UI::Palette
