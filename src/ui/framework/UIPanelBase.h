#pragma once

#include <string>
#include <utility>

#include "core/LayerDefault.h"
#include "core/resources/GameUnitBase.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/StartProblem.h"
#include "ui/framework/UIDataInfoBase.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPanelControl.h"
#include "ui/framework/UIRootInstrance.h"

// The base of every window: its layout (loaded under its object), its anchor and camera, and its
// part in the depth bookkeeping. T is the controller on the layout root, U the window's data object.
// A concrete window names its object and calls InitResource with its layout in its OnStart.
template <class T = UIPanelControl, class U = UIDataInfoBase>
class UIPanelBase : public GameUnitBase<T, U>, public IUIPanel {
public:
    int CameraType() const noexcept { return m_cameraType; }
    void set_CameraType(int type) noexcept { m_cameraType = type; }
    EUICameraType cameraType() const noexcept { return static_cast<EUICameraType>(m_cameraType); }
    virtual bool misJoinDepthManage() { return false; }

    void MeshSetOver() override {
        GameUnitBase<T, U>::MeshSetOver();
        m_isMeshSetOver = true;
        if (T* control = this->MeshController()) {
            control->Show();
            if (misJoinDepthManage())
                UIManager::JoinPanel(control->transform());
        }
    }

    void Show() override {
        m_isShow = true;
        if (T* control = this->MeshController()) {
            control->Show();
            if (misJoinDepthManage())
                UIManager::JoinPanel(control->transform());
        }
    }
    void Hide() override {
        m_isShow = false;
        if (T* control = this->MeshController()) {
            control->Hide();
            if (misJoinDepthManage())
                UIManager::LeavePanel(control->transform());
        }
        m_isMeshSetOver = false;
    }
    eAnchorType SetAnchor() override { return eAnchorType::Center; }
    Engine::SceneObject* GetGameObject() override { return this->sceneObject(); }
    bool IsShield() override { return false; }
    void SetCommand(const std::string& Command) override { (void)Command; }
    bool IsDepthManage() override { return misJoinDepthManage(); }
    void SetCamera(int type) override { m_cameraType = type; }
    void SetLayer() override {
        if (Engine::SceneObject* o = this->sceneObject())
            o->set_layer(LayerDefault::UILayer);
    }
    bool IsIgnoreClose() override { return false; }
    bool IsIgonreOpen() override { return false; }

    // A layout that cannot be read tells the player which, whatever the window then does.
    void InitResource(const std::string& resourceName, OrrinCommon::UnitBase::LoadAction action) override {
        GameUnitBase<T, U>::InitResource(
            resourceName, [resourceName, action = std::move(action)](bool ok, Engine::SceneObject* loaded) {
                if (!ok)
                    ShowLayoutProblem(resourceName);
                if (action)
                    action(ok, loaded);
            });
    }

    bool m_isShow = true;
    bool m_isMeshSetOver = false;

protected:
    void OnCreate() override {
        GameUnitBase<T, U>::OnCreate();
        m_cameraType = static_cast<int>(EUICameraType::Normal);
        UIRootInstrance::instance()->JoinPanel(this->sceneObject(), SetAnchor(), true);
        this->transform()->set_localPosition(Engine::Vector3::Zero());
    }

    // Names the object and asks for the layout; `done` hears (success, layout object).
    void LoadLayout(const std::string& objectName, const std::string& resource,
                    OrrinCommon::UnitBase::LoadAction done = {}) {
        this->sceneObject()->set_name(objectName);
        this->InitResource(resource, std::move(done));
    }

private:
    int m_cameraType = static_cast<int>(EUICameraType::Normal);
};
