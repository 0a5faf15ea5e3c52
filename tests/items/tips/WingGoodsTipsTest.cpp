/*
 * Tests the tooltip of wing pieces: the type passed as a command picks the visible buttons, and
 * the click handlers either send a request or tell the player what is missing. The fixture loads
 * piece requirements, one wing and the words for numbers, and gives the player that wing. A test
 * puts the piece into the shared wing manager, opens the window, lets the layout arrive and calls
 * the handlers directly, then looks at the recorded requests and messages.
 */
#include "TipsTestSupport.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/WingsTitlesFashion.h"
#include "growth/wings/UIWingMgr.h"
#include "items/tips/UIWingGoodsTips.h"
#include "items/tips/WingGoodsTips.h"
#include "platform/ui/Label.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

constexpr int kPiece = 13000001;
constexpr int kHighPiece = 13000002;

// The numbers are chosen so that the player's wing is good enough for one piece and too low for
// the other.
class WingGoodsTipsTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        Items({{kPiece, 12, 0, 3}, {kHighPiece, 12, 0, 3}});
        TableWriter pieces;
        // A requirement reads "stage;level" and is compared as stage times ten plus level: "2;9"
        // counts as 29 and "4;0" as 40.
        for (auto [id, need] : {std::pair{kPiece, "2;9"}, std::pair{kHighPiece, "4;0"}}) {
            WingEquipmentDef row;
            row.m_id = id;
            row.m_place = 2;
            row.m_level = 1;
            row.m_wingRequirement = need;
            row.SavePublicData(pieces);
        }
        WingEquipmentDefManagerInstance::instance().LoadBytes(pieces.Take());
        TableWriter wings;
        // This wing counts as 35 (quality 3, level 5), between the two requirements; m_wings below
        // makes it the player's.
        WingDef wing;
        wing.m_id = 7;
        wing.m_quality = 3;
        wing.m_level = 5;
        wing.SavePublicData(wings);
        WingDefManagerInstance::instance().LoadBytes(wings.Take());
        TableWriter consts;
        ConstDefineDef open;
        open.m_id = 158;
        open.m_value_list = "0;1";
        open.SavePublicData(consts);
        ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
        Player().m_info.m_wings = 7;
        Text(1011137, "need stage {0} level {1}");
        // Makes the words for 1 to 10 the letters a to j, so a message shows which numbers went
        // into it: 2 reads b and 9 reads i.
        for (int i = 0; i < 10; ++i)
            Text(std::vector<int>{1013263, 1013264, 1011306, 1011240, 1011195, 1011394, 1011340, 1011627,
                                  1011428, 1013265}[static_cast<std::size_t>(i)],
                 std::string(1, static_cast<char>('a' + i)));
    }
    // Returns null while the layout has not arrived, as with frames 0, so callers check the
    // pointer before using it.
    WingGoodsTips* Open(int id, const std::string& command, int frames = 10) {
        // The piece must be in the manager before the window opens. Its slot, 4, is the index the
        // requests are expected to carry.
        UIWingMgr::instance().m_curShowItem = Owned(1, id, 4);
        UIWingGoodsTips* window =
            UIManager::instance().OpenUI<UIWingGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        window->SetCommand(command);
        Frames(frames);
        return window->tips();
    }
    // The reference can be empty, so it is tested before the object is asked for its state.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& o) { return o.Get() && o->active(); }
};

