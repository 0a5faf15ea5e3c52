/*
 * Applies received ring messages to UISpecialRingDataMgr and announces the results through UIEM
 * events. A full list replaces nothing on screen by itself, as its handler only passes the entries
 * to the manager. The activation and level-up handlers follow one path: refuse on a non-zero code,
 * check for a ring record, store it, update the red marks, then raise the window events and a
 * popup.
 */
#include "growth/rings/SpecialRingProcessers.h"

#include <string>
#include <vector>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIPopup.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_special_ring_infos);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_special_ring_activate);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_special_ring_level_up);

namespace NetWorkMessage {

namespace {

void Floating(int languageId) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(languageId));
}

void Popup(int languageId) {
    UIPopup::Popup popup;
    popup.content = GameHelpers::Language(languageId);
    UIEM::instance().OnEvent(UIEventEnum::NewPopup, popup);
}

// The refusal text of codes 1 to 3; other codes show nothing.
void Refused(int code, int one, int two, int three) {
    if (code == 1)
        Floating(one);
    else if (code == 2)
        Floating(two);
    else if (code == 3)
        Floating(three);
}

}  // namespace

void Processergs2c_special_ring_infos::process() {
    if (!m_ProtoObj)
        return;
    std::vector<SpecialRingInfo> list;
    list.reserve(static_cast<std::size_t>(m_ProtoObj->data_size()));
    // An empty message still reaches InitData, with an empty list.
    for (const auto& entry : m_ProtoObj->data())
        list.emplace_back(entry.id(), entry.level());
    UISpecialRingDataMgr::instance().InitData(list);
}

void Processergs2c_special_ring_activate::process() {
    if (!m_ProtoObj)
        return;
    const auto& msg = *m_ProtoObj;
    // Any non-zero code ends here, so a code such as 4 shows no text and still leaves the ring
    // data untouched.
    if (msg.ret_code() != 0) {
        Refused(msg.ret_code(), 300003006, 300003008, 300003010);
        return;
    }
    // The record is needed for the id and level below, so a success without one is logged and
    // changes nothing.
    if (!msg.has_data()) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "special_ring_activate: success without a ring record",
                              false);
        return;
    }
    UISpecialRingDataMgr& rings = UISpecialRingDataMgr::instance();
    const SpecialRingInfo info(msg.data().id(), msg.data().level());
    // The new level is stored before the red mark is updated and the window event raised, so code
    // run by either finds it in the manager.
    rings.SetDicData(info);
    rings.RefSpecialRingRed(info);
    // The true argument makes UISpecialRingWindow::Show play the activation effect as well as
    // redraw.
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingWnd, true);
    Popup(302702010);
}

void Processergs2c_special_ring_level_up::process() {
    if (!m_ProtoObj)
        return;
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() != 0) {
        Refused(msg.ret_code(), 300003007, 300003009, 300003010);
        return;
    }
    if (!msg.has_data()) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "special_ring_level_up: success without a ring record",
                              false);
        return;
    }
    UISpecialRingDataMgr& rings = UISpecialRingDataMgr::instance();
    const std::int32_t id = msg.data().id();
    rings.SetDicData(SpecialRingInfo(id, msg.data().level()));
    rings.SetSpecialRingRed();
    // Shows the level-up page and initialises it for this ring; the refresh event follows with the
    // same id.
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingLvUpShow, true, id);
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingLvUpRef, id);
    Popup(302702011);
}

}  // namespace NetWorkMessage
