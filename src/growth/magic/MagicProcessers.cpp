#include "growth/magic/MagicProcessers.h"

#include <string>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "growth/magic/MagicWuMgr.h"
#include "helpers/Format.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_magic_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_magic_level);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_magic_reward);

namespace NetWorkMessage {

namespace {

void LogMessage(const google::protobuf::Message& msg) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::MsgLog, msg.GetTypeName() + " : " + msg.ShortDebugString());
}

// The reward reply's code for a bag without room.
constexpr int kRewardBagFull = 2;

using FloatingText::Floating;

}  // namespace

void Processergs2c_magic_info::process() {
    if (!m_ProtoObj)
        return;
    LogMessage(*m_ProtoObj);
    // The manager keeps the record: the next frame decodes into a new one.
    MagicWuMgr::instance().GetMagicInfo(m_ProtoObj);
}

void Processergs2c_magic_level::process() {
    if (!m_ProtoObj)
        return;
    LogMessage(*m_ProtoObj);
    // Only a granted level-up carries the new row: a refusal must not move the shown gear.
    switch (m_ProtoObj->ret_code()) {
        case 0:
            MagicWuMgr::instance().GetLevelUp(*m_ProtoObj);
            break;
        case 1:
            Floating("材料不足");
            break;
        default:
            Floating(Format("[ff0000]升级失败({0})[-]", m_ProtoObj->ret_code()));
            break;
    }
}

void Processergs2c_magic_reward::process() {
    if (!m_ProtoObj)
        return;
    LogMessage(*m_ProtoObj);
    const int code = m_ProtoObj->ret_code();
    if (code == 0)
        MagicWuMgr::instance().GetHuanJiaAward();
    else if (code == 1)
        Floating("[ff0000]元宝不足[-]");
    else if (code == kRewardBagFull)
        Floating("[ff0000]背包空间不足[-]");
    else
        Floating(Format("[ff0000]领取失败({0})[-]", code));
}

}  // namespace NetWorkMessage
