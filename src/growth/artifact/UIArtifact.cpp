/*
 * Loads the window's layout under the panel's own Name and ignores the load result.
 */
#include "growth/artifact/UIArtifact.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIArtifact> UIArtifact::s_class = Engine::ClassInfo<UIArtifact>("UIArtifact");

void UIArtifact::OnStart() {
    LoadLayout(Name, Name, [](bool, Engine::SceneObject*) {});
}
