#pragma once

#include <memory>

#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

class ConstDefineDef;
class UnlockDef;

// The god dragon: the server's last dragon-ball record, the three requests, and the red dot.
class GodDragonMgr : public SingleInstance::SingleInstance<GodDragonMgr> {
public:
    // The last record; absent until the first request, the page shares it.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_dragon_ball_info> m_curBallInfo;
    const UnlockDef* m_unlockDef = nullptr;
    const ConstDefineDef* m_constDef = nullptr;
    bool m_isShow = false;

    // Starts from an empty record that stands until the answer.
    void RequestDragonBallInfo();
    void GetDragonBallInfo(const ProtoNetWorkMessage::gs2c_dragon_ball_info& info);
    // The index of a clicked ball; 0 summons the dragon.
    void ReqActDragonBall(int index);
    void GetActDragonBall(const ProtoNetWorkMessage::gs2c_dragon_ball_activate& msg);
    void ReqPrayBall();
    void GetPrayBall(const ProtoNetWorkMessage::gs2c_dragon_ball_wish& msg);
    bool CanShowRed();

    // A ball may be activated on another server date than the record's last activation.
    static bool IsNewDay(std::int32_t recordTime);
};
