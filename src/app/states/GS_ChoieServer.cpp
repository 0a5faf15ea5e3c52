#include "app/states/GS_ChoieServer.h"

void GS_ChoieServer::Enter(GameStateData&) {}
void GS_ChoieServer::Update(GameStateData&) {}
void GS_ChoieServer::Release(GameStateData&) {}
