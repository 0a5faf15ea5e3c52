#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/IUIPanel.h"

// Every game component class, with layout fields or without, is placed by a shipped layout or
// scene file, or added by the client's own code: a class that nothing places is code that play
// never reaches. Windows are opened by the window manager, and
// the widget toolkit (the engine's widgets and the game's additions to them) is taken by the
// layouts as they need it; both are left out.
namespace placed_components {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(ORRIN_SOURCE_DIR);

// Classes that are never placed as themselves, each with why.
const std::map<std::string, std::string> kNotPlaced = {
    {"ActivityPanelBase", "the base of the reward window's panels; the layouts place its subclasses"},
    {"TargetBase", "the base of the map-type info panels; the layouts place its subclasses"},
    {"TipsControl", "the base of the item tips views; the tips window's layout places its subclasses"},
    {"FriendOption",
     "the base of the social window's rows (friend, request, nearby player), which its "
     "layout places"},
    {"EquipListCell", "the base of the forge's baptize and recast cells, which its layout places"},
    {"characterGoldEggHouseItem", "the base of the special lottery house's cells, which its layout places"},
    {"DestroyThisTimed", "carries a setting and has no behaviour of its own in the client"},
    {"HFButtonClick", "set in the hot-update module's own layouts, which the module ships"},
    {"HFUITesselHelper", "set in the hot-update module's own layouts, which the module ships"},
    {"HFUITesselHelperEx", "set in the hot-update module's own layouts, which the module ships"},
    {"ReviewCameraValue", "on the camera of the store-review scenes, which only the review build loads"},
    {"UISetFace", "the skill-slot face: nothing in the client opens it"},
    {"UISeleteSkillNode", "a node of the skill-slot face, which nothing in the client opens"},
    {"HeroItem",
     "a cell of a hero list: nothing in the client fills one, the hero window shows one hero "
     "at a time"},
    {"MonsterItem", "a guild-level cell that nothing in the client fills or opens"},
    {"EliteBossNode",
     "a card of the elite boss tab, which the boss hub does not host: its elite tab shows the "
     "leader boss"},
    {"UITeamInterface",
     "a fixed-row variant of the team panel; the panel's three hosts (the main view, "
     "the boss home, the copies) take the panel itself"},
    {"EffectBase", "the base of the effect groups; the skill effects play its subclasses"},
    {"EffectGroup0", "the effect group that stays on its object: no skill effect kind plays it"},
    {"InputControl", "a raw-input helper for scene data to attach; no shipped scene does"},
    {"KeyboardControl", "a raw-input helper for scene data to attach; no shipped scene does"},
    {"MouseControl", "a raw-input helper for scene data to attach; no shipped scene does"},
    {"TapControl", "a raw-input helper for scene data to attach; no shipped scene does"},
    {"BaseControlUnit", "shows and hides its object: nothing in the client places one"},
    {"RealTime", "real time for code that polls it: nothing in the client does"},
    {"ShowFPS", "the frame-rate overlay, which removes itself as soon as it is created"},
    {"UIAdaptive", "a component without behaviour"},
    {"AggregatorAndroidSDKListener",
     "the aggregator channel's listener, made only by that channel's Android build; the "
     "bundled channel is the publisher's"},
    {"CheckInReview", "on objects of the store-review layouts, which only the review build loads"},
    {"EliteBossControl", "the boss home as a carousel tab, which the boss hub does not host"},
    {"TeamInterFaceButton", "a team-only button that no team panel layout uses"},
    {"UIShopBuyWnd", "a stand-alone buy dialog for one NPC-shop good: nothing in the client opens it"},
    {"UIWingPanel", "a marker of the wing layouts that nothing reads"},
    {"fashion", "a page that only switches its own object: nothing in the client places or shows it"},
};

// Classes whose Parts put them in a layout or a scene that the sample data does not hold yet. Each
// entry leaves with the layout that places it.
const std::map<std::string, std::string> kNotPlacedYet = {
    {"SceneEventSender", "set in a scene (the role-choice scene's animation)"},
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> Files(const fs::path& dir, const std::set<std::string>& extensions) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && extensions.count(entry.path().extension().string()))
            out.push_back(entry.path());
    return out;
}

