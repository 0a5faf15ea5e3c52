/*
 * Checks the make-strong window against its real layout: how rows are grouped under titles, which
 * group is shown, which entry is ringed and when teleporting is refused. The fixture writes the
 * layout and its path entry, starts the resource system and loads four rows in two groups. Open
 * sets the window's static start values, opens it and runs frames until the lists can be read, so
 * the tests look up nodes only after that.
 */
#include "../wings/WingTestSupport.h"
#include "growth/talent/StrongInfoManager.h"
#include "growth/talent/UIStrong.h"
#include "helpers/UICommonMethod.h"
#include "ui/widgets/ScaleButton.h"
#include "world/scene/MapData.h"

namespace {

class UIStrongTest : public WingTest {
protected:
    void SetUp() override {
        WingTest::SetUp();
        world.WriteResource("UI/UIStrong.xml", DataFile("UI/UIStrong.xml"));
        world.WriteResource("ResourcePathList.xml",
                            "<root><e head=\"UIStrong\" value=\"UI/UIStrong\" type=\"1\"/></root>");
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        Text(11, "A");
        Text(12, "B");
        Text(13, "C");
        TableWriter w;
        struct Row {
            int id, index, head, openType;
        };
        // Group 1 holds rows 1 and 2, and group 2 holds rows 3 and 4. The head texts differ within
        // a group, so a title taken from the wrong row shows up as "B".
        for (const Row& r : {Row{1, 1, 11, 1}, Row{2, 1, 12, 1}, Row{3, 2, 13, 0}, Row{4, 2, 12, 2}}) {
            MakeStrongDef row;
            row.m_id = r.id;
            row.m_index = r.index;
            row.m_headName = r.head;
            row.m_openType = r.openType;
            row.SavePublicData(w);
        }
        MakeStrongDefManagerInstance::instance().LoadBytes(w.Take());
    }
    UIStrong* Open(int row, const char* command = nullptr) {
        // These are static and outlive a window, so they are set anew before each opening.
        UIStrong::m_startIndex = 2;
        UIStrong::m_rowIndex = row;
        UIStrong* window = ui().OpenUI<UIStrong>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (command)
            window->SetCommand(command);
        Frames(10);
        return window;
    }
    static StrongInfoList* Entries(UIStrong* w) {
        return UICommon::UICommonMethod::FindComponent<StrongInfoList>(w->sceneObject(),
                                                                       "UIStrong(Clone)/StrongList/infolist");
    }
};

TEST_F(UIStrongTest, GroupsTakeTheirFirstRowsTitleAndRowZeroSelectsTheFirstType) {
    const auto& heads = StrongInfoManager::instance().GetHead();
    std::vector<std::pair<int, std::string>> listed(heads.begin(), heads.end());
    // Group 1 is "A" from row 1, not "B" from row 2; group 2 is "C" from row 3.
    EXPECT_EQ(listed, (std::vector<std::pair<int, std::string>>{{1, "A"}, {2, "C"}}));
    UIStrong* window = Open(0);
    ASSERT_NE(window->m_Nodes.Get(), nullptr);
    StrongInfoList* entries = Entries(window);
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->Node(0)->m_def->m_id, 1);
    EXPECT_EQ(entries->m_createNode.size(), 1u);
    EXPECT_EQ(StrongInfoManager::instance().m_seleteIndex, 1);
}

TEST_F(UIStrongTest, TheChosenWayAloneCarriesItsRing) {
    UIStrong* window = Open(0);
    StrongTypeList* types = window->m_Nodes.Get();
    ASSERT_NE(types, nullptr);
    // A missing node, button or ring counts as not ringed, and a ring under a hidden parent does
    // too.
    auto ringed = [&](int k) {
        StrongTypeNode* node = types->Node(k);
        ScaleButton* button = node ? node->m_button.Get() : nullptr;
        Engine::SceneObject* ring = button ? button->m_objSelect.Get() : nullptr;
        return ring && ring->activeInHierarchy();
    };
    EXPECT_TRUE(ringed(0));
    EXPECT_FALSE(ringed(1));
    types->Node(1)->Click();
    Frames(2);
    EXPECT_FALSE(ringed(0));
    EXPECT_TRUE(ringed(1));
}

TEST_F(UIStrongTest, CommandsChooseTheirRowBeforeOrAfterTheLayoutAndOthersAreIgnored) {
    // The command wins over the row index: index 1 is given, yet group 2 opens with row 3 on top.
    UIStrong* window = Open(1, "2");
    StrongInfoList* entries = Entries(window);
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->Node(0)->m_def->m_id, 3);
    EXPECT_FALSE(entries->Node(0)->m_button->active()) << "open type 0 has no go button";
    EXPECT_TRUE(entries->Node(1)->m_button->active());
    // No group has index 4, so the list stays as it was.
    window->SetCommand("4");
    EXPECT_EQ(entries->Node(0)->m_def->m_id, 3);
    // With the layout loaded, a command takes effect at once and needs no further frame.
    window->SetCommand("1");
    EXPECT_EQ(entries->Node(0)->m_def->m_id, 1);
}

TEST_F(UIStrongTest, NoTeleportWhileTheMapChanges) {
    UIStrong* window = Open(2);
    StrongInfoList* entries = Entries(window);
    ASSERT_NE(entries, nullptr);
    StrongInfoNode* fly = entries->Node(1);
    // Confirms that the entry is row 4, the one with open type 2, before the teleport is tried.
    ASSERT_EQ(fly->m_def->m_openType, 2);
    GameGlobalData::instance().mapData().set_m_isChangingMap(true);
    // Drops what opening the window sent, so the count below covers CanFly alone.
    sent.Clear();
    fly->CanFly();
    EXPECT_EQ(Sent(12039), 0);
    // A refused teleport also leaves the window open.
    EXPECT_TRUE(window->m_isShow);
}

}  // namespace
