#pragma once

#include "world/units/PlayerBase.h"

namespace Engine {
class SceneObject;
}

// A display model of the login screens: a player unit that wears its career's and sex's best
// look and sits idle, kept across scene loads, until a login screen shows it.
class BestPlayer : public PlayerBase {
public:
    // Career and sex into the unit's info, the unit beside the pool root, turned half a turn to
    // face the screen and kept across scene loads.
    void Set(int career, int sex);
    // The loaded model names the unit and hands its animation events to it; the unit then waits
    // inactive until a screen shows it.
    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;

protected:
    // Drawn as a standing figure of a player, named by its career's and sex's words.
    void OnCreate() override;
    void OnStart() override;

private:
    // The career and sex the figure's name was made for: made again only when they change.
    int m_shownCareer = -1, m_shownSex = -1;
};
