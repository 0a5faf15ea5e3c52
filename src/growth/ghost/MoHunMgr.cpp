/*
 * Holds the client's copy of the ghost system and keeps it in step with the server. Req methods
 * send requests, some first noting what the reply will need, such as a draw's cost; Rec methods
 * take the replies, edit the cached bag, worn list, strengthen levels, copy record and gift
 * record, then raise panel events and refresh red dots. The queries read those caches, which may
 * be null until a reply arrives. Strengthen levels live in two places, m_LianHunPartValueDic and
 * the worn entries, so edits to one must keep the other in mind.
 */
#include "growth/ghost/MoHunMgr.h"

#include <algorithm>
#include <limits>
#include <string>

#include "activity/hub/ActivityManager.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// The ConstDefine row that isOpen decodes into a merge count and a day count.
constexpr int kOpenRow = 189;
constexpr int kGainText = 302102024;
constexpr int kFailText = 70094;
// Parts are numbered 1 to 10; the strengthen red dot walks them, and the combo needs exactly this
// many worn entries.
constexpr int kParts = 10;

void Send(const google::protobuf::Message& request, GameCode id) {
    MapServer::instance().Send(&request, id);
}

void Raise(UIEventEnum key) {
    UIEM::instance().OnEvent(key);
}

// Red dots are recomputed from the caches, so callers edit the caches first and call this
// afterwards.
void Update(std::initializer_list<RedDot::ZRedDotEnum> keys) {
    for (RedDot::ZRedDotEnum key : keys)
        RedDot::ZRedDotMgr::instance().UpdateRedDot(key);
}

const GhostEquipmentDef* GhostRow(std::int32_t id) {
    return GhostEquipmentDefManagerInstance::instance().GetDataByID(id);
}

// Kept on the persistent entry object so that closing the window does not cut it short.
Engine::Routine DelayShowWorld(std::string text) {
    // The text is taken by value because the coroutine outlives its caller's string: it is still
    // needed after this wait.
    co_await Engine::Seconds{MoHunMgr::kDrawMessageDelay};
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

}  // namespace

// --- queries ---

bool MoHunMgr::isOpen(bool isTips) const {
    // The row's first number is a merge count and its second a day count. A zero merge count means
    // only the days since opening matter. With 0 and 3, the system opens once GetServerOpenDays
    // returns 2, because the current day is counted by the added 1. With 2 and 5, it takes at
    // least two merges and GetServerMergeDays of 4 or more.
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(kOpenRow);
    if (!row)
        return false;
    const std::vector<std::int32_t> parts = TableHelper::NormalDecodeToInt(row->m_value_list);
    if (parts.size() < 2) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "ConstDefine 189: " + row->m_value_list);
        return false;
    }
    const std::int32_t mergeTimes = parts[0];
    const std::int32_t days = parts[1];
    if (mergeTimes != 0) {
        if (ActivityManager::instance().MergerServerTimes >= mergeTimes &&
            GameHelpers::GetServerMergeDays() + 1 >= days)
            return true;
        // Red dot queries pass false, so that checking the gate in the background shows the player
        // no message.
        if (isTips)
            Post(Format(GameHelpers::Language(886808), mergeTimes, days));
        return false;
    }
    if (GameHelpers::GetServerOpenDays() + 1 >= days)
        return true;
    if (isTips)
        Post(Format(GameHelpers::Language(886807), days));
    return false;
}

// An entry with ghost id 0 is a part whose ghost was taken off, so it counts as not worn. The
// pointer reaches into m_MoHunInfo and must not be kept across a removal from the list or a
// replacement of the record.
const ProtoNetWorkMessage::equip_ghost* MoHunMgr::CheckisEquip(std::int32_t part) const {
    if (!m_MoHunInfo)
        return nullptr;
    for (const auto& e : m_MoHunInfo->equip())
        if (e.part() == part && e.ghost_id() != 0)
            return &e;
    return nullptr;
}

