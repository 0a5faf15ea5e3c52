#pragma once

#include "platform/ClassRegistry.h"
#include "world/units/CharacterMeshController.h"

// The model controller of a wing model.
class WingMeshControll : public CharacterMeshController {
protected:
    // Whatever scale the model was saved with, the wing takes its owner's.
    void OnStart() override;

private:
    static const Engine::ClassInfo<WingMeshControll> s_class;
};
