/*
 * Two small classes for the login: one turns a ReLogin call into the Game_Logout event, the other
 * removes its own scene object on creation unless the client is in review.
 */
#include "login/sdk/SDKReLogin.h"

#include "core/GameEventManager.h"
#include "login/StoreReviewMgr.h"
#include "platform/SceneObject.h"

namespace Zenfold::SDK {

// ReLogin is registered under its name as text, so a rename must change both.
const Engine::ClassInfo<SDKReLogin> SDKReLogin::s_class =
    Engine::ClassInfo<SDKReLogin>("SDKReLogin").Method("ReLogin", &SDKReLogin::ReLogin);
const Engine::ClassInfo<CheckInReview> CheckInReview::s_class =
    Engine::ClassInfo<CheckInReview>("CheckInReview");

void SDKReLogin::ReLogin() {
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Game_Logout);
}

void CheckInReview::OnCreate() {
    if (!StoreReviewMgr::IsInReview)
        Engine::Destroy(sceneObject());
}

}  // namespace Zenfold::SDK
