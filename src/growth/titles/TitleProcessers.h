#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// The whole list of the player's reported titles.
class Processergs2c_open_title
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_open_title, Processergs2c_open_title> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_open_title);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_open_title"; }
};

// The player gained a title: the new-title tip shows it; the castle-lord title is worn at once.
class Processergs2c_get_title
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_title, Processergs2c_get_title> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_title);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_title"; }
};

// A title of the player expired.
class Processergs2c_title_expired
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_title_expired, Processergs2c_title_expired> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_title_expired);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_title_expired"; }
};

}  // namespace NetWorkMessage