const ProtoNetWorkMessage::bag_ghost* MoHunMgr::EquipedIsInBag(std::int32_t id) const {
    if (!m_MoHunInfo)
        return nullptr;
    for (const auto& b : m_MoHunInfo->bag())
        if (b.ghost_id() == id)
            return &b;
    return nullptr;
}

const GhostStrengthenDef* MoHunMgr::GetGSDef(std::int32_t part) const {
    const auto found = m_LianHunPartValueDic.find(part);
    if (found == m_LianHunPartValueDic.end())
        return nullptr;
    // Row ids are the part times 1000 plus the level: part 3 at level 25 reads row 3025.
    return GhostStrengthenDefManagerInstance::instance().GetDataByID(part * 1000 + found->second);
}

// The combo follows the weakest part: with nine parts at level 20 and one at 12, the row is 12.
// The stored row and level are reset first, so a failed call does not leave an earlier combo
// behind. Entries emptied by RecEquipDown still count towards the ten, as they stay in the list.
const GhostComboDef* MoHunMgr::GetGSCommboDef() {
    m_commboDef = nullptr;
    m_commboLevel = 0;
    if (!m_MoHunInfo || m_MoHunInfo->equip_size() != kParts)
        return nullptr;
    std::int32_t lowest = m_MoHunInfo->equip(0).level();
    for (const auto& e : m_MoHunInfo->equip())
        lowest = std::min(lowest, e.level());
    m_commboLevel = lowest;
    m_commboDef = GhostComboDefManagerInstance::instance().GetDataByID(lowest);
    return m_commboDef;
}

// Counts parts whose level is at least the given number: levels 3, 5 and 6 against 5 give 2. The
// levels come from the map, which RecEquipDown leaves alone, so a part without a ghost can still
// count.
std::int32_t MoHunMgr::GetDaBiaoCount(std::int32_t id) {
    m_commboCount = 0;
    for (const auto& [part, level] : m_LianHunPartValueDic)
        if (level >= id)
            ++m_commboCount;
    return m_commboCount;
}

bool MoHunMgr::isShowMark(std::int32_t itemId) const {
    if (!m_MoHunInfo || m_MoHunInfo->bag_size() == 0)
        return false;
    const GhostEquipmentDef* row = GhostRow(itemId);
    if (!row)
        return false;
    // Ghost ids double as rank: a ghost is marked when its part is free or the worn ghost has a
    // smaller id. An equal id gives no mark. The caller supplies an id from the bag, as the bag is
    // only tested for being non-empty here.
    const auto* worn = CheckisEquip(row->m_place);
    return !worn || worn->ghost_id() < row->m_id;
}

bool MoHunMgr::ShowMoHunRed() const {
    if (!isOpen(false) || !m_MoHunInfo)
        return false;
    for (const auto& b : m_MoHunInfo->bag())
        if (isShowMark(b.ghost_id()))
            return true;
    return false;
}

// True when at least one part wears a ghost, has a next strengthen row and has its costs covered
// by the bag. Part 4 at level 9 looks up row 4010; a part missing from the map starts from level
// 0.
bool MoHunMgr::ShowLianHunRed() const {
    if (!isOpen(false))
        return false;
    const ItemManager& bag = GameHelpers::playerData().m_items;
    for (std::int32_t part = 1; part <= kParts; ++part) {
        const auto found = m_LianHunPartValueDic.find(part);
        const std::int32_t level = found == m_LianHunPartValueDic.end() ? 0 : found->second;
        // The server's level may be any number; one past the ids has no row.
        const std::int64_t nextId = std::int64_t{part} * 1000 + level + 1;
        const GhostStrengthenDef* next =
            FitsInt32(nextId)
                ? GhostStrengthenDefManagerInstance::instance().GetDataByID(static_cast<std::int32_t>(nextId))
                : nullptr;
        if (!next || !CheckisEquip(part))
            continue;
        bool covered = true;
        // Each cost is an item id and a count, and all must be met; one shortfall rules out the
        // part. Entries with fewer than two numbers are passed over, so a row without usable costs
        // counts as covered.
        for (const auto& cost : TableHelper::GetListIntArray(next->m_advancedConsume)) {
            if (cost.size() < 2)
                continue;
            if (bag.GetPackageIDItemNum(cost[0]) < cost[1]) {
                covered = false;
                break;
            }
        }
        if (covered)
            return true;
    }
    return false;
}

