#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/WinMain.h"
#include "config/Configure.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "core/resources/ResourceSystem.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "helpers/HelpersTestSupport.h"
#include "login/AutoLoginDriver.h"
#include "platform/ClassRegistry.h"
#include "platform/FindMissHook.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_28xxx.pb.h"
#include "pvp/NewShaBaKe.h"
#include "pvp/UINewShaBaKe.h"
#include "social/PlayerInfo.h"
#include "social/RankLookProcesser.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/UIMain.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneGroup.h"

#include "support/ShippedWindow.h"

// The layouts as the client ships them (data/UI), and every window the window manager can open,
// opened from its layout on the sample data pack as the client opens it.
namespace shipped_layouts {

namespace fs = std::filesystem;

const fs::path kData = fs::path(ORRIN_SOURCE_DIR) / "data";

// Faults that work on other branches is mending; each entry is removed with its fix. Entries are
// "Window: path looked up" or "file: object path: Class" as the tests report them.
const std::set<std::string> kKnownFaults = {};

// The toolkit's own widgets have optional fields; game classes live outside its namespace.
bool IsToolkitClass(const Engine::ClassDef& def) {
    const std::string mangled = def.type().name();
    return mangled.rfind("N6Engine", 0) == 0;
}

std::vector<fs::path> Layouts() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kData / "UI"))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A component of a game class that registers fields and has none of them bound shows nothing:
// its references are all null. Classes that find or make their parts themselves say so.
void FindBare(const pugi::xml_node& object, const std::string& path, const std::string& file,
              std::vector<std::string>& out) {
    for (pugi::xml_node child : object.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string tag = child.name();
        if (tag == "Object") {
            FindBare(child, path + "/" + child.attribute("name").value(), file, out);
            continue;
        }
        const Engine::ClassDef* def = Engine::ClassRegistry::Find(tag);
        if (!def || IsToolkitClass(*def) || Engine::SelfBuiltClasses::Contains(tag) || def->Fields().empty())
            continue;
        bool bound = false;
        for (pugi::xml_attribute a : child.attributes())
            bound = bound || def->FindField(a.name()) != nullptr;
        for (pugi::xml_node f : child.children())
            bound = bound || (f.type() == pugi::node_element && def->FindField(f.name()) != nullptr);
        if (!bound)
            out.push_back(file + ": " + path + ": " + tag);
    }
}

TEST(ShippedLayouts, NoGameComponentIsPlacedWithNothingBound) {
    std::vector<std::string> bare;
    for (const fs::path& file : Layouts()) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(file.c_str())) << file;
        const pugi::xml_node root = doc.document_element();
        if (std::string(root.name()) != "Object")
            continue;
        FindBare(root, root.attribute("name").value(), fs::relative(file, kData).string(), bare);
    }
    for (const std::string& fault : bare)
        if (!kKnownFaults.count(fault))
            ADD_FAILURE() << fault << " is placed with none of its fields bound";
}

// A bare component is caught, one that binds a field or says it builds itself is not.
TEST(ShippedLayouts, BareCheck_CatchesAPlantedBareComponent) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<Object name="W">
  <Object name="A"><CimeliaDes/></Object>
  <Object name="B"><CimeliaDes m_name="B"/></Object>
  <Object name="C"><UIPanelControl/><Sprite/></Object>
</Object>)"));
    std::vector<std::string> bare;
    FindBare(doc.document_element(), "W", "UI/Planted.xml", bare);
    EXPECT_EQ(bare, std::vector<std::string>{"UI/Planted.xml: W/A: CimeliaDes"});
}

