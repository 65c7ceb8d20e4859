#include "meta/tasks/views/task_views_prefabs.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/sprites.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/slider.h"
#include "meta/downloads/download_progress.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/helpers/scrolling_row_list.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::MetaGame::TaskSystem {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::RectOf;
using UI::PopupParts::Clickable;
using UI::PopupParts::CloseButton;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

constexpr Vector2 kTodoPanelSize{1000, 1500};
constexpr Vector2 kUnlockPanelSize{860, 1160};
constexpr Vector2 kComingSoonPanelSize{820, 640};
constexpr float kRowWidth = 900;
constexpr float kBarHeight = 50;
// The list fills the panel below the progress bar.
constexpr float kListTop = 360;
constexpr float kListHeight = 1100;

const LabelLook kLeft{.alignment = Engine::TextAnchor::MiddleLeft};

// A localised text: the term is set when the view fills it.
Engine::LocalisedText* TermLabel(GameObject* object, int size, const LabelLook& look = {}) {
    Label(object, {}, size, {}, look);
    return object->AddComponent<Engine::LocalisedText>();
}

[[maybe_unused]] const bool kTodoCatalogued =
    UI::ViewCatalogue::Add(TaskViewsPrefabs::kTodoTaskPopup, &TaskViewsPrefabs::BuildTodoTaskPopup,
                           {{"taskProgressBar", &TodoTaskPopup::taskProgressBar},
                            {"_areaText", &TodoTaskPopup::_areaText},
                            {"contentTransform", &TodoTaskPopup::contentTransform},
                            {"_canvas", &TodoTaskPopup::_canvas},
                            {"_scrollRect", &TodoTaskPopup::_scrollRect}});

[[maybe_unused]] const bool kUnlockCatalogued =
    UI::ViewCatalogue::Add(TaskViewsPrefabs::kAreaUnlockView, &TaskViewsPrefabs::BuildAreaUnlockView,
                           {{"_downloadButton", &AreaUnlockView::_downloadButton},
                            {"_downloadButtonAnimation", &AreaUnlockView::_downloadButtonAnimation},
                            {"_unlockButtonAnimation", &AreaUnlockView::_unlockButtonAnimation},
                            {"_downloadFillBar", &AreaUnlockView::_downloadFillBar},
                            {"_fillBarText", &AreaUnlockView::_fillBarText},
                            {"_downloadFillBarGO", &AreaUnlockView::_downloadFillBarGO},
                            {"areaImage", &AreaUnlockView::areaImage},
                            {"areaText", &AreaUnlockView::areaText}});

[[maybe_unused]] const bool kComingSoonCatalogued = UI::ViewCatalogue::Add(
    TaskViewsPrefabs::kNewAreaComingSoonPopup, &TaskViewsPrefabs::BuildNewAreaComingSoonPopup, {});

TaskProgressBar* BuildProgressBar(Engine::Transform* panel) {
    GameObject* bar =
        Node("TaskProgressBar", panel, {0.5f, 1}, {0, -300}, {TaskViewsPrefabs::kProgressBarWidth, kBarHeight});
    UI::UIPerfectFill* fill = UI::PopupParts::FillBar(
        bar, {.back = TaskViewsPrefabs::kBarBackColour, .fill = TaskViewsPrefabs::kBarFillColour});
    auto* progress = bar->AddComponent<TaskProgressBar>();
    progress->_progressTransform = RectOf(bar);
    progress->_fillBar = fill;
    progress->progressText = Label(Stretch("ProgressText", bar->transform()), TaskProgressBar::ProgressText(0), 34, {},
                                   {.colour = UI::Palette::kWhite});
    // Above the bar, placed at their milestones when the area's data arrives.
    const char* boxes[] = {TaskViewsPrefabs::kSmallGiftBox, TaskViewsPrefabs::kMediumGiftBox,
                           TaskViewsPrefabs::kLargeGiftBox};
    for (int i = 0; i < 3; ++i) {
        GameObject* box =
            Node(std::string("GiftBox") + std::to_string(i), bar->transform(), {0.5f, 0.5f},
                 {-TaskViewsPrefabs::kProgressBarWidth * 0.5f + 100.0f * static_cast<float>(i + 1), 60}, {80, 80});
        progress->_giftboxes.emplace_back(Picture(box, boxes[i]));
        progress->_giftboxDefaultImages.push_back(Engine::Sprites::Get(boxes[i]));
        box->SetActive(false);
    }
    return progress;
}

}  // namespace

