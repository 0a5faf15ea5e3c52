#include "app/states/GS_SDKLogin.h"

void GS_SDKLogin::Enter(GameStateData&) {}
void GS_SDKLogin::Update(GameStateData&) {}
void GS_SDKLogin::Release(GameStateData&) {}
