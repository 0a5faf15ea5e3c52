#pragma once

#include <cstdint>
#include <map>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_26xxx.pb.h"

enum class eCimeliaType : int { Cimelia = 0 };

// The treasures of the role in play. Only the per-role cache and its clean-up are here so far;
// the treasures subsystem completes it.
class UICimeliaDataMgr : public SingleInstance::SingleInstance<UICimeliaDataMgr> {
public:
    // Owned amount per eCimeliaType.
    std::map<std::int32_t, std::int64_t> m_own;

    void ReqMyCimeliaData(eCimeliaType type) {
        ProtoNetWorkMessage::c2gs_cimelia_cur_status request;
        request.set_type(static_cast<std::int32_t>(type));
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_cimelia_cur_status);
    }
    // Forgets the cache of the current role.
    void Destroy() { m_own.clear(); }
};