TodoTaskPopup* TaskViewsPrefabs::BuildTodoTaskPopup(Engine::Transform* parent) {
    Register();
    GameObject* root = Stretch("TodoTaskPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kTodoPanelSize, {});
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kTodoCanvasOrder);
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* popup = root->AddComponent<TodoTaskPopup>();
    popup->_canvas = canvas;
    Engine::Transform* p = panel->transform();
    // The frame's title band carries the area's name.
    if (Engine::Transform* title = p->Find("Title/Text"))
        popup->_areaText = title->gameObject()->AddComponent<Engine::LocalisedText>();
    CloseButton(panel, popup, &TodoTaskPopup::OnCloseClick);
    Label(Node("Hint", p, {0.5f, 1}, {0, -150}, {900, 60}), "Restore the area with Leaf", 34,
          "Restore the area with Leaf");
    popup->taskProgressBar = BuildProgressBar(p);

    const UI::PopupParts::RowList list =
        UI::PopupParts::ScrollingRowList("TaskList", p, {0.5f, 1}, {0, -kListTop - kListHeight * 0.5f},
                                         {kRowWidth + 40, kListHeight}, {.spacing = kRowSpacing});
    popup->_scrollRect = list.scroll;
    popup->contentTransform = RectOf(list.content);
    popup->taskViewTemplate = Engine::Prefabs::Get(kTaskView);

    root->SetActive(false);
    return popup;
}

Engine::GameObject* TaskViewsPrefabs::BuildTaskView() {
    GameObject* root = Node("TaskView", nullptr, {0.5f, 1}, {0, 0}, {kRowWidth, kRowHeight});
    auto* row = root->AddComponent<TaskView>();
    row->_cg = root->AddComponent<Engine::CanvasGroup>();
    GameObject* movable = Stretch("Movable", root->transform());
    row->MovablePerent = movable->transform();
    Paint(movable, kRowColour)->SetRaycastTarget(false);
    Engine::Transform* m = movable->transform();

    row->taskImage = Picture(Node("TaskImage", m, {0, 0.5f}, {110, 0}, {170, 170}), {});
    row->taskDescriptionText = TermLabel(Node("Description", m, {0, 0.5f}, {420, 45}, {420, 90}), 34, kLeft);

    // The cost: the "Leaf" icon, which the payment flight lands on, and the amount.
    GameObject* cost = Node("Cost", m, {0, 0.5f}, {260, -50}, {200, 70});
    row->currencyImage = Picture(Node("LeafIcon", cost->transform(), {0, 0.5f}, {35, 0}, {64, 64}), kLeafIcon);
    row->currencyText = Label(Node("CostText", cost->transform(), {0, 0.5f}, {120, 0}, {100, 64}), "0", 40, {}, kLeft);

    // The rewards, each its icon and "x" and its count.
    for (int i = 0; i < kRewardSlots; ++i) {
        GameObject* slot = Node(std::string("Reward") + std::to_string(i), m, {0, 0.5f},
                                {500 + 110.0f * static_cast<float>(i), -50}, {100, 70});
        RewardViewData data;
        data.rewardImage = Picture(Node("Icon", slot->transform(), {0, 0.5f}, {28, 0}, {56, 56}), {});
        data.rewardText = Label(Node("Count", slot->transform(), {0, 0.5f}, {78, 0}, {60, 56}), {}, 30, {}, kLeft);
        data.rewardImage->gameObject()->SetActive(false);
        data.rewardText->gameObject()->SetActive(false);
        row->rewardViewDatas.push_back(data);
    }

    GameObject* go = Node("TaskButton", m, {1, 0.5f}, {-110, 0}, {180, 110});
    Paint(go, kGoColour);
    row->_taskButton = Clickable(go, row, &TaskView::OnTaskStartClick);
    Label(Stretch("Label", go->transform()), "Go", 44, "Go", {.colour = UI::Palette::kWhite});

    GameObject* tick = Node("Tick", m, {1, 0.5f}, {-110, 0}, {120, 120});
    Picture(tick, kTick);
    auto* animator = tick->AddComponent<Engine::Animator>();
    animator->SetController(kTickController);
    row->_animator = animator;
    tick->SetActive(false);

    // Switched on by its Init, once it knows its task.
    root->SetActive(false);
    return root;
}

