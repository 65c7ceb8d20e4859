// The sample areas shipped as bundles: the catalogue scan counts them, their pictures and
// names load, each template builds an area whose placed decor reads by its glyphs, and each
// area's episode plays its conversations.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/sprites.h"
#include "engine/io/temp_data_path.h"
#include "engine/localisation/localisation.h"
#include "engine/render/fonts.h"
#include "engine/render/glyph_art.h"
#include "engine/render/render_system.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "foundation/assets/address_asset_downloader.h"
#include "foundation/assets/address_asset_loader.h"
#include "foundation/assets/address_asset_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "meta/animation/skeletal_animation_play_behaviour.h"
#include "meta/areas/area.h"
#include "meta/areas/area_data.h"
#include "meta/areas/area_template_content.h"
#include "meta/areas/area_template_so.h"
#include "meta/areas/decor_skeleton_look.h"
#include "meta/areas/simple_decore_item.h"
#include "meta/dialogue/dialog_system_handler.h"
#include "meta/dialogue/dialogs_view.h"
#include "meta/dialogue/dialogue_prefabs.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/sprites/area_sprite_handler.h"
#include "support/engine_fixture.h"
#include "support/screenshot_folder.h"
#include "ui/helpers/popup_parts.h"

namespace {

using namespace Orvyn::MetaGame;
using namespace Orvyn::MetaGame::DialogSystem;

// Simulated seconds that each Engine::Step moves the game on here. Frame counts in the tests
// convert by it: 20 steps are one second, and the default limit of StepUntil, 2000 steps, is 100
// seconds of game time.
constexpr double kDt = 0.05;

// Builds by hand the scene the tests share: the asset services, the two area handlers, a camera, a
// map root and a canvas with the dialogue view. The raw pointers are borrowed from scene objects
// made in SetUp; the tests read and drive them but do not delete them.
class ShippedAreasTest : public EngineTest {
protected:
    // A member rather than a local of SetUp, so it is constructed before SetUp starts and
    // destroyed after TearDown ends, and its scope covers the whole test.
    Engine::ScopedTempDataPath dataPath;
    AreaAssetStateHandler* states = nullptr;
    AreaSpriteHandler* sprites = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Transform* map = nullptr;
    Engine::Transform* canvas = nullptr;
    DialogSystemHandler* dialogue = nullptr;
    DialogsView* view = nullptr;

    // The steps go from static state to the scene: clear what an earlier test in the same process
    // may have left, register the data types, then make the objects, and scan last. A new service
    // belongs between the construction scope and the scan.
    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::Addressables::Reset();
        Engine::DataAssets::Clear();
        // Registered before anything is loaded by these types: the character and chat view data
        // are loaded further down in this method, the templates and episodes in the tests
        // themselves.
        AreaTemplateSO::RegisterType();
        AreaExploreSpriteDataSO::RegisterType();
        AllCharacterDataSO::RegisterType();
        DialogChatViewVariationDataSO::RegisterType();
        DailogEpisodeDataSO::RegisterType();
        DialoguePrefabs::Register();
        Engine::Localisation::ReleaseMain();
        // The tests compare translations with English text, such as "Rose Garden" or the dialog of
        // each line, so the language is fixed here and not left to a default.
        Engine::Localisation::Main().SetCurrentLanguage("English");
        // A fixed upright 9:16 screen, set before the camera and the canvas are made, so the
        // picture of A1 does not depend on a size left by another test.
        Engine::Screen::SetSize(720, 1280);

