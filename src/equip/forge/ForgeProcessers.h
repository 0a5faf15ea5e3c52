#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

// A strengthen reply: the reminder, then the result for the page.
class Processergs2c_equip_intensify
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_intensify, Processergs2c_equip_intensify> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_intensify);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_intensify"; }
};

// The older strengthen reply: its result reaches no page (the page hears four arguments).
class Processergs2c_equip_streng
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_streng, Processergs2c_equip_streng> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_streng);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_streng"; }
};

// A raised strengthen cap, or the text of the refusal.
class Processergs2c_equip_stars_up
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_stars_up, Processergs2c_equip_stars_up> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_stars_up);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_stars_up"; }
};

// A revert reply, for the revert page and the strengthen page.
class Processergs2c_equip_revert
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_revert, Processergs2c_equip_revert> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_revert);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_revert"; }
};

}  // namespace NetWorkMessage
