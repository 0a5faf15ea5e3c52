#pragma once

#include "platform/ClassRegistry.h"
#include "world/units/CharacterMeshController.h"

// The model controller of a wing model.
class WingMeshControll : public CharacterMeshController {
private:
    static const Engine::ClassInfo<WingMeshControll> s_class;
};
