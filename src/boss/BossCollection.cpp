/*
 * Shows and hides a tab's whole scene object through the shared UICommonMethod helpers.
 */
#include "boss/BossCollection.h"

#include "helpers/UICommonMethod.h"

void BossCollection::Show() {
    UICommon::UICommonMethod::Show(sceneObject());
}

void BossCollection::Hide() {
    UICommon::UICommonMethod::Hide(sceneObject());
}
