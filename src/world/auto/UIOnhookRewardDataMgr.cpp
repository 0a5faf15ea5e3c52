/*
 * Keeps the on-hook training state and works out the estimated earnings from it and the config
 * tables. InitData gathers the level rows and exp books; the message handlers at the end write the
 * flag and the time, and after a success raise OnhookRef. GetBuffItem needs both the book list and
 * the current buff to be set beforehand. The estimate methods get row, time and factor from the
 * caller, and of them only Exp reads the object's own state, the current buff.
 */
#include "world/auto/UIOnhookRewardDataMgr.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/ItemDefManager.h"
#include "config/eConstDefine.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/OnhookProcessers.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterMoveState.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_onhook_exp);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_onhook_req);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_onhook_exp);

namespace {

constexpr std::int32_t kExpendItem = 4;
constexpr std::int32_t kBuffDetail = 7;
constexpr std::int32_t kBuffUse = 1;

}  // namespace

void UIOnhookRewardDataMgr::InitData() {
    InitOnhookExpDef();
    InitExpTimesBook();
}

void UIOnhookRewardDataMgr::InitOnhookExpDef() {
    // Cleared first so that a second game entry does not double the rows. The list borrows
    // pointers into the table, which keeps the rows.
    m_OnhookExpdef.clear();
    for (const auto& entry : OfflineExpDefManagerInstance::instance().data())
        m_OnhookExpdef.push_back(&entry.second);
}

void UIOnhookRewardDataMgr::InitExpTimesBook() {
    m_ExpTimesBookList.clear();
    for (const auto& entry : ItemDefManagerInstance::instance().data()) {
        const ItemDef& row = entry.second;
        if (row.m_type == kExpendItem && row.m_detailtype == kBuffDetail && row.m_usetype == kBuffUse)
            m_ExpTimesBookList.push_back(&row);
    }
}

void UIOnhookRewardDataMgr::Init(const ProtoNetWorkMessage::gs2c_onhook_exp& msg) {
    m_OnhookTime = msg.onhook_time();
    m_OnhookLevel = msg.onhook_level();
    // The flag goes up from level 1 and a time of at least OnhookEarningsRate; below that it keeps
    // the value it had.
    if (m_OnhookLevel >= 1 && m_OnhookTime >= GameHelpers::GetConstInt(eConstDefine::OnhookEarningsRate))
        m_IsOnhook = true;
}

void UIOnhookRewardDataMgr::set_CurBuff(const Buff* v) {
    if (v)
        m_CurBuff = *v;
    else
        m_CurBuff.reset();
}

void UIOnhookRewardDataMgr::GetBuffItem() {
    // Emptied first, so without a buff or a matching book the result is null and not the book of
    // an earlier buff.
    m_CurBuffItem.reset();
    if (!m_CurBuff)
        return;
    for (const ItemDef* row : m_ExpTimesBookList)
        if (row && row->m_param1 == m_CurBuff->GetID()) {
            m_CurBuffItem = std::make_shared<Item>(row->m_id);
            return;
        }
}

void UIOnhookRewardDataMgr::StopMove() {
    AutoRealize::instance().StopFindWay();
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* role = own ? own->m_control.Get() : nullptr;
    if (!role)
        return;
    // The cast gives null when the current state is not a move state; then only Idle is called.
    if (auto move = std::dynamic_pointer_cast<MainCharacterMoveState>(role->m_fsmMachine.GetState()))
        move->Teleport();
    role->Idle();
}

// Whole intervals only: 1000 s at a rate of 300 is 3.33, cut to 3. A rate of 0 gives 0, since the
// quotient could not be turned into an integer.
std::int64_t UIOnhookRewardDataMgr::Intervals(std::int32_t onhookTime, std::int32_t earningsRate) {
    if (earningsRate == 0)
        return 0;
    return static_cast<std::int64_t>(static_cast<double>(onhookTime) / static_cast<double>(earningsRate));
}

