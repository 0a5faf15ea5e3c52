/*
 * Keeps the player's talents: three lists of table rows chosen by career, and the three levels the
 * server reports for them. A level is compared with row ids, so it works as the id of the last
 * studied talent in its list, and studied rows, the next row and the affordable check all derive
 * from that. Levels arrive with the player's properties through InitMyLv or with a level-up reply
 * through RecLvUp, and UI events then tell the pages. The lists hold pointers into the config
 * table.
 */
#include "growth/talent/TianFuManager.h"

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "growth/talent/UITianFuItem.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"

// Reads the career at once, so the player data must be filled before the first instance() call;
// otherwise the lists stay empty until InitDefTianFu is run again.
TianFuManager::TianFuManager() {
    InitDefTianFu();
}

// Clearing first makes a second run safe from duplicate rows. A career other than 1, 2 or 3 leaves
// the lists empty.
void TianFuManager::InitDefTianFu() {
    m_tianfuList_1.clear();
    m_tianfuList_2.clear();
    m_tianfuList_3.clear();
    switch (GameHelpers::playerData().m_info.m_career) {
        case 1:
            InitCareerDefTianfu(1, 2, 3);
            break;
        case 2:
            InitCareerDefTianfu(4, 5, 6);
            break;
        case 3:
            InitCareerDefTianfu(7, 8, 9);
            break;
        default:
            break;
    }
}

// Rows go in by table order, which NextTalent relies on when it takes the front row as the first
// talent.
void TianFuManager::InitCareerDefTianfu(std::int32_t type1, std::int32_t type2, std::int32_t type3) {
    for (const auto& entry : TalentDefManagerInstance::instance().data()) {
        const TalentDef& row = entry.second;
        if (row.m_giftGroup == type1)
            m_tianfuList_1.push_back(&row);
        else if (row.m_giftGroup == type2)
            m_tianfuList_2.push_back(&row);
        else if (row.m_giftGroup == type3)
            m_tianfuList_3.push_back(&row);
    }
}

// Maps a gift group to its list, 1 to 3: group 5 gives (5 - 1) % 3 + 1 = 2, the second list of
// career 2. Groups outside 1 to 9 give 0, which List and LevelOf treat as no position.
std::int32_t TianFuManager::PositionOf(std::int32_t giftGroup) {
    return giftGroup >= 1 && giftGroup <= 9 ? (giftGroup - 1) % 3 + 1 : 0;
}

std::int32_t TianFuManager::LevelOf(std::int32_t position) const {
    switch (position) {
        case 1:
            return m_allLvInfo.level1();
        case 2:
            return m_allLvInfo.level2();
        case 3:
            return m_allLvInfo.level3();
        default:
            return 0;
    }
}

// Null for a position outside 1 to 3, so callers with an unchecked position must test the result.
const std::vector<const TalentDef*>* TianFuManager::List(std::int32_t position) const {
    switch (position) {
        case 1:
            return &m_tianfuList_1;
        case 2:
            return &m_tianfuList_2;
        case 3:
            return &m_tianfuList_3;
        default:
            return nullptr;
    }
}

std::vector<const TalentDef*> TianFuManager::AllStudyTianFu() const {
    std::vector<const TalentDef*> studied;
    // The loop stays within 1 to 3, so List never gives null here and can be dereferenced
    // directly.
    for (std::int32_t p = 1; p <= 3; ++p)
        for (const TalentDef* row : *List(p))
            if (row->m_iD <= LevelOf(p))
                studied.push_back(row);
    return studied;
}

// Counts by id, not by taking the level as a count: with ids 11, 12 and 13 and level 12, the
// answer is 2.
std::int32_t TianFuManager::GetHadStudyCountByBigType(std::int32_t tianFuType) const {
    const auto* list = List(tianFuType);
    if (!list)
        return 0;
    std::int32_t count = 0;
    for (const TalentDef* row : *list)
        if (row->m_iD <= LevelOf(tianFuType))
            ++count;
    return count;
}

// Level 0 means nothing studied, and the first row is next. After that the next row must have
// exactly the following id, so ids within a list need to be consecutive: level 12 looks for 13.
// Null means an empty or unknown list, or no further talent.
const TalentDef* TianFuManager::NextTalent(std::int32_t position) const {
    const auto* list = List(position);
    if (!list || list->empty())
        return nullptr;
    const std::int32_t level = LevelOf(position);
    if (level == 0)
        return list->front();
    for (const TalentDef* row : *list)
        if (row->m_iD == level + 1)
            return row;
    return nullptr;
}