TEST_F(WingGoodsTipsTest, TheTypeChoosesTheButtonsAndWaitsForTheLayout) {
    // With no frames run there is no view yet; the command has to be kept and applied once the
    // layout is in.
    WingGoodsTips* view = Open(kPiece, "6", 0);
    EXPECT_EQ(view, nullptr);
    Frames(10);
    view = UIManager::instance().GetUI<UIWingGoodsTips>()->tips();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->m_quchu));
    EXPECT_FALSE(Shown(view->m_equipBtn));
    struct Case {
        int type;
        int shown;
    };
    // Counts the visible buttons among the seven: type 1 shows two, type 4 none. Calling
    // ShowByType repeatedly on one view also proves that buttons of the previous type are switched
    // off again.
    for (const Case& c : {Case{1, 2}, Case{2, 1}, Case{4, 0}, Case{7, 1}}) {
        view->ShowByType(c.type);
        int shown = 0;
        for (const auto* b : {&view->m_equipBtn, &view->m_fenxiangBtn, &view->m_touruBtn, &view->m_xiexiaBtn,
                              &view->m_cunru, &view->m_quchu, &view->m_fuliquchu})
            shown += Shown(*b) ? 1 : 0;
        EXPECT_EQ(shown, c.shown) << c.type;
        EXPECT_EQ(Shown(view->m_expTrans), c.type == 2) << c.type;
    }
    EXPECT_EQ(view->m_yaoqiu->color().r, 1.0f);
}

TEST_F(WingGoodsTipsTest, WearingComparesStageTimesTenPlusLevel) {
    WatchMessages();
    WingGoodsTips* view = Open(kPiece, "1");
    ASSERT_NE(view, nullptr);
    // Drops whatever the opening sent, so that only the click is counted.
    sent.Clear();
    view->OnClickEquip();  // 35 >= 29
    const auto on = SentAs<ProtoNetWorkMessage::c2gs_wing_equip_on>(32287);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on[0].index(), 4);
    EXPECT_TRUE(messages.empty());

    view = Open(kHighPiece, "1");
    sent.Clear();
    view->OnClickEquip();  // 35 < 40
    EXPECT_EQ(Sent(32287), 0);
    // The need "4;0" turns into d for stage 4, while level 0 has no word and leaves the end of the
    // message empty.
    EXPECT_EQ(messages, (std::vector<std::string>{"need stage d level "}));
}

TEST_F(WingGoodsTipsTest, APlayerWithoutAWingIsToldTheNeedAndNothingIsSent) {
    WatchMessages();
    // Zero means no wing, so there is nothing to compare and even the lower requirement, "2;9", is
    // refused and reported as b and i.
    Player().m_info.m_wings = 0;
    WingGoodsTips* view = Open(kPiece, "1");
    ASSERT_NE(view, nullptr);
    sent.Clear();
    view->OnClickEquip();
    EXPECT_EQ(Sent(32287), 0);
    EXPECT_EQ(messages, (std::vector<std::string>{"need stage b level i"}));
    // The refusal also hides the window.
    EXPECT_EQ(UIManager::instance().GetUI<UIWingGoodsTips>()->m_isShow, false);
}

TEST_F(WingGoodsTipsTest, AWornPieceSendsNothingAndTheWarehouseButtonsSendTheSlot) {
    WingGoodsTips* view = Open(kPiece, "1");
    ASSERT_NE(view, nullptr);
    // Marks the piece as already worn after the opening, so the handler has to look at the list
    // when clicked. The wing's 35 would otherwise satisfy the 29 and a request would go out.
    UIWingMgr::instance().m_idList = {kPiece};
    sent.Clear();
    view->OnClickEquip();
    EXPECT_EQ(Sent(32287), 0);
    // Types 5, 6 and 7 open the same piece with different storage buttons, and each handler has
    // its own request id.
    view = Open(kPiece, "5");
    sent.Clear();
    view->OnClickCunRu();
    const auto put = SentAs<ProtoNetWorkMessage::c2gs_bag_to_warehouse>(16020);
    ASSERT_EQ(put.size(), 1u);
    EXPECT_EQ(put[0].index(), 4);
    view = Open(kPiece, "6");
    sent.Clear();
    view->OnClickQuChu();
    EXPECT_EQ(Sent(16021), 1);
    view = Open(kPiece, "7");
    sent.Clear();
    view->OnClickFuLiQuChu();
    EXPECT_EQ(Sent(27061), 1);
}

}  // namespace