bool MoHunMgr::ShowMoYuRed() const {
    return isOpen(false) && m_moyuInfo && m_moyuInfo->rest_times() > 0;
}

bool MoHunMgr::ShowMoPanRed() const {
    if (!isOpen(false) || !m_moyuInfo)
        return false;
    // The price of a draw depends on the copy level; without a row for that level there is no
    // mark.
    const GhostDemonsDef* row =
        GhostDemonsDefManagerInstance::instance().GetDataByID(m_moyuInfo->copy_level());
    return row && m_moyuInfo->score() >= row->m_consumeIntegral;
}

// --- requests ---

void MoHunMgr::ReqAll() {
    if (!isOpen(false))
        return;
    ReqMoHunInfo();
    ReqMoYuInfo();
    ReqMoYuGiftInfo();
    // Makes RecMoHunInfo take the next full list silently; otherwise the ghosts already owned
    // would be announced as gains.
    isFirst = true;
}

// Drops the cached levels and lists before asking, so until the reply comes the queries find
// nothing worn and nothing in the bag.
void MoHunMgr::ReqMoHunInfo() {
    m_LianHunPartValueDic.clear();
    m_MoHunInfo = nullptr;
    Send(ProtoNetWorkMessage::c2gs_ghost_info(), GameCode::cmd_c2gs_ghost_info);
}

void MoHunMgr::ReqMoYuInfo() {
    Send(ProtoNetWorkMessage::c2gs_ghost_copy_info(), GameCode::cmd_c2gs_ghost_copy_info);
}

void MoHunMgr::ReqMoYuGiftInfo() {
    Send(ProtoNetWorkMessage::c2gs_ghost_gift_info(), GameCode::cmd_c2gs_ghost_gift_info);
}

void MoHunMgr::ReqEquipOn(std::int32_t id) {
    ProtoNetWorkMessage::c2gs_ghost_on request;
    request.set_ghost_id(id);
    Send(request, GameCode::cmd_c2gs_ghost_on);
}

void MoHunMgr::ReqEquipDown(std::int32_t downId) {
    const GhostEquipmentDef* row = GhostRow(downId);
    if (!row) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(
                DebugTypeEnum::OtherLog,
                "卸下的部位不在GhostEquipmentDef配置表内，id为： " + std::to_string(downId));
        return;
    }
    // The request carries the part taken from this row, not the ghost id, which is why an id
    // without a row cannot be sent.
    m_EquipDownDef = row;
    ProtoNetWorkMessage::c2gs_ghost_down request;
    request.set_part(row->m_place);
    Send(request, GameCode::cmd_c2gs_ghost_down);
}

void MoHunMgr::ReqFenJie(const std::vector<std::int32_t>& ids) {
    ProtoNetWorkMessage::c2gs_ghost_decompose request;
    for (std::int32_t id : ids)
        request.add_ghost_ids(id);
    Send(request, GameCode::cmd_c2gs_ghost_decompose);
}

void MoHunMgr::ReqlianMoLevelUp(std::int32_t part) {
    ProtoNetWorkMessage::c2gs_ghost_level_up request;
    request.set_part(part);
    Send(request, GameCode::cmd_c2gs_ghost_level_up);
}

void MoHunMgr::ReqMoYuLevelUp() {
    Send(ProtoNetWorkMessage::c2gs_ghost_copy_level_up(), GameCode::cmd_c2gs_ghost_copy_level_up);
}

void MoHunMgr::ReqGetMoYuGift() {
    Send(ProtoNetWorkMessage::c2gs_ghost_gift_get(), GameCode::cmd_c2gs_ghost_gift_get);
}

