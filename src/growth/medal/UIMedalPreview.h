/*
 * Declares the medal preview page, whose display is rebuilt from the single row in honourDef
 * whenever Init is given another medal.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class HonourDef;
class MedalWindow;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
class Label;
class Texture;
}  // namespace UI
}  // namespace Engine

// The achievement medals' preview: one medal's name, picture and attributes, with arrows along
// the chain of medals.
class UIMedalPreview : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_TitleLab;
    Engine::Ref<Engine::SceneObject> m_CloseBtn, m_LastBtn, m_NextBtn;
    Engine::Ref<Engine::UI::Label> m_Name;
    Engine::Ref<Engine::UI::Texture> m_Tex;
    Engine::Ref<Engine::SceneObject> m_AttributeInfos;
    Engine::Ref<Engine::UI::Grid> m_BaseAttributeGrid;
    // Runs parallel to m_typeList: the row at an index shows the kind at the same index.
    std::vector<Engine::Ref<Engine::SceneObject>> m_ListBaseAtr;
    int iSteps = 0;
    // Points at a row the page does not own. It is null until Init is given one, and until then
    // InitData and the arrows do nothing.
    const HonourDef* honourDef = nullptr;
    static constexpr const char* Common_Down = "Price_Up";
    static constexpr const char* Common_Up = "Price_Down";
    Engine::Ref<MedalWindow> _fatherWin;
    int currentLevel = 0;
    std::vector<int> m_typeList;
    // Captions indexed by attribute kind and filled in OnCreate; the 11 entries cover kinds 0 to
    // 10.
    std::array<std::string, 11> strs;

    void Init(const HonourDef* _curhonour);
    void InitData();
    void CompareAttribute(int iId);
    void SetBtnShow();
    void AddTypeList(const HonourDef& _def);
    void InitAttributeInfos(std::vector<Engine::Ref<Engine::SceneObject>>& rows, const HonourDef& _hondef);
    void OnLast();
    void OnNext();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIMedalPreview> s_class;
};
