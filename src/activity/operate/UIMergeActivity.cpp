/*
 * Names its scene object and loads the layout of the same name.
 */
#include "activity/operate/UIMergeActivity.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIMergeActivity, "UIMergeActivity");

void UIMergeActivity::OnStart() {
    sceneObject()->set_name(Name);
    LoadLayout(Name, Name);
}
