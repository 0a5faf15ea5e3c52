/*
 * Declares one handler class for each boss message from the server. A local macro writes the
 * classes, which differ only in name, message type and id, and is undefined again at the end. Each
 * process() is defined separately and reads the message its base class holds.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_21xxx.pb.h"

namespace NetWorkMessage {

// The second argument serves twice, as the protobuf type and as the end of the GameCode name, so
// both must exist under the same spelling: gs2c_buy_boss_home gives the type
// ProtoNetWorkMessage::gs2c_buy_boss_home and the id cmd_gs2c_buy_boss_home. The closing semicolon
// is left to the line that uses the macro.
#define ORRIN_BOSS_HANDLER(Name, Message)                                                         \
    class Name : public ProcesserBase<ProtoNetWorkMessage::Message, Name> {                       \
    public:                                                                                       \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Message); \
        void process() override;                                                                  \
        const char* ClassName() const override { return #Name; }                                  \
    }

// Field bosses, ancient bosses and their refresh moments.
ORRIN_BOSS_HANDLER(Processergs2c_all_boss_info, gs2c_all_boss_info);
ORRIN_BOSS_HANDLER(Processergs2c_boss_info_update, gs2c_boss_info_update);
ORRIN_BOSS_HANDLER(Processergs2c_all_old_boss_info, gs2c_all_old_boss_info);
ORRIN_BOSS_HANDLER(Processergs2c_old_boss_info_update, gs2c_old_boss_info_update);
ORRIN_BOSS_HANDLER(Processergs2c_get_essence_refresh_info, gs2c_get_essence_refresh_info);
ORRIN_BOSS_HANDLER(Processergs2c_update_essence_refresh_info, gs2c_update_essence_refresh_info);
ORRIN_BOSS_HANDLER(Processergs2c_boss_refresh_info, gs2c_boss_refresh_info);
ORRIN_BOSS_HANDLER(Processergs2c_update_boss_refresh_info, gs2c_update_boss_refresh_info);
ORRIN_BOSS_HANDLER(Processergs2c_get_boss_config_list, gs2c_get_boss_config_list);
// The boss home.
ORRIN_BOSS_HANDLER(Processergs2c_buy_boss_home, gs2c_buy_boss_home);
ORRIN_BOSS_HANDLER(Processergs2c_boss_home_info, gs2c_boss_home_info);
ORRIN_BOSS_HANDLER(Processergs2c_boss_home_status, gs2c_boss_home_status);
ORRIN_BOSS_HANDLER(Processergs2c_boss_home_dead_notice, gs2c_boss_home_dead_notice);

#undef ORRIN_BOSS_HANDLER

}  // namespace NetWorkMessage
