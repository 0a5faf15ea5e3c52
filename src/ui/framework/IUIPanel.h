#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

// How a window appears and disappears.
enum class ePanelShowStyle : int {
    Nomal = 0,
    CenterScaleBigNomal = 1,
    UpToSlide = 2,
    DownToSlide = 3,
    LeftToSlide = 4,
    RightToSlide = 5,
};

// Which UI camera a window is opened on.
enum class EUICameraType : int {
    Normal = 0,
    High = 1,
};

// The anchors of the UI root a window or HUD part sits under.
enum class eAnchorType : int {
    BottomRight = 0,
    Bottom = 1,
    BottomLeft = 2,
    Left = 3,
    TopLeft = 4,
    Top = 5,
    TopRight = 6,
    Right = 7,
    Center = 8,
    HUDPanel = 9,
};

// What the window manager drives on every window.
class IUIPanel {
public:
    virtual ~IUIPanel() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual eAnchorType SetAnchor() = 0;
    virtual Engine::SceneObject* GetGameObject() = 0;
    virtual bool IsShield() = 0;
    virtual void SetCommand(const std::string& Command) = 0;
    virtual bool IsDepthManage() = 0;
    virtual void SetCamera(int type) = 0;
    virtual void SetLayer() = 0;
    virtual bool IsIgnoreClose() = 0;
    virtual bool IsIgonreOpen() = 0;
};
