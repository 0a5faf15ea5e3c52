#pragma once

#include "core/SingleInstance.h"

// The strengthen glow of item icons; dropped at each role change.
class EquipIntensifyEffect : public SingleInstance::SingleInstance<EquipIntensifyEffect> {};
