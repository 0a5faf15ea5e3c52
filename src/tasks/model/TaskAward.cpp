/*
 * Turns a task's reward texts and amounts into lists of TaskAward lines, each joined to its item
 * table row so that icon, name and quality need no later lookup. The Build overloads each read a
 * different reward format; the one that takes a single award text appends to the list, while the
 * other two clear it first. The star overload also fills a map of amounts by star, and
 * UpdateTaskAward reads that map later to swap the experience amount. The last block sets a hook
 * that reduces awards to item definitions and counts.
 */
#include "tasks/model/TaskAward.h"

#include "core/GameGlobalData.h"
#include "helpers/HelperHooks.h"
#include "tasks/model/TaskText.h"
#include "world/player/PlayerData.h"

TaskAward::TaskAward(std::int32_t itemId, std::int32_t itemNumber) : m_itemId(itemId), m_number(itemNumber) {
    FillRow();
}

TaskAward::TaskAward(const std::vector<std::string>& parts) {
    if (parts.size() < 3)
        return;
    m_itemId = TaskText::Int(parts[0]);
    m_number = TaskText::Int(parts[1]);
    FillRow();
}

void TaskAward::FillRow() {
    m_def = ItemDefManagerInstance::instance().GetDataByID(m_itemId);
    // An id without a table row keeps its id and count, but name and icon stay empty, quality
    // stays 0 and def() stays null.
    if (!m_def)
        return;
    m_itemRes = m_def->m_bagicon;
    m_itemName = m_def->m_name;
    m_quality = m_def->m_quality;
}

namespace {

// An entry with one item and no ";" is a list of one.
void AddEntries(const std::string& text, std::int32_t sex, std::vector<TaskAward>& list) {
    if (text.empty())
        return;
    for (const std::string& entry : TaskText::Split(text, ';')) {
        const std::vector<std::string> parts = TaskText::Split(entry, ',');
        // "1001,5,0,2" passes with id 1001 and count 5 for both sexes; an entry with three or five
        // parts is dropped whole.
        if (parts.size() != 4)
            continue;
        const std::int32_t forSex = TaskText::Int(parts[3]);
        if (forSex == 2 || forSex == sex)
            list.emplace_back(parts);
    }
}

}  // namespace

void TaskAward::Build(std::int32_t exp, std::int32_t glod, const std::string& value,
                      const std::string& warrior, const std::string& master, const std::string& taoist,
                      std::vector<TaskAward>& list) {
    list.clear();
    const GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
    switch (info.m_career) {
        case 3:
            AddEntries(taoist, info.m_sex, list);
            break;
        case 2:
            AddEntries(master, info.m_sex, list);
            break;
        case 1:
            AddEntries(warrior, info.m_sex, list);
            break;
        default:
            break;
    }
    // Runs for every career, so a career outside 1 to 3 still gets the shared rewards.
    AddEntries(value, info.m_sex, list);
    if (exp > 0)
        list.emplace_back(kExp, exp);
    if (glod > 0)
        list.emplace_back(kCoin, glod);
}

void TaskAward::Build(const std::string& award, std::vector<TaskAward>& list) {
    for (const std::string& entry : TaskText::Split(award, ';'))
        list.emplace_back(TaskText::Split(entry, ','));
}

void TaskAward::Build(const std::string& expStr, std::int32_t reputation, std::vector<TaskAward>& list,
                      std::map<std::int32_t, std::string>& award, std::int32_t star) {
    (void)reputation;
    list.clear();
    award.clear();
    const std::vector<std::string> parts = TaskText::Split(expStr, ';');
    // Keys start at 1 to match the star: "100;200;300" stores 200 under 2, and star 2 reads
    // parts[1].
    for (std::size_t i = 0; i < parts.size(); ++i)
        award[static_cast<std::int32_t>(i) + 1] = parts[i];
    // The map is already filled here, so a star out of range gives an empty list but keeps the
    // amounts for UpdateTaskAward.
    if (star < 1 || static_cast<std::size_t>(star) > parts.size())
        return;
    const std::int32_t amount = TaskText::Int(parts[static_cast<std::size_t>(star) - 1]);
    if (amount > 0)
        list.emplace_back(kExp, amount);
}

void TaskAward::UpdateTaskAward(std::vector<TaskAward>& list, std::int32_t star,
                                const std::map<std::int32_t, std::string>& award) {
    const auto it = award.find(star);
    if (it == award.end())
        return;
    const std::int32_t count = TaskText::Int(it->second);
    if (count < 1)
        return;
    // Lines are replaced in place, so order and length stay; a list without an experience line
    // does not gain one.
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i].m_itemId == kExp)
            list[i] = TaskAward(kExp, count);
}

ORRIN_REGISTER {
    HelperHooks::AwardCounts().Set([](const std::vector<TaskAward>& awards) {
        std::vector<ItemCount> counts;
        counts.reserve(awards.size());
        for (const TaskAward& award : awards)
            counts.push_back({award.def(), award.number()});
        return counts;
    });
}
