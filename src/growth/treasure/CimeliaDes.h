/*
 * Declares the state and entry points of a panel that shows either a CimeliaDef or a HonourDef,
 * handed in through SetData or SetHonour. The accessors expose the current rows and type, so other
 * code can read what the panel holds.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "growth/treasure/UICimeliaDataMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

// Pointers are all this header needs, so the table definitions stay out of it.
class CimeliaDef;
class HonourDef;
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
}  // namespace Engine::UI

// The description panel of one treasure or one medal, used by the character window's slots and
// by the view of another player.
class CimeliaDes : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_cion;
    Engine::Ref<Engine::UI::Label> m_career, m_level, m_type, m_des, m_name;
    Engine::Ref<Engine::UI::Grid> m_starGrid, m_CurAttributeGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_curListAtr, m_ListStar;
    Engine::Ref<Engine::SceneObject> m_AttributeInfos, m_upgradeBtn, m_gainBtn, m_StarIcon;
    // Medal attribute captions by kind 0 to 10.
    std::vector<std::string> attributeDes;
    std::vector<std::int32_t> m_typeList;
    // A raw pointer to a config row, null at first, so callers of cimelia() must be ready for
    // null.
    const CimeliaDef* curCimeliadef = nullptr;
    eCimeliaType _cimetype = eCimeliaType::Cimelia;
    std::int32_t iStar = 1;

    void SetData(const CimeliaDef* def, int type);
    void SetHonour(const HonourDef* def);
    void SetCareerLabel(std::int32_t career);
    void HideButton();
    void NoticeCimeliaFresh();
    void OpenMedalWindow();
    // Static, so the rule text can be read without a panel.
    static std::string GetRule(eCimeliaType type) { return UICimeliaDataMgr::GetRule(type); }

    const HonourDef* honour() const { return m_honour; }
    const CimeliaDef* cimelia() const { return curCimeliadef; }
    int type() const { return static_cast<int>(_cimetype); }

protected:
    void OnStart() override;

private:
    void FillAttributes();
    // Null at first, and honour() passes that on.
    const HonourDef* m_honour = nullptr;
    static const Engine::ClassInfo<CimeliaDes> s_class;
};
