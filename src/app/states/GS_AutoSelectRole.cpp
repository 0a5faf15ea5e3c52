#include "app/states/GS_AutoSelectRole.h"

void GS_AutoSelectRole::Enter(GameStateData&) {}
void GS_AutoSelectRole::Update(GameStateData&) {}
void GS_AutoSelectRole::Release(GameStateData&) {}
