#pragma once

#include "core/SingleInstance.h"

// The strengthen glow of item icons; a role starts with a fresh one.
class EquipIntensifyEffect : public SingleInstance::SingleInstance<EquipIntensifyEffect> {};
