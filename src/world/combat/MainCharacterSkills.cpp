/*
 * Keeps the player's own skills and the skill bar in step with server messages, skill window
 * events and the item bag. Entries live in a map keyed by row id / 10, so every level of one skill
 * shares an entry, while the bar stores full row ids. A career reset lays down unlearned default
 * entries first; the server's learned skills then overwrite them or add to them. Window code
 * receives pointers into the map, which is why entries are changed in place where possible. The
 * cost and level checks at the end only read this state together with the player's level, coins
 * and bag.
 */
#include "world/combat/MainCharacterSkills.h"

#include <algorithm>
#include <map>
#include <set>

#include "config/DefaultSkillDefManager.h"
#include "config/ItemDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/GameEventManager.h"
#include "core/TimeTaskManager.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/combat/ui/UISkillMeshControl.h"
#include "world/player/PlayerData.h"
#include "world/units/UnitHooks.h"

namespace {

// Gives null for an id the table does not hold, so callers have to test the result.
const SkillDef* Row(std::int32_t id) {
    return SkillDefManagerInstance::instance().GetDataByID(id);
}

// One entry of a cost string: type, item id, count.
struct CostEntry {
    // Type 3 is compared with the bind coins and type 7 with the bag count of itemId; other types
    // take no part in either comparison.
    std::int32_t type = 0;
    std::int32_t itemId = 0;
    std::int64_t count = 0;
};

// Splits on ';' and then on ','. "3,0,500;7,1001,2" gives {3, 0, 500} and {7, 1001, 2}; a piece
// with fewer than three numbers is dropped.
std::vector<CostEntry> ParseCost(const std::string& cost) {
    std::vector<CostEntry> entries;
    std::size_t start = 0;
    while (start <= cost.size()) {
        // The last piece has no ';' after it, so find gives npos and min turns that into the
        // string's end. The next start is then size + 1, which ends the loop.
        const std::size_t end = std::min(cost.find(';', start), cost.size());
        const std::vector<std::int32_t> parts =
            TableHelper::GetIntArray(std::string_view(cost).substr(start, end - start), ",");
        if (parts.size() >= 3)
            entries.push_back({parts[0], parts[1], parts[2]});
        start = end + 1;
    }
    return entries;
}

std::int64_t BagCount(std::int32_t itemId) {
    return GameHelpers::playerData().m_items.GetPackageIDItemNum(itemId);
}

// The bag's skill books that the career (or every career) can use, by item id with their summed
// counts.
std::map<std::int32_t, std::int64_t> CareerSkillBooks(std::int32_t career) {
    // Several stacks of one book fall under one key: stacks of 5 and 3 become one entry of 8. The
    // map's size therefore counts kinds of book, not stacks.
    std::map<std::int32_t, std::int64_t> books;
    for (const auto& item : GameHelpers::playerData().m_items.GetPackageCareerSkillItem(career))
        if (item)
            books[item->ItemID()] += item->number();
    return books;
}

std::int64_t BindCoin() {
    return GameHelpers::playerData().m_bindCoin;
}

std::int32_t PlayerLevel() {
    return GameHelpers::playerData().m_info.m_level;
}

const SkillDef& BlankRow() {
    // Static, so the reference GetInfo hands out stays valid after the call.
    static const SkillDef blank{};
    return blank;
}

}  // namespace

// Skill

Skill::Skill() = default;

Skill::Skill(std::int32_t id, bool learn) {
    SetInfo(id, learn);
}

Skill::Skill(SkillDef info) : m_isLearn(true), m_ownRow(std::make_shared<const SkillDef>(std::move(info))) {
    // Set in the body because m_info is declared before m_ownRow and would otherwise be
    // initialised from a pointer that is not there yet.
    m_info = m_ownRow.get();
}

// A copy shares the own row, which keeps m_info valid after the source is gone. It takes no
// cooldown, and m_self is left out so that its default initialiser makes a fresh one pointing at
// the copy and not at the source.
Skill::Skill(const Skill& other)
    : m_info(other.m_info),
      m_exp(other.m_exp),
      m_isLearn(other.m_isLearn),
      m_slotIndex(other.m_slotIndex),
      m_predef(other.m_predef),
      m_ownRow(other.m_ownRow) {}