class ShippedWindowsTest : public ShippedWindowTest {
protected:
    // Every registered class whose object the window manager drives.
    static std::vector<std::string> WindowClasses() {
        std::vector<std::string> out;
        for (const std::string& name : Engine::ClassRegistry::Names()) {
            const Engine::ClassDef* def = Engine::ClassRegistry::Find(name);
            if (!def || !def->creatable() || def->name() != name)
                continue;
            std::unique_ptr<Engine::Component> probe = def->Create();
            if (dynamic_cast<IUIPanel*>(probe.get()))
                out.push_back(name);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

// The castle-war window from its layout on the sample data: its second tab shows the ten parts
// with their icons, the first part's first-level cost and the make caption; a tap on another part
// moves the selection there.
TEST_F(ShippedWindowsTest, CastleSuitTab_ShowsThePartsTheCostAndTheCaption) {
    UIManager::instance().OpenUI<UINewShaBaKe>();
    Frames(10);
    auto* window = UIManager::instance().GetUI<UINewShaBaKe>();
    ASSERT_NE(window, nullptr);
    Engine::Component* root = window->m_sbkPanel.Get();
    ASSERT_NE(root, nullptr);
    Tap(root, "Tabs/Tab2");
    ASSERT_TRUE(Node(root, "Suit")->activeInHierarchy());
    // Each part draws its own icon, named after its place.
    for (const auto& [slot, icon] :
         {std::pair{"1_Weapon", "sbk_1"}, {"2_Cloth", "sbk_2"}, {"10_Gem", "sbk_10"}}) {
        EXPECT_EQ(SpriteName(root, std::string("Suit/Slots/") + slot + "/good"), icon) << slot;
        EXPECT_FALSE(Node(root, std::string("Suit/Slots/") + slot + "/levelbg")->active()) << slot;
    }
    EXPECT_EQ(Text(root, "Suit/LevelUp/Label"), "激活");
    EXPECT_EQ(Text(root, "Suit/Cost/Name"), "霸者精华");
    EXPECT_EQ(Text(root, "Suit/Cost/Count"), "0/1");
    EXPECT_EQ(SpriteName(root, "Suit/Cost/Item"), "item_8080802");
    EXPECT_FALSE(Text(root, "Suit/Attrs/Table/Cur/Row0").empty());
    // The first values say whose they are: what making the part gives.
    EXPECT_EQ(Text(root, "Suit/Attrs/Table/CurTitle"), "激活后属性");
    EXPECT_EQ(Text(root, "Suit/Des").substr(0, 6), "激活");
    Tap(root, "Suit/Slots/3_Helmet");
    EXPECT_NE(Node(root, "Suit/Slots/3_Helmet/Selected"), nullptr);
    // The combo panel opens on its button with the first tier still to reach.
    Tap(root, "Suit/ComboBtn");
    ASSERT_TRUE(Node(root, "Suit/Combo")->activeInHierarchy());
    EXPECT_FALSE(Node(root, "Suit/Combo/Grid/Cur")->activeInHierarchy());
    EXPECT_EQ(Text(root, "Suit/Combo/Grid/Next/Count"), "总等级(0/10)");
}

// Another player's look opens the player view from its layout: the sheet shows that player's
// guild, career and worn weapon, the 'ba' tab that player's worn piece, and a tap on the treasure
// slot the treasure's description.
TEST_F(ShippedWindowsTest, AnotherPlayersView_FillsTheSheetTheBaTabAndTheTreasure) {
    UICimeliaDataMgr::instance().m_StepsStar = 10;
    ProtoNetWorkMessage::gs2c_rank_look look;
    look.set_player_id(7);
    look.set_name("Rook");
    look.set_level(30);
    look.set_career(2);
    look.set_league_name("Sample Guild");
    look.set_zs_level(1);
    look.mutable_attr()->set_career(2);
    look.mutable_attr()->set_sex(1);
    auto* treasure = look.add_cimelia_list();
    treasure->set_id(11010);
    treasure->set_type(1);
    auto* suit = look.add_ba_equips();
    suit->set_type(1);
    auto* piece = suit->add_items();
    piece->set_item_id(8081003);
    piece->set_index(3);
    auto* weapon = look.add_equips();
    weapon->set_id(900005);
    weapon->set_item_id(10010051);
    weapon->set_type(3);
    weapon->set_count(1);
    weapon->set_index(5);
    const std::string body = look.SerializeAsString();
    MessageBase* handler = NetWorkMessage::Processergs2c_rank_look::GetBuilder()->Create();
    ASSERT_TRUE(handler->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    handler->process();
    handler->Release();
    Frames(12);
    auto* window = UIManager::instance().GetUI<UIPlayerInfo>();
    ASSERT_NE(window, nullptr);
    Engine::Component* view = window->sceneObject()->GetComponentInChildren<PlayerInfo>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view, "AttrPanel/Rows/league"), "Sample Guild");
    EXPECT_EQ(Text(view, "AttrPanel/Rows/zsLevel"), "1");
    EXPECT_NE(Text(view, "AttrPanel/Rows/career"), "");
    EXPECT_NE(Text(view, "AttrPanel/Rows/career"), "<none>");
    // The worn weapon in the weapon's slot; a part with nothing worn names itself.
    EXPECT_TRUE(Node(view, "Equip/Slot5/Item")->activeInHierarchy());
    EXPECT_FALSE(Node(view, "Equip/Slot5/Empty")->activeInHierarchy());
    EXPECT_TRUE(Node(view, "Equip/Slot0/Empty")->activeInHierarchy());
    Tap(view, "Tabs/Ba");
    ASSERT_TRUE(Node(view, "BaPanel")->activeInHierarchy());
    EXPECT_EQ(SpriteName(view, "BaPanel/Slots/Slot3/good"), "item_8081003");
    EXPECT_EQ(SpriteName(view, "BaPanel/Slots/Slot1/good"), "");
    EXPECT_EQ(SpriteName(view, "BaPanel/Title"), "taozhuang_1");
    EXPECT_FALSE(Text(view, "BaPanel/Attrs/Table/All/Row0").empty());
    Tap(view, "BaoWu/BaoWu0");
    ASSERT_TRUE(Node(view, "CimeliaDes")->activeInHierarchy());
    EXPECT_EQ(SpriteName(view, "CimeliaDes/Icon"), "baowu_1");
    EXPECT_FALSE(Text(view, "CimeliaDes/Name").empty());
    EXPECT_FALSE(Node(view, "CimeliaDes/UpgradeBtn")->activeInHierarchy());
    EXPECT_FALSE(Text(view, "CimeliaDes/Attrs/Row(Clone)").empty());
}

// Each window is opened from its layout, then each tab of it is switched on (its toggles and the
// buttons bound to a tab or page method); no path its code looks up may find nothing.
TEST_F(ShippedWindowsTest, EveryWindowOpensFromItsLayout_AndEveryPathItsCodeLooksUpIsThere) {
    const std::vector<std::string> windows = WindowClasses();
    ASSERT_GT(windows.size(), 50u);
    std::string current;
    std::set<std::string> misses;
    Engine::SetFindMissHook([&](const Engine::Transform& from, std::string_view path) {
        if (!current.empty())
            misses.insert(current + ": " + from.sceneObject()->name() + " / " + std::string(path));
    });
    std::vector<std::string> faults;
    UIManager& ui = UIManager::instance();
    // The main view is open under every window, as in play.
    ui.OpenUI<UIMain>();
    Frames(15);
    for (const std::string& name : windows) {
        if (name == "UIMain" || name == "HFUIPanelBase")
            continue;  // open throughout; the module windows' host is named by the module
        SCOPED_TRACE(name);
        // Every anchor shown, the bottom bar folded: the main view as the player finds it.
        UIRootInstrance::instance()->bIsBottomFlag = false;
        UIRootInstrance::instance()->ShieldAllUI(true);
        current = name;
        ui.OpenUI(name, ePanelShowStyle::Nomal);
        // A window may close itself once it finds nothing to show; its layout counts once placed.
        bool placed = false;
        for (int i = 0; i < 10; ++i) {
            Frames(1);
            Engine::Component* w = ui.GetUI(name);
            placed = placed || (w && w->sceneObject() && w->transform()->childCount() > 0);
        }
        Engine::Component* window = ui.GetUI(name);
        if (!placed) {
            faults.push_back(name + ": no layout was placed");
        } else if (!window || !window->sceneObject() || window->transform()->childCount() == 0) {
            // Closed itself: nothing of it is left to switch.
        } else {
            Engine::SceneObject* root = window->sceneObject();
            std::vector<Engine::Ref<Engine::UI::Toggle>> toggles;
            for (auto* toggle : root->GetComponentsInChildren<Engine::UI::Toggle>(false))
                toggles.emplace_back(toggle);
            std::vector<Engine::MethodRef> tabs;
            for (auto* button : root->GetComponentsInChildren<Engine::UI::Button>(false))
                for (const Engine::MethodRef& click : button->m_onClick)
                    if (click.method.find("Tab") != std::string::npos ||
                        click.method.find("Page") != std::string::npos)
                        tabs.push_back(click);
            for (const auto& toggle : toggles)
                if (toggle && toggle->sceneObject()->activeInHierarchy()) {
                    toggle->set_value(true);
                    Frames(3);
                }
            for (const Engine::MethodRef& tab : tabs)
                if (tab.valid()) {
                    tab.Invoke();
                    Frames(3);
                }
        }
        current.clear();
        // Closed as the player closes it (a shielding window gives the other anchors back), then
        // deleted with whatever it opened.
        ui.BeginShowPanel(name, false, ePanelShowStyle::Nomal);
        Frames(2);
        ui.CloseAllUI();
        ui.OpenUI<UIMain>();
        ui.DelAllUIExcept<UIMain>();
        Frames(2);
    }
    for (const std::string& miss : misses)
        faults.push_back(miss + ": nothing there");
    for (const std::string& fault : faults) {
        bool known = false;
        for (const std::string& k : kKnownFaults)
            known = known || fault.rfind(k, 0) == 0;
        if (!known)
            ADD_FAILURE() << fault;
    }
}

}  // namespace shipped_layouts
