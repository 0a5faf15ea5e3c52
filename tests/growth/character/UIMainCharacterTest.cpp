/*
 * Opens the character window in a simulated world and drives it through tab commands, clicks and
 * events, checking the widgets, messages and sent requests that result. The fixture prepares
 * tables, texts, player level and page layouts, then starts the UI; the window's halves appear
 * some frames after opening, so tests step the world before touching them. Later tests cover the
 * attribute sheet, the equipment slots with their pick list, and the treasure slots. Much of the
 * state lives in shared instances and statics, which is why setup, teardown and some test endings
 * reset it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "growth/character/CharacterPages.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/character/characterAttributePanel.h"
#include "growth/character/characterLeft.h"
#include "growth/character/characterRight.h"
#include "growth/treasure/CimeliaDes.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/store/EquipPart.h"
#include "items/windows/showEquipCanEquip.h"
#include "login/StoreReviewMgr.h"
#include "platform/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "social/PlayerInfo.h"
#include "tasks/ChengJiuManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/player/PlayerData.h"

namespace {

// A page hook that counts what the window asks of it.
class CountingPage : public CharacterPage {
public:
    // The tab widget is only tested for presence here, which shows whether the window filled in
    // the host before the hook ran.
    void OnLoaded(const CharacterPageHost& host) override {
        ++loaded;
        rightTab = host.rightTab.Get() != nullptr;
    }
    void Show() override {
        CharacterPage::Show();
        ++shown;
    }
    void OnClickTab1() override { ++tab1; }
    // The counters are static because the window creates the page through the registered factory,
    // so a test has no instance of its own to ask. They outlive a test and are zeroed in SetUp.
    static inline int loaded = 0;
    static inline int shown = 0;
    static inline int tab1 = 0;
    static inline bool rightTab = false;
};

// The constant exists to run the registration during static initialisation, before a test opens a
// window, so that kFashion is built as a CountingPage.
const bool kFashionRegistered =
    CharacterPages::Register(CharacterPages::kFashion, [] { return std::make_unique<CountingPage>(); });

// The smallest layout that can stand in for a page: a root carrying the page's name with one
// child.
std::string Page(const std::string& name) {
    return "<Object name=\"" + name + "\" layer=\"UI\"><Object name=\"Body\" layer=\"UI\"/></Object>";
}

class UIMainCharacterTest : public UITest {
protected:
    // Tables, texts, player level and page layouts are in place before Start and before a window
    // opens, because the tabs' locks and pages depend on them.
    void SetUp() override {
        Engine::Log::SetEcho(false);
        StoreReviewMgr::ResetStatics();
        CountingPage::loaded = CountingPage::shown = CountingPage::tab1 = 0;
        TableWriter unlock;
        // With the player at level 20 set below, the two rows at level 1 are open and the
        // ZhuanSheng_Lv row at 80 is locked. The equipment tab behind BaEquipBtnCallBack gets no
        // row at all, which a later test relies on.
        for (Function_Type type :
             {Function_Type::Skill_Fun, Function_Type::TianFu, Function_Type::ZhuanSheng_Lv}) {
            UnlockDef row;
            row.m_id = static_cast<int>(type);
            row.m_unlockType = 2;
            row.m_level = type == Function_Type::ZhuanSheng_Lv ? 80 : 1;
            row.SavePublicData(unlock);
        }
        UnlockDefManagerInstance::instance().LoadBytes(unlock.Take());
        LanguageManager::instance().m_language.InsertOrAssign(8080803, "ba closed");
        GameGlobalData::instance().playerData().m_info.m_level = 20;
        for (const char* page : {CharacterPages::kTitle, CharacterPages::kRebirth, CharacterPages::kTalent,
                                 CharacterPages::kBaEquip, CharacterPages::kFashion})
            world.WriteResource(std::string("UI/UIPrefab/") + page + ".xml", Page(page));
        Start({{"UIMainCharacter", DataFile("UI/UIMainCharacter.xml")},
               {"UIMainCharacter_1", DataFile("UI/UIMainCharacter_1.xml")}});
        // Both listeners are registered with this fixture as owner, and TearDown must remove them
        // with the same event, type and owner.
        auto& hub = UIEM::instance();
        hub.AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                  [this](const std::string& text) { messages.push_back(text); });
        hub.AddEvent<SkillType>(UIEventEnum::SkillType_Click, this, nullptr,
                                [this](SkillType type) { skillClicks.push_back(type); });
    }
    // The handlers capture the fixture while the hub is a shared instance, so a listener left
    // behind would write into a destroyed object during the next test.
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        UIEM::instance().RemoveEvent<SkillType>(UIEventEnum::SkillType_Click, this, nullptr);
        StoreReviewMgr::ResetStatics();
    }

    // Returns before the layout has loaded: m_characterRight is still null, and commands given now
    // have to wait.
    UIMainCharacter* Open() {
        return ui().OpenUI<UIMainCharacter>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    }
    // A fixed step of 1/30 second keeps the timing the same on every run; 30 frames make one
    // second.
    void Frames(int n) { world.Step(n, 1.0f / 30.0f); }
    // Steps until the window's right half has loaded, a frame at a time and at most `limit`.
    characterRight* Loaded(UIMainCharacter* window, int limit = 120) {
        // Stops in the first frame that has the right half. With the default limit it gives up
        // after 120 frames, four simulated seconds, and returns null, so callers must check the
        // result.
        for (int i = 0; i < limit && !window->m_characterRight.Get(); ++i)
            Frames(1);
        return window->m_characterRight.Get();
    }
    // A null reference counts as inactive, and so does an object that is itself on but has an
    // inactive parent.
    static bool Active(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeInHierarchy(); }

    std::vector<std::string> messages;
    std::vector<SkillType> skillClicks;
};

TEST_F(UIMainCharacterTest, Layouts_AreSound) {
    // Problems are added as failures one by one instead of stopping at the first, so one run lists
    // them for all five layouts.
    for (const char* name : {"UI/UIMainCharacter.xml", "UI/UIMainCharacter_1.xml", "UI/UIChangeName.xml",
                             "UI/UIPrefab/RebirthPanel.xml", "UI/UIPrefab/BaEquipPanel.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << name << ": " << problem.ToString();
}

struct CommandCase {
    std::vector<const char*> commands;  // given before the layout has loaded
    const char* mark;                   // the tab marked once it has loaded; empty: none
    // Expected number of SkillType_Click events; a nonzero value also turns on the skill panel
    // checks below.
    int skillRequests;
};

TEST_F(UIMainCharacterTest, CommandsGivenWhileTheLayoutLoads_AreAppliedOnceItHasLoaded) {
    // When several commands are given, the last one wins: "1" followed by "6" ends on tianFuMark,
    // not on attributeMark.
    const CommandCase cases[] = {
        {{"5"}, "skillMark", 1},       {{"4"}, "", 0},  // rebirth before the load is dropped
        {{"1", "6"}, "tianFuMark", 0}, {{"2"}, "titleMark", 0}, {{"1"}, "attributeMark", 0},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.commands.back());
        SentFrames sent;
        ASSERT_TRUE(sent.connected());
        // The fixture is shared by all cases of the loop, so clicks recorded for the previous case
        // must go first.
        skillClicks.clear();
        UIMainCharacter* window = Open();
        ASSERT_NE(window, nullptr);
        for (const char* command : c.commands)
            window->SetCommand(command);
        // Confirms that the commands really came before the load; otherwise the case would prove
        // nothing about waiting commands.
        EXPECT_EQ(window->m_characterRight.Get(), nullptr);
        characterRight* right = Loaded(window);
        // Loaded returns as soon as the right half exists, so two more frames give the waiting
        // command time to take effect.
        Frames(2);
        ASSERT_NE(right, nullptr);
        // Copied into a string so that the comparisons below compare text and not the addresses of
        // literals.
        const std::string mark = c.mark;
        const Engine::Ref<Engine::SceneObject> expected = mark == "skillMark"    ? right->skillMark
                                                          : mark == "tianFuMark" ? right->tianFuMark
                                                          : mark == "titleMark"  ? right->titleMark
                                                          : mark == "attributeMark"
                                                              ? right->attributeMark
                                                              : Engine::Ref<Engine::SceneObject>();
        // For the dropped command the expected reference is null, so this also checks that no tab
        // was marked at all.
        EXPECT_EQ(right->m_preCheckMark, expected);
        if (expected) {
            EXPECT_TRUE(Active(expected));
        }
        EXPECT_EQ(skillClicks.size(), static_cast<std::size_t>(c.skillRequests));
        if (c.skillRequests) {
            EXPECT_TRUE(Active(right->skillPanel));
            // The skills tab asks for the skill list each time it is chosen.
            sent.Clear();
            right->SkillBtnClick();
            sent.Only<ProtoNetWorkMessage::c2gs_open_skill>(12033);
        }
        // A used command need not be erased: "4" and "1" may still stand in the field after the
        // load, so the check allows both.
        EXPECT_TRUE(window->command.empty() || window->command == "4" || window->command == "1");
        // Talent and title come from page layouts of their own and count as one load; skills and
        // attributes are part of the right half and load nothing.
        EXPECT_EQ(right->loadCount(), mark == "tianFuMark" || mark == "titleMark" ? 1 : 0);
        // The window must be gone before the next case, since that case has to start from a layout
        // that is not loaded yet.
        ui().DelAllUI();
        Frames(2);
    }
}

TEST_F(UIMainCharacterTest, PagesLoadOnceAndAreThenOnlyShownAndHidden) {
    UIMainCharacter* window = Open();
    Frames(5);
    characterRight* right = window->m_characterRight.Get();
    ASSERT_NE(right, nullptr);

    right->FashionBtnCallBack();
    // The page is available right after the click, without a frame in between. The pointer is kept
    // to prove later that the same object is reused.
    CharacterPage* fashion = right->LoadedPage(CharacterPages::kFashion);
    ASSERT_NE(fashion, nullptr);
    EXPECT_TRUE(CountingPage::rightTab);  // the host's widgets were handed over
    EXPECT_TRUE(Active(right->fashionTab1));
    right->OnClickTab1();
    EXPECT_EQ(CountingPage::tab1, 1);

    right->AttributeBtnChangeCallBack();  // hides the page, shows the equipment half again
    EXPECT_FALSE(fashion->root()->active());
    EXPECT_TRUE(Active(right->m_characterLeftPanel));
    EXPECT_FALSE(Active(right->fashionTab1));

    right->TitleBtnCallBack();
    // The titles stand beside the player in what they wear; every other tab hides the equipment half.
    EXPECT_TRUE(Active(right->m_characterLeftPanel));
    right->FashionBtnCallBack();
    EXPECT_FALSE(Active(right->m_characterLeftPanel));
    right->TitleBtnCallBack();
    right->FashionBtnCallBack();
    EXPECT_EQ(right->LoadedPage(CharacterPages::kFashion), fashion);
    EXPECT_EQ(CountingPage::loaded, 1);
    // Three fashion clicks were made, one at the start and two after title clicks; each shows the
    // page, while the load count stays at 1.
    EXPECT_EQ(CountingPage::shown, 3);
    EXPECT_EQ(right->loadCount(), 2);  // fashion and title, once each
    EXPECT_TRUE(fashion->root()->active());
    // Pages are attached below the right half itself, so they share its transform and its active
    // state.
    EXPECT_EQ(fashion->root()->transform()->parent(), right->transform());
}

TEST_F(UIMainCharacterTest, LockedTabsPostTheirReasonAndLeaveTheCurrentTab) {
    UIMainCharacter* window = Open();
    // Starting on the attribute tab gives the refused clicks a known mark to leave in place.
    window->SetCommand("1");
    Frames(5);
    characterRight* right = window->m_characterRight.Get();
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(right->m_preCheckMark, right->attributeMark);

    messages.clear();
    // The player is level 20, so the click posts a message and changes nothing else.
    right->RebirthBtnChangeCallBack();  // unlocked at level 80
    ASSERT_EQ(messages.size(), 1u);
    right->BaEquipBtnCallBack();  // no open row: closed
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "ba closed");
    EXPECT_EQ(right->m_preCheckMark, right->attributeMark);
    EXPECT_TRUE(Active(right->m_characterLeftPanel));
    // The lock is tested before the page is fetched: a refused tab must not even load its layout.
    EXPECT_EQ(right->loadCount(), 0);
}

TEST_F(UIMainCharacterTest, ReviewModeOpensTheReviewLayout) {
    // The flag has to be set before Open, because the window picks its layout resource while
    // opening. SetUp and TearDown reset it for the other tests.
    StoreReviewMgr::IsInReview = true;
    UIMainCharacter* window = Open();
    window->SetCommand("1");
    Frames(5);
    EXPECT_EQ(window->ResName, "UIMainCharacter_1");
    characterRight* right = window->m_characterRight.Get();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->m_preCheckMark, right->attributeMark);
    ASSERT_NE(window->m_characterLeft.Get(), nullptr);
    EXPECT_TRUE(characterLeft::IsOpen);
    // The wing cell belongs to the equipment half: the skill page shows without it.
    EXPECT_TRUE(Active(right->m_wing));
    right->SkillBtnClick();
    EXPECT_FALSE(Active(right->m_wing));
    right->AttributeBtnChangeCallBack();
    EXPECT_TRUE(Active(right->m_wing));
    ui().DelAllUI();
    // The static IsOpen flag is read only after two frames, so that the removal of the left half
    // has been carried through.
    Frames(2);
    EXPECT_FALSE(characterLeft::IsOpen);
}

}  // namespace

namespace {

TEST(characterAttributePanelTest, PercentTexts) {
    // The result has at most one decimal, and a zero decimal is dropped: 0.1234 gives "12.3%" and
    // 0.12 gives "12%". Values that come down to zero, such as 0.0005, read "0" without a percent
    // sign.
    const std::pair<float, const char*> cases[] = {
        {0.0005f, "0"}, {0.0f, "0"},    {0.125f, "12.5%"},  {0.12f, "12%"},
        {1.0f, "100%"}, {1.5f, "150%"}, {0.1234f, "12.3%"}, {0.2f, "20%"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(characterAttributePanel::ConverToPercent(value), text) << value;
}

TEST_F(UIMainCharacterTest, AttributeSheet_FillsOwnRows_OtherModeFollowsOnlyTitleAndGuild) {
    PlayerData& p = GameGlobalData::instance().playerData();
    p.m_info.m_career = 1;
    p.m_info.m_HP = 50;
    // A maximum of zero is the edge case for the health bar, whose fill is current divided by
    // maximum.
    p.m_info.m_maxHP = 0;
    p.m_minPhyAttack = 10;
    p.m_maxPhyAttack = 20;
    // Counted in thousandths: 125 shows as "12.5%".
    p.m_hit = 125;
    p.m_critDamage = 0;
    p.m_attackSpeed = 0;
    p.m_luckAttack = 3;
    LanguageManager::instance().m_language.InsertOrAssign(302000017, "Attack");
    UIMainCharacter* window = Open();
    window->SetCommand("1");
    Frames(5);
    characterAttributePanel* sheet = window->m_characterRight->m_attributePanel.Get();
    ASSERT_NE(sheet, nullptr);
    auto text = [](const Engine::Ref<Engine::UI::Label>& l) { return l ? l->text() : std::string("<none>"); };
    EXPECT_EQ(text(sheet->m_attackRevert), "Attack");
    EXPECT_EQ(text(sheet->m_PhysicsAttack), "10-20");
    EXPECT_EQ(text(sheet->m_Hit), "12.5%");
    EXPECT_EQ(text(sheet->m_Armor), "150%");  // (0 + 1500) / 1000
    EXPECT_EQ(text(sheet->m_speed), "100%");
    EXPECT_EQ(text(sheet->m_luckyattack), "3-0");
    EXPECT_EQ(text(sheet->m_hpvalue), "50/0");
    EXPECT_EQ(sheet->m_hp->value(), 1.0f);  // no maximum: full

    // From here the sheet describes another player, so changes to the own player's numbers must
    // not reach it. The hit value is raised to 500 and announced, yet the label has to stay at
    // "12.5%" and not become "50%".
    sheet->SetInfoType(eCharacterInfoType::Info_Other);
    p.m_hit = 500;
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerPropertyChange, &p);
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerPkValueChange, 7);
    // The opening bracket is escaped as "[[]", so a guild name containing a colour code appears as
    // typed and does not colour the label.
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerLeagueChange, std::string("[ff0000]Guild"));
    EXPECT_EQ(text(sheet->m_Hit), "12.5%");
    EXPECT_NE(text(sheet->m_PKValue), "7");
    EXPECT_EQ(text(sheet->m_LeagueLab), "[[]ff0000]Guild");  // shown literally

    // Enabled in the other mode: the looked-at player's guild, rebirth level and career.
    auto look = std::make_shared<ProtoNetWorkMessage::gs2c_rank_look>();
    look->set_league_name("[00ff00]Theirs");
    look->set_zs_level(4);
    look->set_career(2);
    // The sheet reads the looked-at player from this static when it is enabled, so it must be set
    // before the object is switched off and on.
    PlayerInfo::G_playerInfo = look;
    sheet->sceneObject()->set_active(false);
    sheet->sceneObject()->set_active(true);
    EXPECT_EQ(text(sheet->m_LeagueLab), "[[]00ff00]Theirs");
    EXPECT_EQ(text(sheet->m_zsLevel), "4");
    EXPECT_EQ(text(sheet->m_CareerValue), GameHelpers::instance().GetOccupationString(2));
    // Cleared by hand because the static would otherwise carry this player into later tests.
    PlayerInfo::G_playerInfo.reset();

    // The window's right half puts the sheet back in the own mode whenever it is enabled.
    window->m_characterRight->sceneObject()->set_active(false);
    window->m_characterRight->sceneObject()->set_active(true);
    EXPECT_EQ(sheet->currentInfoType, eCharacterInfoType::Info_MySelf);
}

}  // namespace

namespace {

// The index is the item's place in the bag, and it is what an equip request later sends; uid only
// has to differ between items.
std::shared_ptr<Item> MakeItem(std::int64_t uid, int itemId, int index, int strong) {
    ProtoNetWorkMessage::item_info r;
    r.set_id(uid);
    r.set_item_id(itemId);
    r.set_count(1);
    r.set_index(index);
    r.set_strong_level(strong);
    return std::make_shared<Item>(r);
}

TEST_F(UIMainCharacterTest, EquipmentPage_SlotsAndThePickList) {
    // Each tuple below is item id, equipment code and permitted sex. The player has m_sex 1: items
    // marked 2 are accepted, the ring marked 0 is refused. Both rings share code 9, so they
    // compete for the same slots.
    constexpr int kHelm = 100, kArmour = 101, kRing = 102, kFemaleRing = 103;
    TableWriter w;
    for (const auto& [id, code, sex] : {std::tuple{kHelm, 4, 2}, std::tuple{kArmour, 3, 2},
                                        std::tuple{kRing, 9, 2}, std::tuple{kFemaleRing, 9, 0}}) {
        ItemDef row;
        row.m_id = id;
        row.m_type = 3;
        row.m_equipment = code;
        row.m_usesex = sex;
        row.m_overlaycnt = 1;
        row.SavePublicData(w);
    }
    ItemDefManagerInstance::instance().LoadBytes(w.Take());
    LanguageManager::instance().m_language.InsertOrAssign(100101001, "wrong sex");
    PlayerData& p = GameGlobalData::instance().playerData();
    p.m_info.m_career = 1;
    p.m_info.m_sex = 1;
    // Strength 0 for the helm and 7 for the armour cover both sides of the level badge: hidden at
    // 0, "+7" otherwise.
    p.m_equips.m_equips[static_cast<std::size_t>(EquipPart::Head)].m_Item = MakeItem(1, kHelm, 0, 0);
    p.m_equips.m_equips[static_cast<std::size_t>(EquipPart::Clothe)].m_Item = MakeItem(2, kArmour, 0, 7);
    p.m_items.AddItem(MakeItem(3, kFemaleRing, 5, 0), false);

    UIMainCharacter* window = Open();
    window->SetCommand("1");
    Frames(5);
    characterLeft* left = window->m_characterLeft.Get();
    ASSERT_NE(left, nullptr);
    // Looks up a widget by its path below the slot of the given part and gives null if the path
    // does not exist.
    auto child = [&](EquipPart part, const char* path) {
        Engine::Transform* t = left->m_Goods[static_cast<std::size_t>(part)]->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    };
    EXPECT_FALSE(child(EquipPart::Head, "levelbg")->active());  // level "0": no level shown
    EXPECT_TRUE(child(EquipPart::Clothe, "levelbg")->active());
    EXPECT_EQ(child(EquipPart::Clothe, "levelbg/levelNum")->GetComponent<Engine::UI::Label>()->text(), "+7");
    // An empty slot shows "Add" when the bag holds something of its kind, and the ring counts even
    // though this player may not wear it. For boots there is nothing in the bag, so the slot shows
    // "Point" without "Add".
    EXPECT_TRUE(child(EquipPart::LeftRing, "Add")->active());
    EXPECT_TRUE(child(EquipPart::Boot, "Point")->active());
    EXPECT_FALSE(child(EquipPart::Boot, "Add")->active());

    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    messages.clear();
    left->EquipCallBack(left->m_Goods[static_cast<std::size_t>(EquipPart::RightRing)].Get());
    ASSERT_TRUE(left->m_ObjShowEquipPanel->active());
    // No row was picked by hand, so Equip works on the one the list has selected itself. The
    // refusal posts its text and sends no request.
    left->Equip();  // a ring for the other sex is listed but refused
    EXPECT_EQ(messages, std::vector<std::string>{"wrong sex"});
    EXPECT_TRUE(sent.Frames().empty());

    // The bag changed while the list was open, so the list is built again by hand to include the
    // new ring.
    p.m_items.AddItem(MakeItem(4, kRing, 6, 0), false);
    left->ShowCanEquipList(static_cast<int>(EquipPart::RightRing));
    ASSERT_EQ(left->m_ObjShowEquipObjList.size(), 2u);  // a second row was cloned
    // The row is searched by item id, so the test does not depend on the order of the list. Rows
    // without an item are passed over.
    for (const auto& row : left->m_ObjShowEquipObjList)
        if (row->m_Item && row->m_Item->ItemID() == kRing)
            left->SetSelectItem(row.Get());
    left->Equip();
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_equip_item>(17004);
    // 6 is the bag index given to the accepted ring; the refused one lies at 5.
    EXPECT_EQ(request.index(), 6);
    EXPECT_EQ(request.part(), static_cast<int>(EquipPart::LeftRing));  // the empty left side first
    EXPECT_FALSE(left->m_ObjShowEquipPanel->active());
}

}  // namespace

namespace {

TEST_F(UIMainCharacterTest, TreasureFillStopsAtAMissingTypeAndLeavesTheMedal) {
    // The map below stores pointers to these two locals, so they must live as long as it is in
    // use, and the map is emptied before they go out of scope.
    CimeliaDef jade;
    jade.m_level = 20;  // two stars
    jade.m_picture = "jade";
    CimeliaDef office;
    office.m_level = 30;
    office.m_picture = "office";
    // BloodJade belongs to slot 0 and Office to slot 2, while the type between them is absent. The
    // fill ends at that gap, so slot 2 stays empty although its data exists.
    UICimeliaDataMgr::instance().CurCimeliaData = {{eCimeliaType::BloodJade, &jade},
                                                   {eCimeliaType::Office, &office}};
    ChengJiuManager::instance().currentChengJiuId = 7;  // a medal is worn
    UIMainCharacter* window = Open();
    window->SetCommand("1");
    Frames(5);
    characterLeft* left = window->m_characterLeft.Get();
    ASSERT_NE(left, nullptr);
    // Expects a "good" child with a sprite in the slot; an empty name means that no picture was
    // set.
    auto icon = [](const Engine::Ref<Engine::SceneObject>& slot) {
        return slot->transform()
            ->Find("good")
            ->sceneObject()
            ->GetComponent<Engine::UI::Sprite>()
            ->spriteName();
    };
    EXPECT_EQ(icon(left->m_BaoWu[0]), "jade");
    EXPECT_EQ(icon(left->m_BaoWu[2]), "");  // after the missing type: not filled
    EXPECT_TRUE(left->m_MedalTrans->transform()->Find("Point")->sceneObject()->active());  // untouched

    // The description panel is reached through the click, which must leave it created, active and
    // pointing at the very definition in the map, not at a copy.
    left->BaoWuCallBack(left->m_BaoWu[0].Get());
    ASSERT_NE(left->_cimeliades.Get(), nullptr);
    EXPECT_TRUE(left->_cimeliades->sceneObject()->active());
    EXPECT_EQ(left->_cimeliades->cimelia(), &jade);
    EXPECT_EQ(left->_cimeliades->type(), 1);
    UICimeliaDataMgr::instance().CurCimeliaData.clear();
}

}  // namespace