Skill& Skill::operator=(const Skill& other) {
    if (this == &other)
        return *this;
    // This entry's cooldown belongs to the skill being overwritten, so it ends here. m_self is not
    // assigned: the object keeps its address, and the pointer inside stays right.
    StopCooldown();
    m_info = other.m_info;
    m_exp = other.m_exp;
    m_isLearn = other.m_isLearn;
    m_slotIndex = other.m_slotIndex;
    m_predef = other.m_predef;
    m_ownRow = other.m_ownRow;
    return *this;
}

Skill::~Skill() {
    StopCooldown();
}

void Skill::StopCooldown() {
    // Entries may be destroyed at shutdown after the timer manager has gone; asking for the
    // instance first avoids calling into it then.
    if (m_time && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_time);
    m_time.reset();
}

// Moves the entry to another row without touching its cooldown or slot index, so a skill that
// gains a level stays on the bar and keeps cooling. An unknown id is logged and leaves m_info
// null, which the accessors allow for.
void Skill::SetInfo(std::int32_t id, bool learn) {
    m_ownRow.reset();
    m_info = Row(id);
    m_predef = Row(StepDown(id));
    if (!m_info)
        DebugHelper::LogError(DebugTypeEnum::Skill, "skill id is not find = " + std::to_string(id));
    m_isLearn = learn;
    // What the row below required is taken off the proficiency and the rest carries over: 120
    // against a requirement of 100 leaves 20. With no row below, the count starts at 0.
    m_exp = m_predef ? m_exp - m_predef->m_proficiency : 0;
}

const SkillDef& Skill::GetInfo() const {
    return m_info ? *m_info : BlankRow();
}

void Skill::Use(std::int32_t index) {
    // A non-null m_time is the mark of a running cooldown, so a press during it raises nothing.
    // The cooldown itself starts later, in UseSucceed.
    if (m_isLearn && !m_time)
        GEM::instance().OnEvent(GameSpace::GameEventEnum::Use_Skill, this, index);
}

void Skill::UseSucceed(float attackSpeedPer) {
    if (!m_info)
        return;
    // m_cd is in milliseconds and the timer takes seconds. A row with 1500 and a factor of 0.8
    // cools for 1.2 s; a row with 0 counts as 1000 ms.
    const float ms = m_info->m_cd != 0 ? static_cast<float>(m_info->m_cd) : 1000.0f;
    // The callback must not hold a bare pointer to the entry, since the map can erase it while the
    // timer runs. Once the entry is destroyed, the weak pointer no longer locks and the callback
    // does nothing.
    std::weak_ptr<Skill*> self = m_self;
    m_time = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (auto alive = self.lock())
                (*alive)->m_time.reset();
        },
        ms / 1000.0f * attackSpeedPer);
}

float Skill::GetCD() const {
    return m_time ? m_time->GetPassTime() : 0.0f;
}

float Skill::GetPer() const {
    // The second test keeps a zero duration out of the division below. A passed time of 0.3
    // against 1.2 gives 0.25.
    if (!m_time || m_time->m_tagTime <= 0)
        return 0.0f;
    return m_time->GetPassTime() / m_time->m_tagTime;
}

void Skill::SetCDToOver() {
    // The event follows even when no cooldown was running, and its slot is -1 for a skill that is
    // not on the bar.
    StopCooldown();
    UIEM::instance().OnEvent(UIEventEnum::SkillCDToOver, m_slotIndex);
}

// Brings the entry back to its blank state before it goes to the pool, so nothing of the former
// skill shows when it is handed out again.
void Skill::Reset() {
    StopCooldown();
    m_exp = 0;
    m_isLearn = false;
    m_info = nullptr;
    m_predef = nullptr;
    m_ownRow.reset();
    m_slotIndex = -1;
}

