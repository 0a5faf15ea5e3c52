/*
 * Declares the handlers for three server replies of the card flip: a board, the award of a flip
 * and a paid renewal. Each class hands ProcesserBase its protobuf type and itself as template
 * arguments, carries its command number in ID and does its work in process().
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_323xx.pb.h"

namespace NetWorkMessage {

// A card-flip board.
class Processergs2c_draw_card_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_draw_card_info, Processergs2c_draw_card_info> {
public:
    // The cast happens at compile time, so ID is a plain int constant. It must name the command of
    // the message type given to the base above.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_draw_card_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_draw_card_info"; }
};

// A flip's answer: the multiplier on success.
class Processergs2c_draw_card_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_draw_card_award, Processergs2c_draw_card_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_draw_card_award);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_draw_card_award"; }
};

// A paid renewal's answer.
class Processergs2c_draw_card_refresh
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_draw_card_refresh, Processergs2c_draw_card_refresh> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_draw_card_refresh);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_draw_card_refresh"; }
};

}  // namespace NetWorkMessage
