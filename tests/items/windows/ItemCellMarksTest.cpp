#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "../ItemsTestSupport.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "growth/samsara/SamsaraMgr.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "items/store/EquipMents.h"
#include "items/tips/UIWingGoodsTips.h"
#include "items/windows/characterEquipItem.h"
#include "items/windows/characterGoldEggHouseItem.h"
#include "items/windows/characterWHouseItem.h"
#include "items/windows/showEquipCanEquip.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIManager.h"

namespace {

std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rings worn at 500 and 300; candidates at 300, 250, 301. A weapon worn at 400; candidates at
// 399, 400, 401, and one for another career.
constexpr int kStrongRing = 901, kWeakRing = 902, kRing300 = 903, kRing250 = 904, kRing301 = 905;
constexpr int kWornWeapon = 101, kWeapon399 = 102, kWeapon400 = 103, kWeapon401 = 104, kMageWeapon = 105;

class ItemCellMarksTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        Items({{kStrongRing, 3, 0, 1, 9},
               {kWeakRing, 3, 0, 1, 9},
               {kRing300, 3, 0, 1, 9},
               {kRing250, 3, 0, 1, 9},
               {kRing301, 3, 0, 1, 9},
               {kWornWeapon, 3, 0, 1, 1},
               {kWeapon399, 3, 0, 1, 1},
               {kWeapon400, 3, 0, 1, 1},
               {kWeapon401, 3, 0, 1, 1},
               {kMageWeapon, 3, 0, 1, 1, 0, 2}});
        TableWriter w;
        // Physical defence weighs one: the defence is the combat power.
        for (const auto& [id, power] : {std::pair{kStrongRing, 500},
                                        {kWeakRing, 300},
                                        {kRing300, 300},
                                        {kRing250, 250},
                                        {kRing301, 301},
                                        {kWornWeapon, 400},
                                        {kWeapon399, 399},
                                        {kWeapon400, 400},
                                        {kWeapon401, 401},
                                        {kMageWeapon, 999}}) {
            EquipmentDef row;
            row.m_id = id;
            row.m_phy_defence = std::to_string(power);
            row.SavePublicData(w);
        }
        EquipmentDefManagerInstance::instance().LoadBytes(w.Take());
        Player().m_info.m_career = 1;
        Player().m_info.m_sex = 0;
        Player().m_info.m_level = 99;
        LanguageManager::instance().m_language.InsertOrAssign(1094200, "更好");
        LanguageManager::instance().m_language.InsertOrAssign(1094201, "更差");
    }
    void Wear(EquipPart part, int itemId) {
        Player().m_equips.GetEquipMent(part)->m_Item = Owned(itemId, itemId, 1, static_cast<int>(part));
    }
    void TakeOffAll() {
        for (EquipMent& slot : Player().m_equips.m_equips)
            slot.m_Item.reset();
    }
    static Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    // A cell made in code with the widgets every cell kind shares: for the gold-egg cell, which no
    // layout places itself.
    template <class Cell>
    Cell* Make() {
        Engine::SceneObject* o = Engine::SceneObject::Create("cell");
        Cell* cell = o->AddComponent<Cell>();
        cell->m_icon = Child(o, "icon")->AddComponent<Engine::UI::Sprite>();
        cell->m_qua = Child(o, "qua")->AddComponent<Engine::UI::Sprite>();
        cell->m_mark = Child(o, "mark")->AddComponent<Engine::UI::Sprite>();
        cell->m_markLab = Child(o, "lab")->AddComponent<Engine::UI::Label>();
        cell->m_num = Child(o, "num")->AddComponent<Engine::UI::Label>();
        return cell;
    }
    // The cell template of a shipped window (the bag's cell in UIBagPanel, the warehouse's in
    // UIWareHouse), taken out of the window and shown, as the window's clones are.
    template <class Cell>
    Cell* Shipped(const std::string& layout) {
        world.WriteResource("UI/" + layout + ".xml", DataFile("UI/" + layout + ".xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/" + layout);
        EXPECT_TRUE(prefab) << layout;
        Engine::SceneObject* root = prefab ? prefab->Instantiate() : nullptr;
        Cell* cell = root ? root->GetComponentInChildren<Cell>(true) : nullptr;
        EXPECT_NE(cell, nullptr) << layout;
        if (cell) {
            cell->transform()->SetParent(nullptr, false);
            cell->sceneObject()->set_active(true);
        }
        world.Step(1);
        return cell;
    }
    // "up", "down", "none" (shown without a sprite) or "hidden"; a shipped cell's arrow has its
    // word shown beside it ("up 更好").
    template <class Cell>
    static std::string Mark(const Cell* cell) {
        const Engine::UI::Sprite* mark = cell->m_mark.Get();
        Engine::Transform* word = mark->transform()->parent()->Find("MarkWord");
        if (!mark->sceneObject()->active())
            return word && word->sceneObject()->active() ? "hidden, its word shown" : "hidden";
        if (word && word->sceneObject()->activeInHierarchy())
            return BareMark(mark) + " " + word->sceneObject()->GetComponent<Engine::UI::Label>()->text();
        return BareMark(mark);
    }
    static std::string BareMark(const Engine::UI::Sprite* mark) {
        if (mark->spriteName() == "ui_common_arrow_01")
            return mark->sceneObject()->GetComponent<Engine::UI::TweenAlpha>() ? "up" : "up, still";
        return mark->spriteName() == "Common_Down" ? "down" : mark->spriteName().empty() ? "none" : "?";
    }
    // What a shipped cell shows for a bare mark: its arrow with the word beside it.
    static std::string Worded(const std::string& bare) {
        return bare == "up" ? "up 更好" : bare == "down" ? "down 更差" : bare;
    }
};

