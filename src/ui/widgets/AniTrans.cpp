/*
 * Activates the object and restarts up to two tweens on it, or deactivates it; either tween may be
 * unset.
 */
#include "ui/widgets/AniTrans.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/Tween.h"

const Engine::ClassInfo<AniTrans> AniTrans::s_class = Engine::ClassInfo<AniTrans>("AniTrans")
                                                          .Field("rot", &AniTrans::rot)
                                                          .Field("scal", &AniTrans::scal)
                                                          .Method("ShowEffect", &AniTrans::ShowEffect)
                                                          .Method("HideEffect", &AniTrans::HideEffect);

void AniTrans::ShowEffect() {
    sceneObject()->set_active(true);
    for (Engine::UI::Tweener* tween :
         {static_cast<Engine::UI::Tweener*>(rot.Get()), static_cast<Engine::UI::Tweener*>(scal.Get())})
        if (tween) {
            // The reset has to come before the play: on a second ShowEffect the tweens may stand
            // at their end, and playing forward from there would show no movement.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
}

void AniTrans::HideEffect() {
    sceneObject()->set_active(false);
}