void MoHunMgr::ReqMoPanFirstDraw(std::int32_t jifen) {
    // Kept until the reply, when RecMoPanFirstDraw takes it off the score. The flag below tells
    // RecUpdateMoHunInfo that a bag push may be a prize, to be announced late.
    m_needJiFen = jifen;
    isStartDraw = true;
    Send(ProtoNetWorkMessage::c2gs_ghost_pre_panel(), GameCode::cmd_c2gs_ghost_pre_panel);
}

void MoHunMgr::ReqMoPanSecondDraw() {
    Send(ProtoNetWorkMessage::c2gs_ghost_panel(), GameCode::cmd_c2gs_ghost_panel);
}

void MoHunMgr::ReqMoPanShopDuiHuan(std::int32_t id, std::int32_t costJiFen) {
    m_duihuanId = id;
    // RecMoPanShopDuiHuan subtracts this amount once the server accepts the purchase.
    m_costJiFen = costJiFen;
    ProtoNetWorkMessage::c2gs_ghost_shop request;
    request.set_ghost_id(id);
    Send(request, GameCode::cmd_c2gs_ghost_shop);
}

// --- list edits ---

ProtoNetWorkMessage::bag_ghost* MoHunMgr::MutableBag(std::int32_t id) {
    if (!m_MoHunInfo)
        return nullptr;
    for (auto& b : *m_MoHunInfo->mutable_bag())
        if (b.ghost_id() == id)
            return &b;
    return nullptr;
}

// Matches an emptied entry too, unlike CheckisEquip, so a part's level can still be reached while
// no ghost is worn there.
ProtoNetWorkMessage::equip_ghost* MoHunMgr::MutableEquipOfPart(std::int32_t part) {
    if (!m_MoHunInfo)
        return nullptr;
    for (auto& e : *m_MoHunInfo->mutable_equip())
        if (e.part() == part)
            return &e;
    return nullptr;
}

// Keeps one entry for each id by adding to an existing stack: 2 held plus 1 gives 3, not a second
// entry. A missing record is created first.
void MoHunMgr::AddToBag(std::int32_t id, std::int32_t count) {
    if (!m_MoHunInfo)
        m_MoHunInfo = std::make_shared<GhostInfo>();
    if (auto* held = MutableBag(id)) {
        held->set_num(held->num() + count);
        return;
    }
    auto* added = m_MoHunInfo->add_bag();
    added->set_ghost_id(id);
    added->set_num(count);
}

void MoHunMgr::RemoveOneFromBag(std::int32_t id) {
    auto* held = MutableBag(id);
    if (!held)
        return;
    // The last copy takes its entry with it, so that a stack spent this way does not linger with a
    // count of zero.
    if (held->num() > 1)
        held->set_num(held->num() - 1);
    else
        RemoveInBag(id);
}

void MoHunMgr::RemoveInBag(std::int32_t id) {
    if (!m_MoHunInfo)
        return;
    auto* bag = m_MoHunInfo->mutable_bag();
    for (int i = 0; i < bag->size(); ++i)
        if (bag->Get(i).ghost_id() == id) {
            // Deleting shifts the later entries down, so the loop stops at once instead of going
            // on with a stale index.
            bag->DeleteSubrange(i, 1);
            return;
        }
}

// Returns an empty string when the item row or its name is missing; Post drops empty text, so such
// a gain passes without a message.
std::string MoHunMgr::GainText(std::int32_t ghostId, std::int64_t count) {
    const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(ghostId);
    if (!item)
        return {};
    const std::string name = GameHelpers::instance().GetStringByQuality(item->m_name, item->m_quality);
    if (name.empty())
        return {};
    return Format(GameHelpers::Language(kGainText), name, count);
}

