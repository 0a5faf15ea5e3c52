/*
 * Declares one handler class per auction reply through a single macro. Class name, message type,
 * command id and ClassName text all come from the one message name, so they cannot drift apart.
 * The macro is undefined at the end and does not leak into files that include this one.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_26xxx.pb.h"
#include "protocol/block_324xx.pb.h"

// A reply handler of the auction house: decodes `Message` and hands it on in `process`.
#define ORRIN_AUCTION_PROCESSER(Message)                                                                \
    class Processer##Message : public ProcesserBase<ProtoNetWorkMessage::Message, Processer##Message> { \
    public:                                                                                             \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Message);       \
        void process() override;                                                                        \
        const char* ClassName() const override { return "Processer" #Message; }                         \
    };

namespace NetWorkMessage {

// This line yields Processergs2c_auction_open with the id cmd_gs2c_auction_open. A message without
// a matching cmd_ constant does not compile, and each class needs its process body in the source
// file.
ORRIN_AUCTION_PROCESSER(gs2c_auction_open)
ORRIN_AUCTION_PROCESSER(gs2c_auction_search)
ORRIN_AUCTION_PROCESSER(gs2c_auction_flip)
ORRIN_AUCTION_PROCESSER(gs2c_auction_buy)
ORRIN_AUCTION_PROCESSER(gs2c_auction_down)
ORRIN_AUCTION_PROCESSER(gs2c_auction_up)
ORRIN_AUCTION_PROCESSER(gs2c_auction_low_price)
ORRIN_AUCTION_PROCESSER(gs2c_bt_auction_config)
ORRIN_AUCTION_PROCESSER(gs2c_bt_auction_info)

}  // namespace NetWorkMessage

#undef ORRIN_AUCTION_PROCESSER