// MainCharacterSkills

MainCharacterSkills::MainCharacterSkills() {
    // Blank entries made up front for ResetDefSkill to take; when they run out it builds new ones.
    for (std::int32_t i = 0; i < poolSize; ++i)
        skillPool.emplace();
    m_allActivitySkillList.reserve(kSlotCount);
    UIEventManager& hub = UIEM::instance();
    // Each handler added here has its counterpart in the destructor; a new one needs both, or the
    // hub would keep a pointer to a dead object.
    hub.AddEvent(UIEventEnum::SkillButton, this, &MainCharacterSkills::UseSkill);
    hub.AddEvent(UIEventEnum::SkillType_Click, this, &MainCharacterSkills::SendSkillInfos);
    hub.AddEvent(UIEventEnum::Refresh_SkillSlot, this, &MainCharacterSkills::SendSlotData);
    hub.AddEvent(UIEventEnum::Skill_Clean_Button, this, &MainCharacterSkills::Clean);
}

MainCharacterSkills::~MainCharacterSkills() {
    if (!UIEM::HasInstance())
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::SkillButton, this, &MainCharacterSkills::UseSkill);
    hub.RemoveEvent(UIEventEnum::SkillType_Click, this, &MainCharacterSkills::SendSkillInfos);
    hub.RemoveEvent(UIEventEnum::Refresh_SkillSlot, this, &MainCharacterSkills::SendSlotData);
    hub.RemoveEvent(UIEventEnum::Skill_Clean_Button, this, &MainCharacterSkills::Clean);
}

void MainCharacterSkills::InitSkill(const ProtoNetWorkMessage::gs2c_player_property& msg) {
    // Must come first: it empties the bar and the map, so running it after the loop would wipe
    // what the message brought.
    ResetDefSkill(msg.career());
    for (const auto& info : msg.skills()) {
        CreateSkill(info.skill_id());
        const std::int32_t place = info.place();
        if (place == -1)
            continue;
        // A place outside the bar would write past it.
        if (place < 0 || static_cast<std::size_t>(place) >= kSlotCount) {
            DebugHelper::LogError(DebugTypeEnum::Skill,
                                  "skill place out of range = " + std::to_string(place));
            continue;
        }
        // The bar holds the full row id and the entry holds the slot number; both sides have to be
        // written together. Id 100201 in place 3 sets m_slot[3] to 100201 and the index of entry
        // 10020 to 3.
        m_slot[static_cast<std::size_t>(place)] = info.skill_id();
        if (Skill* skill = Find(info.skill_id() / 10))
            skill->m_slotIndex = place;
    }
}

void MainCharacterSkills::ResetDefSkill(std::int32_t career) {
    m_slot.fill(0);
    // The selection points into the map, so it is dropped before the entries are cleared.
    m_currentSelect = nullptr;
    for (auto& [key, skill] : Myskills) {
        // Reset stops the cooldown and blanks the entry, so what is copied into the pool is a
        // blank one.
        skill.Reset();
        skillPool.push(skill);
    }
    Myskills.clear();
    const DefaultSkillDefEx* defaults = DefaultSkillDefManagerInstance::instance().GetExDataByID(career);
    // A career without default rows leaves the map and the bar empty.
    if (!defaults)
        return;
    for (const DefaultSkillDefActively& entry : defaults->DefaultSkillExList) {
        Skill skill;
        if (!skillPool.empty()) {
            skill = skillPool.top();
            skillPool.pop();
        }
        skill.SetInfo(entry.skillID, false);
        // Two defaults of the same skillType leave only the later one.
        Myskills.insert_or_assign(entry.skillType, skill);
    }
}

// The pointer stays good while other entries come and go, since map nodes do not move; it dies
// when its own entry is erased or the map is cleared.
Skill* MainCharacterSkills::Find(std::int32_t key) {
    auto it = Myskills.find(key);
    return it == Myskills.end() ? nullptr : &it->second;
}