// An m_offline_exp of 20 gives 20 / 100 + 1 = 1.2; a level without a table row gets 1.
float UIOnhookRewardDataMgr::VipFactor() {
    const std::int32_t level = GameHelpers::VIPLevel();
    for (const auto& entry : VipDefManagerInstance::instance().data())
        if (entry.second.m_viplevel == level)
            return static_cast<float>(entry.second.m_offline_exp) / 100.0f + 1.0f;
    return 1.0f;
}

// A reward of 10 over 1000 s at a rate of 300 and a factor of 1.2 gives 1.2 * 10 * 3 = 36.
float UIOnhookRewardDataMgr::Coins(const OfflineExpDef& row, std::int32_t onhookTime,
                                   std::int32_t earningsRate, float vip) {
    return vip * static_cast<float>(static_cast<std::int64_t>(row.m_coinreward) *
                                    Intervals(onhookTime, earningsRate));
}

float UIOnhookRewardDataMgr::Exp(const OfflineExpDef& row, std::int32_t onhookTime, float vip) const {
    // With a reward of 100, 1000 s hold 3 whole steps, so a factor of 1.2 gives 360; a buff of 50
    // percent raises that to 540.
    float exp =
        vip * static_cast<float>(static_cast<std::int64_t>(row.m_expreward) * (onhookTime / kExpStepSeconds));
    if (m_CurBuff)
        if (const BuffDef* buff = BuffDefManagerInstance::instance().GetDataByID(m_CurBuff->GetID())) {
            float percent = 0;
            const std::string& text = buff->m_powerPercent;
            // Text that does not begin with a number leaves percent at 0, and the experience is
            // then multiplied by 1.
            std::from_chars(text.data(), text.data() + text.size(), percent);
            exp *= 1.0f + percent / 100.0f;
        }
    return exp;
}

float UIOnhookRewardDataMgr::SkillProficiency(const OfflineExpDef& row, std::int32_t onhookTime,
                                              std::int32_t earningsRate, float vip,
                                              std::int32_t stillNeeded) {
    const float gain = vip * static_cast<float>(static_cast<std::int64_t>(row.m_skillreward) *
                                                Intervals(onhookTime, earningsRate));
    // A gain of 36 with 20 still needed gives 20; a negative need counts as 0.
    return std::min(gain, static_cast<float>(std::max(stillNeeded, 0)));
}

// The level rows and the book list stay, as they come from the tables and not from the role.
void UIOnhookRewardDataMgr::ResetForNewRole() {
    m_IsOnhook = false;
    m_OnhookTime = 0;
    m_OnhookLevel = 0;
    m_CurBuff.reset();
    m_CurBuffItem.reset();
    m_AllExpTimeBookList.clear();
}

namespace NetWorkMessage {

void Processergs2c_onhook_exp::process() {
    UIOnhookRewardDataMgr::instance().Init(*m_ProtoObj);
}

void Processergs2c_onhook_req::process() {
    UIOnhookRewardDataMgr& data = UIOnhookRewardDataMgr::instance();
    if (m_ProtoObj->ret_code() != 0) {
        data.set_IsOnhook(false);
        return;
    }
    // Flag and time are set before the event, so a listener that reads them sees the new state.
    data.set_IsOnhook(true);
    data.set_OnhookTime(0);
    UIEM::instance().OnEvent(UIEventEnum::OnhookRef);
}

void Processergs2c_get_onhook_exp::process() {
    // A refused collection leaves flag and time as they were.
    if (m_ProtoObj->ret_code() != 0)
        return;
    UIOnhookRewardDataMgr& data = UIOnhookRewardDataMgr::instance();
    data.set_IsOnhook(false);
    data.set_OnhookTime(0);
    UIEM::instance().OnEvent(UIEventEnum::OnhookRef);
}

}  // namespace NetWorkMessage
