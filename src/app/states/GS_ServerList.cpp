#include "app/states/GS_ServerList.h"

void GS_ServerList::Enter(GameStateData&) {}
void GS_ServerList::Update(GameStateData&) {}
void GS_ServerList::Release(GameStateData&) {}
std::string GS_ServerList::ServerListUrl() { return {}; }
void GS_ServerList::OnGetListOk(const OrrinWebRequestResponseData&) {}
void GS_ServerList::OnGetListFail(const OrrinWebRequestResponseData&) {}
void GS_ServerList::OnGetListErr(const OrrinWebRequestResponseData&) {}
void GS_ServerList::ServerOnMaintaining(const std::string&) {}
void GS_ServerList::GetServerList() {}
