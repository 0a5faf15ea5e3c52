#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/tips/GoodsTipsBtn.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"

class Item;
class BaEquipmentDef;
class SamsaraEquipmentDef;
class GhostEquipmentDef;
class EuqipSourceAttributePanel;
namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
class Table;
}  // namespace UI
}  // namespace Engine

// The base of the item tips views: fills a view's name block, value rows and attribute sections
// from an item, and lays out the buttons the tips logic picks for the show type on show. Each
// derived view finds its widgets in OnInit; missing widgets are left alone.
class TipsControl : public Engine::Behaviour {
public:
    using Rows = std::vector<Engine::Ref<Engine::SceneObject>>;

    virtual void OnHide();
    virtual void OnShow();
    virtual void OnInit() {}
    virtual void SetShowData(const std::shared_ptr<Item>& item);

    void SetAttribute(Item& item);
    void ShowDevote(const Item& item);
    void ShowRecoverExp(const Item& item);
    void ShowBaFenJie(const Item& item);
    void ShowSamsaraFenJie(const Item& item);
    void ShowMoHunFenJie(const Item& item);
    void SetIsEquip(bool show);
    void SetStoneInfo(const Item&) {}
    void ResetBtns();

    void SetBtnStateWithChange(const std::shared_ptr<Item>& item, const std::vector<GoodsTipsBtn>* extraBtn);
    // The warehouse, gold-egg, lottery and guild-warehouse buttons, alike in every tips view;
    // false (nothing set) for the other show types.
    bool SetStoreStyleBtns(const std::shared_ptr<Item>& item);
    void SetBtnShowWhput(const std::shared_ptr<Item>& item);
    void SetBtnShowHget(const std::shared_ptr<Item>& item);
    void SetBtnShowWhegt(const std::shared_ptr<Item>& item);
    void SetShenQiEquipGet(const std::shared_ptr<Item>& item);
    void SetBtnShowDragon(const std::shared_ptr<Item>& item);
    void SetBtnShowPreview(const std::shared_ptr<Item>& item);
    void ChangeBtnShow(std::size_t count);
    void SetBtnClick(const GoodsTipsBtn& tipsBtn, Engine::SceneObject* button,
                     const std::shared_ptr<Item>& item);
    void MoreBtnCallBack(Engine::SceneObject* sender);
    void ResetBtnGrid();

