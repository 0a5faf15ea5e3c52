/*
 * Registers the wing's model controller and sets its local scale to 1 on start.
 */
#include "world/player/WingMeshControll.h"

#include "platform/Transform.h"

const Engine::ClassInfo<WingMeshControll> WingMeshControll::s_class =
    Engine::ClassInfo<WingMeshControll>("WingMeshControll");

void WingMeshControll::OnStart() {
    transform()->set_localScale({1, 1, 1});
}