void MainCharacterSkills::CreateSkill(std::int32_t id) {
    // An existing entry is updated in place, which keeps pointers to it, its slot index and its
    // cooldown alive. The bar is not rewritten, so a slot may go on holding the id of an earlier
    // level; dividing by 10 still finds the entry.
    if (Skill* skill = Find(id / 10))
        skill->SetInfo(id, true);
    else
        Myskills.emplace(id / 10, Skill(id, true));
}

void MainCharacterSkills::LearnSkill(std::int32_t id) {
    CreateSkill(id);
    if (Skill* skill = Find(id / 10))
        UIEM::instance().OnEvent(UIEventEnum::Refresh_Skill, skill);
}

void MainCharacterSkills::RemoveSkill(std::int32_t key) {
    // Has to precede the erase, after which the selected pointer could no longer be compared or
    // used.
    if (m_currentSelect && Find(key) == m_currentSelect)
        m_currentSelect = nullptr;
    Myskills.erase(key);
}

void MainCharacterSkills::SetSkillExp(std::int32_t id, std::int32_t exp) {
    Skill* skill = Find(id / 10);
    if (!skill)
        return;
    // Sets the total and does not add to it. The red dot is refreshed afterwards because its learn
    // checks depend on the proficiency.
    skill->m_exp = exp;
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::Skill);
}

void MainCharacterSkills::SetSlot(std::int32_t slot, std::int32_t id) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < kSlotCount) {
        std::int32_t& target = m_slot[static_cast<std::size_t>(slot)];
        // The old occupant is looked up while the slot still names it, then told that it is on no
        // slot.
        if (id == -1) {
            if (Skill* old = Find(target / 10))
                old->m_slotIndex = -1;
            target = 0;
        } else {
            // Clears the moved row from its old slot before anything is placed. With 100201 in
            // slot 0 and 100301 in slot 3, moving 100201 to slot 3 empties slot 0 here; the swap
            // below then puts 100301 there.
            for (std::size_t i = 0; i < kSlotCount; ++i)
                if (i != static_cast<std::size_t>(slot) && m_slot[i] == id)
                    m_slot[i] = 0;
            Skill* moved = Find(id / 10);
            // Read before any index changes, because it is where the displaced skill goes. It is
            // -1 for a skill from outside the bar, and the occupant then ends up with no slot.
            const std::int32_t from = moved ? moved->m_slotIndex : -1;
            if (target != 0 && target != id) {
                if (Skill* occupant = Find(target / 10)) {
                    occupant->m_slotIndex = from;
                    // The old slot equals the new one when the slot holds another level's row of
                    // the same skill; there is nothing to swap then.
                    if (from >= 0 && static_cast<std::size_t>(from) < kSlotCount && from != slot)
                        m_slot[static_cast<std::size_t>(from)] = occupant->ID();
                }
            }
            target = id;
            if (moved)
                moved->m_slotIndex = slot;
        }
    }
    // Also reached for a slot out of range, where nothing changed and listeners just get the
    // present bar again.
    SendSlotData();
}

void MainCharacterSkills::SendSlotData() {
    UIEM::instance().OnEvent(UIEventEnum::SkillSlotData,
                             std::vector<std::int32_t>(m_slot.begin(), m_slot.end()));
}

void MainCharacterSkills::UseSkill(std::int32_t slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSlotCount)
        return;
    const std::int32_t id = m_slot[static_cast<std::size_t>(slot)];
    // A filled slot ends here whether or not its skill is ready; Skill::Use decides that. Only an
    // empty slot goes on to the message below.
    if (id != 0) {
        if (Skill* skill = Find(id / 10))
            skill->Use(slot);
        return;
    }
    if (UnitHooks::IsFunctionOpen()(Function_Type::Skill_Fun, true))
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011299));
}

Skill* MainCharacterSkills::GetSlotSkill(std::int32_t slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSlotCount)
        return nullptr;
    const std::int32_t value = m_slot[static_cast<std::size_t>(slot)];
    // Values from -9 to 9 count as empty because dividing them by 10 gives 0, which names no
    // particular row.
    return IsEmptySlotValue(value) ? nullptr : Find(value / 10);
}

