/*
 * Gives an empty class SingleInstance's shared access; it adds no state.
 */
#pragma once

#include "core/SingleInstance.h"

class UIMutexManager : public SingleInstance::SingleInstance<UIMutexManager> {};
