#pragma once

#include <cstdint>
#include <map>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_26xxx.pb.h"

class CimeliaDef;

enum class eCimeliaType : int {
    Cimelia = 0,
    BloodJade = 1,
    Aegis = 2,
    Office = 3,
    DragonSpirit = 4,
    GoldBook = 5
};

// The treasures of the role in play. Only the per-role cache and its clean-up are here so far;
// the treasures subsystem completes it.
class UICimeliaDataMgr : public SingleInstance::SingleInstance<UICimeliaDataMgr> {
public:
    // Owned amount per eCimeliaType.
    std::map<std::int32_t, std::int64_t> m_own;
    // Whether each treasure can level up, as the treasure data last computed.
    std::map<eCimeliaType, bool> CimeliaLvUpRed;
    // The current row of each treasure type the role has; rows belong to the treasure table.
    std::map<eCimeliaType, const CimeliaDef*> CurCimeliaData;
    // Stars per step of a treasure's level.
    std::int32_t m_StepsStar = 10;

    void ReqMyCimeliaData(eCimeliaType type) {
        ProtoNetWorkMessage::c2gs_cimelia_cur_status request;
        request.set_type(static_cast<std::int32_t>(type));
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_cimelia_cur_status);
    }
    // Forgets the cache of the current role.
    void Destroy() {
        m_own.clear();
        CimeliaLvUpRed.clear();
        CurCimeliaData.clear();
    }
};
