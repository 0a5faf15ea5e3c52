#pragma once

#include <cstdint>
#include <map>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_323xx.pb.h"
#include "protocol/records.pb.h"

// The fashions. Only the first request is here so far.
class fashionMgr : public SingleInstance::SingleInstance<fashionMgr> {
public:
    // The owned fashions by fashion id.
    std::map<std::int32_t, ProtoNetWorkMessage::fashion_info> m_equipFashions;
    // The owned fashion of that id, or none.
    const ProtoNetWorkMessage::fashion_info* GetEquipFashionById(std::int32_t fashionId) const {
        const auto it = m_equipFashions.find(fashionId);
        return it == m_equipFashions.end() ? nullptr : &it->second;
    }
    void ReqFashionInfo() {
        const ProtoNetWorkMessage::c2gs_fashion_list request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_fashion_list);
    }
};
