#pragma once

#include <string>

#include "ui/framework/UIManager.h"

class IUIPanel;
namespace Engine::UI {
class Texture;
}

// Texts of an activity definition that name a resource or a window come from the server: they
// are followed only when they are plain names.
namespace ServerNames {

// False for an empty name or one holding "/", "\\" or "..", which could reach outside its folder.
bool IsPlainName(const std::string& name);
// Shows "UITexture/Activity/" + name on `texture`; false (logged) when the name is not plain or
// there is no such texture, and the texture is left as it was.
bool LoadActivityTexture(Engine::UI::Texture* texture, const std::string& name);
// Whether `name` is a plain name of a registered window class.
bool IsWindowName(const std::string& name);
// Opens the window of that class name, or nothing (logged) when it is not a window's name.
IUIPanel* OpenWindow(const std::string& name, ePanelShowStyle style);

}  // namespace ServerNames