// Returns the first skill of the type in key order, learned or not. idx stays -1 when that skill
// is not on the bar, so a valid pointer does not imply a valid index.
Skill* MainCharacterSkills::GetSkillWithType(eSkillType type, std::int32_t& idx) {
    idx = -1;
    for (auto& [key, skill] : Myskills) {
        if (!skill.m_info || skill.m_info->m_type != static_cast<std::int32_t>(type))
            continue;
        for (std::size_t i = 0; i < kSlotCount; ++i)
            if (m_slot[i] / 10 == key)
                idx = static_cast<std::int32_t>(i);
        return &skill;
    }
    return nullptr;
}

std::vector<Skill*> MainCharacterSkills::GetSkills(SkillType type) {
    std::vector<Skill*> skills;
    if (type == SkillType::Set)
        return skills;
    for (auto& [key, skill] : Myskills) {
        // A passive skill with a non-zero trigger type falls in neither list: it fails the first
        // test for its trigger and the second for being passive.
        if (type == SkillType::Passivity ? skill.IsOnlyPassivitySkill() : !skill.IsPassivitySkill())
            skills.push_back(&skill);
    }
    return skills;
}

void MainCharacterSkills::SendSkillInfos(SkillType type) {
    UIEventManager& hub = UIEM::instance();
    // The window is told to open before its content is raised; it is given the page the control
    // remembers, not the argument.
    hub.OnEvent(UIEventEnum::OpenInterFace, UISkillMeshControl::m_currentSelect);
    switch (type) {
        case SkillType::Set: {
            // Slots are matched by name as well as by index, so a skill that shares its name with
            // a slotted one is not offered again.
            std::set<std::string> slotted;
            for (std::int32_t value : m_slot)
                if (value != 0)
                    if (const SkillDef* row = Row(value))
                        slotted.insert(row->m_name);
            std::vector<Skill*> candidates;
            for (auto& [key, skill] : Myskills)
                if (skill.m_isLearn && skill.m_info && !skill.IsPassivitySkill() && skill.m_slotIndex == -1 &&
                    !slotted.count(skill.m_info->m_name))
                    candidates.push_back(&skill);
            hub.OnEvent(UIEventEnum::SetSkillButton, candidates);
            hub.OnEvent(UIEventEnum::SetSkillSlot, std::vector<std::int32_t>(m_slot.begin(), m_slot.end()));
            break;
        }
        case SkillType::Passivity:
            hub.OnEvent(UIEventEnum::Refresh_SkillList, GetSkills(SkillType::Passivity),
                        SkillType::Passivity);
            break;
        case SkillType::Actively: {
            std::vector<Skill*> list;
            for (Skill* skill : GetSkills(SkillType::Actively)) {
                const std::int32_t id = skill->ID();
                // These ids never appear on the active page. RefreshSkillList fills the same page
                // and repeats the list, so the two must change together.
                if (id != 100101 && id != 110000 && id != 120000 && id != 120001 && id != 130000)
                    list.push_back(skill);
            }
            SortSkillList(list);
            hub.OnEvent(UIEventEnum::Refresh_SkillList, list, SkillType::Actively);
            break;
        }
    }
}

// Puts learnable skills first, then those ready to be raised, then the rest. Each group keeps the
// order it came in, which is key order for lists from GetSkills.
void MainCharacterSkills::SortSkillList(std::vector<Skill*>& list) {
    std::vector<Skill*> learnable, raisable, others;
    for (Skill* skill : list) {
        const SkillDef& row = skill->GetInfo();
        if (!skill->m_isLearn && SetNeed(row.m_study_cost))
            learnable.push_back(skill);
        else if (skill->m_isLearn && SetNeed(row.m_level_up) && skill->m_exp == row.m_proficiency)
            raisable.push_back(skill);
        else
            others.push_back(skill);
    }
    list = std::move(learnable);
    list.insert(list.end(), raisable.begin(), raisable.end());
    list.insert(list.end(), others.begin(), others.end());
}

