#include "world/player/WingMeshControll.h"

const Engine::ClassInfo<WingMeshControll> WingMeshControll::s_class =
    Engine::ClassInfo<WingMeshControll>("WingMeshControll");
