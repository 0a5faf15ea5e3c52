/*
 * Declares a settings page that ties potion and quick-use choices to numbered slots. The page owns
 * its candidate lists, and three inline getters pass one list each, with a kind number, to the
 * private helper Potions and return the result by value. Slot choices are typed as AutoBtnType
 * throughout, from curType and ChangeKey to SendChange, which pairs a slot with an integer value.
 * Widgets are held through Engine::Ref, while items are shared through shared_ptr.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Item;
class ItemDef;
namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Label;
class Slider;
class Sprite;
class Toggle;
}  // namespace Engine::UI

// The slots a potion or quick-use choice goes to; the value is the index the server keeps it by.
enum class AutoBtnType : int {
    HPBtn = 1,
    HPLine = 2,
    MPBtn = 3,
    MPLine = 4,
    // The quick-use slots are not consecutive: they are 5, 6 and 9, with the SP pair at 7 and 8
    // between them. Adding 2 to ShortcutKey_1 therefore gives SPBtn, not the third shortcut, so
    // name the slots instead of computing them.
    ShortcutKey_1 = 5,
    ShortcutKey_2 = 6,
    SPBtn = 7,
    SPLine = 8,
    ShortcutKey_3 = 9,
};

// The auto-potion page of the settings window: the HP, MP and sun potions with their thresholds,
// the three quick-use slots and the two auto-buy switches.
class AutoDrinkPanel : public Engine::Behaviour {
public:
    // The thresholds the sliders allow, as shares.
    static constexpr float kMinLine = 0.05f;
    // Together with kMinLine this keeps a threshold within 5% to 97%, so neither 0% nor 100% is an
    // allowed share.
    static constexpr float kMaxLine = 0.97f;

    void OnShow(bool b);
    void InitPanel();
    void LabelOnChange();
    void HpSliderOnChange();
    void MpSliderOnChange();
    void SpSliderOnChange();
    void HpBtnOnClick();
    void MpBtnOnClick();
    void SpBtnOnClick();
    void ShortcutOneClick();
    void ShortcutTwoClick();
    void ShortcutThreeClick();
    void Select(std::shared_ptr<Item> medicInfo);
    void ChangeKey(std::shared_ptr<Item> info, AutoBtnType type);
    void BackBtnOnClick();
    void AutoBuyToggleStatus();
    void SPAutoBuyToggleStatus();
    static std::int64_t GetPileNumber(std::int32_t ID);

    // The candidate lists handed to the potion list.
    std::vector<std::shared_ptr<Item>> GetHPList() { return Potions(1, hpl); }
    // The kinds 1, 3 and 7 in these getters equal the values of HPBtn, MPBtn and SPBtn. Potions
    // takes the member list by non-const reference and can change it, while the caller receives a
    // separate vector that shares the same items.
    std::vector<std::shared_ptr<Item>> GetMPList() { return Potions(3, mpl); }
    std::vector<std::shared_ptr<Item>> GetSPList() { return Potions(7, spl); }
    std::vector<std::shared_ptr<Item>> GetItemList(const Item& mi);

    Engine::Ref<Engine::SceneObject> m_medicineList;
    Engine::Ref<Engine::UI::Sprite> m_hpIcon;
    Engine::Ref<Engine::UI::Sprite> m_mpIcon;
    Engine::Ref<Engine::UI::Sprite> m_quickKeyIcon_1;
    Engine::Ref<Engine::UI::Sprite> m_quickKeyIcon_2;
    Engine::Ref<Engine::UI::Sprite> m_quickKeyIcon_3;
    Engine::Ref<Engine::UI::Label> m_hpNum;
    Engine::Ref<Engine::UI::Label> m_mpNum;
    Engine::Ref<Engine::UI::Label> m_quickKeyNum_1;
    Engine::Ref<Engine::UI::Label> m_quickKeyNum_2;
    Engine::Ref<Engine::UI::Label> m_quickKeyNum_3;
    Engine::Ref<Engine::UI::Slider> m_hpSlider;
    Engine::Ref<Engine::UI::Slider> m_mpSlider;
    Engine::Ref<Engine::UI::Label> m_hpLabel;
    Engine::Ref<Engine::UI::Label> m_mpLabel;
    Engine::Ref<Engine::UI::Toggle> m_autoBuy;
    Engine::Ref<Engine::UI::Label> m_hmpTipsLabel;
    Engine::Ref<Engine::SceneObject> m_spBtn;
    Engine::Ref<Engine::UI::Toggle> m_spAutoBuy;
    Engine::Ref<Engine::UI::Slider> m_spSlider;
    Engine::Ref<Engine::UI::Sprite> m_spIcon;
    Engine::Ref<Engine::UI::Label> m_spLabel;
    Engine::Ref<Engine::UI::Label> m_spNum;
    Engine::Ref<Engine::UI::Label> m_spTipsLabel;
    // Holds a real slot from construction on, because the enum has no value for "nothing chosen".
    AutoBtnType curType = AutoBtnType::HPBtn;
    std::string strHP, strMP, strSP;
    std::string lab_hpLine, lab_mpLine, lab_spLine;
    std::string lab_hpDrug, lab_mpDrug, lab_spDrag;
    std::vector<std::shared_ptr<Item>> hpl, mpl, spl, qkl;
    // These are plain pointers that own nothing: unlike the shared_ptr lists above, they do not
    // keep their rows alive.
    std::vector<const ItemDef*> itemDef;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<AutoDrinkPanel> s_class;
    std::vector<std::shared_ptr<Item>> Potions(std::int32_t kind, std::vector<std::shared_ptr<Item>>& list);
    void ShowList();
    // The slot is a scoped enum, so a bare number needs an explicit cast before it can be passed
    // here.
    void SendChange(AutoBtnType index, std::int32_t value);
    // A slider's share, clamped, and its "80%" text.
    static float Clamp(Engine::UI::Slider* slider, std::string& text);
    bool m_subscribed = false;
};