void MainCharacterSkills::RefreshSkillList(const ProtoNetWorkMessage::gs2c_add_skill_proficiency& msg) {
    if (Skill* skill = Find(msg.skill_id() / 10))
        lastProficiency = msg.proficiency() - skill->m_exp;
    SetSkillExp(msg.skill_id(), msg.proficiency());
    UIEventManager& hub = UIEM::instance();
    hub.OnEvent(UIEventEnum::NewMessage, Format(GameHelpers::Language(302300013), lastProficiency));
    std::vector<Skill*> list;
    for (Skill* skill : GetSkills(SkillType::Actively)) {
        const std::int32_t id = skill->ID();
        if (id != 100101 && id != 110000 && id != 120000 && id != 120001 && id != 130000)
            list.push_back(skill);
    }
    SortSkillList(list);
    hub.OnEvent(UIEventEnum::Refresh_SkillList, list, SkillType::Actively);
}

void MainCharacterSkills::Clean() {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const std::int32_t value = m_slot[i];
        if (IsEmptySlotValue(value))
            continue;
        Skill* skill = Find(value / 10);
        if (skill)
            skill->m_slotIndex = -1;
        ProtoNetWorkMessage::c2gs_set_skill msg;
        // The entry's own id is preferred because the slot may still hold an earlier level's row;
        // the slot value is the fallback when there is no entry or row.
        msg.set_skill_id(skill && skill->m_info ? skill->ID() : value);
        msg.set_position(-1);
        MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_set_skill);
    }
    // Emptied only after the loop, which needs the ids to tell the server of each removal.
    m_slot.fill(0);
    // Set before the event, since the click comes back to SendSkillInfos, which reads it when
    // opening the window.
    UISkillMeshControl::m_currentSelect = SkillType::Set;
    UIEM::instance().OnEvent(UIEventEnum::SkillType_Click, SkillType::Set);
}

void MainCharacterSkills::SetAllCDToOver() {
    for (auto& [key, skill] : Myskills)
        skill.SetCDToOver();
}

// An empty cost answers false, meaning there is nothing to pay with and not that the skill is
// free. For "3,0,500;7,1001,2", 600 coins and one copy of item 1001 fail on the second entry.
bool MainCharacterSkills::SetNeed(const std::string& cost) const {
    if (cost.empty())
        return false;
    bool result = true;
    for (const CostEntry& entry : ParseCost(cost)) {
        // Every cost must be covered: an item entry does not excuse a missing bind coin.
        if (entry.type == 3)
            result = result && BindCoin() >= entry.count;
        else if (entry.type == 7)
            result = result && BagCount(entry.itemId) >= entry.count;
    }
    return result;
}

bool MainCharacterSkills::SetLearn(const std::string& cost, const Item& item) const {
    if (cost.empty())
        return false;
    bool value = false;
    bool names = false;
    for (const CostEntry& entry : ParseCost(cost)) {
        if (entry.type == 3)
            value = value || BindCoin() >= entry.count;
        else if (entry.type == 7)
            value = BagCount(entry.itemId) >= entry.count;
        // The cost has to name the very item asked about; being able to pay is not enough by
        // itself.
        if (entry.itemId == item.ItemID())
            names = true;
    }
    return value && names;
}

// Judges learning and raising with one formula: an unlearned skill uses its study cost and study
// level, a learned one its level-up cost and limit level, and the latter also needs its
// proficiency filled.
bool MainCharacterSkills::CanActOn(const Skill& skill) const {
    if (!skill.m_info)
        return false;
    const SkillDef& row = *skill.m_info;
    bool costMet;
    if (!skill.m_isLearn)
        costMet = SetNeed(row.m_study_cost);
    else if (skill.IsMaxLevel())
        costMet = false;
    else if (row.m_level_up.empty())
        costMet = skill.m_exp >= row.m_proficiency;
    else
        costMet = SetNeed(row.m_level_up);
    const std::int32_t needLevel = skill.m_isLearn ? row.m_limit_level : row.m_study_level;
    return skill.CanLevelUp() && PlayerLevel() >= needLevel && costMet &&
           (!skill.m_isLearn || skill.m_exp == row.m_proficiency);
}

