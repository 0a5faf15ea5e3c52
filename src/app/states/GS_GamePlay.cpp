#include "app/states/GS_GamePlay.h"

void GS_GamePlay::Enter(GameStateData&) {}
void GS_GamePlay::Update(GameStateData&) {}
void GS_GamePlay::Release(GameStateData&) {}
void GS_GamePlay::Loadcomplete() {}
