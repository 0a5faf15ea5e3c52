#include "social/TeamInterFace.h"

#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<TeamInterFace> TeamInterFace::s_class =
    Engine::ClassInfo<TeamInterFace>("TeamInterFace");
const Engine::ClassInfo<UITeam> UITeam::s_class = Engine::ClassInfo<UITeam>("UITeam");

void TeamInterFace::Enable() {
    sceneObject()->set_active(true);
    UIEM::instance().OnEvent(UIEventEnum::hideTargetInfo);
}