AreaUnlockView* TaskViewsPrefabs::BuildAreaUnlockView(Engine::Transform* parent) {
    GameObject* root = Stretch("AreaUnlockView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kUnlockPanelSize, "New Area");
    auto* view = root->AddComponent<AreaUnlockView>();
    Engine::Transform* p = panel->transform();
    CloseButton(panel, view, &AreaUnlockView::OnCloseClick);
    view->areaImage = Picture(Node("AreaImage", p, {0.5f, 0.5f}, {0, 200}, {420, 420}), {});
    view->areaText = TermLabel(Node("AreaName", p, {0.5f, 0.5f}, {0, -50}, {760, 80}), 48);

    GameObject* bar = Node("DownloadFillBar", p, {0.5f, 0.5f}, {0, -170}, {600, kBarHeight});
    Paint(bar, kBarBackColour);
    GameObject* fill = Stretch("Fill", bar->transform());
    Paint(fill, kBarFillColour)->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<Engine::Slider>();
    slider->SetFillRect(RectOf(fill));
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    slider->SetValueWithoutNotify(0);
    slider->SetInteractable(false);
    view->_downloadFillBar = slider;
    view->_fillBarText =
        Label(Node("ProgressText", bar->transform(), {0.5f, 0.5f}, {0, -kBarHeight}, {600, kBarHeight}),
              AssetManagement::DownloadProgress::Text(0), 34);
    view->_downloadFillBarGO = bar;
    bar->SetActive(false);

    GameObject* download = LabelledButton("DownloadButton", p, {0, -330}, {340, 110}, "Download", view,
                                          &AreaUnlockView::OnDownloadButtonClick, kDownloadColour);
    view->_downloadButton = download->GetComponent<Engine::Button>();
    view->_downloadButtonAnimation = download->AddComponent<UI::ScaleWithCurve>();
    download->SetActive(false);
    GameObject* unlock = LabelledButton("UnlockButton", p, {0, -330}, {340, 110}, "Unlock", view,
                                        &AreaUnlockView::OnUnlockClick, kUnlockColour);
    view->_unlockButtonAnimation = unlock->AddComponent<UI::ScaleWithCurve>();
    unlock->SetActive(false);

    root->SetActive(false);
    return view;
}

NewAreaComingSoonPopup* TaskViewsPrefabs::BuildNewAreaComingSoonPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("NewAreaComingSoonPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kComingSoonPanelSize, "Coming Soon");
    auto* popup = root->AddComponent<NewAreaComingSoonPopup>();
    Engine::Transform* p = panel->transform();
    CloseButton(panel, popup, &NewAreaComingSoonPopup::OnCloseClick);
    Label(Node("Message", p, {0.5f, 0.5f}, {0, 50}, {720, 220}),
          "You have restored every area.\nNew areas are coming soon!", 40,
          "You have restored every area.\nNew areas are coming soon!");
    LabelledButton("ContinueButton", p, {0, -200}, {340, 110}, "Continue", popup,
                   &NewAreaComingSoonPopup::OnContinueClick, kUnlockColour);
    root->SetActive(false);
    return popup;
}

void TaskViewsPrefabs::Register() {
    Engine::Prefabs::Register(kTaskView, [] { return BuildTaskView(); });
    Engine::Prefabs::Register(kTodoTaskPopup, [] { return BuildTodoTaskPopup(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kAreaUnlockView, [] { return BuildAreaUnlockView(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kNewAreaComingSoonPopup,
                              [] { return BuildNewAreaComingSoonPopup(nullptr)->gameObject(); });
}

}  // namespace Orvyn::MetaGame::TaskSystem
