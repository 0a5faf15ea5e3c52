#pragma once

#include <memory>
#include <string>

#include "core/states/GameState.h"

struct OrrinWebRequestResponseData;

// Fetches the server list, applies the login-server record it names and moves on to the login.
// Every failure ends in the maintenance hint, whose button fetches again.
class GS_ServerList : public GameState, public std::enable_shared_from_this<GS_ServerList> {
public:
    GS_ServerList() : GameState(GameStateEnum::LoginServerList) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;

    // "<list address>?ver=<version>&channel=<channel id>".
    static std::string ServerListUrl();

    void OnGetListOk(const OrrinWebRequestResponseData& response);
    void OnGetListFail(const OrrinWebRequestResponseData& response);
    void OnGetListErr(const OrrinWebRequestResponseData& response);
    // The one-button hint; an empty text shows the fixed network text.
    void ServerOnMaintaining(const std::string& text);

    static constexpr const char* kFetchFailedText = "获取服务器列表失败, 请检查您的网络.";

private:
    void GetServerList();

    bool getListOK = false;
};
