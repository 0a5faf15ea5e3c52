#include "app/states/GS_Logo.h"

void GS_Logo::Enter(GameStateData&) {}
void GS_Logo::Update(GameStateData&) {}
void GS_Logo::Release(GameStateData&) {}
void GS_Logo::Over() { m_playing = false; }