// True when a next talent exists and the bag covers its cost. The cost reads id,count;id,count, so
// 501,2;502,1 needs two of item 501 and one of 502. An empty cost is free, and one short entry is
// enough to refuse.
bool TianFuManager::CheckCanLvUpTianFuByGroup(std::int32_t tianFuBigType) const {
    const TalentDef* next = NextTalent(tianFuBigType);
    if (!next)
        return false;
    const std::string_view consume(next->m_consume);
    if (consume.empty())
        return true;
    const ItemManager& bag = GameHelpers::playerData().m_items;
    for (std::string_view entry : SplitCell(consume, ';')) {
        const auto parts = SplitCell(entry, ',');
        std::int32_t id = 0;
        std::int32_t count = 0;
        TableHelper::TryParseInt32(parts[0], id);
        // An entry without a count keeps count at 0 and so asks for nothing.
        if (parts.size() > 1)
            TableHelper::TryParseInt32(parts[1], count);
        if (bag.GetPackageIDItemNum(id) < count)
            return false;
    }
    return true;
}

bool TianFuManager::HaveCanLvUpTianFu() const {
    return CheckCanLvUpTianFuByGroup(1) || CheckCanLvUpTianFuByGroup(2) || CheckCanLvUpTianFuByGroup(3);
}

std::string TianFuManager::GetIconByType(std::int32_t tianFuType) {
    // 8 and 9 swap their pictures.
    static const char* const kIcons[] = {
        "ui_common_talent_JinGang", "ui_common_talent_BuMie",   "ui_common_talent_YongSheng",
        "ui_common_talent_MieDi",   "ui_common_talent_HuiTian", "ui_common_talent_ShiShen",
        "ui_common_talent_TianDao", "ui_common_talent_FuoDao",  "ui_common_talent_ShenDao"};
    // The array starts at 0 and types at 1, hence the minus one; a type outside 1 to 9 gives an
    // empty string.
    return tianFuType >= 1 && tianFuType <= 9 ? kIcons[tianFuType - 1] : std::string();
}

void TianFuManager::set_CurrentSelectTianFu(UITianFuItem* item) {
    m_currentSelectTianFu = item;
}

// A null message keeps the levels already stored. Otherwise they are replaced first and the
// selection event is sent after, so listeners read the new levels; the selected item passed along
// may be null.
void TianFuManager::InitMyLv(const ProtoNetWorkMessage::talent_info* msg) {
    if (!msg)
        return;
    m_allLvInfo = *msg;
    UIEM::instance().OnEvent<UITianFuItem*>(UIEventEnum::TianFu_Select, m_currentSelectTianFu.Get());
}

void TianFuManager::ReqLvUp(std::int32_t tianFuID) {
    // Kept for the reply: RecLvUp passes this id to the effect event.
    m_CurTianfuId = tianFuID;
    ProtoNetWorkMessage::c2gs_talent_level_up request;
    request.set_talent_id(tianFuID);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_talent_level_up);
}

// On success the levels are replaced before any event goes out, because listeners may ask for the
// next talent at once. Code 1 only shows a message, and other codes change nothing and say
// nothing.
void TianFuManager::RecLvUp(const ProtoNetWorkMessage::gs2c_talent_level_up& msg) {
    if (msg.ret_code() == 0) {
        m_allLvInfo = msg.talent();
        UIEM::instance().OnEvent(UIEventEnum::TianFu_SelectNext);
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::TianFu_ShowEffect, m_CurTianfuId);
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011292));
    } else if (msg.ret_code() == 1) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011291));
    }
}

// The lists belong to the career read in the constructor, so the manager must not carry over to
// another role.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("TianFuManager", [] { EnterGameSteps::Forget<TianFuManager>(); });
}

ORRIN_REGISTER {
    PlayerHooks::PropertyTalent().Set([](const PlayerHooks::Property& msg) {
        // Properties without a talent part pass null, which InitMyLv ignores, instead of
        // overwriting the levels with a default message.
        TianFuManager::instance().InitMyLv(msg.has_talent() ? &msg.talent() : nullptr);
    });
}