bool IdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The identifier that starts at `at` (after blanks), or empty.
std::string IdentAt(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    std::size_t end = at;
    while (end < text.size() && IdentChar(text[end]))
        ++end;
    return text.substr(at, end - at);
}

// The last name of a qualified name that starts at `at` ("Engine::UI::Label" gives "Label").
std::string LastNameAt(const std::string& text, std::size_t at) {
    std::string name = IdentAt(text, at);
    while (true) {
        const std::size_t next = text.find(name, at) + name.size();
        if (name.empty() || text.compare(next, 2, "::") != 0)
            return name;
        at = next + 2;
        name = IdentAt(text, at);
    }
}

// Every place where `word` starts, not inside a longer name.
template <class F>
void EachWord(const std::string& text, const std::string& word, F&& f) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if (at == 0 || !IdentChar(text[at - 1]))
            f(at + word.size());
}

// The element names of layout and scene text: a component is placed by its class name.
void AddPlacedIn(const std::string& text, std::set<std::string>& placed) {
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
        if (at + 1 < text.size() &&
            (std::isalpha(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '_'))
            placed.insert(IdentAt(text, at + 1));
}

// The classes that source text adds to objects itself.
void AddAddedIn(const std::string& text, std::set<std::string>& added) {
    EachWord(text, "AddComponent<", [&](std::size_t at) { added.insert(LastNameAt(text, at)); });
    EachWord(text, "AddComponent(\"", [&](std::size_t at) { added.insert(IdentAt(text, at)); });
    // The factories that add their template's class: units, effects and sound players.
    for (const char* factory : {"CreateGameUnit<", "Play<", "CreatePlayer<"})
        EachWord(text, factory, [&](std::size_t at) { added.insert(LastNameAt(text, at)); });
    for (const char* base : {"ComponentSingleInstance<", "ComponentSingleInstanceDontDestroy<",
                             "ComponentSingleInstanceNoCreate<"})
        EachWord(text, base, [&](std::size_t at) { added.insert(LastNameAt(text, at)); });
}

// Class name -> the source file that registers it.
void AddRegisteredIn(const std::string& text, const fs::path& file, std::map<std::string, fs::path>& out) {
    auto quoted = [&](std::size_t at) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at < text.size() && text[at] == '"')
            if (const std::string name = IdentAt(text, at + 1); !name.empty())
                out.emplace(name, file);
    };
    EachWord(text, "ClassInfo<", [&](std::size_t at) {
        const std::size_t close = text.find('>', at);
        std::size_t open = close == std::string::npos ? close : close + 1;
        while (open < text.size() && std::isspace(static_cast<unsigned char>(text[open])))
            ++open;
        if (open < text.size() && text[open] == '(')
            quoted(open + 1);
    });
    EachWord(text, "ORRIN_CLASS(", [&](std::size_t at) {
        if (const std::size_t comma = text.find(',', at); comma != std::string::npos)
            quoted(comma + 1);
    });
}

struct Sources {
    std::map<std::string, fs::path> registeredIn;
    std::set<std::string> placed;
    std::set<std::string> added;
};

Sources Shipped() {
    Sources s;
    for (const fs::path& file : Files(kRoot / "data", {".xml"}))
        AddPlacedIn(Read(file), s.placed);
    for (const fs::path& file : Files(kRoot / "src", {".cpp", ".h"})) {
        const std::string text = Read(file);
        AddAddedIn(text, s.added);
        AddRegisteredIn(text, fs::relative(file, kRoot), s.registeredIn);
    }
    return s;
}

bool IsToolkit(const fs::path& registeredIn) {
    const std::string path = registeredIn.generic_string();
    return path.rfind("src/platform/", 0) == 0 || path.rfind("src/ui/widgets/", 0) == 0;
}

// The game component classes of the registry that nothing places.
std::vector<std::string> PlacedNowhere(const Sources& s, const std::map<std::string, std::string>& exempt) {
    std::vector<std::string> out;
    for (const std::string& name : Engine::ClassRegistry::Names()) {
        const Engine::ClassDef* def = Engine::ClassRegistry::Find(name);
        const auto in = s.registeredIn.find(name);
        if (!def || def->name() != name || in == s.registeredIn.end() || IsToolkit(in->second))
            continue;
        if (def->creatable()) {
            std::unique_ptr<Engine::Component> probe = def->Create();
            if (dynamic_cast<IUIPanel*>(probe.get()))
                continue;
        }
        if (s.placed.count(name) || s.added.count(name) || exempt.count(name))
            continue;
        out.push_back(name + " (" + in->second.generic_string() + ")");
    }
    return out;
}

