#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvyn::CoreGame {
class GameManager;
}

// What each feature folder of the tests walks on the shipped scenes: the catalogued views its
// feature builds and the main scene's views whose buttons it taps. A folder declares its own
// share in a "<feature>_walks.cpp" beside its tests, so a feature added later brings its walk
// with it; the walks of tests/support/shipped_game/ gather the shares of the folders their test
// program covers, and the boot's tests check that every catalogued view and every view of the
// main scene is declared by exactly one folder.
namespace ShippedGame {

// Where a player meets a catalogued view: the level the player must have reached for the view's
// feature to be open, whether it belongs to the board (and so needs the board's parts beside
// it: the item movers' handler, the board's camera), and for a feature that opens by itself
// at that level, why it is not open yet ("" once it is).
struct Meeting {
    int level = 1;
    bool onTheBoard = false;
    std::function<std::string(Orvyn::CoreGame::GameManager&)> whyClosed{};
};

struct CataloguedView {
    std::string address;
    Meeting meeting;

    CataloguedView(std::string viewAddress, Meeting met = {})
        : address(std::move(viewAddress)), meeting(std::move(met)) {}
};

struct FolderWalks {
    // The feature's folder under tests/ ("economy", "gameflow/mail").
    std::string folder{};
    // Catalogue addresses of the views the feature builds.
    std::vector<CataloguedView> catalogue{};
    // Names of the main scene's objects whose views the feature shows.
    std::vector<std::string> mainSceneViews{};
    // The map screen, as it stands with nothing over it, is the feature's to walk.
    bool mapScreen = false;
    // The fewest buttons the walk of the feature's main scene views must find and tap.
    std::size_t fewestTaps = 0;
};

// A walk's parameter, named in a failure by its address or folder.
inline void PrintTo(const CataloguedView& view, std::ostream* os) { *os << view.address; }
inline void PrintTo(const FolderWalks* walks, std::ostream* os) { *os << (walks ? walks->folder : "none"); }

// Adds a folder's share; always true, so that a folder declares it in the initialiser of a
// constant.
bool Declare(FolderWalks walks);
// Every folder's share, in the order the folders' names sort.
std::vector<const FolderWalks*> Declared();
// The shares of the folders under the top folder the running test program covers (the
// program "economy_tests" covers tests/economy/).
std::vector<const FolderWalks*> DeclaredForThisProgram();
// The top folder under tests/ of a folder's name ("gameflow" of "gameflow/mail").
std::string_view TopFolder(std::string_view folder);

// One line for each held name (a catalogued address, a view of the main scene) that no folder
// declares or that two do, and for each declared name that is not held; `declared` lists each
// folder with the names it declares.
using Declarations = std::vector<std::pair<std::string, std::vector<std::string>>>;
std::vector<std::string> WronglyDeclared(const std::vector<std::string>& held, const Declarations& declared);

// A test name of the address or folder: letters and digits kept, anything else an underscore.
std::string TestNameOf(std::string_view text);

}  // namespace ShippedGame
