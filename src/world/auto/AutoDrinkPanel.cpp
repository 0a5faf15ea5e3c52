/*
 * Showing or hiding the page switches the active flag of its whole scene object.
 */
#include "world/auto/AutoDrinkPanel.h"

#include "platform/SceneObject.h"

const Engine::ClassInfo<AutoDrinkPanel> AutoDrinkPanel::s_class =
    Engine::ClassInfo<AutoDrinkPanel>("AutoDrinkPanel");

void AutoDrinkPanel::OnShow(bool show) {
    sceneObject()->set_active(show);
}
