#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>
#include <pugixml.hpp>

#include "config/Configure.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/resources/ResourceSystem.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneGroup.h"

// The layouts as the client ships them (data/UI), and every window the window manager can open,
// opened from its layout on the sample data pack as the client opens it.
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(ORRIN_SOURCE_DIR) / "data";
const fs::path kPacked = fs::path(ORRIN_BINARY_DIR) / "resources";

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
        if (!def || IsToolkitClass(*def) || def->buildsItself() || def->Fields().empty())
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

// The sample data pack as the client reads it, its UI root, a player record and a game
// connection that records what is sent.
class ShippedWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(kPacked / "ConfigFiles")) << "the data pack is not built";
        Engine::Paths::SetResourceRoot(kPacked);
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        Configure::LoadConfigure("ConfigFiles/");
        SceneGroupInstance::instance().LoadFile("Xml/");
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
        ASSERT_TRUE(UIRootInstrance::instance()->Center);
        GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
        info.m_ID = 1001;
        info.m_name = "Hero";
        info.m_level = 60;
        info.m_career = 1;
        info.m_sex = 1;
        sent.emplace();
    }
    void TearDown() override { Engine::Transform::SetFindMissHook({}); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, 1.0f / 30);
            TimeTaskManager::instance().Update();
        }
    }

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

    Engine::TestWorld world;
    std::optional<SentFrames> sent;
};

// Each window is opened from its layout, then each tab of it is switched on (its toggles and the
// buttons bound to a tab or page method); no path its code looks up may find nothing.
TEST_F(ShippedWindowsTest, EveryWindowOpensFromItsLayout_AndEveryPathItsCodeLooksUpIsThere) {
    const std::vector<std::string> windows = WindowClasses();
    ASSERT_GT(windows.size(), 50u);
    std::string current;
    std::set<std::string> misses;
    Engine::Transform::SetFindMissHook([&](const Engine::Transform& from, std::string_view path) {
        if (!current.empty())
            misses.insert(current + ": " + from.sceneObject()->name() + " / " + std::string(path));
    });
    std::vector<std::string> faults;
    UIManager& ui = UIManager::instance();
    for (const std::string& name : windows) {
        SCOPED_TRACE(name);
        current = name;
        Engine::Component* window = ui.OpenUI(name, ePanelShowStyle::Nomal);
        Frames(10);
        window = ui.GetUI(name);
        if (!window || !window->sceneObject() || window->transform()->childCount() == 0) {
            faults.push_back(name + ": no layout was placed");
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
        ui.DelAllUI();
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

}  // namespace