        // Lives until the end of SetUp, so all the objects below are made, and their fields
        // assigned, inside this one scope.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* assets = Engine::GameObject::Create("Assets");
        assets->AddComponent<Orvyn::Foundation::AddressAssetManager>();
        assets->AddComponent<Orvyn::Foundation::AddressAssetDownloader>();
        assets->AddComponent<Orvyn::Foundation::AddressAssetLoader>();
        states = Engine::GameObject::Create("Area Asset State Handler")->AddComponent<AreaAssetStateHandler>();
        sprites = Engine::GameObject::Create("Area Sprite Handler")->AddComponent<AreaSpriteHandler>();
        sprites->defaultSprite = Engine::Sprites::Get("meta/areas/default");
        auto* eye = Engine::GameObject::Create("Main Camera");
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetTaggedMainCamera(true);
        camera->SetOrthographicSize(5.0f);
        // The parent handed to AreaTemplateSO::Instantiate by the tests that build an area.
        map = Engine::GameObject::Create("Map")->transform();
        Engine::GameObject* ui = Orvyn::UI::PopupParts::Stretch("Canvas", nullptr);
        ui->AddComponent<Engine::Canvas>();
        canvas = ui->transform();
        dialogue = Engine::GameObject::Create("DialogSystemHandler")->AddComponent<DialogSystemHandler>();
        dialogue->allCharacterDataSO = Engine::DataAssets::Load<AllCharacterDataSO>(AllCharacterDataSO::kAddress);
        dialogue->dialogChatViewVariationDataSO =
            Engine::DataAssets::Load<DialogChatViewVariationDataSO>(DialogChatViewVariationDataSO::kAddress);
        view = DialoguePrefabs::Build(canvas, 1);
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Called only when the handlers, the dialogue system and the view exist, so the scan has
        // the finished scene to look at.
        library->ScanScene();
    }
    // The render system goes down before the base fixture does. The static stores are cleared
    // after it, so the next test starts without this one's assets, prefabs, language or framework
    // state.
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
        Engine::Addressables::Reset();
        Engine::DataAssets::Clear();
        Engine::Prefabs::Clear();
        Engine::Localisation::ReleaseMain();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }

    // Checks the condition before each step, so one that already holds costs no frame, and asks
    // once more at the end, so one that comes true on the last allowed step still counts. A
    // condition that never holds gives false after `limit` steps instead of hanging. `done` is
    // asked again after it has held, so it must have no side effects.
    static bool StepUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int frame = 0; frame < limit && !done(); ++frame) Engine::Step(kDt);
        return done();
    }
    // The load is asynchronous and moves on only while the engine steps, so this steps until the
    // handle is done. A load that outlasts the limit gives an empty Ref, which is why callers
    // assert on the result before they use it.
    static Engine::Ref<AreaTemplateSO> LoadTemplate(const std::string& areaId) {
        Engine::AsyncHandle<AreaTemplateSO> load = Engine::Addressables::LoadAsset<AreaTemplateSO>(areaId);
        if (!StepUntil([&] { return load.isDone(); })) return {};
        return load.result();
    }
    // The sprite names a glyph the colour glyph font draws (when the font is installed).
    static void ExpectGlyph(const std::string& spriteId) {
        const std::string glyph = Engine::Sprites::Get(spriteId)->glyph();
        EXPECT_FALSE(glyph.empty()) << spriteId;
        if (Engine::Fonts::GlyphFont()) {
            EXPECT_TRUE(Engine::GlyphArt::Drawable(glyph)) << spriteId;
        }
    }
    // The sprite ids of what the world pass draws as glyphs.
    static std::vector<std::string> DrawnGlyphs() {
        std::vector<std::string> ids;
        for (const Engine::DrawCommand& command : Engine::RenderSystem::BuildDrawList().commands)
            if (command.texture.kind == Engine::DrawTexture::Kind::Glyph) ids.push_back(command.texture.name);
        // Sorted so that the result does not depend on draw order. Duplicates stay: a sprite drawn
        // twice is listed twice, and a comparison with a list that names it once fails.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

// Only the sprite handler is asked for anything. Its callback ends the wait, and the scan results
// are then read from the state handler, so the test also shows that loading the pictures completes
// the catalogue scan.
TEST_F(ShippedAreasTest, TheCatalogueScanCountsTheShippedAreasAndTheirPicturesAndNamesLoad) {
    bool loaded = false;
    sprites->EnsureAllAreaSpritesLoaded([&] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    EXPECT_TRUE(states->IsFullScanComplete);
    EXPECT_EQ(states->TotalAreaNo, 2);
    EXPECT_TRUE(sprites->IsSpritesDownloaded());

    // Indexed by n - 1, so "Rose Garden" belongs to A1. A further area needs a name here, a higher
    // loop bound and a higher expected total, changed together.
    const std::vector<std::string> names{"Rose Garden", "Harbour Walk"};
    for (int n = 1; n <= 2; ++n) {
        const std::string areaId = "A" + std::to_string(n);
        SCOPED_TRACE(areaId);
        // The area id is upper case and the sprite path lower case: for n = 1 the id is "A1" and
        // the empty picture must be "meta/areas/a1_empty".
        const std::string prefix = "meta/areas/a" + std::to_string(n);
        const Engine::Ref<Engine::Sprite> empty = sprites->GetAreaEmptySprite(areaId);
        const Engine::Ref<Engine::Sprite> complete = sprites->GetAreaCompleteSprite(areaId);
        EXPECT_EQ(empty->name(), prefix + "_empty");
        EXPECT_EQ(complete->name(), prefix + "_complete");
        ExpectGlyph(empty->name());
        ExpectGlyph(complete->name());
        EXPECT_NE(empty->glyph(), complete->glyph()) << "before and after read apart";
        EXPECT_EQ(Engine::Localisation::Main().TryGetTranslation(AreaSpriteHandler::GetAreaName(areaId)), names[n - 1]);
    }
    ExpectGlyph(sprites->defaultSprite->name());
}

// Every task placed (the fountain on its stone option): each item draws its glyph over its
// shape. A1 is left as a picture for a look by eye.
TEST_F(ShippedAreasTest, EachShippedTemplateBuildsAnAreaWhosePlacedDecorReadsByItsGlyphs) {
    struct Case {
        const char* areaId;
        std::vector<std::string> glyphs;
    };
    // Compared whole with the sorted output of DrawnGlyphs, so each list must be complete and in
    // alphabetical order. A1 has six entries, three bases and three objects; A2 has four, two
    // bases and two objects.
    const std::vector<Case> cases{
        {"A1",
         {"meta/decor/base_grass", "meta/decor/base_stone", "meta/decor/base_wood", "meta/decor/bench",
          "meta/decor/fountain_urn", "meta/decor/tree"}},
        {"A2", {"meta/decor/base_grass", "meta/decor/base_stone", "meta/decor/bench", "meta/decor/palm"}},
    };
    for (const Case& c : cases) {
        // Names the area in each failure message below. A failed ASSERT leaves the whole test, so
        // when A1 fails one, A2 is not tried.
        SCOPED_TRACE(c.areaId);
        Engine::Ref<AreaTemplateSO> areaTemplate = LoadTemplate(c.areaId);
        ASSERT_TRUE(areaTemplate);
        EXPECT_EQ(areaTemplate->AreaId(), c.areaId);
        EXPECT_GT(areaTemplate->WorldSize().x, 0.0f);
        ASSERT_FALSE(areaTemplate->revealSequenceDatas.empty());
        for (const RevealSequenceData& entry : areaTemplate->revealSequenceDatas) EXPECT_GT(entry.delay, 0.0f);
        for (const AreaDecorTemplate& item : areaTemplate->decoreItems) {
            for (const DecorGlyphs& look : item.looks)
                for (const std::string& sprite : {look.base, look.glyph}) ExpectGlyph(sprite);
            for (const OptionData& option : item.optionDatas) ExpectGlyph(option.thumbnail);
            // The chooser tells the options apart by their thumbnails: each draws its own
            // option's object, and no two alike.
            ASSERT_LE(item.optionDatas.size(), item.looks.size()) << item.taskId;
            std::vector<std::string> pictures;
            // Option i is paired with looks[i] by position alone, and the size check above keeps
            // that index in range. Looks beyond the last option, such as those of an item without
            // options, are not compared.
            for (std::size_t i = 0; i < item.optionDatas.size(); ++i) {
                // The glyphs are compared and not the sprite ids, since two different ids could
                // name the same glyph and would look alike to the player.
                const std::string thumbnail = Engine::Sprites::Get(item.optionDatas[i].thumbnail)->glyph();
                EXPECT_EQ(thumbnail, Engine::Sprites::Get(item.looks[i].glyph)->glyph())
                    << item.taskId << " option " << i << "'s thumbnail is not its object";
                EXPECT_EQ(std::count(pictures.begin(), pictures.end(), thumbnail), 0)
                    << item.taskId << " option " << i << "'s thumbnail is another option's";
                // Added only after the count above; added earlier, each thumbnail would find
                // itself and count as a duplicate.
                pictures.push_back(thumbnail);
            }
        }

        Area* area = areaTemplate->Instantiate(map);
        ASSERT_NE(area, nullptr);
        // The progress is written into this record first, and Init then hands it to the area. A
        // task marked after Init would come too late for the order used here: Init, activate,
        // LoadArea.
        AreaData record = AreaData::CreateDefault(c.areaId);
        for (const AreaDecorTemplate& item : areaTemplate->decoreItems) {
            // An item with options is finished by choosing one: MarkTaskComplete is not called for
            // it, yet the check on GetCompleteTaskIds below expects it among the completed tasks.
            if (item.withOptions)
                record.SetTaskSelectedOption(c.areaId, item.taskId, 1);
            else
                record.MarkTaskComplete(c.areaId, item.taskId);
        }
        area->Init(record.GetCurrentAreaPlayerData());
        area->gameObject()->SetActive(true);
        area->LoadArea();
        Engine::Step(kDt);
        EXPECT_EQ(area->GetCompleteTaskIds().size(), areaTemplate->decoreItems.size());
        EXPECT_EQ(DrawnGlyphs(), c.glyphs);
        if (std::string(c.areaId) == "A1") {
            ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta_areas") / "shipped_a1.png"));
        }
        // DrawnGlyphs lists everything in the world, so this area must be gone before the next one
        // is built, or A1's decor would turn up in A2's list. The step gives the destroy a frame
        // to take effect.
        Engine::Destroy(area->gameObject());
        Engine::Step(kDt);
    }
}

// A1's tree and A2's palm are animated by their skeletons: placed, each sways on its looping
// idle animation; hidden for the area's reveal, it is out of sight, then grows in over the
// reveal animation and sways again.
TEST_F(ShippedAreasTest, TheShippedTreeAndPalmSwayOnTheirSkeletons) {
    const std::pair<const char*, const char*> cases[] = {{"A1", "T2"}, {"A2", "T1"}};
    for (const auto& [areaId, taskId] : cases) {
        SCOPED_TRACE(areaId);
        Engine::Ref<AreaTemplateSO> areaTemplate = LoadTemplate(areaId);
        ASSERT_TRUE(areaTemplate);
        Area* area = areaTemplate->Instantiate(map);
        ASSERT_NE(area, nullptr);
        AreaData record = AreaData::CreateDefault(areaId);
        // Only the animated item's task is marked. In A1 that is T2, which follows T1 in the task
        // tree, but the record is written directly, so T2 can stand complete on its own.
        record.MarkTaskComplete(areaId, taskId);
        area->Init(record.GetCurrentAreaPlayerData());
        area->gameObject()->SetActive(true);
        area->LoadArea();
        Engine::Step(kDt);

        auto* item = dynamic_cast<SimpleDecoreItem*>(area->ItemOf(taskId));
        ASSERT_NE(item, nullptr);
        // Each cast gives null when the object is of another type, so the asserts prove the kind
        // of item and of animation before anything is read through the pointers.
        auto* behaviour = dynamic_cast<Animation::SkeletalAnimationPlayBehaviour*>(item->animatorPlayBehaviour.get());
        ASSERT_NE(behaviour, nullptr) << taskId << " is not animated by a skeleton";
        ASSERT_TRUE(behaviour->animator && behaviour->animator->valid()) << "its skeleton has no data";
        auto* look = behaviour->GetComponent<DecorSkeletonLook>();
        ASSERT_NE(look, nullptr);
        // Asks track 0 afresh on each call. With nothing playing there it gives an empty string,
        // so a stopped skeleton fails the comparison instead of being read through a null entry.
        const auto current = [&] {
            const auto entry = behaviour->animator->AnimationState().GetCurrent(0);
            return entry ? entry->animationName() : std::string();
        };
        EXPECT_EQ(current(), "idle");
        EXPECT_TRUE(look->IsShown());
        // Both start at 0, so the decor has to lean past -1 and past 1 within 60 frames, which is
        // 3 seconds. Leans of 0, 1.5 and 0.4 would leave `least` at 0 and fail: a tilt to one side
        // is not a sway.
        float least = 0.0f, most = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            Engine::Step(kDt);
            least = std::min(least, look->Lean());
            most = std::max(most, look->Lean());
        }
        EXPECT_LT(least, -1.0f) << "the placed decor does not sway";
        EXPECT_GT(most, 1.0f) << "the placed decor does not sway";

        item->HideItem();
        Engine::Step(kDt);
        EXPECT_FALSE(look->IsShown()) << "hidden for the reveal, it still shows";
        item->PlayRevealAnimation();
        Engine::Step(kDt);
        Engine::Step(kDt);
        // Two frames, 0.1 seconds, after the start the reveal must still be the current animation,
        // so it cannot be skipped unseen. The wait below then allows 100 steps, 5 seconds, for it
        // to hand over to the idle one.
        EXPECT_EQ(current(), "reveal");
        EXPECT_TRUE(look->IsShown());
        ASSERT_TRUE(StepUntil([&] { return current() == "idle"; }, 100)) << "the reveal does not end in the idle sway";

        Engine::Destroy(area->gameObject());
        Engine::Step(kDt);
    }
}

// Each area's episode: A1's task T1 starts with a conversation and T3 ends with one, A2's T1
// starts with one; each plays line by line to its continue, in English, with Rose and Felix.
TEST_F(ShippedAreasTest, EachShippedEpisodePlaysItsConversations) {
    struct Case {
        const char* areaId;
        std::vector<std::string> conversations;
    };
    for (const Case& c : {Case{"A1", {"a1_t1_start", "a1_t3_end"}}, Case{"A2", {"a2_t1_start"}}}) {
        SCOPED_TRACE(c.areaId);
        Engine::Ref<AreaTemplateSO> areaTemplate = LoadTemplate(c.areaId);
        ASSERT_TRUE(areaTemplate);
        Engine::Ref<DailogEpisodeDataSO> episode =
            Engine::DataAssets::Load<DailogEpisodeDataSO>(areaTemplate->dialogEpisode);
        ASSERT_TRUE(episode);
        EXPECT_EQ(episode->converdationDataSOs, c.conversations);
        // The handler gets a plain pointer, so `episode` is kept in scope for as long as its
        // conversations play.
        dialogue->SetNewEpisodeData(episode.get());
        for (size_t i = 0; i < c.conversations.size(); ++i) {
            SCOPED_TRACE(c.conversations[i]);
            // The id passed here is the position in the episode, not the text id: in A1, 0 is
            // expected to be "a1_t1_start" and 1 "a1_t3_end".
            Engine::Ref<ConversationDataSO> conversation = episode->GetConversationSOById(static_cast<int>(i));
            ASSERT_TRUE(conversation);
            // A counter and not a flag, so that a second call for the same conversation fails the
            // check for exactly 1.
            int ended = 0;
            // Takes no argument: the handler itself moves on to the episode's next conversation.
            // The loop therefore has to follow the episode's order and bring each conversation to
            // its end before the next call.
            dialogue->ActiveDialog();
            dialogue->RegisterOnCompleteAction([&] { ++ended; });
            ASSERT_TRUE(view->gameObject()->activeSelf());
            ASSERT_TRUE(view->_conversationDataSO);
            EXPECT_EQ(view->_conversationDataSO->conversationId, c.conversations[i]);
            for (const DialogData& line : conversation->dialogDatas) {
                EXPECT_TRUE(line.characterId == CharacterId::ROSE || line.characterId == CharacterId::FELIX);
                EXPECT_EQ(line.characaterExpression, CharacaterExpression::DEFAULT);
                // The text stands twice, in the line itself and in the English table under its
                // dialogId. A change to one of them has to be made in the other too.
                EXPECT_EQ(Engine::Localisation::Main().TryGetTranslation(line.dialogId), line.dialog);
            }
            // At most one tap per line, so a view that does not advance ends the loop and fails
            // the checks below rather than hanging. Fewer taps are fine, as the loop stops once
            // all lines are shown.
            for (size_t tap = 0; tap < conversation->dialogDatas.size() && !view->AllLinesShown(); ++tap)
                view->OnClick();
            EXPECT_EQ(view->currentCharacterViewList.size(), conversation->dialogDatas.size());
            EXPECT_TRUE(view->AllLinesShown());
            for (int frame = 0; frame < 5; ++frame) Engine::Step(kDt);
            // After five frames, 0.25 seconds, the continue button may not be up yet; the skip
            // button is then pressed first, and continue follows in either case.
            if (!view->_continueButton->gameObject()->activeSelf()) view->OnSkipButtonClick();
            view->OnContinueButtonClicked();
            // One second for the view to close; the completion call and the hidden view are
            // checked only after it.
            for (int frame = 0; frame < 20; ++frame) Engine::Step(kDt);
            EXPECT_EQ(ended, 1);
            EXPECT_FALSE(view->gameObject()->activeSelf());
        }
    }
}


// Two callers waiting on the same conversation of the shipped episode are both told once, at
// its continue, in the order they came; neither is told again at the end of the next one.
TEST_F(ShippedAreasTest, TwoCallersWaitingOnAShippedConversationAreBothToldOnce) {
    Engine::Ref<AreaTemplateSO> areaTemplate = LoadTemplate("A1");
    ASSERT_TRUE(areaTemplate);
    Engine::Ref<DailogEpisodeDataSO> episode = Engine::DataAssets::Load<DailogEpisodeDataSO>(areaTemplate->dialogEpisode);
    ASSERT_TRUE(episode);
    // Two conversations are needed: one that both callers wait for, and a next one to show that
    // they are not told again.
    ASSERT_GE(episode->Count(), 2u);
    dialogue->SetNewEpisodeData(episode.get());
    // Keeps each call in its order, so a missing, repeated or swapped call changes the list.
    std::vector<std::string> told;
    const auto playToItsContinue = [&] {
        while (!view->AllLinesShown()) view->OnClick();
        for (int frame = 0; frame < 5; ++frame) Engine::Step(kDt);
        if (!view->_continueButton->gameObject()->activeSelf()) view->OnSkipButtonClick();
        view->OnContinueButtonClicked();
        for (int frame = 0; frame < 20; ++frame) Engine::Step(kDt);
    };

    // One caller registers before the conversation opens and the other while it is on screen; both
    // must belong to this same conversation.
    dialogue->RegisterOnCompleteAction([&] { told.push_back("task"); });
    dialogue->ActiveDialog();
    dialogue->RegisterOnCompleteAction([&] { told.push_back("second"); });
    ASSERT_TRUE(view->gameObject()->activeSelf());
    EXPECT_TRUE(told.empty()) << "told before the conversation ended";
    playToItsContinue();
    EXPECT_EQ(told, (std::vector<std::string>{"task", "second"}));

    // If the callers of the first conversation were kept past its end, "task" and "second" would
    // be added again here and the final list would hold five entries instead of three.
    dialogue->RegisterOnCompleteAction([&] { told.push_back("next"); });
    dialogue->ActiveDialog();
    ASSERT_TRUE(view->gameObject()->activeSelf());
    playToItsContinue();
    EXPECT_EQ(told, (std::vector<std::string>{"task", "second", "next"}));
}

}  // namespace

