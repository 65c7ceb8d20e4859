/*
 * Builds the two cloud sync popups in code: the choice between device and cloud progress, and the
 * confirmation that follows it. Building the choice also builds its confirmation and links the
 * two, and both come back inactive. Small helpers make the backdrop, texts, buttons and columns,
 * while the number texts hand back their parameter objects so the view can fill them later. Each
 * builder merges the feature's terms first, and a static table registers both views with the
 * catalogue.
 */
#include "gameflow/cloud_sync/cloud_sync_prefabs.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/localisation/localisation.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

namespace {

using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// The root fills the parent and dims what lies behind it. The popup's panel and the view component
// both go on this object, so switching it off hides the whole popup.
Engine::GameObject* FullScreen(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* root = Stretch(name, parent);
    Paint(root, Engine::Color(0, 0, 0, 0.7f));
    return root;
}

// Not PopupParts::Label: the parameters go on the object before the localiser, which reads
// them as it first localises; these texts also stay raycast targets.
Engine::LocalisationParams* Term(Engine::GameObject* object, const char* term, int size) {
    auto* text = object->AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetColor(Engine::Color::white());
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    auto* params = object->AddComponent<Engine::LocalisationParams>();
    object->AddComponent<Engine::LocalisedText>()->SetTerm(term);
    // Callers with a number in their term keep this pointer to set the value. Titles and messages
    // ignore it.
    return params;
}

// Returns the button without a listener. The caller attaches one, since only it knows the view to
// call.
Engine::Button* MakeButton(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                           const Engine::Color& color, const char* term) {
    Engine::GameObject* object = Node(name, parent->transform(), {0.5f, 0.5f}, position, {400, 120});
    Paint(object, color);
    auto* button = object->AddComponent<Engine::Button>();
    Term(Stretch("Label", object->transform()), term, 42);
    return button;
}

// Carries one column's parameter objects from MakeColumn to the view's fields. The pointers own
// nothing: the components belong to the row objects.
struct Column {
    Engine::LocalisationParams *level, *coin, *gems, *energy, *area;
};

// Used for both sides, so the two columns always have the same rows in the same places and differ
// only in name, position and title.
Column MakeColumn(const std::string& name, Engine::GameObject* parent, float x, const char* title) {
    Engine::GameObject* column = Node(name, parent->transform(), {0.5f, 0.5f}, {x, 20}, {380, 560});
    Paint(column, UI::Palette::kCloudColumnBlue);
    Term(Node("Title", column->transform(), {0.5f, 0.5f}, {0, 220}, {360, 80}), title, 46);
    Column texts{};
    // All five terms use the name Count1, yet their values stay apart because each row has a
    // parameter component of its own. Rows are 70 high and 80 apart, which leaves a gap of 10.
    texts.level = Term(Node("Level", column->transform(), {0.5f, 0.5f}, {0, 120}, {360, 70}), "Level {[Count1]}", 40);
    texts.coin = Term(Node("Coins", column->transform(), {0.5f, 0.5f}, {0, 40}, {360, 70}), "Coins {[Count1]}", 40);
    texts.gems = Term(Node("Gems", column->transform(), {0.5f, 0.5f}, {0, -40}, {360, 70}), "Gems {[Count1]}", 40);
    texts.energy = Term(Node("Energy", column->transform(), {0.5f, 0.5f}, {0, -120}, {360, 70}), "Energy {[Count1]}", 40);
    texts.area = Term(Node("Area", column->transform(), {0.5f, 0.5f}, {0, -200}, {360, 70}), "Area {[Count1]}", 40);
    return texts;
}

using UI::ViewCatalogue;

// The confirmation is built with the choice it confirms, as the main scene holds them.
ProgressOverrideView* BuildConfirmationOfChoice(Engine::Transform* parent) {
    DataSyncView* choice = CloudSyncPrefabs::BuildDataSyncView(parent);
    // Only the confirmation is returned, but the choice popup stays under the parent as well,
    // inactive.
    return choice ? choice->progressOverrideView.get() : nullptr;
}

// The array exists for its initialisers, which run during static initialisation and register the
// views; its values are never read. The builders are passed as pointers and not called at that
// point. The name and member pairs list the references each view needs filled, so a new reference
// field belongs here too.
[[maybe_unused]] const bool kCatalogued[] = {
    // The player must pick one of the two copies: the back key picks neither.
    ViewCatalogue::Add("cloud_sync/DataSyncView", &CloudSyncPrefabs::BuildDataSyncView,
                       {{"localLevelText", &DataSyncView::localLevelText},
                        {"localCoinText", &DataSyncView::localCoinText},
                        {"localGemsText", &DataSyncView::localGemsText},
                        {"localEnergyText", &DataSyncView::localEnergyText},
                        {"localAreaText", &DataSyncView::localAreaText},
                        {"cloudLevelText", &DataSyncView::cloudLevelText},
                        {"cloudCoinText", &DataSyncView::cloudCoinText},
                        {"cloudGemsText", &DataSyncView::cloudGemsText},
                        {"cloudEnergyText", &DataSyncView::cloudEnergyText},
                        {"cloudAreaText", &DataSyncView::cloudAreaText},
                        {"progressOverrideView", &DataSyncView::progressOverrideView}},
                       ViewCatalogue::BackKey::Ignored),
    ViewCatalogue::Add("cloud_sync/ProgressOverrideView", &BuildConfirmationOfChoice,
                       {{"localToServerObject", &ProgressOverrideView::localToServerObject},
                        {"serverToLocalObject", &ProgressOverrideView::serverToLocalObject}}),
};

}  // namespace

