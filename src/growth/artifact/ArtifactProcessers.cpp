/*
 * Turns the server's artifact messages into state and UI events. Each process() reads the decoded
 * m_ProtoObj; the info, equip, unequip, piece and bag messages change ArtifactMgr, while smelt and
 * mixdevice results go on to the UI untouched. Compose, equip and unequip check ret_code first,
 * and a failure is at most logged. Where a handler both changes state and raises an event, the
 * change comes first, because listeners such as the equip page read ArtifactMgr again.
 */
#include "growth/artifact/ArtifactProcessers.h"

#include <algorithm>
#include <string>

#include "config/ArtifactDefManager.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "growth/artifact/ArtifactMgr.h"
#include "helpers/Format.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_artifact_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_artifact_smelt);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_artifact_mixdevice);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_artifact_compose);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_artifact_equip);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_artifact_unequip);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_artifact_piece);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_artifact_bag);

namespace NetWorkMessage {

namespace {

void Float(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

void LogError(const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, text);
}

// Removes one entry at most, and an id that is not in the list changes nothing.
void EraseFirst(std::vector<std::int32_t>& list, std::int32_t id) {
    if (const auto it = std::find(list.begin(), list.end(), id); it != list.end())
        list.erase(it);
}

}  // namespace

void Processergs2c_artifact_info::process() {
    ArtifactMgr::instance().OnArtifactInfo(*m_ProtoObj);
}

void Processergs2c_artifact_smelt::process() {
    UIEM::instance().OnEvent(UIEventEnum::Artifact_RongLianJieGuo, *m_ProtoObj);
}

void Processergs2c_artifact_mixdevice::process() {
    UIEM::instance().OnEvent(UIEventEnum::Artifact_LianQiJieGuo, *m_ProtoObj);
}

void Processergs2c_artifact_compose::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() != 0) {
        LogError("神器合成失败! Code = " + std::to_string(msg.ret_code()));
        return;
    }
    // An artifact the table does not know is logged; the rows still refresh their counts.
    if (const ArtifactDef* row = ArtifactDefManagerInstance::instance().GetDataByID(msg.artifact_data_id()))
        Float(Format("合成成功 获得{0}阶{1}", row->m_level, row->m_desc.str()));
    else
        LogError("合成的神器不在配置表内: " + std::to_string(msg.artifact_data_id()));
    // No bag count is changed here; those arrive through the bag update message.
    UIEM::instance().OnEvent(UIEventEnum::Artifact_HeChengJieGuo);
}

void Processergs2c_artifact_equip::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() != 0) {
        LogError("神器装备失败! Code = " + std::to_string(msg.ret_code()));
        return;
    }
    ArtifactMgr& mgr = ArtifactMgr::instance();
    // An equip reply that comes before the first info reply still needs a list to add to.
    if (!mgr.ArtifactList)
        mgr.ArtifactList.emplace();
    // Worn ids {101, 203} with 102 replacing 101 become {203, 102}. If the old id stayed,
    // GetEquipShenqiByType would find it before the new one of the same type, since it returns the
    // first match.
    mgr.ArtifactList->push_back(msg.artifact_data_id());
    if (msg.old_artifact_data_id() != 0)
        EraseFirst(*mgr.ArtifactList, msg.old_artifact_data_id());
    Float("装备成功");
    UIEM::instance().OnEvent(UIEventEnum::Artifact_ZhuangBeiJieGuo);
}

void Processergs2c_artifact_unequip::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() != 0) {
        LogError("神器卸下失败! Code = " + std::to_string(msg.ret_code()));
        return;
    }
    ArtifactMgr& mgr = ArtifactMgr::instance();
    // An absent list stays absent, so the manager still counts as waiting for its first info
    // reply.
    if (mgr.ArtifactList)
        EraseFirst(*mgr.ArtifactList, msg.artifact_data_id());
    Float("卸下成功");
    UIEM::instance().OnEvent(UIEventEnum::Artifact_XieXiaJieGuo);
}

void Processergs2c_update_artifact_piece::process() {
    const std::int32_t value = m_ProtoObj->value();
    // value is the new total, stored before the event and the red dots so that both work from it.
    ArtifactMgr::instance().ArtifactSuiPian = value;
    UIEM::instance().OnEvent(UIEventEnum::Artifact_SuiPian, value);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {RedDot::ZRedDotEnum::Artifact, RedDot::ZRedDotEnum::ArtifactLQ});
}

void Processergs2c_update_artifact_bag::process() {
    ArtifactMgr::instance().OnUpdateBag(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::Artifact_UpdateBag);
}

}  // namespace NetWorkMessage