// Each template's tasks load without a repair as a tree from T1, one per decor item, each
// paid in "Leaf" with one reward, with chests at 30, 60 and 100 %; its episode holds one
// conversation for each dialogue flag of its tasks.
TEST_F(ShippedAreasTest, EachShippedTemplateHoldsATreeOfTasksWithAConversationPerDialogueFlag) {
    struct Case {
        const char* areaId;
        // The tasks that T1 leads to, in the order the template gives them, since the lists are
        // compared entry by entry.
        std::vector<std::string> firstFollowUps;
    };
    for (const Case& c : {Case{"A1", {"T2", "T3"}}, Case{"A2", {"T2"}}}) {
        SCOPED_TRACE(c.areaId);
        // Opened before the load so that it catches the warnings logged while the template is
        // read; one warning is enough to fail.
        Engine::LogCapture log;
        Engine::Ref<AreaTemplateSO> areaTemplate = LoadTemplate(c.areaId);
        ASSERT_TRUE(areaTemplate);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
        const Orvyn::TaskSystem::TaskAreaData& tasks = areaTemplate->taskAreaData;
        EXPECT_EQ(tasks.areaId.stringId, c.areaId);
        ASSERT_EQ(tasks.baseTaskDatas.size(), areaTemplate->decoreItems.size());
        EXPECT_EQ(tasks.baseTaskDatas.front()->TaskId(), "T1");
        std::vector<std::string> followUps;
        for (const auto* next : tasks.baseTaskDatas.front()->GetNextTaskDatas()) followUps.push_back(next->TaskId());
        EXPECT_EQ(followUps, c.firstFollowUps);
        // Each task adds 0, 1 or 2, one for a conversation before it and one for a conversation
        // after it. In A1, T1 has one before and T3 one after, so the sum is 2 and the episode
        // must hold 2 conversations.
        std::size_t flags = 0;
        for (const auto& task : tasks.baseTaskDatas) {
            EXPECT_EQ(task->requiredCurrencyData.rewardId.stringId, "Leaf");
            EXPECT_GE(task->requiredCurrencyData.quantity, 1);
            EXPECT_LE(task->requiredCurrencyData.quantity, 3);
            EXPECT_EQ(task->rewardDatas.size(), 1u);
            // The description is a localisation key and not the text itself, so a key without a
            // translation fails here.
            EXPECT_TRUE(Engine::Localisation::Main().TryGetTranslation(task->description)) << task->description;
            flags += (task->canDialougeBeforeTask ? 1 : 0) + (task->canDialougeAfterTask ? 1 : 0);
        }
        // An ASSERT, because the loop below indexes entries 0 to 2.
        ASSERT_EQ(tasks.areaRewardDatas.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(tasks.areaRewardDatas[i].rewardClaimPercentage, std::vector<int>({30, 60, 100})[i]);
            // The chest types count from 1 in the order of the percentages: 30 goes with type 1,
            // 60 with type 2 and 100 with type 3.
            EXPECT_EQ(static_cast<int>(tasks.areaRewardDatas[i].chestType), static_cast<int>(i) + 1);
        }
        Engine::Ref<DailogEpisodeDataSO> episode =
            Engine::DataAssets::Load<DailogEpisodeDataSO>(areaTemplate->dialogEpisode);
        ASSERT_TRUE(episode);
        EXPECT_EQ(episode->Count(), flags);
    }
}
