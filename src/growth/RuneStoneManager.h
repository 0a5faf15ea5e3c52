#pragma once

#include <cstdint>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_27xxx.pb.h"

class Soul_infoDef;

// The rune stones of the role in play; dropped at each role change. Only the first request is
// here so far.
class RuneStoneManager : public SingleInstance::SingleInstance<RuneStoneManager> {
public:
    // The lowest-level rune equipped in each slot kind, or null.
    const Soul_infoDef* LowestWeapon = nullptr;
    const Soul_infoDef* LowestNeckLace = nullptr;
    const Soul_infoDef* LowestRing = nullptr;
    const Soul_infoDef* LowestBracelet = nullptr;

    // The lowest unlock level among the rune slots; 0 without rows.
    static std::int32_t MinLevel();
    void InitRequest() {
        const ProtoNetWorkMessage::c2gs_get_all_runes request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_all_runes);
    }
};
