#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/widgets/UINodeList.h"
#include "world/combat/MainCharacterBuffs.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// The player's buffs, longest remaining first (ties by id, so the order never flickers).
std::vector<Buff> PlayerBuffList();

// One icon of the buff strip with its short remaining time.
class UIBuffNode : public Engine::Behaviour {
public:
    void SetBuff(const Buff& buff);
    void SetTime();
    void BtnOnClick(Engine::SceneObject* obj);
    // "59s", "1m", "23h", "1d"; empty for no time left.
    static std::string ShortTime(float seconds);

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_mask;
    Engine::Ref<Engine::UI::Label> m_timeLabel;
    std::optional<Buff> m_data;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<UIBuffNode> s_class;
};

// One row of the buff details: icon, name, description and hours:minutes:seconds left.
class UIBuffInfo : public Engine::Behaviour {
public:
    void SetNode(const Buff& buff);
    void SetTime();

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_label;
    Engine::Ref<Engine::UI::Label> m_timeLabel;
    std::optional<Buff> m_data;
    Engine::Ref<Engine::UI::Label> m_BuffName;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    static const Engine::ClassInfo<UIBuffInfo> s_class;
    void FindName();
};

// The buff details as a scrolling list.
class UIBuffNodeInfos : public Engine::Behaviour {
public:
    void Ref();
    void BtnOnClick(Engine::SceneObject* obj);

    Engine::Ref<Engine::SceneObject> m_Node;
    Engine::Ref<Engine::UI::ScrollView> m_BuffScrollView;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    std::vector<Engine::Ref<UIBuffInfo>> m_ListNode;
    Engine::Ref<Engine::SceneObject> m_BuffInfoCloseBtn;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIBuffNodeInfos> s_class;
};

// The buff details as a pooled list of at most 12 rows.
class UIBuffInfoPanel : public UINodeList<UIBuffInfo> {
public:
    static constexpr int kMaxRows = 12;
    void Ref();

    Engine::Ref<Engine::UI::Sprite> m_bg;

protected:
    void OnEnable() override;

private:
    static const Engine::ClassInfo<UIBuffInfoPanel> s_class;
};

// The buff strip of the main view; a tap toggles the details.
class UIBuffList : public Engine::Behaviour {
public:
    void Ref();
    void BuffBtnOnClick();
    void Press(Engine::SceneObject* obj);
    void setActive();
    // The words beside the strip that say it holds no buff.
    void ShowEmpty(bool show);

    Engine::Ref<Engine::SceneObject> m_UIBuffInfos;
    Engine::Ref<Engine::SceneObject> objclickclose;
    Engine::Ref<Engine::SceneObject> m_Node;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    std::vector<Engine::Ref<UIBuffNode>> m_ListNode;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIBuffList> s_class;
    bool m_created = false;
};
