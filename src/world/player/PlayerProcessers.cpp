/*
 * Applies the server's messages about the own player. The handlers write to the player's data or
 * the own unit first and then tell the UI through events, or open a hint window when the player
 * has to be told something. The full record also goes out to other features through PlayerHooks,
 * in a fixed order. The own unit can be absent while messages arrive, so handlers that use it test
 * for it.
 */
#include "world/player/PlayerProcessers.h"

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "net/NetworkHelper.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterDeadState.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/player/Property_Type.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_player_property);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_player_fight_property);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_player_single_property);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_money_changed);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processercmd_gs2c_rename);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_notice_full_exp);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_recover_life);

namespace NetWorkMessage {

namespace {

PlayerData& Player() {
    return GameGlobalData::instance().playerData();
}

// Null while there is no main character or it has no controller.
MainCharacterController* OwnUnit() {
    MainCharacter* own = MainCharacter::instance();
    return own ? own->m_control.Get() : nullptr;
}

UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

using HintWindow::CloseHint;

}  // namespace

void Processergs2c_player_property::process() {
    const auto& msg = *m_ProtoObj;
    MainCharacterBuffs& buffs = MainCharacterBuffs::instance();
    // Cleared first, so the record's buffs replace the old ones instead of being added to them.
    buffs.Clear();
    buffs.Add(msg.buffs());
    // The player's own data goes in before the hooks are called, so a feature that reads it there
    // finds the new record.
    Player().Init(msg);
    PlayerHooks::PropertyCamp()(msg);
    PlayerHooks::PropertyLeague()(msg);
    // Stored before the talent, treasure and refine hooks, which can therefore rely on the wing
    // value and the login days.
    Player().m_wingLevelValue = msg.wing_value();
    GameGlobalData::instance().m_loginDays = msg.login_days();
    PlayerHooks::PropertyMedal()(msg.medal_id());
    PlayerHooks::PropertyTalent()(msg);
    PlayerHooks::PropertyTreasure()(msg);
    PlayerHooks::PropertyRefine()(msg);
}

void Processergs2c_player_fight_property::process() {
    Player().FightPropertyChange(*m_ProtoObj);
}

void Processergs2c_player_single_property::process() {
    const std::int32_t type = m_ProtoObj->type();
    const std::int64_t value = m_ProtoObj->value();
    MainCharacterController* unit = OwnUnit();
    // Without a unit the value goes straight into the player's data, so it is not lost; the
    // warning is logged only when debug warnings are on.
    if (!unit) {
        Player().ApplySingleProperty(type, value);
        if (DebugHelper::m_debugWarn)
            DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog,
                                    "single property " + std::to_string(type) +
                                        " with no player unit: kept in the player's record");
        return;
    }
    using P = CommonEnum::Property_Type;
    // Compares with the HP held before the change, so it has to run ahead of ChangeStates. Only a
    // rise is announced here: 500 to 800 of 1000 sends (800, 1000), while 800 to 500 sends nothing
    // from this step.
    if (unit->Info().m_objType == eObjectType::NTYPE_PLAYER && type == static_cast<int>(P::Hp) &&
        unit->Info().m_HP < static_cast<std::int32_t>(value))
        UIEM::instance().OnEvent(UIEventEnum::MainHeadHpInfoChange, static_cast<std::int32_t>(value),
                                 unit->Info().m_maxHP);
    unit->ChangeStates(type, value, true);
    // Credit is shown as money too, so both displays are told, after the new value has been
    // applied.
    if (type == static_cast<int>(P::Credit)) {
        UIEM::instance().OnEvent(UIEventEnum::UpdateCreditInfo);
        UIEM::instance().OnEvent(UIEventEnum::MainPlayerMoneyChange, &Player());
    }
}

void Processergs2c_money_changed::process() {
    // The events below carry no amounts, so the data must be changed before they are sent.
    Player().MoneyChange(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::UpdateCreditInfo);
    UIEM::instance().OnEvent(UIEventEnum::UpdateMoneyInfo);
}

namespace {

// A taken name, no rename card left to pay with, or any other refusal (the name itself).
int RenameRefusal(int code) {
    // Gives the language id of the refusal text: 2 gives 760036, 3 gives 760044 and other codes
    // 760035. The caller has already handled 0, which would otherwise count as a refusal.
    return code == 2 ? 760036 : code == 3 ? 760044 : 760035;
}

}  // namespace

void Processercmd_gs2c_rename::process() {
    const int ret = m_ProtoObj->ret_code();
    if (ret == 0) {
        UIEM::instance().OnEvent(UIEventEnum::ChangeName);
        return;
    }
    NetworkHelper::CloseHoldOn();
    // Built once and reused by later answers; it captures nothing, so it cannot outlive anything
    // it needs.
    static const UICommonHint::Action close = [] { CloseHint(); };
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(HintType::Center | HintType::Text, GameHelpers::Language(RenameRefusal(ret)),
                      GameHelpers::Language(70001), close);
}

void Processergs2c_notice_full_exp::process() {
    // Both buttons get the same action: the hint just informs, and either answer closes it.
    static const UICommonHint::Action close = [] { CloseHint(); };
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(303502000),
                      GameHelpers::Language(70002), close, GameHelpers::Language(70001), close);
}

void Processergs2c_recover_life::process() {
    const int ret = m_ProtoObj->ret_code();
    // The dead state hears every answer, whatever the code, and does so before the unit is brought
    // back to life.
    MainCharacterDeadState::OnReviveAnswer(ret);
    MainCharacterController* unit = OwnUnit();
    static const UICommonHint::Action close = [] { CloseHint(); };
    switch (ret) {
        case 0:
            if (unit)
                unit->Alive();
            break;
        case 1:
        // Not enough items (1) or not enough gold (2): the player is told and the unit is not
        // revived.
        case 2:
            if (UICommonHint* hint = OpenHint())
                hint->SetHint(HintType::Center | HintType::Text, ret == 1 ? "物品不足" : "元宝不足", "确定",
                              close);
            break;
        // The server says the player was not dead. The mismatch is logged and the unit is revived
        // all the same, to bring the client back in line with the server.
        case 3:
            DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                                  "玩家并没有死! 客户端服务器状态不一致! 可能是严重的Bug!");
            if (unit)
                unit->Alive();
            break;
        default:
            break;
    }
}

}  // namespace NetWorkMessage