    // The placing order: the first extra button, the item's buttons last to first, the other
    // extras; without extras the first item button stays first.
    static std::vector<GoodsTipsBtn> OrderBtns(std::vector<GoodsTipsBtn> items,
                                               const std::vector<GoodsTipsBtn>* extra);
    // Places an ordered list: one on "Btn3", two on "Btn1" and "Btn2", more with the grid.
    void PlaceBtns(const std::vector<GoodsTipsBtn>& list, const std::shared_ptr<Item>& item);

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::SceneObject> m_bind;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::UI::Label> m_intensify;
    Engine::Ref<Engine::UI::Sprite> m_intensifybg;
    Engine::Ref<Engine::SceneObject> m_isEquip;
    Engine::Ref<Engine::UI::Label> m_curValue;
    Engine::Ref<Engine::UI::Label> m_durableValue;
    Engine::Ref<Engine::UI::Label> m_levelValue;
    Engine::Ref<Engine::SceneObject> m_StartInfos;
    Engine::Ref<Engine::UI::Label> m_startLabel;
    Engine::Ref<Engine::UI::Label> m_equipRequire;
    Engine::Ref<Engine::UI::Label> m_equipRequireVal;
    Engine::Ref<Engine::SceneObject> m_baFenJie;
    Engine::Ref<Engine::UI::Sprite> m_baFenJieSp;
    Engine::Ref<Engine::UI::Label> m_baFenJieLbl;
    Engine::Ref<Engine::SceneObject> m_mohunFenJie;
    Engine::Ref<Engine::UI::Sprite> m_mohunFenJieSp;
    Engine::Ref<Engine::UI::Label> m_mohunFenJieLbl;
    Engine::Ref<Engine::SceneObject> m_samsaraFenJie;
    Engine::Ref<Engine::UI::Sprite> m_samsaraFenJieSp;
    Engine::Ref<Engine::UI::Label> m_samsaraFenJieLbl;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<Engine::UI::Panel> m_Panel;
    Engine::Ref<Engine::UI::Table> m_Table;
    Engine::Ref<Engine::SceneObject> m_luck;
    Engine::Ref<Engine::UI::Label> m_luckyValue;
    Rows m_baseAttribute;
    Engine::Ref<Engine::UI::Label> m_base;
    Engine::Ref<Engine::SceneObject> m_randAttributeInfos;
    Rows m_randAttribute;
    Engine::Ref<Engine::UI::Label> m_rand;
    Engine::Ref<Engine::SceneObject> m_godCastAttrInfos;
    Rows m_godCastAttribute;
    Engine::Ref<Engine::SceneObject> m_jiPinAttrInfos;
    Rows m_jiPinAttribute;
    Engine::Ref<Engine::SceneObject> m_TimeDelety;
    Engine::Ref<Engine::UI::Label> m_timedeletylabel;
    Engine::Ref<Engine::SceneObject> StarAttributeInfo;
    std::vector<Engine::Ref<Engine::UI::Label>> StarAttribute;
    Engine::Ref<Engine::UI::Label> m_Sell;
    Engine::Ref<Engine::UI::Sprite> m_SellType;
    Engine::Ref<Engine::UI::Label> m_CantSell;
    Engine::Ref<Engine::UI::Label> m_DevoteLab;
    Engine::Ref<Engine::UI::Label> m_RecoverLab;
    Engine::Ref<Engine::SceneObject> m_SuiPian;
    Engine::Ref<Engine::UI::Label> m_SuiPianValue;
    Engine::Ref<EuqipSourceAttributePanel> equipSourceAttributePanel;
    Engine::Ref<Engine::SceneObject> m_BaseAtts;
    Engine::Ref<Engine::SceneObject> m_Btn1;
    Engine::Ref<Engine::SceneObject> m_Btn2;
    Engine::Ref<Engine::SceneObject> m_Btn3;
    Engine::Ref<Engine::UI::Grid> m_BtnGrid;
    Rows m_BtnGridBtn;
    // From the layout.
    Engine::Ref<Engine::SceneObject> m_GuildEquipObj;
    Engine::Ref<Engine::UI::Label> m_GuildEquipCount;

    Engine::Color godCol{1, 0.8f, 0, 1};
    // Light enough to read on the tips' face.
    Engine::Color nogodCol{0.82f, 0.82f, 0.82f, 1};
    const BaEquipmentDef* _baDef = nullptr;
    const SamsaraEquipmentDef* _samsaraEquipDef = nullptr;
    const GhostEquipmentDef* m_moHunEquipDef = nullptr;

protected:
    // The widgets at their paths; `full` adds the artifact row, the base section object and the
    // buttons, which the compare view has not.
    void FindBaseWidgets(bool full, std::size_t gridButtons);
    // The value row of a label: its parent.
    static Engine::SceneObject* RowOf(const Engine::Ref<Engine::UI::Label>& label);
    static void SetRow(const Engine::Ref<Engine::UI::Label>& label, bool show);
    // The sale row: price and currency, or the not-for-sale notice.
    void ShowSale(const Item& item);
    void HideValueRows();
    void ShowSingleBtn(const std::optional<GoodsTipsBtn>& btn, const std::shared_ptr<Item>& item);

private:
    void FenJie(const std::string& yield, const Engine::Ref<Engine::SceneObject>& row,
                const Engine::Ref<Engine::UI::Sprite>& sprite, const Engine::Ref<Engine::UI::Label>& label);
    void SetGodCast(const Item& item);
    void SetJiPin(const Item& item);
    void SetRandom(const Item& item);
    void SetStar(const Item& item);

    static const Engine::ClassInfo<TipsControl> s_class;
};
