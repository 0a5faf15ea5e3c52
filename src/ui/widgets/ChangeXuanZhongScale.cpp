/*
 * Starts a routine on each enable that sets the local scale to one on the next frame.
 */
#include "ui/widgets/ChangeXuanZhongScale.h"

#include "platform/ClassRegistry.h"
#include "platform/Transform.h"

const Engine::ClassInfo<ChangeXuanZhongScale> ChangeXuanZhongScale::s_class =
    Engine::ClassInfo<ChangeXuanZhongScale>("ChangeXuanZhongScale");

void ChangeXuanZhongScale::OnEnable() {
    (void)StartRoutine(ResetScale());
}

Engine::Routine ChangeXuanZhongScale::ResetScale() {
    // Waiting a frame lets this write land after scale changes made during the frame of
    // activation.
    co_await Engine::NextFrame{};
    transform()->set_localScale(Engine::Vector3::One());
}