// Only ever sets the flag and never clears it, so a caller can pass one flag through a whole list
// and read whether some skill qualified.
void MainCharacterSkills::CanStudyOrUpPassivitySkill(bool& can, const Skill& skill) const {
    if (!skill.IsOnlyPassivitySkill() || skill.IsMaxLevel())
        return;
    // No null test is needed: a skill without a row has already failed the passive test above.
    const SkillDef& row = *skill.m_info;
    if (PlayerLevel() >= (skill.m_isLearn ? row.m_limit_level : row.m_study_level))
        can = true;
}

bool MainCharacterSkills::HaveLearnBook(const SkillDef* row) const {
    if (!row || row->m_skillBook.empty() || PlayerLevel() < row->m_limit_level)
        return false;
    std::int64_t total = 0;
    // The column lists alternatives, so one copy of one of these books is enough.
    for (std::int32_t book : TableHelper::GetIntArray(row->m_skillBook, ";"))
        total += BagCount(book);
    return total > 0;
}

bool MainCharacterSkills::CanUseSkillBookOrLevelUp() {
    for (auto& [key, skill] : Myskills) {
        // Passive skills with a trigger never light the reminder, whatever their cost or level.
        if (skill.IsSpecialAddSkill())
            continue;
        if (CanActOn(skill))
            return true;
        bool passive = false;
        CanStudyOrUpPassivitySkill(passive, skill);
        if (passive)
            return true;
        if (!skill.IsMaxLevel() && HaveLearnBook(skill.m_info))
            return true;
    }
    return false;
}

bool MainCharacterSkills::CanStudySkillOrLevelUpByType(SkillType type) {
    if (type == SkillType::Passivity) {
        bool can = false;
        for (Skill* skill : GetSkills(SkillType::Passivity))
            CanStudyOrUpPassivitySkill(can, *skill);
        return can;
    }
    if (type == SkillType::Actively) {
        for (Skill* skill : GetSkills(SkillType::Actively)) {
            if (skill->IsSpecialAddSkill())
                continue;
            if (CanActOn(*skill) || (!skill->IsMaxLevel() && HaveLearnBook(skill->m_info)))
                return true;
        }
    }
    // The Set page has nothing to learn, so it ends here with false.
    return false;
}

// Lists the unlearned skills that the item can teach at the player's present level. The pointers
// lead into the map and last only as long as its entries.
std::vector<Skill*> MainCharacterSkills::CanUseSkillBookList(const Item& item) {
    std::vector<Skill*> skills;
    for (auto& [key, skill] : Myskills) {
        if (skill.m_isLearn || !skill.m_info || skill.IsMaxLevel())
            continue;
        if (SetLearn(skill.m_info->m_study_cost, item) && skill.m_info->m_study_level <= PlayerLevel())
            skills.push_back(&skill);
    }
    return skills;
}

bool MainCharacterSkills::isFirstLearnSkill(std::int32_t n) const {
    std::int32_t learned = 0;
    for (const auto& [key, skill] : Myskills)
        if (skill.m_isLearn)
            ++learned;
    // With three skills learned, 3 gives true and 2 gives false.
    return n >= learned;
}

bool MainCharacterSkills::HaveMoreSkillBook(std::int32_t n) const {
    const std::size_t kinds = CareerSkillBooks(GameHelpers::playerData().m_info.m_career).size();
    // A negative number is answered first because the cast would turn it into a huge one and
    // reverse the result. With three kinds in the bag, 2 gives true and 3 gives false.
    return n < 0 || static_cast<std::size_t>(n) < kinds;
}

void MainCharacterSkills::LeaveWorld() {
    // Goes through the ordinary reset so that cooldown timers are stopped and entries return to
    // the pool.
    ResetDefSkill(0);
    lastProficiency = 0;
    m_currentSelect = nullptr;
}
