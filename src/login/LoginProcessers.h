#pragma once

#include <string>

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_320xx.pb.h"

// The login road's replies from the login server and the game server.
namespace NetWorkMessage {

#define ORRIN_LOGIN_PROCESSER(Message, Code)                                                            \
    class Processer##Message : public ProcesserBase<ProtoNetWorkMessage::Message, Processer##Message> { \
    public:                                                                                             \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::Code);                \
        void process() override;                                                                        \
        const char* ClassName() const override { return "Processer" #Message; }                         \
    }

ORRIN_LOGIN_PROCESSER(ls2c_login_ret, CMD_LS2C_Login_Ret);
ORRIN_LOGIN_PROCESSER(ls2c_hide, CMD_LS2C_Hide);
ORRIN_LOGIN_PROCESSER(ls2c_announcement, CMD_LS2C_Announcement);
ORRIN_LOGIN_PROCESSER(ls2c_register_ret, CMD_LS2C_Register_Ret);
ORRIN_LOGIN_PROCESSER(ls2c_gameserverlist_ret, CMD_LS2C_GameServerList_Ret);
ORRIN_LOGIN_PROCESSER(ls2c_sel_gameserver_ret, CMD_LS2C_SelGameServer_Ret);
ORRIN_LOGIN_PROCESSER(gs2c_login_ret, cmd_gs2c_login_ret);
ORRIN_LOGIN_PROCESSER(gs2c_create_player_ret, cmd_gs2c_create_player_ret);
ORRIN_LOGIN_PROCESSER(gs2c_delete_player_ret, cmd_gs2c_delete_player_ret);
ORRIN_LOGIN_PROCESSER(gs2c_kick_out, cmd_gs2c_kick_out);
ORRIN_LOGIN_PROCESSER(gs2c_announcement, cmd_gs2c_announcement);

#undef ORRIN_LOGIN_PROCESSER

}  // namespace NetWorkMessage

// What the login road's replies decide, apart from their handler objects, so that a test can hand
// a decoded message straight in.
namespace LoginReplies {

// The language text of a refused account login (-1 to -16), else 760024 with the result.
int LoginRefusalText(int result);
// The text of a refused server choice: codes 2 to 4 their own, any other with its number.
std::string SelServerRefusalText(int code);
// The text id of a refused game login (ret_code 1 to 7), else 760032 with the code.
int GameLoginRefusalText(int code);
// The text id of a kick-out type, else 760041 with the type.
int KickOutText(int type);
// Whole minutes of a queue answer's wait.
int QueueMinutes(int queueSeconds);

void OnLoginRet(const ProtoNetWorkMessage::ls2c_login_ret& msg);
void OnHide(const ProtoNetWorkMessage::ls2c_hide& msg);
void OnLoginAnnouncement(const ProtoNetWorkMessage::ls2c_announcement& msg);
void OnGameAnnouncement(const ProtoNetWorkMessage::gs2c_announcement& msg);
void OnRegisterRet(const ProtoNetWorkMessage::ls2c_register_ret& msg);
void OnServerList(const ProtoNetWorkMessage::ls2c_gameserverlist_ret& msg);
void OnSelServer(std::shared_ptr<ProtoNetWorkMessage::ls2c_sel_gameserver_ret> msg);
void OnGameLogin(const ProtoNetWorkMessage::gs2c_login_ret& msg);
void OnCreatePlayer(const ProtoNetWorkMessage::gs2c_create_player_ret& msg);
void OnDeletePlayer(const ProtoNetWorkMessage::gs2c_delete_player_ret& msg);
void OnKickOut(const ProtoNetWorkMessage::gs2c_kick_out& msg);

}  // namespace LoginReplies
