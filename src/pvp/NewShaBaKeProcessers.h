#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_323xx.pb.h"

// The castle suit's replies; a refused one is dropped without a word.
namespace NetWorkMessage {

// The part made or raised.
class Processergs2c_sbk_equip_level
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_sbk_equip_level, Processergs2c_sbk_equip_level> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_sbk_equip_level);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_sbk_equip_level"; }
};

// The castle piece worn on the model.
class Processergs2c_sbk_equip_on
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_sbk_equip_on, Processergs2c_sbk_equip_on> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_sbk_equip_on);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_sbk_equip_on"; }
};

// The castle piece taken off the model.
class Processergs2c_sbk_equip_down
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_sbk_equip_down, Processergs2c_sbk_equip_down> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_sbk_equip_down);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_sbk_equip_down"; }
};

#define ORRIN_NEWSABAC_PROCESSER(Name)                                                         \
    class Processer##Name : public ProcesserBase<ProtoNetWorkMessage::Name, Processer##Name> { \
    public:                                                                                    \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_##Name); \
        void process() override;                                                               \
        const char* ClassName() const override { return "Processer" #Name; }                   \
    }

// The new castle war's pushes and its apply reply.
ORRIN_NEWSABAC_PROCESSER(gs2c_newsabac_info);
ORRIN_NEWSABAC_PROCESSER(gs2c_apply_newsabac_war);
ORRIN_NEWSABAC_PROCESSER(gs2c_newsabac_historyinfo);
ORRIN_NEWSABAC_PROCESSER(gs2c_newsabac_has_open);

#undef ORRIN_NEWSABAC_PROCESSER

}  // namespace NetWorkMessage
