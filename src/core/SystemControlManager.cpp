/*
 * Routes the server's icon states to static flags through one table. OnMsg hands each record to
 * Apply, which finds the row by id and writes through its pointer, while ResetSwitches walks the
 * same rows to restore the start values. A new switch therefore needs a row as well as its
 * definition, or neither path reaches it.
 */
#include "core/SystemControlManager.h"

#include <string>

#include "platform/Log.h"
#include "platform/Singletons.h"
#include "protocol/block_321xx.pb.h"

// These values hold until the first reset or message, and the table's last column holds after a
// reset; keep the two equal when changing a default.
bool SystemControlManager::ShouChong = true;
bool SystemControlManager::MeiRiChongZhi = true;
bool SystemControlManager::XiaZaiYouLi = true;
bool SystemControlManager::FuLiDaTing = true;
bool SystemControlManager::TeHuiLiBao = true;
bool SystemControlManager::FollowAccount = true;
bool SystemControlManager::DengLuGongGao = true;
bool SystemControlManager::ShaChengZhengBa = true;
bool SystemControlManager::LongChengZhengBa = true;
bool SystemControlManager::MeiRiQianDao = true;
bool SystemControlManager::QiRiLiBao = true;
bool SystemControlManager::ZaiXianLingJiang = true;
bool SystemControlManager::QiFu = true;
bool SystemControlManager::JingCaiDuiHuan = true;
bool SystemControlManager::LiBaoDuiHuan = true;
bool SystemControlManager::DanCiChongZhi = true;
bool SystemControlManager::MeiRiLeiJiChongZhi = true;
bool SystemControlManager::MeiRiXiaoHao = true;
bool SystemControlManager::LeiJiChongZhi = true;
bool SystemControlManager::LeiJiXiaoHao = true;
bool SystemControlManager::KaiFuTeHui = true;
bool SystemControlManager::PaiHangBang = true;
bool SystemControlManager::QuanFuBiPin = true;
bool SystemControlManager::Ads = false;

namespace {

struct Switch {
    std::int32_t id;
    // Points at one of the class's static flags, so it stays valid for the whole run.
    bool* flag;
    bool initial;
};

// Rows are matched by id, not position, so their order is free (2001 stands before 1057). Ids must
// be unique: Apply stops at the first match, and a second row with the same id would only ever be
// reset.
const Switch kSwitches[] = {
    {101, &SystemControlManager::ShouChong, true},
    {102, &SystemControlManager::MeiRiChongZhi, true},
    {103, &SystemControlManager::XiaZaiYouLi, true},
    {104, &SystemControlManager::FuLiDaTing, true},
    {105, &SystemControlManager::TeHuiLiBao, true},
    {106, &SystemControlManager::FollowAccount, true},
    {107, &SystemControlManager::DengLuGongGao, true},
    {108, &SystemControlManager::ShaChengZhengBa, true},
    {109, &SystemControlManager::LongChengZhengBa, true},
    {1041, &SystemControlManager::MeiRiQianDao, true},
    {1042, &SystemControlManager::QiRiLiBao, true},
    {1043, &SystemControlManager::ZaiXianLingJiang, true},
    {1044, &SystemControlManager::QiFu, true},
    {1045, &SystemControlManager::JingCaiDuiHuan, true},
    {1046, &SystemControlManager::LiBaoDuiHuan, true},
    {1051, &SystemControlManager::DanCiChongZhi, true},
    {1052, &SystemControlManager::MeiRiLeiJiChongZhi, true},
    {1053, &SystemControlManager::MeiRiXiaoHao, true},
    {1054, &SystemControlManager::LeiJiChongZhi, true},
    {1055, &SystemControlManager::LeiJiXiaoHao, true},
    {1056, &SystemControlManager::KaiFuTeHui, true},
    {2001, &SystemControlManager::PaiHangBang, true},
    {1057, &SystemControlManager::QuanFuBiPin, true},
    {110, &SystemControlManager::Ads, false},
};

// Exists for its initialiser, which registers the reset during static initialisation; the number
// itself is not read here.
const int g_resetSwitches = Engine::Singletons::AddReset([] { SystemControlManager::ResetSwitches(); });

}  // namespace

void SystemControlManager::ResetSwitches() {
    for (const Switch& s : kSwitches)
        *s.flag = s.initial;
}

bool SystemControlManager::Apply(std::int32_t id, std::int32_t state) {
    for (const Switch& s : kSwitches) {
        if (s.id == id) {
            *s.flag = state != 0;
            return true;
        }
    }
    // Reached only when no row matched, so no flag has changed.
    Engine::Log::Error("错误的功能开启控制 ID = " + std::to_string(id));
    return false;
}

void SystemControlManager::OnMsg(
    const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::icon_state>& list) {
    // Apply's result is ignored so that an unknown id does not stop the records after it. For a
    // repeated id the last record wins: 101 with 0, then 101 with 1, leaves ShouChong on. Ids
    // absent from the list keep their state.
    for (const auto& record : list)
        Apply(record.id(), record.state());
}
