#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"

namespace NetWorkMessage {

#define ORRIN_COPY_HANDLER(Name, Message)                                                         \
    class Name : public ProcesserBase<ProtoNetWorkMessage::Message, Name> {                       \
    public:                                                                                       \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Message); \
        void process() override;                                                                  \
        const char* ClassName() const override { return #Name; }                                  \
    }

// The player's entry records after login, and one record when it changes.
ORRIN_COPY_HANDLER(Processergs2c_all_copy_cd_info, gs2c_all_copy_cd_info);
ORRIN_COPY_HANDLER(Processergs2c_updat_player_copy_cd_info, gs2c_updat_player_copy_cd_info);
// Decoded and dropped.
ORRIN_COPY_HANDLER(Processergs2c_need_buy_copy_map_cd, gs2c_need_buy_copy_map_cd);
// The answer to buying one more entry of a copy.
ORRIN_COPY_HANDLER(Processergs2c_buy_copy_map_cd, gs2c_buy_copy_map_cd);
ORRIN_COPY_HANDLER(Processergs2c_copy_monster_count, gs2c_copy_monster_count);
ORRIN_COPY_HANDLER(Processergs2c_copy_left_time, gs2c_copy_left_time);
// The end of a copy, by the kind of map.
ORRIN_COPY_HANDLER(Processergs2c_copy_complete, gs2c_copy_complete);
ORRIN_COPY_HANDLER(Processergs2c_get_privateboss_cd, gs2c_get_privateboss_cd);
// The first step of entering a copy: a granted entry starts the map change.
ORRIN_COPY_HANDLER(Processergs2c_pre_enter_copy_map, gs2c_pre_enter_copy_map);
// The double reward's answer; only logged.
ORRIN_COPY_HANDLER(Processercgs2c_get_single_boss_award, gs2c_get_single_boss_award);

#undef ORRIN_COPY_HANDLER

}  // namespace NetWorkMessage