// Can be called repeatedly, and is: building the choice reaches it twice, once for itself and once
// through the confirmation.
size_t CloudSyncPrefabs::AddTerms() {
    Engine::Localisation& localisation = Engine::Localisation::Main();
    size_t read = 0;
    const std::filesystem::path folder = Engine::Localisation::DefaultFolder() / kTermFolder;
    // Read with the default folder: the terms are in their languages already.
    localisation.EnsureInitialised();
    // Returns 0 here, so a count of 0 can mean that the terms were already present and is not in
    // itself a failure.
    if (localisation.HasReadFolder(folder)) return read;
    for (const auto& file : Engine::Files::ListFiles(folder, "*.json")) {
        const auto text = Engine::Files::ReadAllText(file);
        // Only merged files count. With three files of which one cannot be read, the result is 2
        // and one error is logged.
        if (text && localisation.MergeLanguageText(*text, file.string()))
            ++read;
        else
            Engine::Log::Error("CloudSyncPrefabs: " + file.string() + " is not a term file; skipped");
    }
    return read;
}

// Can be built alone, but the choice popup builds its own and keeps the reference to it.
ProgressOverrideView* CloudSyncPrefabs::BuildProgressOverrideView(Engine::Transform* parent) {
    AddTerms();
    Engine::GameObject* root = FullScreen("ProgressOverrideView", parent);
    Engine::GameObject* panel = Node("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {860, 700});
    Paint(panel, UI::Palette::kCloudPanelBlue);
    Term(Node("Title", panel->transform(), {0.5f, 0.5f}, {0, 250}, {780, 110}), "Are You Sure?", 60);
    // Both messages take the same place and size, and both are left active here. The view holds a
    // reference to each, so that it can show the one that matches the player's choice.
    Engine::GameObject* toServer = Node("LocalToServer", panel->transform(), {0.5f, 0.5f}, {0, 60}, {760, 220});
    Term(toServer, "Your cloud save will be replaced by the progress on this device.", 40);
    Engine::GameObject* toLocal = Node("ServerToLocal", panel->transform(), {0.5f, 0.5f}, {0, 60}, {760, 220});
    Term(toLocal, "The progress on this device will be replaced by your cloud save, and the game will restart.", 40);

    auto* view = root->AddComponent<ProgressOverrideView>();
    view->localToServerObject = Engine::Ref<Engine::GameObject>(toServer);
    view->serverToLocalObject = Engine::Ref<Engine::GameObject>(toLocal);
    // The button callbacks look the view up through this handle on every click and do nothing once
    // it is gone.
    Engine::Ref<ProgressOverrideView> handle(view);
    MakeButton("Confirm", panel, {-210, -230}, UI::Palette::kConfirmGreen, "Confirm")
        ->onClick.AddListener(view, [handle] {
            if (ProgressOverrideView* v = handle.get()) v->OnOverrideButton();
        });
    MakeButton("Back", panel, {210, -230}, UI::Palette::kBackGrey, "Back")->onClick.AddListener(view, [handle] {
        if (ProgressOverrideView* v = handle.get()) v->OnClose();
    });
    // Deactivated only after the wiring, so the popup is complete before it is first shown.
    root->SetActive(false);
    return view;
}

DataSyncView* CloudSyncPrefabs::BuildDataSyncView(Engine::Transform* parent) {
    AddTerms();
    Engine::GameObject* root = FullScreen("DataSyncView", parent);
    Engine::GameObject* panel = Node("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {900, 1100});
    Paint(panel, UI::Palette::kCloudPanelBlue);
    Term(Node("Title", panel->transform(), {0.5f, 0.5f}, {0, 470}, {820, 100}), "Choose Your Progress", 60);
    Term(Node("Message", panel->transform(), {0.5f, 0.5f}, {0, 360}, {820, 120}),
         "Your progress on this device differs from your cloud save. Which one do you want to keep?", 36);
    // The columns are 380 wide and centred at -210 and 210, so they span -400 to -20 and 20 to
    // 400, with 40 between them. In height they run from -260 to 300, just below the message and
    // clear of the buttons, whose top edge is at -360.
    const Column local = MakeColumn("Local", panel, -210, "This Device");
    const Column cloud = MakeColumn("Cloud", panel, 210, "Cloud Save");

    auto* view = root->AddComponent<DataSyncView>();
    // Each side's five fields must come from its own column. A swapped pair would still compile
    // and would show the player one copy's numbers under the other's title.
    view->localLevelText = Engine::Ref<Engine::LocalisationParams>(local.level);
    view->localCoinText = Engine::Ref<Engine::LocalisationParams>(local.coin);
    view->localGemsText = Engine::Ref<Engine::LocalisationParams>(local.gems);
    view->localEnergyText = Engine::Ref<Engine::LocalisationParams>(local.energy);
    view->localAreaText = Engine::Ref<Engine::LocalisationParams>(local.area);
    view->cloudLevelText = Engine::Ref<Engine::LocalisationParams>(cloud.level);
    view->cloudCoinText = Engine::Ref<Engine::LocalisationParams>(cloud.coin);
    view->cloudGemsText = Engine::Ref<Engine::LocalisationParams>(cloud.gems);
    view->cloudEnergyText = Engine::Ref<Engine::LocalisationParams>(cloud.energy);
    view->cloudAreaText = Engine::Ref<Engine::LocalisationParams>(cloud.area);
    Engine::Ref<DataSyncView> handle(view);
    // Each button stands under the column it keeps: this one at -210 below the device's progress,
    // the next at 210 below the cloud's.
    MakeButton("KeepLocal", panel, {-210, -420}, UI::Palette::kConfirmGreen, "Keep This Device")
        ->onClick.AddListener(view, [handle] {
            if (DataSyncView* v = handle.get()) v->OnSaveLocalChangeClick();
        });
    MakeButton("UseCloud", panel, {210, -420}, UI::Palette::kCloudOrange, "Use Cloud Save")
        ->onClick.AddListener(view, [handle] {
            if (DataSyncView* v = handle.get()) v->OnSaveCloudChangeClick();
        });
    // The confirmation is a sibling of the choice, not its child, so hiding the choice does not
    // hide it. It is created after the choice's root and so follows it under the parent.
    view->progressOverrideView = Engine::Ref<ProgressOverrideView>(BuildProgressOverrideView(parent));
    root->SetActive(false);
    return view;
}

}  // namespace Orvyn::CoreGame
