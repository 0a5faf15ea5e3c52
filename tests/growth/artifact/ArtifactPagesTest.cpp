/*
 * Tests the refine, equip and smelt pages of the artifact window in a simulated UI. SetUp installs
 * the layouts and sets the price of a refine to 10 fragments and 100 bound coins, so Afford(n)
 * pays for exactly n. Tests open the window, call a page's click methods or deliver a server
 * reply, and then read labels, cells, messages and sent requests. The pages draw on the manager's
 * bag, fragment count and smelting choice, which the tests set directly. A refine request leaves
 * some frames after the click, so frames must run before it can be counted.
 */
#include "../warsoul/SoulsTestSupport.h"
#include "growth/artifact/ArtifacRongLian.h"
#include "growth/artifact/Artifact.h"
#include "growth/artifact/ArtifactHeCheng.h"
#include "growth/artifact/ArtifactItem.h"
#include "growth/artifact/ArtifactLianQi.h"
#include "growth/artifact/ArtifactMgr.h"
#include "growth/artifact/ArtifactProcessers.h"
#include "growth/artifact/ArtifactShenQi.h"
#include "growth/artifact/UIArtifact.h"
#include "helpers/UICommonMethod.h"
#include "items/windows/characterWHouseItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_321xx.pb.h"

namespace {

using namespace ProtoNetWorkMessage;
using UICommon::UICommonMethod;

class ArtifactPagesTest : public SoulsTest {
protected:
    void SetUp() override {
        SoulsTest::SetUp();
        world.WriteResource("UI/UIArtifact.xml", DataFile("UI/UIArtifact.xml"));
        world.WriteResource("ResourcePathList.xml",
                            "<root><e head=\"UIArtifact\" value=\"UI/UIArtifact\" type=\"1\"/>"
                            "<e head=\"UIGoodsTips\" value=\"UI/UIGoodsTips\" type=\"1\"/></root>");
        world.WriteResource("UI/UIGoodsTips.xml", DataFile("UI/UIGoodsTips.xml"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        for (auto [id, text] : {std::pair{8808009, "few fragments"}, std::pair{8808010, "little coin"},
                                std::pair{8808011, "bag full"}, std::pair{8808013, "slots full"},
                                std::pair{1013225, "spent {0}"}, std::pair{1011471, "got {0} {1}"}})
            Text(id, text);
        ArtifactMgr& mgr = ArtifactMgr::instance();
        mgr.IsOpen = true;
        mgr.NeedSuiPian = 10;
        mgr.NeedGold = 100;
    }
    Artifact* Open() {
        UIArtifact* window = ui().OpenUI<UIArtifact>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(5);
        return window ? UICommonMethod::FindComponent<Artifact>(window->sceneObject(),
                                                                "UIArtifact(Clone)/Content")
                      : nullptr;
    }
    template <class Page>
    Page* PageOf(Artifact* c, const char* path) {
        return UICommonMethod::FindComponent<Page>(c->sceneObject(), path);
    }
    // `kinds` distinct artifacts in the bag.
    static void BagOf(int kinds) {
        gs2c_artifact_info info;
        for (int i = 0; i < kinds; ++i) {
            auto* e = info.add_bag_artifacts();
            e->set_artifact_data_id(1000 + i);
            e->set_num(1);
        }
        // Cleared first so that the bag holds exactly `kinds` entries, whatever an earlier call
        // put there.
        ArtifactMgr::instance().ArtifactBagList.Clear();
        ArtifactMgr::instance().OnArtifactInfo(info);
    }
    static void Afford(int times) {
        ArtifactMgr::instance().ArtifactSuiPian = 10 * times;
        Player().m_bindCoin = 100 * times;
    }
};

TEST_F(ArtifactPagesTest, TheLayoutIsSoundAndOpensOnTheRefineTab) {
    // Layout problems are reported without ending the test, so a single run lists them all.
    for (const auto& p : Engine::UI::CheckLayout("UIArtifact.xml", DataFile("UI/UIArtifact.xml")))
        ADD_FAILURE() << p.ToString();
    Artifact* c = Open();
    ASSERT_NE(c, nullptr);
    // Panel 0 is the refine page and panel 1 the equip page; showing one must hide the other.
    EXPECT_TRUE(c->mPanels[0]->activeInHierarchy());
    c->OnClickShenQi();
    EXPECT_TRUE(c->mPanels[1]->activeInHierarchy());
    EXPECT_FALSE(c->mPanels[0]->activeInHierarchy());
}

TEST_F(ArtifactPagesTest, RefineChecksCostsAndTheBagLimits) {
    Artifact* c = Open();
    ArtifactLianQi* refine = PageOf<ArtifactLianQi>(c, "Refine");
    ASSERT_NE(refine, nullptr);
    struct Case {
        bool twenty;
        int kinds, afford;
        const char* refusal;
    };
    // The bag limit is tested in kinds, with one piece of each: a single refine passes at 99 and
    // stops at 100, and twenty at once pass at 89 and stop at 90. Twenty need 200 fragments, so
    // 190 is refused. Coins are short there too (1900 of 2000), yet only the fragment message
    // appears.
    for (const Case& k : {Case{false, 99, 1, nullptr}, Case{false, 100, 1, "bag full"},
                          Case{true, 89, 20, nullptr}, Case{true, 90, 20, "bag full"},
                          Case{true, 0, 19, "few fragments"}, Case{false, 0, 0, "few fragments"}}) {
        BagOf(k.kinds);
        Afford(k.afford);
        WatchMessages();
        sent.Clear();
        // 30 frames are one second, which gets past the click guard started by the previous case.
        // The 40 frames after the click let the effect end and the request leave.
        Frames(30);
        k.twenty ? refine->OnClickLianQi20(false) : refine->OnClickLianQi(false);
        Frames(40);
        if (k.refusal) {
            EXPECT_EQ(Sent(32155), 0) << k.kinds;
            EXPECT_EQ(messages, std::vector<std::string>{k.refusal}) << k.kinds;
        } else {
            ASSERT_EQ(Sent(32155), 1) << k.kinds;
            EXPECT_EQ(SentAs<c2gs_artifact_mixdevice>(32155)[0].times(), k.twenty ? 20 : 1);
        }
    }
    BagOf(0);
    Afford(1);
    // Fragments are plentiful and coins one short, so the coin check is what refuses.
    ArtifactMgr::instance().ArtifactSuiPian = 100;
    Player().m_bindCoin = 99;
    WatchMessages();
    Frames(30);
    refine->OnClickLianQi(false);
    EXPECT_EQ(messages, std::vector<std::string>{"little coin"});
}

TEST_F(ArtifactPagesTest, ClicksDuringTheEffectAreIgnoredUntilTheRequestHasLeft) {
    Artifact* c = Open();
    ArtifactLianQi* refine = PageOf<ArtifactLianQi>(c, "Refine");
    // Pays for a hundred refines, so that no click below is refused for its cost.
    Afford(100);
    sent.Clear();
    refine->OnClickLianQi(false);
    Frames(9);  // 0.3 s
    refine->OnClickLianQi(false);
    Frames(9);  // 0.6 s after the first: past the guard, still in the effect
    refine->OnClickLianQi(false);
    Frames(30);
    EXPECT_EQ(Sent(32155), 1) << "one routine, one request";
    refine->OnClickLianQi(false);
    Frames(40);
    EXPECT_EQ(Sent(32155), 2) << "after the request left, a click refines again";

    // Again without the effect: the request goes one frame later.
    gs2c_artifact_mixdevice twenty;
    Artifacts({{.id = 1000, .level = 3}});
    for (int i = 0; i < 20; ++i)
        twenty.add_artifact_data_ids(1000);
    // Type 2 selects the twenty-fold refine, as the request's times field confirms.
    refine->m_lianQiTimesType = 2;
    sent.Clear();
    Frames(20);
    // The call only starts the routine: nothing is sent on return, and the request is there two
    // frames later.
    refine->OnDoLianQi();
    EXPECT_EQ(Sent(32155), 0);
    Frames(2);
    ASSERT_EQ(Sent(32155), 1);
    EXPECT_EQ(SentAs<c2gs_artifact_mixdevice>(32155)[0].times(), 20);
}

TEST_F(ArtifactPagesTest, RefineResultsShowTheListOrTheSingleArtifactAndSkipBadReplies) {
    Artifacts({{.id = 501, .level = 4}, {.id = 502, .level = 5}});
    // One artifact in the reply means one refine at 25000 fragments, and 万 is ten thousand, hence
    // 2.5万. The longer reply below is charged as twenty refines, 20 * 25000 = 500000, although it
    // names just three artifacts.
    ArtifactMgr::instance().NeedSuiPian = 25000;
    Artifact* c = Open();
    ArtifactLianQi* refine = PageOf<ArtifactLianQi>(c, "Refine");
    WatchMessages();
    gs2c_artifact_mixdevice reply;
    reply.add_artifact_data_ids(502);
    DeliverSoul<NetWorkMessage::Processergs2c_artifact_mixdevice>(reply);
    EXPECT_EQ(messages, (std::vector<std::string>{"spent 2.5万", "got 5 art502"}));
    EXPECT_TRUE(refine->m_AwardObj->activeInHierarchy());
    // The result takes the place of the refine button until OnClickOK brings the button back.
    EXPECT_FALSE(refine->m_BtnLianQiObj->activeInHierarchy());
    EXPECT_EQ(refine->m_AwardItem->m_CfgData->m_id, 502);
    refine->OnClickOK();
    EXPECT_TRUE(refine->m_BtnLianQiObj->activeInHierarchy());

    WatchMessages();
    gs2c_artifact_mixdevice list;
    for (int id : {501, 502, 999})
        list.add_artifact_data_ids(id);
    DeliverSoul<NetWorkMessage::Processergs2c_artifact_mixdevice>(list);
    EXPECT_EQ(messages, std::vector<std::string>{"spent 500000"});
    EXPECT_TRUE(refine->ListObj->activeInHierarchy());
    // 502 keeps its place from the reply. 999 comes last and has no table row; it must not stop
    // the others from being shown.
    EXPECT_EQ(refine->m_AwardListItem[1]->m_CfgData->m_id, 502);
    EXPECT_TRUE(Logged("999")) << "an artifact without a row is logged and skipped";
    refine->OnClickOK();

    WatchMessages();
    DeliverSoul<NetWorkMessage::Processergs2c_artifact_mixdevice>(gs2c_artifact_mixdevice{});
    EXPECT_TRUE(messages.empty()) << "a success without artifacts shows nothing";
    EXPECT_FALSE(refine->m_AwardObj->activeInHierarchy());
}

// Adds smeltable equipment to the page fixture. Pieces fills both the yield table and the item
// table before it puts anything in the bag, as a piece needs a row in each to be a candidate.
class ArtifactSmeltTest : public ArtifactPagesTest {
protected:
    // `count` smeltable pieces in bag slots 1 to count; piece i yields i fragments.
    void Pieces(int count) {
        std::vector<RowSpec> rows;
        TableWriter w;
        for (int i = 1; i <= count; ++i) {
            EquipmentDef row;
            row.m_id = 7000 + i;
            // Yields differ from piece to piece, so the total on the page shows which ones are
            // chosen and not just how many.
            row.m_equipRecover = i;
            row.SavePublicData(w);
        }
        EquipmentDefManagerInstance::instance().LoadBytes(w.Take());
        std::vector<ItemDef> defs;
        for (int i = 1; i <= count; ++i) {
            ItemDef def = Row(7000 + i, 3);
            def.m_overlaycnt = 1;
            defs.push_back(def);
        }
        Items(defs);
        for (int i = 1; i <= count; ++i)
            Put(7000 + i, i);
    }
    ArtifacRongLian* OpenSmelt() {
        Artifact* c = Open();
        c->OnClickRongLian();
        Frames(2);
        return PageOf<ArtifacRongLian>(c, "Smelt");
    }
    // Cells exist without an item, so the filled ones are counted apart from the size of the grid.
    static int Filled(const std::vector<Engine::Ref<characterWHouseItem>>& cells) {
        int n = 0;
        for (const auto& c : cells)
            n += c.Get() && c->m_CurrentItem ? 1 : 0;
        return n;
    }
};

TEST_F(ArtifactSmeltTest, TwelveSlotsYieldsAndTheGrowingGrid) {
    Bag().set_CurGridNum(60);
    Pieces(30);
    ArtifacRongLian* smelt = OpenSmelt();
    ASSERT_NE(smelt, nullptr);
    // Thirty pieces get 32 cells, two of which stay empty.
    EXPECT_EQ(smelt->m_BagEquips.size(), 32u);
    EXPECT_EQ(Filled(smelt->m_BagEquips), 30);
    WatchMessages();
    // Picks 7001 to 7013: twelve fill the slots, and the last is refused with a message and leaves
    // the choice as it was.
    for (int i = 1; i <= 13; ++i)
        UIEM::instance().OnEvent(UIEventEnum::Artifact_EquipGet, Bag().GetPackageItemByConID(7000 + i));
    EXPECT_EQ(messages, std::vector<std::string>{"slots full"});
    EXPECT_EQ(ArtifactMgr::instance().CurrentSelectedItems.size(), 12u);
    EXPECT_EQ(smelt->m_YuLan->text(), "78") << "1 + 2 + ... + 12";
    // Slot index 4 holds 7005, which yields 5, so the total falls from 78 to 73. The gap stays
    // where it is; the pieces behind it do not move up.
    UIEM::instance().OnEvent(UIEventEnum::Artifact_EquipPut, smelt->m_SelectedEquips[4]->m_CurrentItem);
    EXPECT_EQ(smelt->m_SelectedEquips[4]->m_CurrentItem, nullptr);
    EXPECT_EQ(smelt->m_YuLan->text(), "73");
    UIEM::instance().OnEvent(UIEventEnum::Artifact_EquipGet, Bag().GetPackageItemByConID(7020));
    EXPECT_EQ(smelt->m_SelectedEquips[4]->m_CurrentItem->ItemID(), 7020) << "the freed slot is used first";

    // Twenty pieces smelted: the grid keeps its 32 cells.
    for (int i = 1; i <= 20; ++i)
        Bag().RemoveItem(i);
    // A reply without a ret code is a success. It empties the choice and fills the grid from the
    // bag again, where pieces 7021 to 7030 remain.
    gs2c_artifact_smelt ok;
    DeliverSoul<NetWorkMessage::Processergs2c_artifact_smelt>(ok);
    EXPECT_EQ(smelt->m_BagEquips.size(), 32u);
    EXPECT_EQ(Filled(smelt->m_BagEquips), 10);
    EXPECT_EQ(Filled(smelt->m_SelectedEquips), 0);
    EXPECT_EQ(smelt->m_YuLan->text(), "0");
}

// With nothing to smelt the page says so under its empty cells; once the bag holds a piece the word
// goes, and it stays gone while the only piece sits in a slot.
TEST_F(ArtifactSmeltTest, EmptyBagIsSaidInWordsUntilAPieceArrives) {
    Bag().set_CurGridNum(60);
    ArtifacRongLian* smelt = OpenSmelt();
    ASSERT_NE(smelt, nullptr);
    ASSERT_NE(smelt->m_Empty.Get(), nullptr) << "the layout places the word";
    EXPECT_TRUE(smelt->m_Empty->active());
    EXPECT_EQ(smelt->m_BagEquips.size(), 20u) << "the empty cells still show where pieces go";
    Pieces(1);
    // The piece came in while the page was already open, so the grid is brought up to date by an
    // explicit call.
    smelt->UpdateEquipBag();
    EXPECT_FALSE(smelt->m_Empty->active());
    // The only piece moves from the grid into a slot. The word follows what the bag holds and not
    // the filled grid cells, so it must stay hidden.
    smelt->OnClickOneKey();
    EXPECT_EQ(Filled(smelt->m_SelectedEquips), 1);
    EXPECT_FALSE(smelt->m_Empty->active());
}

TEST_F(ArtifactSmeltTest, OneKeyTakesTheFirstTwelveAndSmeltSendsOnlyPositionsStillHoldingTheChoice) {
    Bag().set_CurGridNum(60);
    Pieces(15);
    ArtifacRongLian* smelt = OpenSmelt();
    // Takes the pieces in bag slots 1 to 12 and leaves those in 13 to 15 in the grid.
    smelt->OnClickOneKey();
    EXPECT_EQ(Filled(smelt->m_SelectedEquips), 12);
    EXPECT_EQ(Filled(smelt->m_BagEquips), 3);

    // Slot 3's piece is gone and another piece took its place; slot 5 is empty now.
    Bag().RemoveItem(3);
    // The newcomer has another uid and item id but sits in slot 3. As the request names bag
    // positions only, sending 3 would smelt a piece the player did not choose.
    Bag().AddItem(Owned(99999, 7001, 3));
    Bag().RemoveItem(5);
    sent.Clear();
    smelt->OnClickChongSheng();
    ASSERT_EQ(Sent(32153), 1);
    const auto indexs = SentAs<c2gs_artifact_smelt>(32153)[0].indexs();
    const std::vector<int> sentPositions(indexs.begin(), indexs.end());
    // Twelve chosen, less slots 3 and 5.
    EXPECT_EQ(sentPositions.size(), 10u);
    EXPECT_EQ(std::count(sentPositions.begin(), sentPositions.end(), 3), 0);
    EXPECT_EQ(std::count(sentPositions.begin(), sentPositions.end(), 5), 0);

    gs2c_artifact_smelt refused;
    refused.set_ret_code(2);
    DeliverSoul<NetWorkMessage::Processergs2c_artifact_smelt>(refused);
    EXPECT_EQ(ArtifactMgr::instance().CurrentSelectedItems.size(), 12u) << "a refusal keeps the choice";
}

TEST_F(ArtifactPagesTest, EquipPageBagCellsAndSums) {
    Artifacts({{.id = 1000, .type = 4, .level = 2, .hp = 30, .atkMin = 5, .atkMax = 9}});
    Artifact* c = Open();
    c->OnClickShenQi();
    Frames(2);
    ArtifactShenQi* equip = PageOf<ArtifactShenQi>(c, "Equip");
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->m_Attack->text(), "0-0");
    const auto visible = [&] {
        int n = 0;
        for (const auto& cell : equip->m_BagItems)
            n += cell.Get() && cell->sceneObject()->activeInHierarchy() ? 1 : 0;
        return n;
    };
    // Up to 20 kinds show 20 cells. Above that the numbers follow (kinds / 4 + 1) * 4 in whole
    // division: 21 gives 24, while 24 already gives 28, a spare row of four. The last pair drops
    // to 3 kinds to see the surplus cells hidden.
    for (auto [kinds, cells] : {std::pair{0, 20}, std::pair{20, 20}, std::pair{21, 24}, std::pair{24, 28},
                                std::pair{25, 28}, std::pair{3, 20}}) {
        BagOf(kinds);
        UIEM::instance().OnEvent(UIEventEnum::Artifact_UpdateBag);
        EXPECT_EQ(visible(), cells) << kinds;
    }
    EXPECT_EQ(equip->m_BagItems.size(), 28u) << "cells are hidden, never destroyed";
    gs2c_artifact_equip on;
    on.set_artifact_data_id(1000);
    DeliverSoul<NetWorkMessage::Processergs2c_artifact_equip>(on);
    // Body slots are indexed by type - 1, so an artifact of type 4 sits at 3. With nothing else
    // worn, the sums are just its own values.
    EXPECT_EQ(equip->m_BodyItems[3]->m_CfgData->m_id, 1000);
    EXPECT_EQ(equip->m_Attack->text(), "5-9");
    EXPECT_EQ(equip->m_Life->text(), "30");
    sent.Clear();
    equip->m_BodyItems[3]->OnClick();
    EXPECT_EQ(Sent(32161), 1) << "a worn slot takes off at once";
}

// A bag cell says its artifact's stars and that it beats what is worn: the star bar and the arrow
// were empty sprites, drawn as nothing.
TEST_F(ArtifactPagesTest, BagCells_WriteTheirStarsAndShowTheBetterArrow) {
    Artifacts({{.id = 1000, .type = 4, .level = 2, .star = 3}});
    Artifact* c = Open();
    c->OnClickShenQi();
    Frames(2);
    ArtifactShenQi* equip = PageOf<ArtifactShenQi>(c, "Equip");
    ASSERT_NE(equip, nullptr);
    // BagOf counts up from id 1000, so a bag of one kind holds exactly the artifact whose row is
    // loaded above.
    BagOf(1);
    UIEM::instance().OnEvent(UIEventEnum::Artifact_UpdateBag);
    ArtifactItem* cell = equip->m_BagItems[0].Get();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->m_Star.Get(), nullptr);
    EXPECT_EQ(UICommonMethod::FindComponent<Engine::UI::Label>(cell->m_Star->sceneObject(), "Stars")->text(),
              "\u2605\u2605\u2605");
    ASSERT_NE(cell->m_Arrow.Get(), nullptr);
    EXPECT_TRUE(cell->m_Arrow->sceneObject()->active()) << "nothing of its kind is worn";
    auto* arrow = cell->m_Arrow->sceneObject()->GetComponent<Engine::UI::Sprite>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->spriteName().empty()) << "the arrow draws";
    // The same cell object is read again after its artifact has gone. Cells are kept and reused,
    // so the old stars have to be cleared from it.
    BagOf(0);
    UIEM::instance().OnEvent(UIEventEnum::Artifact_UpdateBag);
    EXPECT_EQ(UICommonMethod::FindComponent<Engine::UI::Label>(cell->m_Star->sceneObject(), "Stars")->text(),
              "");
}

}  // namespace
