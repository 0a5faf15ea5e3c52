/*
 * Declares the hero panel: widget Refs bound by name in s_class, followed by the fields that hold
 * the hero on show. OnHeroItemClick writes curData, curState and m_hasCurrent together and the
 * button handlers read them, so they must stay in step.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "growth/hero/HeroData.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

class HeroDisplayWindow;
class HeroItem;
class Prop;
class UIModel;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Button;
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine

// The hero window's content: one hero at a time with its model, figures, showcase items and the
// one button whose meaning follows the hero's state.
class HeroPanel : public Engine::Behaviour {
public:
    HeroPanel();
    ~HeroPanel() override;

    Engine::Ref<Engine::UI::Label> titleLab;
    std::vector<Engine::Ref<HeroItem>> items;
    Engine::Ref<Engine::UI::Grid> itemGrid;
    Engine::Ref<Engine::SceneObject> modelPos;
    Engine::Ref<Engine::SceneObject> OperationBtn;
    Engine::Ref<Engine::UI::Label> OperationName;
    Engine::Ref<Engine::SceneObject> OperationReminder;
    Engine::Ref<Engine::UI::Label> hintText;
    Engine::Ref<Engine::UI::Label> ZhanDouLi;
    Engine::Ref<Engine::UI::Label> nameSpr;
    Engine::Ref<Engine::UI::Label> levelLab, hpLab, attackLab, phyDefenseLab, magicDefenseLab;
    Engine::Ref<Engine::SceneObject> itemSelect;
    Engine::Ref<Engine::UI::Label> m_selectName;
    Engine::Ref<Engine::UI::Label> heroIntro;
    Engine::Ref<Engine::SceneObject> m_nextHeroBtn, m_nextHeroReminder;
    Engine::Ref<Prop> item1, item2;
    Engine::Ref<Engine::SceneObject> close;
    Engine::Ref<HeroDisplayWindow> m_herowindow;

    // The last tab asked for; the window shell passes it back.
    inline static int tabType = 2;
    // The state when the hero was last shown; OnOperationClick and CheckBuy turn it into the
    // action number.
    HeroState curState = HeroState::Inactive;
    // Holds no real hero until m_hasCurrent is true.
    HeroData curData;
    // Set with the first hero shown and checked before the button handlers read curData.
    bool m_hasCurrent = false;
    // The model on show, destroyed by OnModelCreate when a different one arrives.
    Engine::Ref<Engine::SceneObject> model;
    // The body last requested from m_uiModel; its model may still be loading.
    std::string m_lastBodyId;

    void OnTabClick(int type);
    void Refresh();
    void OnHeroItemClick(const HeroData* data);
    void OnOperationClick(Engine::SceneObject* go);
    void OnCloseClick(Engine::SceneObject* go);
    void ShowNextHero();
    void CheckReminders();
    bool isCheckLevelUp();
    void SetHeroInfo(const HeroData& data);
    void OnModelCreate(bool complete, Engine::SceneObject* obj);
    void CheckBuy();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Created in the constructor and kept for the panel's whole life.
    std::unique_ptr<UIModel> m_uiModel;
    static const Engine::ClassInfo<HeroPanel> s_class;
};