void MoHunMgr::Post(const std::string& text) {
    if (!text.empty())
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

// --- replies ---

void MoHunMgr::RecMoHunInfo(const GhostInfo& rec) {
    // Gains are worked out against the old record, so this has to run before the record is
    // replaced below. A stack not held before counts in full; one going from 4 to 6 reports 2, and
    // an unchanged one reports nothing.
    if (!isFirst) {
        for (const auto& entry : rec.bag()) {
            const auto* held = EquipedIsInBag(entry.ghost_id());
            const std::int64_t gain = held ? std::int64_t{entry.num()} - held->num() : entry.num();
            if (gain != 0)
                Post(GainText(entry.ghost_id(), gain));
        }
    }
    isFirst = false;
    // Stores a copy, so the cache does not depend on the lifetime of the received message.
    m_MoHunInfo = std::make_shared<GhostInfo>(rec);
    for (const auto& e : rec.equip())
        m_LianHunPartValueDic[e.part()] = e.level();
    Update({RedDot::ZRedDotEnum::MoHunSys});
}

void MoHunMgr::RecEquipOn(const ProtoNetWorkMessage::gs2c_ghost_on& rec) {
    if (rec.ret_code() != 0)
        return;
    // The row is needed to learn the ghost's part, and it is checked before any cache is touched,
    // so an unknown id leaves the bag and worn list whole.
    m_recEquipDef = GhostRow(rec.ghost_id());
    if (!m_recEquipDef) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "gs2c_ghost_on: no GhostEquipmentDef row " +
                                                               std::to_string(rec.ghost_id()));
        return;
    }
    if (!m_MoHunInfo)
        m_MoHunInfo = std::make_shared<GhostInfo>();
    const std::int32_t part = m_recEquipDef->m_place;
    std::int32_t level = 0;
    if (const auto* worn = CheckisEquip(part)) {
        // Id and level are copied out first because the entry is deleted a few lines on. The old
        // ghost goes back to the bag, and its level is carried to the new one, since strengthening
        // belongs to the part.
        const std::int32_t oldId = worn->ghost_id();
        level = worn->level();
        AddToBag(oldId, 1);
        auto* equip = m_MoHunInfo->mutable_equip();
        for (int i = 0; i < equip->size(); ++i)
            if (equip->Get(i).ghost_id() == oldId) {
                equip->DeleteSubrange(i, 1);
                break;
            }
    }
    // Found when the part was emptied earlier: only the ghost id changes, so the level kept in the
    // entry stays. Otherwise a new entry gets the level carried over, or 0 for a part never
    // filled.
    if (auto* emptied = MutableEquipOfPart(part)) {
        emptied->set_ghost_id(rec.ghost_id());
    } else {
        auto* added = m_MoHunInfo->add_equip();
        added->set_ghost_id(rec.ghost_id());
        added->set_part(part);
        added->set_level(level);
    }
    RemoveOneFromBag(rec.ghost_id());
    Raise(UIEventEnum::MoHunPanelFresh);
    Update({RedDot::ZRedDotEnum::MoHun, RedDot::ZRedDotEnum::LianHun});
}

void MoHunMgr::RecEquipDown(const ProtoNetWorkMessage::gs2c_ghost_down& rec) {
    if (rec.ret_code() != 0)
        return;
    // The ghost worn at the reply's part is the one that came off, whatever was asked last.
    if (auto* worn = MutableEquipOfPart(rec.part()); worn && worn->ghost_id() != 0) {
        const std::int32_t id = worn->ghost_id();
        // The entry is emptied rather than removed, which preserves the part's level for the next
        // ghost. The id was read beforehand, as the bag, the item row and the message below still
        // need it.
        worn->set_ghost_id(0);
        AddToBag(id, 1);
        m_equipDownItem = ItemDefManagerInstance::instance().GetDataByID(id);
        Post(GainText(id, 1));
    }
    // Raised even when no ghost was found at the part, so an accepted reply still refreshes the
    // panel.
    Raise(UIEventEnum::MoHunPanelFresh);
    Update({RedDot::ZRedDotEnum::MoHun, RedDot::ZRedDotEnum::LianHun});
}

void MoHunMgr::RecFenJie(const ProtoNetWorkMessage::gs2c_ghost_decompose& rec) {
    if (rec.ret_code() != 0)
        return;
    for (std::int32_t id : rec.ghost_ids())
        RemoveInBag(id);
    // The selection is cleared before the events go out, so that it no longer holds ids that were
    // just removed.
    m_SelectIdList.clear();
    Raise(UIEventEnum::MoHunPanelFresh);
    Update({RedDot::ZRedDotEnum::MoHun});
    Raise(UIEventEnum::MoHunPanelEquipDecompouseFresh);
    Raise(UIEventEnum::MoHunPanelEquipDecompouseHideCheck);
}

