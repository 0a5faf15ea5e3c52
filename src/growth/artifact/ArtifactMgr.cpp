/*
 * Keeps the server's view of the player's artifacts and decides when the feature is on. Entering
 * the game runs InitArtifact, which either asks the server for the data at once or sets a timer to
 * look again after midnight; the replies fill the fragments, the worn list and the bag. The
 * red-dot checks and the ordered bag are worked out from those members and the config tables.
 * IsOpen gates the three checks, so they answer false until the feature opens.
 */
#include "growth/artifact/ArtifactMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/ArtifactDefManager.h"
#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/Items.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_321xx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

// "id,count": the artifact consumed and how many; false when the text is not two numbers.
bool SplitCompose(std::string_view text, std::int32_t& id, std::int32_t& count) {
    // Splits at the first comma, so "1203,3" gives id 1203 and count 3. On false the outputs may
    // be half filled and must not be used.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return false;
    return TableHelper::TryParseInt32(text.substr(0, comma), id) &&
           TableHelper::TryParseInt32(text.substr(comma + 1), count);
}

std::int32_t ParseOr0(const std::vector<std::string>& parts, std::size_t at) {
    std::int32_t value = 0;
    if (at >= parts.size() || !TableHelper::TryParseInt32(parts[at], value))
        return 0;
    return value;
}

}  // namespace

void ArtifactMgr::InitArtifact() {
    const auto need = GameHelpers::GetConstStringArray(eConstDefine::ShenQiNeed);
    NeedSuiPian = need ? ParseOr0(*need, 0) : 0;
    NeedGold = need ? ParseOr0(*need, 1) : 0;
    m_currentOpenDay = GameHelpers::GetServerOpenDays();
    DebugHelper::Log(DebugTypeEnum::OtherLog, Format("今天是开服第{0}天", m_currentOpenDay));
    m_shenQiKaiQiDay = GameHelpers::GetConstInt(eConstDefine::ShenQiKaiQiDay);
    if (m_currentOpenDay >= m_shenQiKaiQiDay - 1) {
        ReqArtifactInfo();
        return;
    }
    const DateTime now = GameHelpers::DTServerTime();
    const DateTime lastSecond = DateTime::FromParts(now.Year(), now.Month(), now.Day(), 23, 59, 59, 0);
    // Seconds until 23:59:59 today: at 22:00:00 this is 7199, and the 50 added below puts the
    // check at 00:00:49, past the change of day. In the day's last second it dips just below 0,
    // which the 50 also absorbs.
    const float left =
        static_cast<float>(static_cast<double>(lastSecond.milliseconds() - now.milliseconds()) / 1000.0);
    TimeTaskManager& timers = TimeTaskManager::instance();
    // Removing the earlier task first keeps a repeated InitArtifact from leaving two checks
    // running.
    timers.RemoveTask(m_timeTask);
    // The callback fetches the manager when it fires, since a role reset may have replaced the one
    // that set the timer.
    m_timeTask = timers.AddTask([](const std::any&) { ArtifactMgr::instance().ReCheckOpen(); }, left + 50,
                                left + 50, std::any{});
    IsOpen = false;
}

void ArtifactMgr::ReCheckOpen() {
    m_currentOpenDay = GameHelpers::GetServerOpenDays();
    if (m_currentOpenDay >= m_shenQiKaiQiDay - 1)
        ReqArtifactInfo();
    // The task is dropped whichever way the day check went, so one timer gives one recheck.
    TimeTaskManager::instance().RemoveTask(m_timeTask);
    m_timeTask.reset();
}

void ArtifactMgr::ReqArtifactInfo() {
    // Opens before the reply arrives; until then ArtifactList is absent, and CheckCanSQ answers
    // false.
    IsOpen = true;
    const ProtoNetWorkMessage::c2gs_artifact_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_artifact_info);
}

void ArtifactMgr::OnDestory() {
    ArtifactSuiPian = 0;
    IsOpen = false;
    // HasInstance keeps a reset from creating a timer manager merely to remove a task from it.
    if (TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_timeTask);
    m_timeTask.reset();
    Destroy();
}

void ArtifactMgr::OnArtifactInfo(const ProtoNetWorkMessage::gs2c_artifact_info& msg) {
    ArtifactSuiPian = msg.artifact_piece();
    // Even an empty list makes ArtifactList present, which tells "nothing worn" apart from "no
    // reply yet".
    ArtifactList.emplace(msg.equip_artifacts().begin(), msg.equip_artifacts().end());
    for (const auto& entry : msg.bag_artifacts())
        ArtifactBagList.Set(entry.artifact_data_id(), entry.num());
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {RedDot::ZRedDotEnum::ArtifactHC, RedDot::ZRedDotEnum::Artifact, RedDot::ZRedDotEnum::ArtifactLQ,
         RedDot::ZRedDotEnum::ArtifactSQ});
}

void ArtifactMgr::OnUpdateBag(const ProtoNetWorkMessage::gs2c_update_artifact_bag& msg) {
    for (const auto& entry : msg.update_list()) {
        // num is the new total, not a change; 0 removes the entry, so GetOrderBag does not offer
        // an artifact the player no longer has.
        if (entry.num() == 0)
            ArtifactBagList.Remove(entry.artifact_data_id());
        else
            ArtifactBagList.Set(entry.artifact_data_id(), entry.num());
    }
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {RedDot::ZRedDotEnum::ArtifactHC, RedDot::ZRedDotEnum::Artifact, RedDot::ZRedDotEnum::ArtifactSQ});
}

