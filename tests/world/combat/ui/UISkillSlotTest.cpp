/*
 * Drags skills about the skill window's slot page with simulated touches and checks each drop from
 * three sides: the requests sent, the slot array in MainCharacterSkills, and what the slots and
 * the list then show. The fixture loads three skills, puts two in slots and leaves one free. It
 * also plays the model's part: a page event for the Set page makes it send the slots and free
 * skills again, which is how the view reloads after a drop. SetUp clears the recorded frames last,
 * so the tests see just their own requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "helpers/HelpersTestSupport.h"
#include "login/AutoLoginDriver.h"
#include "platform/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/UISkill.h"
#include "world/combat/ui/UISkillButtonDragItem.h"
#include "world/combat/ui/UISkillButtonList.h"
#include "world/combat/ui/UISkillMeshControl.h"
#include "world/combat/ui/UISkillSlot.h"

namespace {

constexpr std::int32_t kA = 100011;
constexpr std::int32_t kB = 100021;
constexpr std::int32_t kC = 100031;

class UISkillSlotTest : public UITest {
protected:
    void SetUp() override {
        Start({{"UISkill", DataFile("UI/UISkill.xml")}});
        TableWriter w;
        for (std::int32_t id : {kA, kB, kC}) {
            SkillDef row;
            row.m_id = id;
            row.m_name = "skill" + std::to_string(id);
            row.m_explain = "about " + std::to_string(id);
            row.m_icon = "icon" + std::to_string(id);
            row.SavePublicData(w);
            defs.push_back(row);
        }
        SkillDefManagerInstance::instance().LoadBytes(w.Take());
        MainCharacterSkills& skills = MainCharacterSkills::instance();
        // The key is the id without its last digit: 100011 / 10 gives 10001. Two ids with the same
        // quotient would leave one skill out, since emplace keeps the entry already there.
        for (const SkillDef& row : defs)
            skills.Myskills.emplace(row.m_id / 10, Skill(row));
        // The skills model answers a slot-page change with the page's data; here the test does.
        UIEM::instance().AddEvent<SkillType>(UIEventEnum::SkillType_Click, this, &kPageTag,
                                             [this](SkillType t) {
                                                 ++pageEvents;
                                                 if (t == SkillType::Set)
                                                     SendPage();
                                             });
        window = ui().OpenUI<UISkill>();
        world.Step(5);
        UIEM::instance().OnEvent<SkillType>(UIEventEnum::OpenInterFace, SkillType::Set);
        Place(0, kA);
        Place(1, kB);
        // Place changes the model alone; without this call the view would not learn of slots 0 and
        // 1.
        SendPage();
        world.Step(2);
        slots = window->sceneObject()->GetComponentInChildren<UISkillSlotButton>(true);
        list = window->sceneObject()->GetComponentInChildren<UISkillButtonList>(true);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use both pointers
        // unchecked.
        ASSERT_NE(slots, nullptr);
        ASSERT_NE(list, nullptr);
        sent.Clear();
    }
    // The listener captures this fixture, so it has to go before the fixture is destroyed.
    void TearDown() override {
        UIEM::instance().RemoveEvent<SkillType>(UIEventEnum::SkillType_Click, this, &kPageTag);
    }

    // Writes both records of a placement, which must agree: SendPage reads the slots from m_slot
    // but finds the free skills by m_slotIndex. The id must already be in Myskills, or at()
    // throws.
    static void Place(std::int32_t slot, std::int32_t id) {
        MainCharacterSkills& skills = MainCharacterSkills::instance();
        skills.m_slot[static_cast<std::size_t>(slot)] = id;
        skills.Myskills.at(id / 10).m_slotIndex = slot;
    }
    // Sends the free skills first, then the slots. After SetUp the list gets the kC skill alone
    // and the slots begin kA, kB, 0, 0, where 0 is an empty slot. The pointers lead into Myskills
    // itself, so its entries must stay in place while the view uses them.
    void SendPage() {
        MainCharacterSkills& skills = MainCharacterSkills::instance();
        std::vector<Skill*> free;
        for (auto& [key, skill] : skills.Myskills)
            if (skill.m_slotIndex == -1)
                free.push_back(&skill);
        UIEM::instance().OnEvent<std::vector<Skill*>>(UIEventEnum::SetSkillButton, free);
        UIEM::instance().OnEvent<std::vector<std::int32_t>>(
            UIEventEnum::SetSkillSlot, std::vector<std::int32_t>(skills.m_slot.begin(), skills.m_slot.end()));
    }
    Engine::SceneObject* Slot(int i) { return slots->m_slots[static_cast<std::size_t>(i)]->sceneObject(); }
    Engine::SceneObject* Entry(int i) { return list->Node(static_cast<std::size_t>(i))->sceneObject(); }

    // A finger drags from one object to another (or off to a point) through the pointer path.
    void Drag(Engine::SceneObject* from, Engine::SceneObject* to, Engine::Vector2 offPoint = {40, 40}) {
        Engine::Vector2 a, b = offPoint;
        // A failed assertion returns from Drag alone; the calling test carries on with no touch
        // made.
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(from, a));
        if (to) {
            ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(to, b));
        }
        // Out past the drag threshold first, so that a drop back onto the start counts too.
        const Engine::Vector2 away = a + Engine::Vector2{0, -80};
        Engine::InputDriver::BeginTouch(7, a);
        world.Step();
        // One frame follows each move, at a third, two thirds and the whole of the leg. The cast
        // matters: i / 3 in integers would give 0, 0, 1.
        for (int i = 1; i <= 3; ++i) {
            Engine::InputDriver::MoveTouch(7, a + (away - a) * (static_cast<float>(i) / 3));
            world.Step();
        }
        for (int i = 1; i <= 3; ++i) {
            Engine::InputDriver::MoveTouch(7, away + (b - away) * (static_cast<float>(i) / 3));
            world.Step();
        }
        // EndTouch takes no position, so the drop happens where the last move ended, at b.
        Engine::InputDriver::EndTouch(7);
        world.Step(2);
    }
    // Lists the requests in sending order as (skill id, slot), with -1 for taking a skill out. A
    // recorded frame with another id fails the test, so these checks also rule out other traffic.
    std::vector<std::pair<int, int>> Requests() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : sent.Frames()) {
            EXPECT_EQ(f.id, 12032);
            ProtoNetWorkMessage::c2gs_set_skill m;
            EXPECT_TRUE(m.ParseFromString(f.body));
            out.emplace_back(m.skill_id(), m.position());
        }
        return out;
    }
    std::vector<std::int32_t> Array() const {
        const auto& s = MainCharacterSkills::instance().m_slot;
        return {s[0], s[1], s[2], s[3]};
    }
    std::size_t Leftovers() const {
        auto* layout = window->sceneObject()->GetComponentInChildren<UISkillMeshControl>(true);
        Engine::Transform* root = layout ? layout->transform()->Find("DragRoot") : nullptr;
        EXPECT_NE(root, nullptr);
        // Without a root the result is 99, which cannot pass for the expected 0.
        return root ? static_cast<std::size_t>(root->childCount()) : 99u;
    }

    // Its address serves as the listener's key; the value is not used.
    static constexpr int kPageTag = 0;
    std::vector<SkillDef> defs;
    SentFrames sent;
    UISkill* window = nullptr;
    UISkillSlotButton* slots = nullptr;
    UISkillButtonList* list = nullptr;
    int pageEvents = 0;
};

TEST_F(UISkillSlotTest, Layout_IsSound_AndThePageShowsSlotsAndFreeSkills) {
    for (const auto& problem : Engine::UI::CheckLayout("UI/UISkill.xml", DataFile("UI/UISkill.xml")))
        ADD_FAILURE() << problem.ToString();
    EXPECT_TRUE(slots->sceneObject()->activeInHierarchy());
    EXPECT_EQ(slots->m_slots[0]->m_def->m_id, kA);
    EXPECT_EQ(slots->m_slots[1]->m_Name->text(), "skill100021");
    EXPECT_EQ(slots->m_slots[2]->m_def, nullptr);
    EXPECT_FALSE(slots->m_slots[2]->m_item->enabled());
    EXPECT_TRUE(Entry(0)->activeInHierarchy());
    EXPECT_EQ(list->Node(0)->m_item->m_def->m_id, kC);
    // The caption shows the first slot's skill.
    auto* mesh = window->sceneObject()->GetComponentInChildren<UISkillMeshControl>(true);
    EXPECT_EQ(mesh->m_skillNamLabel->text(), "skill100011");
}

TEST_F(UISkillSlotTest, ListEntryOntoAnEmptySlot_OneRequest_AndThePageReloads) {
    const int before = pageEvents;
    Drag(Entry(0), Slot(3));
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{kC, 3}}));
    // Slot 2 stays 0: the skill goes to the slot it was dropped on, not to the first free one.
    EXPECT_EQ(Array(), (std::vector<std::int32_t>{kA, kB, 0, kC}));
    EXPECT_EQ(pageEvents, before + 1);
    EXPECT_EQ(UISkillMeshControl::m_currentSelect, SkillType::Set);
    EXPECT_EQ(slots->m_slots[3]->m_def->m_id, kC);
    EXPECT_FALSE(Entry(0)->activeInHierarchy());  // nothing left to offer
    EXPECT_EQ(Leftovers(), 0u);
}

TEST_F(UISkillSlotTest, SlottedOntoAnOccupiedSlot_Swaps_WithOneRequest) {
    Drag(Slot(0), Slot(1));
    // The request names the dragged skill alone; kB's move to slot 0 shows in the array.
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{kA, 1}}));
    EXPECT_EQ(Array(), (std::vector<std::int32_t>{kB, kA, 0, 0}));
    EXPECT_EQ(slots->m_slots[0]->m_def->m_id, kB);
    EXPECT_EQ(Leftovers(), 0u);
}

// Unlike a swap, the dragged skill has no slot to give in return, so kB ends with index -1 and
// SendPage offers it as free.
TEST_F(UISkillSlotTest, ListEntryOntoAnOccupiedSlot_PushesTheOccupantOut) {
    Drag(Entry(0), Slot(1));
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{kC, 1}}));
    EXPECT_EQ(Array(), (std::vector<std::int32_t>{kA, kC, 0, 0}));
    EXPECT_EQ(MainCharacterSkills::instance().Myskills.at(kB / 10).m_slotIndex, -1);
    // After the reload the former occupant is offered in the list.
    EXPECT_EQ(list->Node(0)->m_item->m_def->m_id, kB);
}

TEST_F(UISkillSlotTest, OffTheSlots_SlottedIsTakenOut_ListEntryChangesNothing) {
    Drag(Slot(1), nullptr);
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{kB, -1}}));
    EXPECT_EQ(Array(), (std::vector<std::int32_t>{kA, 0, 0, 0}));
    sent.Clear();
    const int before = pageEvents;
    // kB and kC are both free by now; whichever stands first, dropping it off the slots must send
    // nothing.
    Drag(Entry(0), nullptr);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(pageEvents, before);
    EXPECT_EQ(Array(), (std::vector<std::int32_t>{kA, 0, 0, 0}));
    EXPECT_EQ(Leftovers(), 0u);
}

// A drop on the same slot is still a request, with the skill's present position.
TEST_F(UISkillSlotTest, OntoItsOwnSlot_SendsAgain_ArrayUnchanged) {
    Drag(Slot(0), Slot(0));
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{kA, 0}}));
    EXPECT_EQ(Array(), (std::vector<std::int32_t>{kA, kB, 0, 0}));
}

}  // namespace
