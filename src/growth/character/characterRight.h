#pragma once

#include <array>
#include <memory>

#include "growth/character/CharacterPages.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Label;
class ScrollView;
}  // namespace UI
}  // namespace Engine
class characterAttributePanel;

// The character window's right half: the attribute sheet, the skills panel and the pages of the
// other growth features, each loaded the first time its tab is chosen and then only shown and
// hidden.
class characterRight : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;

    Engine::Ref<characterAttributePanel> m_attributePanel;
    ObjRef m_characterLeftPanel;
    // The wing's icon stands beside the figure: it shows with the attribute page only, as the
    // equipment does, not over the empty half of the other pages or under the talent page.
    ObjRef m_wing;
    ObjRef skillPanel, m_skillTab;
    ObjRef fashionTab1, fashionTab2, m_tab1_check, m_tab2_check;
    LabelRef m_attributeBtnValue, m_titleBtnValue, m_birthBtnValue, m_skillBtnValue, m_tianFuBtnValue,
        m_baEquipBtnValue, m_fashionBtnValue;
    ObjRef m_attributeBtn, m_titleBtn, m_birthBtn, m_tianFuBtn, m_baEquipBtn, m_fashionBtn, m_skillBtn;
    ObjRef attributeMark, titleMark, birthMark, skillMark, tianFuMark, baEquipMark, fashionMark;
    ObjRef m_preCheckMark;
    ObjRef m_bgLineR;
    ObjRef m_rightTab, m_rightLine;
    Engine::Ref<Engine::UI::ScrollView> m_scroll;
    ObjRef m_WingRedDot, m_RebirthRedDot, m_tianFuReminderObj, m_baEquipRedDot, m_SkillBtnReminder;
    ObjRef m_hechengRedDot;

    void AttributeBtnChangeCallBack();
    void TitleBtnCallBack();
    void RebirthBtnChangeCallBack();
    void SkillBtnClick();
    void TianFuBtnCallBack();
    void BaEquipBtnCallBack();
    void FashionBtnCallBack();
    void WingBtnCallBack() {}
    void OnClickTab1();
    void OnClickTab2();
    void OnClickClose();
    void ClearState();

    // A loaded page by resource name, or null before its first use.
    CharacterPage* LoadedPage(const std::string& name) const;
    // How many page resources were instantiated, over the half's life.
    int loadCount() const noexcept { return m_loads; }

    static constexpr float kSelected[3] = {250, 210, 150};
    // Light enough to read on the tab faces the painter draws dark.
    static constexpr float kUnselected[3] = {170, 170, 170};

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    enum Page { kTitlePage, kRebirthPage, kTalentPage, kBaEquipPage, kFashionPage, PageCount };
    struct Loaded {
        const char* name;
        std::unique_ptr<CharacterPage> page;
        bool tried = false;
    };

    // The page, loaded on first use; null when its resource cannot be loaded.
    CharacterPage* LoadUI(Page which, Engine::Vector3 position);
    CharacterPage* Page_(Page which) const { return m_pages[which].page.get(); }
    void Select(const LabelRef& label, const ObjRef& button, const ObjRef& mark);
    void ReBirthReminder(bool show);
    void TianFuReminder(bool show);
    void SetBaEquipDots(bool show);

    std::array<Loaded, PageCount> m_pages{{{CharacterPages::kTitle, nullptr},
                                           {CharacterPages::kRebirth, nullptr},
                                           {CharacterPages::kTalent, nullptr},
                                           {CharacterPages::kBaEquip, nullptr},
                                           {CharacterPages::kFashion, nullptr}}};
    int m_loads = 0;
    static const Engine::ClassInfo<characterRight> s_class;
};
