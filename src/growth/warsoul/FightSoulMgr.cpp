/*
 * Holds the player's soul data, the bag with its counts and the list of worn souls, and answers
 * the questions the pages and reminders ask about it. The data is requested when the game is
 * entered, arrives whole in InItFightSoulData and is then kept current by UpdateFightSoulBag. Both
 * refresh the red dots. Composing, feeding and ordering are worked out from the bag on demand, and
 * some of the results stay in members that other classes read.
 */
#include "growth/warsoul/FightSoulMgr.h"

#include <algorithm>
#include <utility>

#include "activity/hub/ActivityManager.h"
#include "config/TableHelper.h"
#include "config/WarSoulDefManager.h"
#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

const WarSoulDef* Row(std::int32_t id) {
    return WarSoulDefManagerInstance::instance().GetDataByID(id);
}

// "id,count": the soul consumed and how many; false when the text is not two numbers.
bool SplitCompose(std::string_view text, std::int32_t& id, std::int32_t& count) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return false;
    return TableHelper::TryParseInt32(text.substr(0, comma), id) &&
           TableHelper::TryParseInt32(text.substr(comma + 1), count);
}

// Lower level first; at equal level the higher id first.
bool FeedOrder(std::int32_t a, std::int32_t b) {
    // An id without a table row counts as level 0. With ids 101 and 105 on the same level, 105
    // comes first, and equal ids compare false, as the sort requires.
    const WarSoulDef* ra = Row(a);
    const WarSoulDef* rb = Row(b);
    const std::int32_t la = ra ? ra->m_level : 0;
    const std::int32_t lb = rb ? rb->m_level : 0;
    if (la != lb)
        return la < lb;
    return a > b;
}

}  // namespace

FightSoulMgr::FightSoulMgr() {
    // Reserves room up front, so filling these lists does not reallocate up to these sizes.
    m_currentSelectIdList.reserve(kMaxSelect);
    m_currentTypeList.reserve(16);
}

void FightSoulMgr::RequestFightSoulData() {
    // Worked out anew on each call. If the constant were 2, a merge count of 1 would keep the
    // feature closed and 2 would open it. While it is closed no request goes out.
    isOpen =
        ActivityManager::instance().MergerServerTimes >= GameHelpers::GetConstInt(eConstDefine::FightSoul);
    if (!isOpen)
        return;
    const ProtoNetWorkMessage::c2gs_war_soul_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_war_soul_info);
}

void FightSoulMgr::UpdateDots() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {RedDot::ZRedDotEnum::FightSoulSoulHC, RedDot::ZRedDotEnum::FightSoul});
}

void FightSoulMgr::InItFightSoulData(const ProtoNetWorkMessage::gs2c_war_soul_info& msg) {
    // The message is a complete snapshot, so the old bag is dropped first; otherwise souls that
    // are no longer held would remain.
    m_FightSoulDic.Clear();
    m_EquipedFightSoulIdList.assign(msg.equip_war_souls().begin(), msg.equip_war_souls().end());
    for (const auto& entry : msg.bag_war_souls())
        m_FightSoulDic.Set(entry.war_soul_data_id(), entry.num());
    UpdateDots();
}

void FightSoulMgr::UpdateFightSoulBag(const ProtoNetWorkMessage::gs2c_update_war_soul_bag& msg) {
    for (const auto& entry : msg.update_list()) {
        // Each entry carries the new total, not a difference: 5 held and an entry of 3 leaves 3. A
        // total of 0 removes the id, so that it takes up no cell in the ordered bag.
        if (entry.num() == 0)
            m_FightSoulDic.Remove(entry.war_soul_data_id());
        else
            m_FightSoulDic.Set(entry.war_soul_data_id(), entry.num());
    }
    UpdateDots();
}

void FightSoulMgr::GetServerBuyCallback(const std::vector<std::int32_t>& ids) {
    // Stored before the event is raised, so that listeners already find the new ids in
    // m_BuyListId.
    m_BuyListId = ids;
    UIEM::instance().OnEvent(UIEventEnum::BuyFightSoulResult);
}

std::int32_t FightSoulMgr::GetCountInBagByID(std::int32_t id) const {
    const std::int32_t* count = m_FightSoulDic.Find(id);
    // An id that is not in the bag counts as 0, so callers need no separate check.
    return count ? *count : 0;
}

