/*
 * Gives the dialogue tests a small working scene together with the text of its assets, so that
 * they do not depend on the shipped conversations. SetUp registers the asset types, writes the
 * JSON files under a scoped root and loads one language; only then does it build the handler, the
 * view and the analytics recorder, because building loads those files. A library scans the
 * finished scene. Tests then load or add conversations, step frames and read the screen through
 * the helpers at the end.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/io/files.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "meta/dialogue/character_data_so.h"
#include "meta/dialogue/dailog_episode_data_so.h"
#include "meta/dialogue/dialog_chat_view_variation_data_so.h"
#include "meta/dialogue/dialog_system_handler.h"
#include "meta/dialogue/dialogs_view.h"
#include "meta/dialogue/dialogue_prefabs.h"
#include "meta/dialogue/i_dialogue_analytics_handler.h"
#include "support/engine_fixture.h"
#include "support/source_folders.h"
#include "ui/helpers/popup_parts.h"

namespace dialogue_test {

using namespace Orvyn::MetaGame::DialogSystem;

// The dialogue events as "Event(conversation)" lines.
class RecordingDialogueAnalytics : public Orvyn::KestrunFramework::CustomBehaviour, public IDialogueAnalyticsHandler {
public:
    // Holds the events in the order they came. Tests compare the whole list, or clear it before
    // the part they watch.
    std::vector<std::string> sent;
    void Conversation_Start(const std::string& id) override { sent.push_back("Conversation_Start(" + id + ")"); }
    void Dialogue_Skip_Less_Than_2Sec(const std::string& id) override {
        sent.push_back("Dialogue_Skip_Less_Than_2Sec(" + id + ")");
    }
    void Dialogue_Skip_Click(const std::string& id) override { sent.push_back("Dialogue_Skip_Click(" + id + ")"); }
    void Dialogue_Continue_Click(const std::string& id) override {
        sent.push_back("Dialogue_Continue_Click(" + id + ")");
    }
};

// A scene of the dialogue handler, the conversation player and the analytics, over assets of
// its own: Rose (DEFAULT and HAPPY) and Felix (DEFAULT only); bubbles for SIMPLE MEDIUM on
// both sides and THINKING SMALL on the right only; the conversations "three" (Rose, Felix
// thinking, Rose happy), "one", "c0".."c3" and the episode "episodes/test" of c0..c3.
class DialogueSceneTest : public EngineTest {
protected:
    // Thirty frames a second, so Frames(3) passes a tenth of a second.
    static constexpr double kDt = 1.0 / 30;

    // As a member it is in place for the writes in SetUp and for loads during a test, and it goes
    // only after TearDown.
    Engine::ScopedAssetsRoot root;
    // These three point into the scene and are filled by BuildScene. They are not owned here and
    // must not be used after TearDown.
    DialogSystemHandler* handler = nullptr;
    DialogsView* view = nullptr;
    RecordingDialogueAnalytics* analytics = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        // Comes before the types are registered and the files written, so a test starts without
        // the assets of an earlier one.
        Engine::DataAssets::Clear();
        // The files name their class in "$type", so the types are registered before BuildScene
        // loads anything.
        AllCharacterDataSO::RegisterType();
        DialogChatViewVariationDataSO::RegisterType();
        DailogEpisodeDataSO::RegisterType();
        // The animation files are the shipped ones, so times such as the 0.5 seconds of the
        // portrait's "in" come from the game's own data.
        const auto shipped = TestSourceFolders::Assets() / "data/anim";
        Copy(shipped / "PopUp.json", "data/anim/PopUp.json");
        Copy(shipped / "dialogue/Portrait.json", "data/anim/dialogue/Portrait.json");
        WriteAssets();
        // Of the spoken lines only "three_1" has a term here, so that is the line whose
        // translation a test can check.
        Engine::Localisation& terms = Engine::Localisation::ResetMain();
        terms.LoadLanguageText(
            R"({"language":"English","code":"en","terms":{"three_1":"Hello, Felix!","Skip":"Skip","Continue":"Continue"}})",
            "dialogue/English.json");
        terms.SetCurrentLanguage("English");
        BuildScene();
    }
    // The engine's own teardown runs first. After it the stores that live outside the scene are
    // emptied: framework state, assets, prefabs and the main localisation.
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::DataAssets::Clear();
        Engine::Prefabs::Clear();
        Engine::Localisation::ReleaseMain();
    }

    void Copy(const std::filesystem::path& from, const std::string& to) {
        // A source that cannot be read is written as empty text, so the assertion covers the write
        // alone.
        ASSERT_TRUE(root.WriteFile(to, Engine::Files::ReadAllText(from).value_or("")));
    }
    void Write(const std::string& address, const std::string& json) {
        // An address is a path below "data" without its ending: "episodes/test" is written to
        // data/episodes/test.json.
        ASSERT_TRUE(root.WriteFile("data/" + address + ".json", json));
    }
    // A line: term, character, expression, type, size, colour, direction.
    static std::string Line(const std::string& term, int character, int expression, int type, int size, int colour,
                            int direction) {
        // Enums go in as their numbers: Line("three_2", 2, 6, 2, 1, 3, 2) is Felix with the
        // THINKING expression, in a THINKING bubble of size SMALL and colour 3, on the right. The
        // term is put in unescaped, so it must hold no quote or backslash.
        return R"({"dialogId":")" + term + R"(","characterId":)" + std::to_string(character) +
               R"(,"dialog":"","characaterExpression":)" + std::to_string(expression) + R"(,"dialogViewType":)" +
               std::to_string(type) + R"(,"dialogBackgroundSize":)" + std::to_string(size) + R"(,"dialogViewColour":)" +
               std::to_string(colour) + R"(,"dialogViewDirection":)" + std::to_string(direction) + "}";
    }
    // Takes objects as Line makes them; an empty list gives an empty array. A test may call this
    // after SetUp, as long as it does so before loading the conversation.
    void Conversation(const std::string& id, const std::vector<std::string>& lines) {
        std::string text = R"({"$type":"ConversationDataSO","conversationId":")" + id + R"(","dialogDatas":[)";
        // The comma goes in front of each line but the first, since JSON allows none after the
        // last.
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "," : "") + lines[i];
        Write(std::string(ConversationDataSO::kFolder) + id, text + "]}");
    }
    // The expressions are the inside of a JSON array, already joined by commas. Characters made
    // here share one skeleton and the same in and out animations, so tests tell them apart by name
    // and picture.
    static std::string Character(int id, const std::string& name, const std::string& expressions) {
        return R"({"characterId":)" + std::to_string(id) + R"(,"characterName":")" + name +
               R"(","characterFullName":"","characterViewData":{"characterDialogueUIAnimator":{)"
               R"("skeletonDataName":"dialogue/Portrait","inAnimationID":"in","outAnimationID":"out",)"
               R"("characterExpressionSkeletalAnimationInfos":[)" +
               expressions + "]}}}";
    }
    void WriteAssets() {
        // Rose has expressions 0 and 1 and Felix has 0 alone, so a line that asks Felix for 6 has
        // to fall back to his default.
        Write(
            AllCharacterDataSO::kAddress,
            R"({"$type":"AllCharacterDataSO","characterDatas":[)" +
                Character(
                    1, "Rose",
                    R"({"characaterExpressionType":0,"characterExpressionAnimationID":"default_idle","sprite":"rose_default"},)"
                    R"({"characaterExpressionType":1,"characterExpressionAnimationID":"happy_idle","sprite":"rose_happy"})") +
                "," +
                Character(
                    2, "Felix",
                    R"({"characaterExpressionType":0,"characterExpressionAnimationID":"default_idle","sprite":"felix_default"})") +
                "]}");
        // The prefab address is worked out from the same three numbers as the entry itself, so the
        // two cannot drift apart.
        auto bubble = [](int type, int size, int direction) {
            return R"({"dialogViewType":)" + std::to_string(type) + R"(,"dialogBackgroundSize":)" +
                   std::to_string(size) + R"(,"dialogViewDirection":)" + std::to_string(direction) +
                   R"(,"dialogBackgroundView":")" +
                   DialoguePrefabs::BubbleAddress(static_cast<DialogViewType>(type),
                                                  static_cast<DialogBackgroundSize>(size),
                                                  static_cast<DialogViewDirection>(direction)) +
                   R"("})";
        };
        // The numbers are type, size and side. A line with a combination outside these three finds
        // no bubble.
        Write(DialogChatViewVariationDataSO::kAddress,
              R"({"$type":"DialogChatViewVariationDataSO","_dialogChatViewVariationDatas":[)" + bubble(1, 2, 1) + "," +
                  bubble(1, 2, 2) + "," + bubble(2, 1, 2) + "]}");
        // The three lines use the different colours 2, 3 and 7, so a tint taken from the wrong
        // line shows up.
        Conversation("three", {Line("three_1", 1, 0, 1, 2, 2, 1), Line("three_2", 2, 6, 2, 1, 3, 2),
                               Line("three_3", 1, 1, 1, 2, 7, 1)});
        Conversation("one", {Line("one_1", 1, 0, 1, 2, 2, 1)});
        // The four share one line text, so they differ only by conversationId, which is what the
        // tests compare.
        for (int i = 0; i < 4; ++i) Conversation("c" + std::to_string(i), {Line("c_line", 1, 0, 1, 2, 2, 1)});
        // The order of this list is the order of play.
        Write("episodes/test", R"({"$type":"DailogEpisodeDataSO","converdationDataSOs":["c0","c1","c2","c3"]})");
    }
    void BuildScene() {
        // Stays open until the function returns, so it covers the fields set on the handler and
        // the library as well as the creation of the objects.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* canvas = Orvyn::UI::PopupParts::Stretch("Canvas", nullptr);
        canvas->AddComponent<Engine::Canvas>();
        handler = Engine::GameObject::Create("DialogSystemHandler")->AddComponent<DialogSystemHandler>();
        // Both loads need the files of WriteAssets to be there already.
        handler->allCharacterDataSO = Engine::DataAssets::Load<AllCharacterDataSO>(AllCharacterDataSO::kAddress);
        handler->dialogChatViewVariationDataSO =
            Engine::DataAssets::Load<DialogChatViewVariationDataSO>(DialogChatViewVariationDataSO::kAddress);
        analytics = Engine::GameObject::Create("Analytics")->AddComponent<RecordingDialogueAnalytics>();
        view = DialoguePrefabs::Build(canvas->transform(), 1);
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // The scan comes last, when the handler, the analytics and the view are all in the scene.
        library->ScanScene();
    }

    static Engine::Ref<ConversationDataSO> Load(const std::string& id) { return ConversationDataSO::Load(id); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kDt);
    }
    // Reads the view's own active flag, whatever the state of its parents.
    bool Shown() const { return view->gameObject()->activeSelf(); }
    // This and SkipShown read the button's own flag, so they do not tell whether the view around
    // it is up.
    bool ContinueShown() const { return view->_continueButton->gameObject()->activeSelf(); }
    bool SkipShown() const { return view->_skipButton->gameObject()->activeSelf(); }
    // Counts line views, including one that got no bubble.
    std::size_t Lines() const { return view->currentCharacterViewList.size(); }
};

}  // namespace dialogue_test
