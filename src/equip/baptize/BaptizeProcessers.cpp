/*
 * Passes the two baptize replies on to the page as one event, EquipBaptizeResult. Its bool tells
 * them apart: true for a fresh roll, false for a replacement of the current lines. The piece's id
 * is not among the event's arguments; it travels in the static s_replyEquipId.
 */
#include "equip/baptize/BaptizeProcessers.h"

#include <vector>

#include "core/Finder.h"
#include "equip/baptize/EquipBaptizeLeft.h"
#include "equip/forge/ForgeDataMgr.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_xilian);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_replace_prop);

namespace {

using Props = EquipBaptizeLeft::Props;

// Names the reply's piece while its result event runs.
class ReplyItem {
public:
    explicit ReplyItem(std::int64_t uid) { EquipBaptizeLeft::s_replyEquipId = uid; }
    ~ReplyItem() { EquipBaptizeLeft::s_replyEquipId = 0; }
    ReplyItem(const ReplyItem&) = delete;
    ReplyItem& operator=(const ReplyItem&) = delete;
};

template <class M>
void Raise(const M& reply, const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity>& lines,
           bool isBaptize) {
    // With the feature switched off, the reply is dropped and no item is updated.
    if (!ForgeDataMgr::instance().EquipBaptizeIsOpen)
        return;
    // It needs a name: an unnamed temporary would be destroyed at the end of this statement and
    // reset the id to 0 before the event runs.
    const ReplyItem item(reply.equip_id());
    UIEM::instance().OnEvent<Props, bool, std::int32_t>(
        UIEventEnum::EquipBaptizeResult, Props(lines.begin(), lines.end()), isBaptize, reply.binded());
}

}  // namespace

namespace NetWorkMessage {

void Processergs2c_equip_xilian::process() {
    Raise(*m_ProtoObj, m_ProtoObj->show_rand(), true);
}

void Processergs2c_equip_replace_prop::process() {
    Raise(*m_ProtoObj, m_ProtoObj->rand(), false);
}

}  // namespace NetWorkMessage
