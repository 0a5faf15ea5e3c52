#pragma once

#include <memory>

#include "protocol/block_28xxx.pb.h"

// The view of another player. So far only the look being shown, which the character window's
// attribute sheet also reads when it shows that player.
class PlayerInfo {
public:
    // The last look received, or null.
    static inline std::shared_ptr<ProtoNetWorkMessage::gs2c_rank_look> G_playerInfo;
};