// Returns the first worn soul of the type in list order, or null when none is worn. Ids without a
// table row are passed over.
const WarSoulDef* FightSoulMgr::GetEquipFightSoulByType(std::int32_t type) const {
    for (std::int32_t id : m_EquipedFightSoulIdList)
        if (const WarSoulDef* row = Row(id); row && row->m_type == type)
            return row;
    return nullptr;
}

FightSoulMgr::SoulBag FightSoulMgr::GetOrderBag() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> entries(m_FightSoulDic.begin(), m_FightSoulDic.end());
    // Orders by the last two digits of the id, highest first: 107 comes before 205. Ids such as
    // 107 and 207 tie and keep their order from the bag.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first % 100 > b.first % 100; });
    // A separate bag is built by inserting in sorted order, so m_FightSoulDic itself is not
    // rearranged.
    SoulBag ordered(entries.size());
    for (const auto& [id, count] : entries)
        ordered.Set(id, count);
    return ordered;
}

bool FightSoulMgr::CheckCanHC() {
    // Rebuilt from scratch on each call. FightSoul::ShoHideHCRed reads this list to light the
    // marks per type, so it shows the state as of the last call.
    m_currentTypeList.clear();
    bool can = false;
    const WarSoulDefManager& table = WarSoulDefManagerInstance::instance();
    for (const auto& [key, row] : table.m_TLdata) {
        // One soul that can be made is enough for its type, so further rows of that type are
        // skipped and the type is listed once.
        if (std::find(m_currentTypeList.begin(), m_currentTypeList.end(), row->m_type) !=
            m_currentTypeList.end())
            continue;
        const WarSoulDef* own = table.GetDataByTypeAndLevel(row->m_type, row->m_level);
        std::int32_t needId = 0;
        std::int32_t needCount = 0;
        // Rows whose recipe text is not two numbers cannot be composed and are passed over.
        if (!own || !SplitCompose(own->m_compose, needId, needCount))
            continue;
        if (GetCountInBagByID(needId) >= needCount) {
            m_currentTypeList.push_back(row->m_type);
            can = true;
        }
    }
    return can;
}

// Collects the souls that can be fed and are not yet selected. The result is a member that the
// next call overwrites, so a caller that needs it for longer has to copy it.
const FightSoulMgr::SoulBag& FightSoulMgr::GetCanReBirthItems() {
    m_ReBirthDic.Clear();
    m_autoSortList.clear();
    m_ReBirthIdList.clear();
    for (const auto& [id, count] : m_FightSoulDic) {
        const WarSoulDef* row = Row(id);
        if (!row || row->m_renascence != 1)
            continue;
        // Units already picked are taken off: with 5 held and 2 selected, 3 remain. The soul is
        // then listed as 3 in m_ReBirthDic, three times in m_autoSortList and once in
        // m_ReBirthIdList.
        const std::int32_t left = count - GetCountInList(id);
        if (left <= 0)
            continue;
        m_ReBirthDic.Set(id, left);
        // Only the first twelve are ever taken, so a huge stack adds no more than that.
        const std::size_t entries = std::min(static_cast<std::size_t>(left), kMaxSelect);
        m_autoSortList.insert(m_autoSortList.end(), entries, id);
    }
    // Automatic picking and the id list use the same order, with the lowest levels in front.
    std::stable_sort(m_autoSortList.begin(), m_autoSortList.end(), FeedOrder);
    for (const auto& [id, count] : m_ReBirthDic)
        m_ReBirthIdList.push_back(id);
    std::stable_sort(m_ReBirthIdList.begin(), m_ReBirthIdList.end(), FeedOrder);
    return m_ReBirthDic;
}

bool FightSoulMgr::CheckCanShootSoul() const {
    const std::int32_t item = GameHelpers::GetConstInt(static_cast<eConstDefine>(82));
    // One matching item in the package is enough; how many there are is not looked at.
    return GameHelpers::playerData().m_items.GetPackageItemByConID(item) != nullptr;
}

std::int32_t FightSoulMgr::GetCountInList(std::int32_t id) const {
    // The selection holds an id once per picked unit, so 101, 101, 205 gives 2 for id 101.
    return static_cast<std::int32_t>(
        std::count(m_currentSelectIdList.begin(), m_currentSelectIdList.end(), id));
}

// Adds the request to the steps run on entering the game. The manager is fetched inside the
// lambda, when the step runs, not at registration.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("FightSoulMgr.RequestFightSoulData",
                                             [] { FightSoulMgr::instance().RequestFightSoulData(); });
}
