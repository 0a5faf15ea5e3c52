#pragma once

#include <string>

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_22xxx.pb.h"

namespace NetWorkMessage {

// The friends, the requests received and the enemies, whole.
class Processergs2c_friend_list
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_friend_list, Processergs2c_friend_list> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_friend_list);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_friend_list"; }
};

// A new friend.
class Processergs2c_friend_add
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_friend_add, Processergs2c_friend_add> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_friend_add);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_friend_add"; }
};

// A friend's level, fight value, camp, online state, team or name changed.
class Processergs2c_friend_update
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_friend_update, Processergs2c_friend_update> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_friend_update);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_friend_update"; }
};

// Someone asks to befriend the player.
class Processergs2c_add_friend_to_be_adder
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_add_friend_to_be_adder,
                           Processergs2c_add_friend_to_be_adder> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_add_friend_to_be_adder);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_add_friend_to_be_adder"; }
};

// The answer to a request was taken.
class Processergs2c_respond_add_friend
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_respond_add_friend, Processergs2c_respond_add_friend> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_respond_add_friend);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_respond_add_friend"; }
};

// A friend removed.
class Processergs2c_del_friend
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_del_friend, Processergs2c_del_friend> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_del_friend);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_del_friend"; }
};

// A new enemy.
class Processergs2c_army_add
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_army_add, Processergs2c_army_add> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_army_add);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_army_add"; }
};

// An enemy's level, fight value, camp or online state changed.
class Processergs2c_army_update
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_army_update, Processergs2c_army_update> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_army_update);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_army_update"; }
};

// An enemy removed.
class Processergs2c_del_army
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_del_army, Processergs2c_del_army> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_del_army);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_del_army"; }
};

// The one-button hint of a refused friend operation, on the given camera (an EUICameraType).
void ShowFriendHint(const std::string& text, int camera);

}  // namespace NetWorkMessage
