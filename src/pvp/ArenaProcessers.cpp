/*
 * Applies the server's arena replies to UArenaData and, depending on the reply, raises a UI event
 * or sets up the mirror's ArenaRobot. The start reply must store the mirror's skills before the
 * robot is set up, because InitFightData reads them from UArenaData.
 */
#include "pvp/ArenaProcessers.h"

#include <cstdint>

#include "core/Finder.h"
#include "core/TimeTaskManager.h"
#include "core/WrapInt.h"
#include "platform/SceneObject.h"
#include "pvp/ArenaRobot.h"
#include "pvp/UArenaData.h"
#include "ui/framework/UIEventManager.h"
#include "world/units/PlayerBase.h"
#include "world/units/PlayerManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_open_arena);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_change_arena);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_buy_challenge_arena);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_start_arena);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_end_arena);

namespace NetWorkMessage {

namespace {

// The in-copy windows show the result a moment after the fight ends.
constexpr float kResultDelay = 2.0f;

}  // namespace

void Processergs2c_open_arena::process() {
    UArenaData::instance().AnalysisArenaOpen(*m_ProtoObj);
}

void Processergs2c_change_arena::process() {
    UArenaData::instance().AnalysisArenaChange(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::ArenaChangePlayer);
}

void Processergs2c_buy_challenge_arena::process() {
    UArenaData& arena = UArenaData::instance();
    // The reply gives only the number bought; the attempts held are stepped from their current
    // value, so applying one reply twice would step them twice.
    arena.set_Degree(StepUp(arena.Degree()));
    arena.set_BuyNum(m_ProtoObj->buy_challenges());
    UIEM::instance().OnEvent(UIEventEnum::ArenaMsg);
}

void Processergs2c_start_arena::process() {
    const auto& msg = *m_ProtoObj;
    UArenaData& arena = UArenaData::instance();
    arena.set_Degree(msg.challenges());
    arena.RobotSkill.assign(msg.mirror_skills().begin(), msg.mirror_skills().end());
    PlayerBase* mirror =
        PlayerManager::HasInstance() ? PlayerManager::instance().Find(msg.mirror_id()) : nullptr;
    // The mirror may not be in the scene yet. Its id is kept, and the skills stored above wait for
    // the InitFightData that runs when the opponent is shown.
    if (!mirror) {
        arena.m_curPlayerId = msg.mirror_id();
        return;
    }
    if (ArenaRobot* robot = mirror->sceneObject()->GetComponent<ArenaRobot>())
        robot->InitFightData();
}

void Processergs2c_end_arena::process() {
    const auto& msg = *m_ProtoObj;
    UArenaData& arena = UArenaData::instance();
    arena.AnalysisArenaMsg(msg);
    arena.MsgReward.clear();
    // Added even for zero coins, so front() below has an entry to read.
    arena.MsgReward.emplace_back(msg.coin_id(), msg.coin());
    // The reward is keyed by item: experience paid in the coin's item adds to its count.
    if (msg.exp() != 0) {
        // Coin 100 and exp 50, both in item 5, give one entry {5, 150}; exp in item 7 gives {5,
        // 100} and {7, 50}.
        if (msg.exp_id() == msg.coin_id())
            // A count past the int range shows as its largest.
            arena.MsgReward.front().second =
                ClampInt32(std::int64_t{arena.MsgReward.front().second} + msg.exp());
        else
            arena.MsgReward.emplace_back(msg.exp_id(), msg.exp());
    }
    // The task captures nothing from the message, which need not outlive this call.
    TimeTaskManager::instance().AddTask(
        [](const std::any&) { UIEM::instance().OnEvent(UIEventEnum::CopyMap_Over); }, kResultDelay);
}

}  // namespace NetWorkMessage