void MoHunMgr::RecUpdateMoHunInfo(const ProtoNetWorkMessage::gs2c_ghost_update_bag& msg) {
    if (!m_MoHunInfo)
        m_MoHunInfo = std::make_shared<GhostInfo>();
    // Read once before the loop, so all entries of one push are treated alike, whether told at
    // once or after the delay.
    const bool drawing = isStartDraw;
    const bool skipSpin = UIManager::instance().DontShowAgain(kSkipSpinKey);
    for (const auto& u : msg.update_bag()) {
        std::int64_t old = 0;
        if (auto* held = MutableBag(u.ghost_id())) {
            old = held->num();
            held->set_num(u.num());
        } else {
            *m_MoHunInfo->add_bag() = u;
        }
        const std::string text = GainText(u.ghost_id(), std::int64_t{u.num()} - old);
        if (text.empty())
            continue;
        // During a draw the message waits for kDrawMessageDelay, so it does not give away the
        // prize while the wheel turns. If the player chose to skip the spin, there is nothing to
        // wait for.
        if (drawing && !skipSpin)
            (void)AppEntry::Runner()()->StartRoutine(DelayShowWorld(text));
        else
            Post(text);
    }
    // The push after a draw carries its prize; later gains show at once again.
    isStartDraw = false;
    Raise(UIEventEnum::MoHunPanelFresh);
    Update({RedDot::ZRedDotEnum::MoHun});
}

void MoHunMgr::ReclianMoLevelUp(const ProtoNetWorkMessage::gs2c_ghost_level_up& rec) {
    if (rec.ret_code() != 0)
        return;
    const std::int32_t part = rec.part();
    const auto found = m_LianHunPartValueDic.find(part);
    const std::int32_t level = found == m_LianHunPartValueDic.end() ? 0 : found->second;
    // One check for the map and the worn entry, so that the two never drift apart at the top. The
    // row id is made in 64 bits: a part the server names may be anything.
    const std::int64_t row = std::int64_t{part} * 1000 + level + 1;
    const bool inRange =
        row >= std::numeric_limits<std::int32_t>::min() && row <= std::numeric_limits<std::int32_t>::max();
    // A next row must exist for the level to rise, so at the top both copies stay put. Part 2 at
    // level 7 needs row 2008.
    if (inRange &&
        GhostStrengthenDefManagerInstance::instance().GetDataByID(static_cast<std::int32_t>(row))) {
        m_LianHunPartValueDic[part] = level + 1;
        if (auto* entry = MutableEquipOfPart(part))
            entry->set_level(entry->level() + 1);
    }
    Raise(UIEventEnum::LianMoPanelFresh);
    Update({RedDot::ZRedDotEnum::LianHun});
}

void MoHunMgr::RecMoYuInfo(const CopyInfo& rec) {
    // With no earlier record there is nothing to compare, so the first info is silent. Fewer
    // remaining times means some were used: score 100 to 150 with times 3 to 2 posts 50 and 2.
    // More times, say 2 to 5, posts 3; equal times post nothing.
    if (m_moyuInfo) {
        if (rec.rest_times() < m_moyuInfo->rest_times())
            Post(Format(GameHelpers::Language(9101158), std::int64_t{rec.score()} - m_moyuInfo->score(),
                        rec.rest_times()));
        else if (rec.rest_times() > m_moyuInfo->rest_times())
            Post(Format(GameHelpers::Language(9131315),
                        std::int64_t{rec.rest_times()} - m_moyuInfo->rest_times()));
    }
    m_moyuInfo = std::make_shared<CopyInfo>(rec);
    Raise(UIEventEnum::MoYuPanelFresh);
    Update({RedDot::ZRedDotEnum::MoYu, RedDot::ZRedDotEnum::MoPan});
}

