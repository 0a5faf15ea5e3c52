#pragma once

#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/ScaleButton.h"
#include "ui/widgets/UINodeList.h"

class MakeStrongDef;

// A guide type of the left list.
class StrongTypeNode : public Engine::Behaviour {
public:
    void Set(const std::string& name, std::int32_t index);
    void Click();
    void Release();

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<ScaleButton> m_button;
    std::int32_t m_index = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<StrongTypeNode> s_class;
};

// One entry of the chosen type, with the go button that leads to its feature.
class StrongInfoNode : public Engine::Behaviour {
public:
    void Set(const MakeStrongDef* def);
    void Click();
    void CanFly();

    Engine::Ref<Engine::UI::Sprite> m_head;
    Engine::Ref<Engine::UI::Label> m_name, m_info, m_buttonName;
    Engine::Ref<Engine::SceneObject> m_button;
    const MakeStrongDef* m_def = nullptr;

private:
    static const Engine::ClassInfo<StrongInfoNode> s_class;
};

class StrongTypeList : public UINodeList<StrongTypeNode> {
public:
    void Ref();
    StrongTypeNode* Node(int k);
    // The 1-based position of the type to select.
    std::int32_t m_rowIndex = 0;

private:
    static const Engine::ClassInfo<StrongTypeList> s_class;
};

class StrongInfoList : public UINodeList<StrongInfoNode> {
public:
    void Ref();
    StrongInfoNode* Node(int k);

private:
    static const Engine::ClassInfo<StrongInfoList> s_class;
};

// The guide page: the type list and the entry list of the chosen type.
class StrongList : public Engine::Behaviour {
public:
    void Ref(std::int32_t row);
    void Selete();

    Engine::Ref<StrongInfoList> m_strongList;
    Engine::Ref<StrongTypeList> m_typeList;
    Engine::Ref<Engine::UI::Label> m_title;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<StrongList> s_class;
};

// The page switch of the guide window: the guide page shown, the fashion page kept hidden.
class UIStrongControl : public Engine::Behaviour {
public:
    void Ref(std::int32_t index, std::int32_t row);
    void Close();
    // The page tabs: back to the guide as it was left, or the appearance preview, its list
    // refreshed each time it shows.
    void ShowGuide();
    void ShowFashion();

    Engine::Ref<StrongList> m_strong;
    Engine::Ref<Engine::SceneObject> m_fashion;
    Engine::Ref<ScaleButton> m_button2, m_button3;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIStrongControl> s_class;
};

// The make-strong guide window.
class UIStrong : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    // The page to show (2 the guide) and the type row to select; callers set them before opening.
    inline static int m_rowIndex = 2;
    inline static int m_startIndex = 2;

    void SetCommand(const std::string& command) override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void MeshInitOver(bool ok, Engine::SceneObject* root);

    Engine::Ref<StrongTypeList> m_Nodes;
    std::string lastCommand = "0";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIStrong> s_class;
};