TEST_F(ItemCellMarksTest, ArrowByCombatPowerAgainstTheWornPiece_EachCellKindItsOwnWay) {
    struct Case {
        const char* name;
        bool bothRings;  // else one ring worn
        bool weaponWorn;
        int item;
        const char* bag;
        const char* warehouse;  // the gold-egg cell marks the same way
    };
    const Case cases[] = {
        {"ring as strong as the weaker worn one", true, true, kRing300, "none", "hidden"},
        {"ring below both worn ones", true, true, kRing250, "down", "hidden"},
        {"ring above the weaker worn one", true, true, kRing301, "up", "up"},
        {"ring as strong as the stronger worn one", true, true, kStrongRing, "up", "up"},
        {"ring beside a free side", false, true, kRing250, "up", "hidden"},
        {"weapon below the worn one", true, true, kWeapon399, "down", "hidden"},
        {"weapon equal to the worn one", true, true, kWeapon400, "none", "hidden"},
        {"weapon above the worn one", true, true, kWeapon401, "up", "up"},
        {"weapon with nothing worn", true, false, kWeapon399, "up", "up"},
        {"weapon for another career", true, false, kMageWeapon, "hidden", "hidden"},
    };
    auto* bag = Shipped<characterEquipItem>("UIBagPanel");
    auto* warehouse = Shipped<characterWHouseItem>("UIWareHouse");
    auto* egg = Make<characterGoldEggHouseItem>();
    ASSERT_TRUE(bag && warehouse);
    for (const Case& c : cases) {
        TakeOffAll();
        Wear(EquipPart::LeftRing, kStrongRing);
        if (c.bothRings)
            Wear(EquipPart::RightRing, kWeakRing);
        if (c.weaponWorn)
            Wear(EquipPart::Weapon, kWornWeapon);
        auto item = Owned(7, c.item, 1, 3);
        bag->SetData(item, true, false, false);
        warehouse->SetData(item, eShowGoodTipsType::SHOW_WHGET);
        egg->SetData(item, eShowGoodTipsType::SHOW_GOLDEGG);
        EXPECT_EQ(Mark(bag), Worded(c.bag)) << c.name;
        EXPECT_EQ(Mark(warehouse), Worded(c.warehouse)) << c.name;
        EXPECT_EQ(Mark(egg), c.warehouse) << c.name;
    }
    // An emptied cell keeps no word of the piece it showed.
    bag->SetData(nullptr, true, false, false);
    EXPECT_EQ(Mark(bag), "hidden");
}

TEST_F(ItemCellMarksTest, AnotherCareersPieceShowsItsStrengthenLevelButNoArrow) {
    auto record = Record(7, kMageWeapon, 1, 3);
    record.set_strong_level(3);
    auto item = std::make_shared<Item>(record);
    auto* bag = Shipped<characterEquipItem>("UIBagPanel");
    auto* egg = Make<characterGoldEggHouseItem>();
    ASSERT_NE(bag, nullptr);
    bag->SetData(item, true, false, false);
    egg->SetData(item, eShowGoodTipsType::SHOW_GOLDEGG);
    for (const Engine::UI::Label* lab : {bag->m_markLab.Get(), egg->m_markLab.Get()}) {
        EXPECT_TRUE(lab->sceneObject()->active());
        EXPECT_EQ(lab->text(), "+3");
    }
    EXPECT_EQ(Mark(bag), "hidden");
    EXPECT_EQ(Mark(egg), "hidden");
}