// Lists in m_currentTypeList, once each and in ascending order, the types with a recipe the bag
// can pay for. While the feature is closed it returns before clearing, so the list keeps its
// earlier content.
bool ArtifactMgr::CheckCanHC() {
    if (!IsOpen)
        return false;
    m_currentTypeList.clear();
    const ArtifactDefManager& table = ArtifactDefManagerInstance::instance();
    for (std::int32_t type = 1; type <= 8; ++type)
        for (std::int32_t level = 2; level <= 10; ++level) {
            const ArtifactDef* row = table.GetDataByTypeAndLevel(type, level);
            std::int32_t id = 0;
            std::int32_t count = 0;
            if (!row || !SplitCompose(row->m_compose, id, count))
                continue;
            // One payable level settles the type: if m_compose is "1203,3" and the bag holds 3 of
            // 1203, the type is listed and its higher levels are not tried.
            if (GetCountInBagByID(id) >= count) {
                m_currentTypeList.push_back(type);
                break;
            }
        }
    return !m_currentTypeList.empty();
}

bool ArtifactMgr::CheckCanSQ() const {
    if (!IsOpen || !ArtifactList)
        return false;
    const ArtifactBag ordered = GetOrderBag();
    if (ArtifactList->empty())
        return !ordered.empty();
    const ArtifactDefManager& table = ArtifactDefManagerInstance::instance();
    for (const auto& [id, count] : ordered) {
        const ArtifactDef* row = table.GetDataByID(id);
        if (!row)
            continue;
        const ArtifactDef* worn = GetEquipShenqiByType(row->m_type);
        // An unworn type counts, and otherwise only a strictly higher level does: over a worn
        // level 3, a bag level 3 changes nothing and a 4 answers true.
        if (!worn || worn->m_level < row->m_level)
            return true;
    }
    return false;
}

bool ArtifactMgr::CheckCanLQ() const {
    return IsOpen && ArtifactSuiPian >= NeedSuiPian && GameHelpers::playerData().m_bindCoin >= NeedGold;
}

std::int32_t ArtifactMgr::GetCountInBagByID(std::int32_t id) const {
    const std::int32_t* count = ArtifactBagList.Find(id);
    return count ? *count : 0;
}

ArtifactMgr::ArtifactBag ArtifactMgr::GetOrderBag() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> entries(ArtifactBagList.begin(),
                                                               ArtifactBagList.end());
    // Ids 203, 305, 105 come out as 305, 105, 203: the remainders 3, 5, 5 sort descending, and the
    // stable sort leaves 305 ahead of 105.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first % 100 > b.first % 100; });
    ArtifactBag ordered(entries.size());
    for (const auto& [id, count] : entries)
        ordered.Set(id, count);
    return ordered;
}

const ArtifactDef* ArtifactMgr::GetEquipShenqiByType(std::int32_t type) const {
    if (!ArtifactList)
        return nullptr;
    const ArtifactDefManager& table = ArtifactDefManagerInstance::instance();
    for (std::int32_t id : *ArtifactList)
        if (const ArtifactDef* row = table.GetDataByID(id); row && row->m_type == type)
            return row;
    return nullptr;
}

std::vector<std::shared_ptr<Item>> ArtifactMgr::Get3Equips() {
    m3Equips.clear();
    const EquipmentDefManager& equipment = EquipmentDefManagerInstance::instance();
    for (const auto& item : GameHelpers::playerData().m_items.GetPackageTypeItem(eItemType::EQUIP_ITEM)) {
        // Positions already selected are left out, so a chosen item is not offered twice.
        if (!item || item->GodCastLevel() != 0 || CurrentSelectedItems.ContainsKey(item->PackagePos()))
            continue;
        const EquipmentDef* row = equipment.GetDataByID(item->ItemID());
        if (row && row->m_equipRecover >= 1)
            m3Equips.push_back(item);
    }
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    const std::int32_t sex = GameHelpers::playerInfo().m_sex;
    // Equipment the player cannot wear comes first: another career, then the other sex only.
    const auto otherCareer = [career](const Item& i) {
        // Career 0 fits everyone, just as sex 2 does below.
        return i.UseCareer() != 0 && i.UseCareer() != career;
    };
    const auto otherSex = [sex](const Item& i) { return i.UseSex() != 2 && i.UseSex() != sex; };
    // Sex is compared only when both items agree on career, so an item of another career leads
    // over one that fails on sex alone. Items equal on both keep their package order.
    std::stable_sort(m3Equips.begin(), m3Equips.end(), [&](const auto& a, const auto& b) {
        const bool ca = otherCareer(*a);
        const bool cb = otherCareer(*b);
        if (ca != cb)
            return ca;
        return otherSex(*a) && !otherSex(*b);
    });
    return m3Equips;
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("ArtifactMgr.OnDestory",
                                         [] { ArtifactMgr::instance().OnDestory(); });
    EnterGameSteps::FirstRequests().Register("ArtifactMgr.InitArtifact",
                                             [] { ArtifactMgr::instance().InitArtifact(); });
}
