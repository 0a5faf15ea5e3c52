#include "app/states/GS_ChoieRole.h"

void GS_ChoieRole::Enter(GameStateData&) {}
void GS_ChoieRole::Update(GameStateData&) {}
void GS_ChoieRole::Release(GameStateData&) {}
