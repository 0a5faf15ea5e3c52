/*
 * Checks the skill window's pages, skill list, info pane, passive tab and book face. The fixture
 * records page events, hint messages and sent frames, while the tests feed in table rows and skill
 * lists and then read the widgets. Tests that need table rows load them before calling Open, which
 * also finds the list and info pane and selects the active page. Events raised while opening are
 * recorded as well, so tests clear the records or compare sizes before they check a single action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "core/FunctionType.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "items/model/Item.h"
#include "platform/Collider.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/NeedItemSlot.h"
#include "world/combat/ui/UISetFace.h"
#include "world/combat/ui/UISkill.h"
#include "world/combat/ui/UISkillInfo.h"
#include "world/combat/ui/UISkillList.h"
#include "world/combat/ui/UISkillMeshControl.h"
#include "world/combat/ui/UISkillTabs.h"
#include "world/player/PlayerData.h"

namespace {

constexpr std::int32_t kBookA = 30001;
constexpr std::int32_t kBookB = 30002;

// The id is part of both texts, so a label shows which row it was filled from: "about 100022" can
// come from row 100022 alone. Fields not set here keep the defaults of SkillDef.
SkillDef Row(std::int32_t id, std::int32_t level = 1, std::int32_t max = 3) {
    SkillDef row;
    row.m_id = id;
    row.m_level = level;
    row.m_max_lv = max;
    row.m_name = "skill" + std::to_string(id);
    row.m_explain = "about " + std::to_string(id);
    return row;
}

class UISkillWindowTest : public UITest {
protected:
    void SetUp() override {
        Start({{"UISkill", DataFile("UI/UISkill.xml")}});
        // These texts are set here so that the tests can compare hints with known words; the
        // proficiency test expects the first one.
        LanguageManager::instance().m_language.InsertOrAssign(1011665, "proficiency short");
        LanguageManager::instance().m_language.InsertOrAssign(9101119, "books {0}");
        UIEM::instance().AddEvent<SkillType>(UIEventEnum::SkillType_Click, this, &kTag,
                                             [this](SkillType t) { pages.push_back(t); });
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, &kTag,
                                               [this](const std::string& t) { hints.push_back(t); });
    }
    // Both listeners capture this fixture and share one tag, so each is removed by its own event
    // before the fixture goes.
    void TearDown() override {
        UIEM::instance().RemoveEvent<SkillType>(UIEventEnum::SkillType_Click, this, &kTag);
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, &kTag);
    }
    void Load(const std::vector<SkillDef>& rows) {
        TableWriter w;
        for (const SkillDef& r : rows)
            r.SavePublicData(w);
        SkillDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Lets five frames pass before it looks for the list and the pane, then asks for the active
    // page and gives that one more frame. It may be called again after a close, and sets both
    // pointers anew. The checks here are not fatal, so a test goes on even if one of them fails.
    UISkill* Open() {
        UISkill* w = ui().OpenUI<UISkill>(ePanelShowStyle::CenterScaleBigNomal);
        world.Step(5);
        list = w->sceneObject()->GetComponentInChildren<UISkillList>(true);
        info = w->sceneObject()->GetComponentInChildren<UISkillInfo>(true);
        EXPECT_NE(list, nullptr);
        EXPECT_NE(info, nullptr);
        UIEM::instance().OnEvent<SkillType>(UIEventEnum::OpenInterFace, SkillType::Actively);
        world.Step(1);
        return w;
    }
    // Puts one stack of books into the player's items. The third number is the stack's size and
    // the fourth the proficiency one book gives: 2 books at 10 cover 20. Each stack in a test gets
    // its own position.
    void Book(std::int64_t pos, std::int32_t id, std::int32_t count, std::int32_t perBook) {
        auto item = std::make_shared<Item>(id);
        item->m_count = std::make_shared<Counter>(count);
        item->m_param2 = perBook;
        item->m_packagePos = static_cast<std::int32_t>(pos);
        GameHelpers::playerData().m_items.AddItem(item);
    }
    // Lists the item-use requests as (item id, number) in sending order and passes over other
    // frames, so an empty result does not mean that nothing was sent.
    std::vector<std::pair<int, int>> Uses() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : sent.Frames()) {
            if (f.id != 16009)
                continue;
            ProtoNetWorkMessage::c2gs_use_item m;
            EXPECT_TRUE(m.ParseFromString(f.body));
            out.emplace_back(m.item_data_id(), m.num());
        }
        return out;
    }
    // An empty reference counts as not shown. Where a test must know that the widget exists as
    // well, it asserts the pointer first, as for the book button.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    static bool Shown(const Engine::Ref<Engine::UI::Label>& l) {
        return l && l->sceneObject()->activeInHierarchy();
    }

    static constexpr int kTag = 0;
    SentFrames sent;
    UISkillList* list = nullptr;
    UISkillInfo* info = nullptr;
    std::vector<SkillType> pages;
    std::vector<std::string> hints;
};

TEST_F(UISkillWindowTest, PageEvents_CommandBeforeTheLayout_FirstShowQuiet_HideResets) {
    // Opens the window directly, since Open would ask for the active page and hide the effect of
    // the command.
    UISkill* w = ui().OpenUI<UISkill>(ePanelShowStyle::CenterScaleBigNomal);
    // Given before any frame has run, so the window has to keep the command until its layout is
    // there; it must then end on the Set page.
    w->SetCommand("2");
    world.Step(5);
    EXPECT_TRUE(w->b_Init);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), SkillType::Set);
    EXPECT_EQ(UISkillMeshControl::m_currentSelect, SkillType::Set);
    const std::size_t before = pages.size();
    w->Show();  // the first show after loading raises nothing more
    EXPECT_EQ(pages.size(), before);
    w->Show();
    EXPECT_EQ(pages.size(), before + 1);
    w->Hide();
    // Hiding drops the page the command chose, so the next Show reports the active page and not
    // Set.
    EXPECT_EQ(w->m_startType, SkillType::Actively);
    EXPECT_EQ(UISkillMeshControl::m_currentSelect, SkillType::Actively);
    w->Show();
    EXPECT_EQ(pages.back(), SkillType::Actively);
}

TEST_F(UISkillWindowTest, List_ShorterListHidesExtraNodes_PickFollowsTheSelection) {
    std::vector<SkillDef> rows;
    for (std::int32_t id : {100011, 100021, 100031})
        rows.push_back(Row(id));
    rows[0].m_star = 0;
    rows[1].m_star = 3;
    // The two language ids differ in their effect: the node with 302300004 must show its stage
    // mark, the one with 302300009 must not.
    rows[1].m_language_id = 302300004;
    rows[2].m_language_id = 302300009;
    Load(rows);
    // This vector owns the skills, while the raw pointers in all go to the window. The checks
    // compare addresses, so the same objects must live on through every refresh.
    std::vector<std::unique_ptr<Skill>> skills;
    std::vector<Skill*> all;
    for (const SkillDef& r : rows) {
        skills.push_back(std::make_unique<Skill>(r));
        // An unlearned skill must read LV.0 even though its row says level 1; the learned one
        // reads LV.1.
        skills.back()->m_isLearn = false;
        all.push_back(skills.back().get());
    }
    skills[1]->m_isLearn = true;
    Open();
    // Set before the refresh, because the refresh decides by it which node is lit and which skill
    // the pane gets.
    MainCharacterSkills::instance().m_currentSelect = all[1];
    UIEM::instance().OnEvent<std::vector<Skill*>, SkillType>(UIEventEnum::Refresh_SkillList, all,
                                                             SkillType::Actively);
    ASSERT_EQ(list->m_skillList.size(), 3u);
    EXPECT_EQ(info->m_skill, all[1]);
    UISkillNode* lit = list->m_skillList[1].Get();
    EXPECT_TRUE(Shown(lit->m_Select));
    EXPECT_FALSE(Shown(list->m_skillList[0]->m_Select));
    EXPECT_EQ(lit->m_lv->text(), "LV.1");
    EXPECT_EQ(list->m_skillList[0]->m_lv->text(), "LV.0");
    // Stars: none for 0; for 3, all five shown, the first three lit.
    for (const auto& star : list->m_skillList[0]->m_stars)
        EXPECT_FALSE(star->sceneObject()->active());
    for (std::size_t i = 0; i < lit->m_stars.size(); ++i) {
        EXPECT_TRUE(lit->m_stars[i]->sceneObject()->active());
        EXPECT_EQ(lit->m_stars[i]->spriteName(), i < 3 ? "ui_common_star_101" : "ui_common_star_102");
    }
    EXPECT_TRUE(Shown(lit->m_stage));
    EXPECT_FALSE(Shown(list->m_skillList[2]->m_stage));

    // The selected skill is left out of the next list on purpose: the pane must fall back to the
    // first shown skill, all[0].
    MainCharacterSkills::instance().m_currentSelect = all[2];
    UIEM::instance().OnEvent<std::vector<Skill*>, SkillType>(
        UIEventEnum::Refresh_SkillList, std::vector<Skill*>{all[0]}, SkillType::Actively);
    EXPECT_TRUE(list->m_skillList[0]->sceneObject()->active());
    // The spare nodes are switched off but stay in m_skillList, so they can still be indexed after
    // the list has shrunk from three to one.
    EXPECT_FALSE(list->m_skillList[1]->sceneObject()->active());
    EXPECT_FALSE(list->m_skillList[2]->sceneObject()->active());
    EXPECT_EQ(info->m_skill, all[0]);  // the selection is not among the shown nodes

    EXPECT_FALSE(Shown(list->m_empty));

    // A page with no skill says so, and its pane shows no other page's skill and no button.
    LanguageManager::instance().m_language.InsertOrAssign(901916, "none ");
    // The empty page's text joins two entries, "none " and the page's name, into "none passive".
    LanguageManager::instance().m_language.InsertOrAssign(10109, "passive");
    UIEM::instance().OnEvent<std::vector<Skill*>, SkillType>(UIEventEnum::Refresh_SkillList,
                                                             std::vector<Skill*>{}, SkillType::Passivity);
    // Without this reset the pane would go on showing all[0], which belongs to the active page.
    EXPECT_EQ(info->m_skill, nullptr);
    ASSERT_TRUE(Shown(list->m_empty));
    EXPECT_EQ(list->m_empty->text(), "none passive");
    for (const auto* label : {&info->m_head1, &info->m_head2, &info->m_currentInfo, &info->m_nextInfo})
        EXPECT_FALSE(Shown(*label));
    for (const auto* o : {&info->m_learnButton, &info->m_progress, &info->m_oneKeyXiulianBtn, &info->m_cost})
        EXPECT_FALSE(Shown(*o));
    // The pointer is kept for the end of the test, where the same button must be back once a skill
    // is shown.
    Engine::SceneObject* books = info->m_bookButton.Get();
    ASSERT_NE(books, nullptr);
    EXPECT_FALSE(books->activeInHierarchy()) << "the book button with no skill to act on";

    // Skills again: the word goes, the pane shows the picked one.
    UIEM::instance().OnEvent<std::vector<Skill*>, SkillType>(
        UIEventEnum::Refresh_SkillList, std::vector<Skill*>{all[1]}, SkillType::Actively);
    EXPECT_FALSE(Shown(list->m_empty));
    EXPECT_EQ(info->m_skill, all[1]);
    EXPECT_TRUE(Shown(info->m_head1));
    EXPECT_TRUE(Shown(info->m_currentInfo));
    EXPECT_TRUE(books->activeInHierarchy());
}

// Below the level that opens passive skills their tab says so on itself, under its name, and its
// tap only tells why; at that level the tap opens the page and the tab's lock goes, as it does on
// the next opening.
TEST_F(UISkillWindowTest, PassiveTab_WritesItsLockBelowItsLevel_OpensAtIt) {
    // The {0} takes the level from the unlock row, so level 20 gives the text "20级开启" expected on
    // the tab and in the hint.
    LanguageManager::instance().m_language.InsertOrAssign(800000, "{0}级开启");
    UnlockDef row;
    row.m_id = static_cast<std::int32_t>(Function_Type::Passivity_Skill);
    row.m_unlockType = 2;
    row.m_level = 20;
    TableWriter w;
    row.SavePublicData(w);
    UnlockDefManagerInstance::instance().LoadBytes(w.Take());
    // Set before the window opens, because the tab must show its lock from the start.
    GameHelpers::playerData().m_info.m_level = 1;

    UISkill* window = Open();
    auto* button = window->sceneObject()->GetComponentInChildren<PassivitySkillButton>(true);
    ASSERT_NE(button, nullptr);
    Engine::Transform* lock = button->transform()->Find("Lock");
    Engine::Transform* caption = button->transform()->Find("Label");
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(caption, nullptr);
    // Looks at the lock afresh on each call and wants both: the line is visible and it names the
    // level.
    const auto locked = [&] {
        return lock->sceneObject()->activeInHierarchy() &&
               lock->sceneObject()->GetComponent<Engine::UI::Label>()->text() == "20级开启";
    };
    EXPECT_TRUE(locked());
    EXPECT_GT(caption->localPosition().y, 0.0f) << "the name stands above the lock's line";

    // Opening has already raised page events; with both records emptied, what follows comes from
    // the tap alone.
    pages.clear();
    hints.clear();
    button->Click();
    EXPECT_EQ(hints, std::vector<std::string>{"20级开启"});
    EXPECT_TRUE(pages.empty());
    EXPECT_TRUE(locked());

    // No event tells the window about the new level, so the tap itself has to read it, open the
    // page, take the lock away and move the name back to y = 0.
    GameHelpers::playerData().m_info.m_level = 20;
    button->Click();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), SkillType::Passivity);
    EXPECT_FALSE(lock->sceneObject()->activeInHierarchy());
    EXPECT_EQ(caption->localPosition().y, 0.0f);

    ui().CloseUI<UISkill>(ePanelShowStyle::CenterScaleBigNomal);
    world.Step(2);
    Open();
    // The lock was found before the close, so this check also relies on the window keeping its
    // objects when it is closed and opened again.
    EXPECT_FALSE(lock->sceneObject()->activeInHierarchy());
}

TEST_F(UISkillWindowTest, Info_MaxLevel_ZeroProficiency_ShortProficiency_OwnExplanationRows) {
    SkillDef top = Row(100013, 3, 3);
    SkillDef open = Row(100021);
    SkillDef shortRow = Row(100031);
    shortRow.m_proficiency = 50;
    // The next level's row has the id one higher: 100021 at level 1 is followed by 100022 at level
    // 2.
    SkillDef openNext = Row(100022, 2);
    SkillDef own = Row(100101);
    // The next row is loaded here too, so when the pane shows 100101's own text, that is not for
    // want of a row for level 2.
    SkillDef ownNext = Row(100102, 2);
    Load({top, open, openNext, shortRow, own, ownNext});
    LanguageManager::instance().m_language.InsertOrAssign(60088, "effect");
    LanguageManager::instance().m_language.InsertOrAssign(60089, "next level");
    Open();
    Skill topSkill(top), openSkill(open), shortSkill(shortRow), ownSkill(own);
    for (Skill* s : {&topSkill, &openSkill, &shortSkill, &ownSkill})
        s->m_isLearn = true;

    info->Selete(&topSkill);
    EXPECT_FALSE(Shown(info->m_learnButton));
    // The collider has to be off as well as the button hidden at the highest level.
    EXPECT_FALSE(info->m_learnButton->GetComponent<Engine::Collider>()->enabled());
    EXPECT_TRUE(Shown(info->m_maxLevelTip));
    EXPECT_FALSE(Shown(info->m_nextInfo));

    sent.Clear();
    info->Selete(&openSkill);
    // The second heading names the next level's text as the next level's.
    EXPECT_EQ(info->m_nextInfo->text(), "about 100022");
    EXPECT_EQ(info->m_head2->text(), "next level");
    EXPECT_FALSE(Shown(info->m_progress));
    EXPECT_TRUE(info->sNotLearnReson.empty());
    UIEM::instance().OnEvent(UIEventEnum::Skill_Learn_Button);
    // The request carries the id of the present level, 100021, and not that of the level to be
    // reached.
    EXPECT_EQ(sent.Only<ProtoNetWorkMessage::c2gs_level_up_skill>(12028).skill_id(), 100021);

    sent.Clear();
    // With 20 of the 50 needed, the learn event must send nothing and raise one hint. The
    // comparison covers the whole record, so the earlier steps must have raised none.
    shortSkill.m_exp = 20;
    info->Selete(&shortSkill);
    EXPECT_TRUE(Shown(info->m_progress));
    EXPECT_EQ(info->m_per->text(), "20/50");
    UIEM::instance().OnEvent(UIEventEnum::Skill_Learn_Button);
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_EQ(hints, (std::vector<std::string>{"proficiency short"}));

    info->Selete(&ownSkill);
    EXPECT_EQ(info->m_nextInfo->text(), "about 100101");
    // The heading follows the text: a skill that shows its own explanation is headed "effect" and
    // not "next level".
    EXPECT_EQ(info->m_head2->text(), "effect");
}

TEST_F(UISkillWindowTest, OneKey_SpendsFirstBooksThenSecond_ExactStackWhole_IgnoresQuickRepeat) {
    SkillDef row = Row(100031);
    row.m_proficiency = 100;
    row.m_skillBook = std::to_string(kBookA) + ";" + std::to_string(kBookB);
    SkillDef one = row;
    // Differs from the first row in its id and in having a third book id; the need of 100 is
    // copied.
    one.m_id = 100041;
    one.m_skillBook = std::to_string(kBookA) + ";" + std::to_string(kBookB) + ";40000";
    Load({row, one});
    // The book ids must be in the item table before Book creates items from them.
    TableWriter items;
    for (std::int32_t id : {kBookA, kBookB}) {
        ItemDef def;
        def.m_id = id;
        def.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    Open();
    Skill skill(row);
    skill.m_isLearn = true;
    skill.m_exp = 40;
    info->Selete(&skill);
    Book(0, kBookA, 2, 10);  // 20 of the 60 needed
    Book(1, kBookB, 5, 10);  // 4 of these cover the rest
    sent.Clear();
    info->OnClickOnekey();
    // The need is 100 - 40 = 60. Both books of the first kind give 20, the other 40 take four of
    // the second kind, and one of those five is left.
    EXPECT_EQ(Uses(), (std::vector<std::pair<int, int>>{{kBookA, 2}, {kBookB, 4}}));

    sent.Clear();
    // Nothing answers the requests here, so the skill still lacks 60 and both stacks are still
    // whole. It is the frame limit alone that keeps the second click quiet.
    world.Step(5);
    info->OnClickOnekey();  // within 20 frames
    EXPECT_TRUE(Uses().empty());

    // Three book ids: only the first id's books; a stack of exactly what is needed goes whole.
    Skill three(one);
    three.m_isLearn = true;
    // Leaves a need of 100 - 80 = 20, exactly what the two books of the first kind give.
    three.m_exp = 80;
    info->Selete(&three);
    sent.Clear();
    // Twenty-five frames take the test past the limit of 20, so this click counts again.
    world.Step(25);
    info->OnClickOnekey();
    EXPECT_EQ(Uses(), (std::vector<std::pair<int, int>>{{kBookA, 2}}));
}

}  // namespace

// Goes through the face twice, first for a skill with two books and then for one with a single
// book, so the second pass also checks that the face adapts when it is used again.
TEST_F(UISkillWindowTest, LearnFace_BookButtonShowsHeldBooks_LearnsAndCloses) {
    SkillDef two = Row(100041);
    two.m_skillBook = std::to_string(kBookA) + ";" + std::to_string(kBookB);
    SkillDef one = Row(100051);
    one.m_skillBook = std::to_string(kBookA);
    Load({two, one});
    UISkill* w = Open();
    Book(0, kBookA, 3, 10);
    Skill twoSkill(two), oneSkill(one);
    LearnFace* learn = w->sceneObject()->GetComponentInChildren<LearnFace>(true);
    ASSERT_NE(learn, nullptr);
    // Paths under the window's own object, as the layout names them.
    Engine::Transform* root = learn->transform()->parent();
    // Finds the button by its path, calls its click handler directly instead of sending a touch,
    // and lets one frame pass. A wrong path ends this lambda alone and is named in the failure.
    auto tap = [&](const char* path) {
        Engine::Transform* t = root->Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->GetComponent<Engine::UI::Button>()->HandleClick();
        world.Step(1);
    };
    // The pane must refer to the very face found in the tree, or the taps and the checks would
    // concern different objects.
    ASSERT_EQ(info->m_learnFace.Get(), learn);
    EXPECT_FALSE(Shown(learn->m_face));

    info->Selete(&twoSkill);
    tap("SkillInfo/BookInfo");
    EXPECT_TRUE(Shown(learn->m_face));
    EXPECT_EQ(learn->m_slot1->m_number->text(), "3");
    // A book the skill lists but the player lacks keeps its cell and reads 0; the cell goes when
    // the skill has no second book, as the last check shows.
    EXPECT_EQ(learn->m_slot2->m_number->text(), "0");
    EXPECT_EQ(learn->m_slot1->m_icon->spriteName(), "item_book") << "the icon stays the layout's";
    sent.Clear();
    tap("LearnFace/Face/Learn");
    // The learn button must act on the skill picked in the pane, so the request has to name
    // 100041.
    EXPECT_EQ(sent.Only<ProtoNetWorkMessage::c2gs_level_up_skill>(12028).skill_id(), 100041);
    tap("LearnFace/Face/Close");
    EXPECT_FALSE(Shown(learn->m_face));

    info->Selete(&oneSkill);
    tap("SkillInfo/BookInfo");
    EXPECT_TRUE(Shown(learn->m_face));
    EXPECT_TRUE(learn->m_slot1->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(learn->m_slot2->sceneObject()->activeInHierarchy()) << "one book, one cell";
}