void MoHunMgr::RecMoYuLevelUp(const ProtoNetWorkMessage::gs2c_ghost_copy_level_up& rec) {
    if (rec.ret_code() != 0)
        return;
    if (!m_moyuInfo)
        m_moyuInfo = std::make_shared<CopyInfo>();
    // The level rises only onto an existing GhostDemonsDef row. isLevelUpBack is set and the panel
    // refreshed either way, so an accepted reply is still seen at the top level.
    if (GhostDemonsDefManagerInstance::instance().GetDataByID(StepUp(m_moyuInfo->copy_level())))
        m_moyuInfo->set_copy_level(m_moyuInfo->copy_level() + 1);
    isLevelUpBack = true;
    Raise(UIEventEnum::MoYuPanelFresh);
    Update({RedDot::ZRedDotEnum::MoPan});
}

void MoHunMgr::RecMoYuGiftInfo(const GiftInfo& rec) {
    m_MoYuGiftInfo = std::make_shared<GiftInfo>(rec);
    Raise(UIEventEnum::MoYuPanelFresh);
    Raise(UIEventEnum::MoYuGiftPanelFresh);
}

void MoHunMgr::RecGetMoYuGift(const ProtoNetWorkMessage::gs2c_ghost_gift_get& rec) {
    if (rec.ret_code() != 0)
        return;
    // The reply may come before any gift info; an empty record gives the taken flag a place to
    // live.
    if (!m_MoYuGiftInfo)
        m_MoYuGiftInfo = std::make_shared<GiftInfo>();
    m_MoYuGiftInfo->set_is_get(1);
    Raise(UIEventEnum::MoYuPanelFresh);
    Raise(UIEventEnum::MoYuGiftPanelFresh);
}

void MoHunMgr::RecMoPanFirstDraw(const ProtoNetWorkMessage::gs2c_ghost_pre_panel& rec) {
    if (rec.ret_code() != 0) {
        // A refused draw is told to the player, while most other refused replies are dropped
        // silently.
        Post(GameHelpers::Language(kFailText));
        return;
    }
    if (!m_moyuInfo)
        m_moyuInfo = std::make_shared<CopyInfo>();
    // The score is charged locally and held at zero or above: 30 less 50 gives 0. This comes
    // before the events and the red dot, which depend on the new score.
    m_moyuInfo->set_score(std::max(0, m_moyuInfo->score() - m_needJiFen));
    Update({RedDot::ZRedDotEnum::MoPan});
    Raise(UIEventEnum::MoPanPanelFresh);
    UIEM::instance().OnEvent(UIEventEnum::MoPanPanelFirstDrawBack, rec.panel_id());
}

void MoHunMgr::RecMoPanSecondDraw(const ProtoNetWorkMessage::gs2c_ghost_panel& rec) {
    if (rec.ret_code() != 0) {
        Post(GameHelpers::Language(kFailText));
        return;
    }
    // The draw's end is signalled before the general refresh. The score needs no change, having
    // been charged in RecMoPanFirstDraw.
    Raise(UIEventEnum::MopanPanelSecondDrawBack);
    Raise(UIEventEnum::MoPanPanelFresh);
    Update({RedDot::ZRedDotEnum::MoPan});
}

void MoHunMgr::RecMoPanShopDuiHuan(const ProtoNetWorkMessage::gs2c_ghost_shop& rec) {
    if (rec.ret_code() != 0)
        return;
    if (!m_moyuInfo)
        m_moyuInfo = std::make_shared<CopyInfo>();
    // Uses the price noted by ReqMoPanShopDuiHuan. The bought ghost is not added to the bag here;
    // only the score changes.
    m_moyuInfo->set_score(std::max(0, m_moyuInfo->score() - m_costJiFen));
    Raise(UIEventEnum::MoPanPanelFresh);
    Update({RedDot::ZRedDotEnum::MoPan});
}

// Registered without a condition, since ReqAll checks for itself whether the system is open and
// sends nothing if it is not.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("MoHunMgr.ReqAll", [] { MoHunMgr::instance().ReqAll(); });
}
