/*
 * Defines the event hub of the VIP and recharge window. The key list is written once and expanded
 * twice, into the enum that events are sent under and into the names for printing, and UIVIPBE
 * gives access to the one hub.
 */
#pragma once

#include <string>

#include "core/EventControler.h"
#include "core/EventKeys.h"
#include "core/SingleInstance.h"

// Keys of the VIP and recharge window's hub.
#define VIP_BROADCAST_KEYS(KEY) \
    KEY(Show)                   \
    KEY(Hide)                   \
    KEY(PageMove)               \
    KEY(Refresh_VipList)        \
    KEY(Refresh_PaidList)       \
    KEY(Refresh_PaidNode)       \
    KEY(Refresh_VipProgess)     \
    KEY(VipLvChange)            \
    KEY(VipMaxLvChange)         \
    KEY(ShowPanel)              \
    KEY(ClearSelect)            \
    KEY(GetDailyReward)         \
    KEY(GetVipReward)           \
    KEY(VipCardRed)             \
    KEY(RefreshPrivilegePanel)  \
    KEY(RefreshAwardState)      \
    KEY(PayHoldOn)              \
    KEY(OrderUnanswered)

enum class VIPBroadcast : int { VIP_BROADCAST_KEYS(ORRIN_EVENT_KEY_ENUMERATOR) };

inline std::string ToString(VIPBroadcast key) {
    // Static, so the table is set up once; the key's number picks the entry, which holds because
    // both expansions follow the list's order.
    static constexpr const char* kNames[] = {VIP_BROADCAST_KEYS(ORRIN_EVENT_KEY_NAME)};
    return OrrinCommon::EventKeyName(kNames, static_cast<int>(key));
}

class UIVipPrepaidBroadcastEvent : public OrrinCommon::EventControler<VIPBroadcast> {};

// The short name of the hub's singleton: UIVIPBE::instance() is
// SingleInstance<UIVipPrepaidBroadcastEvent>::instance().
class UIVIPBE : public SingleInstance::SingleInstance<UIVipPrepaidBroadcastEvent> {};