TEST_F(ItemCellMarksTest, GoldEggCell_FillsAndEmpties_ItsTapOpensTheListsTips) {
    auto* egg = Make<characterGoldEggHouseItem>();
    egg->SetData(Owned(7, kWeapon401, 5, 3), eShowGoodTipsType::SHOW_GOLDEGG);
    EXPECT_EQ(egg->m_num->text(), "5");
    EXPECT_TRUE(egg->m_qua->sceneObject()->active());
    ASSERT_NE(egg->m_box.Get(), nullptr);
    EXPECT_TRUE(egg->m_box->enabled());
    std::shared_ptr<Item> put;
    UIEM::instance().AddEvent<std::shared_ptr<Item>>(UIEventEnum::Artifact_EquipPut, this, &put,
                                                     [&](std::shared_ptr<Item> i) { put = i; });
    egg->mEquipType = eShowGoodTipsType::SHOW_SHENQIPUT;
    egg->ItemCallBackHandler();
    EXPECT_EQ(put, egg->m_CurrentItem);
    UIEM::instance().RemoveEvent<std::shared_ptr<Item>>(UIEventEnum::Artifact_EquipPut, this, &put);
    egg->RemoveData();
    EXPECT_EQ(egg->m_CurrentItem, nullptr);
    EXPECT_EQ(egg->m_icon->spriteName(), "");
    EXPECT_EQ(egg->m_num->text(), "");
    EXPECT_FALSE(egg->m_qua->sceneObject()->active());
    EXPECT_FALSE(egg->m_mark->sceneObject()->active());
    egg->ItemCallBackHandler();  // an empty cell does nothing
}

TEST_F(ItemCellMarksTest, PickRow_ShowsPowerAndStrengthen_TheRowTapTellsTheHost) {
    // The character window's pick-list row, as its layout places it.
    auto* row = Shipped<showEquipCanEquip>("UIMainCharacter");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->ItemIcon.Get(), nullptr);
    Engine::SceneObject* o = row->sceneObject();
    Engine::SceneObject* chose = o->transform()->Find("ChoseBg")->sceneObject();

    showEquipCanEquip* picked = nullptr;
    row->Ref(Owned(7, kWeapon401, 1, 3), true, [&](showEquipCanEquip* r) { picked = r; });
    EXPECT_TRUE(row->Recommend->active());
    EXPECT_EQ(row->Battle->text(), "401");
    EXPECT_EQ(row->BattleUp->text(), "401");
    EXPECT_FALSE(row->StrengthLv->sceneObject()->active());
    EXPECT_FALSE(chose->active());
    Engine::UI::EventListener::Get(o)->onClick(o);
    EXPECT_EQ(picked, row);
    row->SetSelect();
    EXPECT_TRUE(chose->active());
    row->SetOutSelect();
    EXPECT_FALSE(chose->active());

    auto record = Record(8, kWeapon400, 1, 4);
    record.set_strong_level(3);
    picked = nullptr;
    row->Ref(std::make_shared<Item>(record), false, nullptr);
    EXPECT_FALSE(row->Recommend->active());
    EXPECT_TRUE(row->StrengthLv->sceneObject()->active());
    EXPECT_EQ(row->StrengthLv->text(), "+3");
    Engine::UI::EventListener::Get(o)->onClick(o);  // no host: nothing
    EXPECT_EQ(picked, nullptr);
}

// Wing, special and samsara pieces: level-2 wing piece for place 1 (a level-5 one to wear), a
// special piece for place 3 of use level 40, a samsara piece for place 5 of stage 2 star 1.
constexpr int kWingPiece = 7101, kBetterWing = 7102, kBaPiece = 7201, kSamsaraPiece = 7301;

