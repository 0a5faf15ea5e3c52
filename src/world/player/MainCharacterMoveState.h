#pragma once

#include <cstdint>

#include "core/Timer.h"
#include "platform/Vector.h"
#include "protocol/block_14xxx.pb.h"
#include "world/player/MainCharacterSimpleStates.h"

// Walks the player's unit along its direction on the navigation mesh, and tells the server: a
// move report on entry, on a turn of more than 30 degrees and every 0.4 s of its report clock,
// a stop report when it is left.
class MainCharacterMoveState : public MainCharacterStateBase<CharacterStateType::MOVE_STATE, true, true> {
public:
    MainCharacterMoveState();

    void Enter(MainCharacterController* data) override;
    void Update(MainCharacterController* data) override;
    void Release(MainCharacterController* data) override;
    void OnEvent(MainCharacterController* controller, const std::string& data) override;
    void ResetAnimat(MainCharacterController* data) override;

    // The unit was moved by a transfer, or pushed: from now on this state neither steps nor
    // reports, and sends no stop report.
    void Teleport() { m_bTeleport = true; }
    void StopSendMove() { m_isStop = true; }

    void SendMoveMessage(MainCharacterController* data);
    void SendStopMessage(MainCharacterController* data);

    // A world coordinate on the wire: hundred-thousandths, truncated towards zero.
    static std::int32_t ToWire(float v);

    static constexpr float kReportPeriod = 0.4f;
    static constexpr float kTurnDelay = 0.25f;
    static constexpr float kTurnAngle = 30.0f;
    static constexpr float kEdgeDistance = 0.1f;
    static constexpr float kPredictReach = 6.0f;

    TimeCounter m_counter;
    Engine::Vector3 m_perDir{};
    bool m_isStop = false;
    bool m_bTeleport = false;
    bool isNeedSend = false;
    ProtoNetWorkMessage::c2gs_player_move move;
    ProtoNetWorkMessage::pre_pos_info* posinfo = nullptr;
    ProtoNetWorkMessage::c2gs_player_stop_move stop;

private:
    bool Frozen() const;
};