TEST(PlacedComponents, EveryGameComponentIsPlacedByALayoutOrAddedByCode) {
    const Sources shipped = Shipped();
    ASSERT_GT(shipped.registeredIn.size(), 300u);
    std::map<std::string, std::string> listed = kNotPlaced;
    listed.insert(kNotPlacedYet.begin(), kNotPlacedYet.end());
    for (const std::string& name : PlacedNowhere(shipped, listed))
        ADD_FAILURE() << name << " is placed by no layout or scene in data/ and added by no code";
    // A listed class that is placed after all, or is gone, leaves its list.
    for (const auto& [name, why] : listed) {
        EXPECT_TRUE(shipped.registeredIn.count(name)) << name << " is no longer registered";
        EXPECT_FALSE(shipped.placed.count(name) || shipped.added.count(name))
            << name << " is placed now: " << why;
    }
}

// A component of this test, registered like a game class, stands for one that nothing places:
// the check reports it until a layout places it, code adds it, or the list says why.
class PlantedPanel : public Engine::Behaviour {
public:
    int m_count = 0;

private:
    static const Engine::ClassInfo<PlantedPanel> s_class;
};
const Engine::ClassInfo<PlantedPanel> PlantedPanel::s_class =
    Engine::ClassInfo<PlantedPanel>("PlantedPanel").Field("m_count", &PlantedPanel::m_count);

// One that a layout sets up with no fields at all, as a button's own behaviour is.
class PlantedMarker : public Engine::Behaviour {
    static const Engine::ClassInfo<PlantedMarker> s_class;
};
const Engine::ClassInfo<PlantedMarker> PlantedMarker::s_class =
    Engine::ClassInfo<PlantedMarker>("PlantedMarker");

TEST(PlacedComponents, Check_CatchesAPlantedComponentUntilItIsPlaced) {
    Sources s;
    AddRegisteredIn(R"(const ClassInfo<PlantedPanel> s = ClassInfo<PlantedPanel>("PlantedPanel");)",
                    "src/social/PlantedPanel.cpp", s.registeredIn);
    const std::string planted = "PlantedPanel (src/social/PlantedPanel.cpp)";
    EXPECT_EQ(PlacedNowhere(s, {}), std::vector<std::string>{planted});

    Sources placed = s;
    AddPlacedIn(R"(<Object name="A"><PlantedPanel m_count="2"/></Object>)", placed.placed);
    EXPECT_TRUE(PlacedNowhere(placed, {}).empty());
    Sources added = s;
    AddAddedIn("holder->AddComponent<PlantedPanel>();", added.added);
    EXPECT_TRUE(PlacedNowhere(added, {}).empty());
    EXPECT_TRUE(PlacedNowhere(s, {{"PlantedPanel", "a cell its list makes"}}).empty());
    Sources unit = s;
    AddAddedIn("auto* piece = GameUnitCreater::CreateGameUnit<PlantedPanel>();", unit.added);
    EXPECT_TRUE(PlacedNowhere(unit, {}).empty());
    // Without fields it counts the same.
    Sources marker;
    AddRegisteredIn(R"(ClassInfo<PlantedMarker>("PlantedMarker"))", "src/ui/hud/PlantedMarker.cpp",
                    marker.registeredIn);
    EXPECT_EQ(PlacedNowhere(marker, {}),
              std::vector<std::string>{"PlantedMarker (src/ui/hud/PlantedMarker.cpp)"});
    AddPlacedIn(R"(<Object name="Fly"><PlantedMarker/></Object>)", marker.placed);
    EXPECT_TRUE(PlacedNowhere(marker, {}).empty());
    // The toolkit's widgets are not held to it.
    Sources toolkit;
    AddRegisteredIn(R"(ClassInfo<PlantedPanel>("PlantedPanel"))", "src/ui/widgets/PlantedPanel.cpp",
                    toolkit.registeredIn);
    EXPECT_TRUE(PlacedNowhere(toolkit, {}).empty());
}

}  // namespace placed_components