class SpecialPieceCellTest : public ItemCellMarksTest {
protected:
    void SetUp() override {
        ItemCellMarksTest::SetUp();
        Items({{kWingPiece, 12}, {kBetterWing, 12}, {kBaPiece, 13, 0, 1, 0, 40}, {kSamsaraPiece, 15}});
        TableWriter wings;
        for (const auto& [id, level] : {std::pair{kWingPiece, 2}, {kBetterWing, 5}}) {
            WingEquipmentDef row;
            row.m_id = id;
            row.m_place = 1;
            row.m_level = level;
            row.SavePublicData(wings);
        }
        WingEquipmentDefManagerInstance::instance().LoadBytes(wings.Take());
        TableWriter ba;
        BaEquipmentDef baRow;
        baRow.m_id = kBaPiece;
        baRow.m_place = 3;
        baRow.SavePublicData(ba);
        BaEquipmentDefManagerInstance::instance().LoadBytes(ba.Take());
        TableWriter samsara;
        SamsaraEquipmentDef samsaraRow;
        samsaraRow.m_id = kSamsaraPiece;
        samsaraRow.m_place = 5;
        samsaraRow.m_level = 2;
        samsaraRow.m_star = 1;
        samsaraRow.SavePublicData(samsara);
        SamsaraEquipmentDefManagerInstance::instance().LoadBytes(samsara.Take());
        Player().m_info.m_level = 30;
    }
    template <class Cell>
    Cell* MakeWithMask() {
        Cell* cell = Make<Cell>();
        cell->m_mask = Child(cell->sceneObject(), "mask");
        return cell;
    }
    template <class Cell>
    static bool Marked(const Cell* cell) {
        return cell->m_mark->sceneObject()->active();
    }
    template <class Cell>
    static bool Masked(const Cell* cell) {
        return cell->m_mask->active();
    }
};

// The bag cell shows each piece's ready mark and mask as its manager answers, and redoes them
// when that manager names the piece's place; another place or another kind leaves it alone.
TEST_F(SpecialPieceCellTest, BagCell_MarkAndMaskFollowTheManagers_ByKindAndPlace) {
    auto* wing = Shipped<characterEquipItem>("UIBagPanel");
    auto* ba = Shipped<characterEquipItem>("UIBagPanel");
    auto* samsara = Shipped<characterEquipItem>("UIBagPanel");
    ASSERT_TRUE(wing && ba && samsara && wing->m_mask);
    wing->SetData(Owned(1, kWingPiece, 1, 1), true, false, false);
    ba->SetData(Owned(2, kBaPiece, 1, 2), true, false, false);
    samsara->SetData(Owned(3, kSamsaraPiece, 1, 3), true, false, false);
    // Nothing worn anywhere: each would fill its place. No wing yet, level 30 < 40, no samsara stage.
    for (auto* cell : {wing, ba, samsara}) {
        EXPECT_TRUE(Marked(cell));
        EXPECT_TRUE(Masked(cell));
    }

    ProtoNetWorkMessage::item_info worn;
    worn.set_item_id(kBetterWing);
    worn.set_index(1);
    UIWingMgr::instance().m_infoList = {worn};
    Player().m_info.m_level = 50;
    SamsaraMgr::instance().m_curSamsaraLhId = 2001;
    auto& hub = UIEM::instance();
    struct Step {
        UIEventEnum event;
        int place;
        bool wingMark, baMask, samsaraMask;
    };
    for (const Step& s : {Step{UIEventEnum::WingEquipStateChange, 2, true, true, true},
                          Step{UIEventEnum::BaEquipInBagStateFresh, 1, true, true, true},
                          Step{UIEventEnum::WingEquipStateChange, 1, false, true, true},
                          Step{UIEventEnum::BaEquipInBagStateFresh, 3, false, false, true},
                          Step{UIEventEnum::SamsaraEquipInBagStateFresh, 3, false, false, true},
                          Step{UIEventEnum::SamsaraEquipInBagStateFresh, 5, false, false, false}}) {
        hub.OnEvent<std::int32_t>(s.event, s.place);
        EXPECT_EQ(Marked(wing), s.wingMark) << UIEventManager::KeyName(s.event) << " " << s.place;
        EXPECT_EQ(Masked(ba), s.baMask) << UIEventManager::KeyName(s.event) << " " << s.place;
        EXPECT_EQ(Masked(samsara), s.samsaraMask) << UIEventManager::KeyName(s.event) << " " << s.place;
    }
    // An emptied cell keeps no place: the wing event no longer touches it.
    wing->RemoveData();
    UIWingMgr::instance().m_infoList.clear();
    hub.OnEvent<std::int32_t>(UIEventEnum::WingEquipStateChange, 1);
    EXPECT_FALSE(Marked(wing));
    // A destroyed cell is no longer called.
    Engine::DestroyNow(ba->sceneObject());
    hub.OnEvent<std::int32_t>(UIEventEnum::BaEquipInBagStateFresh, 3);
}

