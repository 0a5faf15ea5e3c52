#pragma once

#include "world/units/CharacterMeshController.h"

// The model controller of a wing model.
class WingMeshControll : public CharacterMeshController {};
