#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ShippedWindow.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIManager.h"

// The windows the client opens by name, outside the map change (which has its own test): the names
// written in the source at the by-name openers, and those the shipped tables hand to them.
namespace windows_by_name {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A name in quotes right after one of the openers' calls: OpenUI("UIWing", ...), OpenByName("UIArena"),
// OpenUI(std::string("UITitle"), ...). Name -> the file that passes it.
std::map<std::string, std::string> NamesInSource() {
    std::map<std::string, std::string> out;
    const fs::path root = fs::path(ORRIN_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
            continue;
        const std::string text = Read(entry.path());
        for (const char* call : {"OpenUI(\"", "OpenUI(std::string(\"", "OpenByName(\""}) {
            const std::string opener = call;
            for (std::size_t at = text.find(opener); at != std::string::npos;
                 at = text.find(opener, at + 1)) {
                const std::size_t begin = at + opener.size();
                const std::size_t end = text.find('"', begin);
                if (end != std::string::npos)
                    out.emplace(text.substr(begin, end - begin),
                                fs::relative(entry.path(), ORRIN_SOURCE_DIR).generic_string());
            }
        }
    }
    return out;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream s(line);
    for (std::string cell; std::getline(s, cell, '\t');)
        out.push_back(cell);
    return out;
}

// The first part of each non-empty cell of a column of a shipped table, on the rows whose `onlyColumn`
// (when given) holds `onlyValue`.
void AddTableNames(const std::string& table, const std::string& column, char separator,
                   std::map<std::string, std::string>& out, const std::string& onlyColumn = {},
                   const std::string& onlyValue = {}) {
    std::ifstream in(fs::path(ORRIN_SOURCE_DIR) / "data" / "ConfigFiles" / (table + ".txt"));
    ASSERT_TRUE(in) << table;
    std::string line;
    ASSERT_TRUE(std::getline(in, line)) << table;
    const std::vector<std::string> head = Cells(line);
    auto index = [&](const std::string& name) {
        for (std::size_t i = 0; i < head.size(); ++i)
            if (head[i] == name)
                return static_cast<int>(i);
        return -1;
    };
    const int at = index(column);
    const int only = onlyColumn.empty() ? -1 : index(onlyColumn);
    ASSERT_GE(at, 0) << table << "." << column;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = Cells(line);
        if (static_cast<int>(cells.size()) <= at || cells[at].empty())
            continue;
        if (only >= 0 && (static_cast<int>(cells.size()) <= only || cells[only] != onlyValue))
            continue;
        const std::string name = cells[at].substr(0, cells[at].find(separator));
        // "1" stands for no window in the weapon-soul tasks.
        if (!name.empty() && name != "1")
            out.emplace(name, table + "." + column);
    }
}

class WindowsByNameTest : public ShippedWindowTest {
protected:
    static bool HasLayout(Engine::Component* window) {
        for (Engine::Transform* child : window->transform()->children())
            if (child->sceneObject()->name().ends_with("(Clone)"))
                return true;
        return false;
    }
    // Opens the window of that name as the openers do and says what is wrong with it, if anything.
    std::string Opens(const std::string& name) {
        UIManager& windows = UIManager::instance();
        Engine::Component* window = windows.OpenUI(name, ePanelShowStyle::Nomal);
        Frames(6);
        std::string fault;
        if (!window)
            fault = "no window opened";
        else if (!dynamic_cast<IUIPanel*>(window))
            fault = "not a window";
        else if (!window->sceneObject()->activeInHierarchy())
            fault = "not shown";
        else if (!HasLayout(window))
            fault = "its layout did not load";
        windows.CloseAllUI();
        Frames(4);
        return fault;
    }
};

TEST_F(WindowsByNameTest, EveryNameTheOpenersPass_OpensAWindowFromItsLayout) {
    std::map<std::string, std::string> names = NamesInSource();
    ASSERT_GE(names.size(), 9u) << "the openers' names were not found in the source";
    AddTableNames("ItemDef", "m_uiName", ';', names);
    AddTableNames("Daily_goalDef", "m_uiName", ';', names);
    AddTableNames("ForecastRewardDef", "m_uiName", ';', names);
    AddTableNames("MakeStrongDef", "m_uIName", ';', names);
    AddTableNames("WeaponSoulTaskDef", "m_openUIName", ';', names);
    AddTableNames("EliteChallengeDef", "m_transSetting", ',', names, "m_transType", "1");
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [name, from] : names) {
        const std::string fault = Opens(name);
        EXPECT_TRUE(fault.empty()) << name << " (passed in " << from << "): " << fault;
    }
}

// The manager's by-name open makes nothing of a name that is no window class, and keeps no entry
// for it.
TEST_F(WindowsByNameTest, ANameOfNoWindowClassOpensNothing) {
    UIManager& windows = UIManager::instance();
    const std::size_t count = windows.Windows().size();
    EXPECT_EQ(windows.OpenUI("NoSuchWindow", ePanelShowStyle::Nomal), nullptr);
    EXPECT_EQ(windows.OpenUI("FightingChange", ePanelShowStyle::Nomal), nullptr) << "a component, no window";
    EXPECT_EQ(windows.Windows().size(), count);
}

}  // namespace windows_by_name