// The warehouse and gold-egg cells mark a wing piece (and the warehouse one a samsara piece) when
// they are filled.
TEST_F(SpecialPieceCellTest, HouseCells_MarkWingAndSamsaraPiecesWhenFilled) {
    auto* warehouse = Shipped<characterWHouseItem>("UIWareHouse");
    auto* egg = MakeWithMask<characterGoldEggHouseItem>();
    ASSERT_TRUE(warehouse && warehouse->m_mask);
    warehouse->SetData(Owned(1, kWingPiece, 1, 1), eShowGoodTipsType::SHOW_WHGET);
    egg->SetData(Owned(1, kWingPiece, 1, 1), eShowGoodTipsType::SHOW_GOLDEGG);
    EXPECT_TRUE(Marked(warehouse));
    EXPECT_TRUE(Marked(egg));
    EXPECT_TRUE(Masked(warehouse));
    ProtoNetWorkMessage::item_info worn;
    worn.set_item_id(kBetterWing);
    worn.set_index(1);
    UIWingMgr::instance().m_infoList = {worn};
    warehouse->SetData(Owned(1, kWingPiece, 1, 1), eShowGoodTipsType::SHOW_WHGET);
    egg->SetData(Owned(1, kWingPiece, 1, 1), eShowGoodTipsType::SHOW_GOLDEGG);
    EXPECT_FALSE(Marked(warehouse));
    EXPECT_FALSE(Marked(egg));
    SamsaraMgr::instance().m_curSamsaraLhId = 2001;
    warehouse->SetData(Owned(2, kSamsaraPiece, 1, 2), eShowGoodTipsType::SHOW_WHGET);
    EXPECT_TRUE(Marked(warehouse));
    EXPECT_FALSE(Masked(warehouse));
}

// A tapped wing piece opens the wing tips, with the buttons of where it was tapped, and never the
// general tips.
TEST_F(SpecialPieceCellTest, TappedWingPiece_OpensTheWingTipsWithTheTapsCommand) {
    auto* bag = Shipped<characterEquipItem>("UIBagPanel");
    auto* warehouse = Shipped<characterWHouseItem>("UIWareHouse");
    auto* egg = Make<characterGoldEggHouseItem>();
    ASSERT_TRUE(bag && warehouse);
    auto* prop = Engine::SceneObject::Create("prop")->AddComponent<Prop>();
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Character;
    struct Case {
        const char* name;
        std::function<void()> tap;
        int command;
    };
    const auto piece = Owned(1, kWingPiece, 1, 1);
    const Case cases[] = {
        {"bag",
         [&] {
             bag->SetData(piece, true, false, false);
             bag->ItemCallBackHandler();
         },
         1},
        {"bag beside the warehouse",
         [&] {
             GameGlobalData::instance().IsOpenWareHouse = true;
             bag->SetData(piece, true, false, false);
             bag->ItemCallBackHandler();
             GameGlobalData::instance().IsOpenWareHouse = false;
         },
         5},
        {"warehouse list",
         [&] {
             warehouse->SetData(piece, eShowGoodTipsType::SHOW_WHGET);
             warehouse->ItemCallBackHandler();
         },
         6},
        {"lottery warehouse",
         [&] {
             warehouse->SetData(piece, eShowGoodTipsType::SHOW_LOTTERYWHGET);
             warehouse->ItemCallBackHandler();
         },
         7},
        {"gold-egg house",
         [&] {
             egg->SetData(piece, eShowGoodTipsType::SHOW_GOLDEGG);
             egg->ItemCallBackHandler();
         },
         6},
        {"gold-egg house, lottery warehouse",
         [&] {
             egg->SetData(piece, eShowGoodTipsType::SHOW_LOTTERYWHGET);
             egg->ItemCallBackHandler();
         },
         7},
        {"reward icon",
         [&] {
             prop->Set(PropData(kWingPiece, 1, false));
             prop->ButtonOnClick();
         },
         4},
    };
    for (const Case& c : cases) {
        UIWingMgr::instance().m_curShowItem.reset();
        c.tap();
        UIWingGoodsTips* tips = UIManager::instance().GetUI<UIWingGoodsTips>();
        ASSERT_NE(tips, nullptr) << c.name;
        EXPECT_EQ(tips->This, c.command) << c.name;
        ASSERT_NE(UIWingMgr::instance().m_curShowItem, nullptr) << c.name;
        EXPECT_EQ(UIWingMgr::instance().m_curShowItem->ItemID(), kWingPiece) << c.name;
        EXPECT_EQ(UIManager::instance().GetUI<UIGoodsTips>(), nullptr) << c.name;
        tips->This = 0;
    }
}

}  // namespace
