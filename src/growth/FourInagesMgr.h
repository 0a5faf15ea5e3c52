#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_17xxx.pb.h"

class Item;

// The four images. Only the first request is here so far.
class FourInagesMgr : public SingleInstance::SingleInstance<FourInagesMgr> {
public:
    struct Position {
        // Unlocked by level, or already filled.
        bool m_usable = false;
        bool m_filled = false;
        // The piece in it is flagged for replacement.
        bool m_replace = false;
    };
    bool m_isOpen = false;
    // The transform item chosen on the page; the forge forgets it when it closes.
    std::shared_ptr<Item> m_curSelectHuanHuaItem;
    // Four-image items in the bag.
    std::int32_t m_bagItemCount = 0;
    // The positions of every part.
    std::vector<Position> m_positions;
    // The server has been open at least constant row 131's days minus one.
    static bool IsOpen();
    bool CheckIsShowDot() const {
        if (!m_isOpen || m_bagItemCount <= 0)
            return false;
        for (const Position& p : m_positions)
            if (p.m_usable && (!p.m_filled || p.m_replace))
                return true;
        return false;
    }
    void RequestFourInagesPartInfo() {
        const ProtoNetWorkMessage::c2gs_four_power_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_four_power_info);
    }
};
