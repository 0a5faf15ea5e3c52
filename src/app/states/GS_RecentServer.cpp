#include "app/states/GS_RecentServer.h"

void GS_RecentServer::Enter(GameStateData&) {}
void GS_RecentServer::Update(GameStateData&) {}
void GS_RecentServer::Release(GameStateData&) {}
