/*
 * Turns the server's replies to forge requests into UI events, red dot updates and a spending
 * record. The intensify, stars-up and revert handlers hold a ReplyItem while they run, so
 * listeners can read from ForgeSentItems which piece the reply concerns. The block at the end
 * empties that shared store on role reset and on reconnect.
 */
#include "equip/forge/ForgeProcessers.h"

#include <string>
#include <vector>

#include "core/Finder.h"
#include "core/TrackEventManager.h"
#include "equip/forge/ForgeSentItems.h"
#include "login/EnterGameSteps.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/WorldExitSteps.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_intensify);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_streng);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_stars_up);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_revert);

namespace {

using Props = std::vector<ProtoNetWorkMessage::properity>;

// Names the reply's own item while its events run.
class ReplyItem {
public:
    // Handlers must keep this object in a named local: a temporary would be destroyed at the end
    // of its own statement, before the events run.
    explicit ReplyItem(ForgeSentItems::Kind kind) {
        ForgeSentItems& sent = ForgeSentItems::instance();
        sent.m_replyItem = sent.Answered(kind);
    }
    // Runs on every way out of a handler. It writes 0 rather than the previous value, so these
    // objects must not be nested: an inner one would wipe the outer one's item.
    ~ReplyItem() {
        ForgeSentItems& sent = ForgeSentItems::instance();
        sent.m_replyItem = 0;
        sent.m_replySpend.reset();
    }
    ReplyItem(const ReplyItem&) = delete;
    ReplyItem& operator=(const ReplyItem&) = delete;
};

}  // namespace

namespace NetWorkMessage {

void Processergs2c_equip_intensify::process() {
    const ReplyItem item(ForgeSentItems::Intensify);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::EquipIntensify);
    const Props props(m_ProtoObj->base_strong().begin(), m_ProtoObj->base_strong().end());
    // The same event id is raised with four arguments here and three in the streng handler, where
    // the second value is binded instead of the level.
    UIEM::instance().OnEvent<std::int32_t, std::int32_t, Props, std::int32_t>(
        UIEventEnum::EquipIntensifyResult, m_ProtoObj->ret_code(), m_ProtoObj->strong_level(), props,
        m_ProtoObj->stars_limit());
}

void Processergs2c_equip_streng::process() {
    const Props props(m_ProtoObj->base_strong().begin(), m_ProtoObj->base_strong().end());
    UIEM::instance().OnEvent<std::int32_t, std::int32_t, Props>(
        UIEventEnum::EquipIntensifyResult, m_ProtoObj->result(), m_ProtoObj->binded(), props);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::EquipIntensify);
}

void Processergs2c_equip_stars_up::process() {
    const ReplyItem item(ForgeSentItems::StarsUp);
    static const char* const kTexts[] = {"[ff0000]金币不足[-]", "已达上限", "找不到装备",
                                         "[ff0000]元宝不足[-]", "[ff0000]绑定元宝不足[-]"};
    const std::int32_t code = m_ProtoObj->ret_code();
    // Code 0 publishes the new star limit. Codes 1 to 5 pick a text at code - 1, so 1 gives the
    // first entry and 5 the last; other codes raise no event. A longer table needs the upper bound
    // raised with it.
    if (code == 0)
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::UpdateStars, m_ProtoObj->stars_limit());
    else if (code >= 1 && code <= 5)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string(kTexts[code - 1]));
}

void Processergs2c_equip_revert::process() {
    // Has to outlive the read of m_replySpend below, which its destructor resets. With no spend
    // recorded, a successful revert tracks nothing.
    const ReplyItem item(ForgeSentItems::Revert);
    // The price is spent only when the server has reverted the piece.
    if (m_ProtoObj->ret_code() == 0)
        if (const auto& spend = ForgeSentItems::instance().m_replySpend)
            TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, spend->reason, std::int32_t{1},
                                        spend->amount, spend->type);
    // Both result events go out for failures as well, so listeners must check the code themselves.
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::EquipRevertResult, m_ProtoObj->ret_code());
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::EquipRevertResultInIntensify, m_ProtoObj->ret_code());
}

}  // namespace NetWorkMessage

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("ForgeSentItems.Clear", [] { ForgeSentItems::instance().Clear(); });
    WorldExitSteps::Reconnected().Register("ForgeSentItems.Clear", [] {
        // Checking first avoids creating the store merely to empty it.
        if (ForgeSentItems::HasInstance())
            ForgeSentItems::instance().Clear();
    });
}
