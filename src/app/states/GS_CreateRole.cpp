#include "app/states/GS_CreateRole.h"

void GS_CreateRole::Enter(GameStateData&) {}
void GS_CreateRole::Update(GameStateData&) {}
void GS_CreateRole::Release(GameStateData&) {}
