#include "app/states/GS_Login.h"

void GS_Login::Enter(GameStateData&) {}
void GS_Login::Update(GameStateData&) {}
void GS_Login::Release(GameStateData&) {}
