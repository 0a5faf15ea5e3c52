/*
 * Shows one chosen item with its stars, attributes and the cost of the next step, and sends the
 * request to take that step. An item event leads to SetDataforItem, which clears the page through
 * Recaver, draws it and records the cost in MaterialItem, materialhas, materialhasindex and
 * m_NeedCoin. UpStartCallBack relies on those records, so the page must be drawn before the button
 * means anything. It checks materials, then coins, then binding before Send. A later Ref event
 * redraws the piece and may play the star effect.
 */
#include "equip/upstar/EquipUpStartLeft.h"

#include <string>

#include "config/tables/Items.h"
#include "core/DebugHelper.h"
#include "equip/forge/ForgeSentItems.h"
#include "growth/talent/UIStrong.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<EquipUpStartLeft> EquipUpStartLeft::s_class =
    Engine::ClassInfo<EquipUpStartLeft>("EquipUpStartLeft")
        .Field("m_Icon", &EquipUpStartLeft::m_Icon)
        .Field("m_Level", &EquipUpStartLeft::m_Level)
        .Field("m_LevelValue", &EquipUpStartLeft::m_LevelValue)
        .Field("m_Qua", &EquipUpStartLeft::m_Qua)
        .Field("m_EquipName", &EquipUpStartLeft::m_EquipName)
        .Field("m_Stranglevel", &EquipUpStartLeft::m_Stranglevel)
        .Field("m_StrenglevelBg", &EquipUpStartLeft::m_StrenglevelBg)
        .Field("m_Lock", &EquipUpStartLeft::m_Lock)
        .Field("m_UpStartButton", &EquipUpStartLeft::m_UpStartButton)
        .Field("m_label", &EquipUpStartLeft::m_label)
        .Field("m_StartList", &EquipUpStartLeft::m_StartList)
        .Field("m_OldAttribute", &EquipUpStartLeft::m_OldAttribute)
        .Field("m_NewAttribute", &EquipUpStartLeft::m_NewAttribute)
        .Field("mMaterial", &EquipUpStartLeft::mMaterial)
        .Field("mMaterialNum", &EquipUpStartLeft::mMaterialNum)
        .Field("m_MoneyNum", &EquipUpStartLeft::m_MoneyNum)
        .Method("UpStartCallBack", &EquipUpStartLeft::UpStartCallBack);

namespace {

using WidgetSet::SetShown;
// Gives null for an unset widget; OnStart uses that to skip icons that are missing from the
// layout.
template <class W>
Engine::SceneObject* ObjectOf(const Engine::Ref<W>& w) {
    W* widget = w.Get();
    return widget ? widget->sceneObject() : nullptr;
}
void SetText(Engine::UI::Label* label, const std::string& text) {
    if (label)
        label->set_text(text);
}
void SetSprite(Engine::UI::Sprite* sprite, const std::string& name) {
    if (sprite)
        sprite->set_spriteName(name);
}
// Puts the green or red colour code in front and closes it with "[-]", so the colour ends with
// this text.
std::string Colored(bool enough, const std::string& text) {
    const GameHelpers& helpers = GameHelpers::instance();
    return (enough ? helpers.ColorGreen : helpers.ColorRed) + text + "[-]";
}
void LogError(const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::UI, text, false);
}

// One column of attribute texts "name:value" into its labels; a column with too few labels stays
// empty.
void FillColumn(const std::vector<Engine::Ref<Engine::UI::Label>>& labels,
                const std::vector<std::string>& texts) {
    // All or nothing: with 4 texts and 3 labels no label is written, and the column keeps the
    // blanks that Recaver left.
    if (labels.size() < texts.size())
        return;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Engine::UI::Label* label = labels[i].Get();
        if (!label)
            continue;
        // Splits at the first colon: "Attack:120" puts "Attack" in the label and "120" in its
        // child named "value". Without a colon the whole text is the name and the value is blank,
        // since substr with npos runs to the end.
        const auto colon = texts[i].find(':');
        label->set_text(texts[i].substr(0, colon));
        auto* value = label->transform()->Find("value");
        SetText(value ? value->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr,
                colon == std::string::npos ? std::string() : texts[i].substr(colon + 1));
    }
}

// Compares unique ids rather than item type ids, so a second piece of the same kind in the bag
// does not count as worn.
bool IsWorn(const Item& item) {
    for (const std::int64_t uuid : GameHelpers::instance().equipNum())
        if (uuid == item.ID())
            return true;
    return false;
}

}  // namespace

// Subscribes to the three events, hooks up the material icons and leaves the page empty until an
// item event arrives. Each AddEvent here needs its matching RemoveEvent in OnDestroy.
void EquipUpStartLeft::OnStart() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipUpStartItemChange, this, &EquipUpStartLeft::SetDataforItem);
    ui.AddEvent(UIEventEnum::EquipUpStartRecaver, this, &EquipUpStartLeft::Recaver);
    ui.AddEvent(UIEventEnum::EquipUpStartRef, this, &EquipUpStartLeft::Ref);
    m_subscribed = true;
    // The handlers hold a Ref and test it on every click instead of capturing a raw page pointer,
    // because the icons' listeners are separate objects.
    const Engine::Ref<EquipUpStartLeft> me(this);
    for (const auto& icon : mMaterial)
        if (Engine::SceneObject* obj = ObjectOf(icon))
            Engine::UI::EventListener::Get(obj)->onClick = [me](Engine::SceneObject* sender) {
                if (EquipUpStartLeft* page = me.Get())
                    page->MareCallBack(sender);
            };
    MaterialItem.clear();
    Recaver();
}

void EquipUpStartLeft::OnDestroy() {
    // The page can be destroyed before OnStart has run; the flag limits removal to subscriptions
    // that were made.
    if (m_subscribed) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::EquipUpStartItemChange, this, &EquipUpStartLeft::SetDataforItem);
        ui.RemoveEvent(UIEventEnum::EquipUpStartRecaver, this, &EquipUpStartLeft::Recaver);
        ui.RemoveEvent(UIEventEnum::EquipUpStartRef, this, &EquipUpStartLeft::Ref);
    }
    m_subscribed = false;
}

// Puts every widget back to its empty state and drops the material list. currentItem is kept on
// purpose of the flow: Ref can still redraw it, while m_showing turned false makes the upgrade
// button do nothing.
void EquipUpStartLeft::Recaver() {
    SetSprite(m_Icon.Get(), "");
    SetSprite(m_Qua.Get(), "");
    SetText(m_Stranglevel.Get(), "");
    SetText(m_EquipName.Get(), "");
    SetText(m_MoneyNum.Get(), "");
    SetSprite(m_StrenglevelBg.Get(), "");
    SetShown(m_Level.Get(), false);
    SetShown(m_Lock.Get(), false);
    // Undoes the last-step state, in which SetDataforItem hides the button and shows the label
    // instead.
    SetShown(m_UpStartButton.Get(), true);
    SetShown(m_label.Get(), false);
    for (const auto& star : m_StartList)
        SetSprite(star.Get(), Start_Blak);
    for (const auto& icon : mMaterial) {
        SetSprite(icon.Get(), "");
        // The icon's parent is the whole slot, so hiding it removes the frame as well;
        // SetDataforItem shows again only the slots it fills.
        if (Engine::UI::Sprite* sprite = icon.Get())
            if (Engine::Transform* slot = sprite->transform()->parent())
                SetShown(slot->sceneObject(), false);
    }
    for (const auto& num : mMaterialNum)
        SetText(num.Get(), "");
    for (const auto* column : {&m_OldAttribute, &m_NewAttribute})
        for (const auto& label : *column)
            if (Engine::UI::Label* l = label.Get()) {
                l->set_text("");
                if (Engine::Transform* value = l->transform()->Find("value"))
                    SetText(value->sceneObject()->GetComponent<Engine::UI::Label>(), "");
            }
    MaterialItem.clear();
    m_showing = false;
}

// Clearing first matters because the code below only turns on what this item needs: unused slots,
// old numbers and attribute texts would otherwise remain. A null item therefore just leaves an
// empty page, with currentItem still naming the earlier piece.
void EquipUpStartLeft::SetDataforItem(std::shared_ptr<Item> item) {
    Recaver();
    if (!item)
        return;
    currentItem = item;
    m_showing = true;
    GameHelpers& helpers = GameHelpers::instance();
    // The placeholders are out of order: quality 4, star 3 and the name Sword give "Sword(4品3星)".
    SetText(m_EquipName.Get(),
            Format("{2}({0}品{1}星)", item->EquipQuality(), item->EquipStart(), item->Name()));
    SetSprite(m_Icon.Get(), item->Icon());
    SetShown(m_Lock.Get(), item->Bind() != 0);
    SetShown(m_Level.Get(), true);
    SetText(m_LevelValue.Get(), std::to_string(item->UseLevel()));
    SetSprite(m_Qua.Get(), helpers.GetQualityIconName(item->Quality()));
    SetText(m_Stranglevel.Get(), item->StrongLevel() == "0" ? std::string() : item->StrongLevel());
    SetSprite(m_StrenglevelBg.Get(), GameHelpers::GetStrengthBgSprite(*item));
    // Paints the star row without the effect; only Ref asks for the effect.
    ActionStart(false);

    const Equip_starDef* row = Equip_starDefManagerInstance::instance().GetDataByID(item->EquipStartID());
    if (!row) {
        LogError("升星配置出错:" + std::to_string(item->ItemID()) +
                 ",equipStartID:" + std::to_string(item->EquipStartID()));
    } else {
        // A next id of 0 means there is no further step, so the label takes the button's place.
        // The cost is still read and drawn.
        if (row->m_next_id == 0) {
            SetShown(m_UpStartButton.Get(), false);
            SetShown(m_label.Get(), true);
        }
        for (const std::string& entry : GameHelpers::NormalDecode(row->m_cost_item.view())) {
            // Each entry is an item id and a count: "1001,5" becomes an Item with id 1001 whose
            // number() is the amount required, not the amount held.
            const std::vector<std::int32_t> pair = GameHelpers::NormalDecodeToInt(entry, ',');
            if (entry.empty() || pair.size() < 2) {
                LogError("升星需要道具配置出错:" + row->m_cost_item.str());
                MaterialItem.clear();
                return;
            }
            MaterialItem.push_back(std::make_shared<Item>(pair[0], pair[1]));
        }
        // Assumed true until the loop below finds a shortage.
        materialhas = true;
        const ItemManager& bag = GameHelpers::playerData().m_items;
        for (std::size_t i = 0; i < MaterialItem.size() && i < kShownMaterials; ++i) {
            const Item& material = *MaterialItem[i];
            const std::int64_t held = bag.GetPackageIDItemNum(material.ItemID());
            // The number text puts the need first: needing 5 and holding 3 gives a red "5/3",
            // holding 8 a green "5/8".
            const bool enough = held >= material.number();
            if (i < mMaterial.size())
                if (Engine::UI::Sprite* icon = mMaterial[i].Get()) {
                    if (Engine::Transform* slot = icon->transform()->parent())
                        SetShown(slot->sceneObject(), true);
                    icon->set_spriteName(material.Icon());
                }
            if (i < mMaterialNum.size())
                SetText(mMaterialNum[i].Get(),
                        Colored(enough, std::to_string(material.number()) + "/" + std::to_string(held)));
            // Testing materialhas as well records only the first shortage, so the dialog names the
            // leftmost missing material even when several are short.
            if (!enough && materialhas) {
                materialhas = false;
                materialhasindex = static_cast<int>(i);
            }
        }
        m_NeedCoin = row->m_coin;
        const PlayerData& player = GameHelpers::playerData();
        // One purse must cover the price alone; the two are not added. For a price of 100, 60
        // bound and 60 ordinary coins show red. UpStartCallBack applies the same rule.
        const bool coins = player.m_bindCoin >= m_NeedCoin || player.m_coin >= m_NeedCoin;
        SetText(m_MoneyNum.Get(), Colored(coins, std::to_string(m_NeedCoin)));
    }
    std::vector<std::string> current, next;
    item->GetEquipStarAttribute(current, next);
    FillColumn(m_OldAttribute, current);
    FillColumn(m_NewAttribute, next);
}

// Has two modes. With isUp false it paints the whole row: 3 stars light indexes 0 to 2 and darken
// the rest. With isUp true it touches only the newest star, index 2 in that case, and plays the
// effect on it, so the row must already be painted.
void EquipUpStartLeft::ActionStart(bool isUp) {
    const int stars = currentItem ? currentItem->EquipStart() : 0;
    if (!isUp) {
        for (std::size_t i = 0; i < m_StartList.size(); ++i)
            SetSprite(m_StartList[i].Get(), static_cast<int>(i) + 1 <= stars ? Start_Bor : Start_Blak);
        return;
    }
    if (stars <= 0) {
        for (const auto& star : m_StartList)
            SetSprite(star.Get(), Start_Blak);
        return;
    }
    // With more stars than widgets there is no widget for the newest one, so no effect is played.
    if (static_cast<std::size_t>(stars) > m_StartList.size())
        return;
    Engine::UI::Sprite* star = m_StartList[static_cast<std::size_t>(stars) - 1].Get();
    if (!star)
        return;
    // The effect is optional: if none is returned, the star still gets its lit sprite below.
    if (ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>(kStarEffect, 1.0f)) {
        // Parented before the offset and scale are set, since both are relative to the star.
        effect->transform()->SetParent(star->transform(), false);
        effect->transform()->set_localPosition({0, -4, 0});
        effect->transform()->set_localScale({1, 1, 1});
        effect->AutoRemoveByTime(1.0f);
    }
    star->set_spriteName(Start_Bor);
}

// Redraws first, so that the star count, cost and held amounts are current and the star row is
// painted before the effect is added.
void EquipUpStartLeft::Ref() {
    if (!currentItem)
        return;
    const std::shared_ptr<Item> item = currentItem;
    SetDataforItem(item);
    // The step's effect belongs to the piece the reply was about; another shown piece is only
    // redrawn.
    const std::int64_t replied = ForgeSentItems::instance().m_replyItem;
    // An id of 0 names no particular piece, and then the effect plays on whichever piece is shown.
    if (replied == 0 || replied == item->ID())
        ActionStart(true);
}

// Finds the material from the name of the icon's parent slot, whose number after the first
// underscore counts from 1: "slot_2" opens the tips for MaterialItem[1]. Renaming slots in the
// layout breaks this link, and a name that does not fit is ignored.
void EquipUpStartLeft::MareCallBack(Engine::SceneObject* icon) {
    if (MaterialItem.empty() || !icon)
        return;
    Engine::Transform* slot = icon->transform()->parent();
    if (!slot)
        return;
    const std::string& name = slot->sceneObject()->name();
    const auto bar = name.find('_');
    if (bar == std::string::npos)
        return;
    // Takes the text between the first and second underscore, so "slot_2_a" also gives "2". With
    // no second underscore the unsigned length becomes huge and substr stops at the end of the
    // name.
    const std::string piece = name.substr(bar + 1, name.find('_', bar + 1) - bar - 1);
    const std::vector<std::int32_t> number = GameHelpers::NormalDecodeToInt(piece, ',');
    // Converting back to text accepts only the plain form of a number; "02" is refused because it
    // comes back as "2".
    if (piece.empty() || number.size() != 1 || std::to_string(number[0]) != piece)
        return;
    const int n = number[0];
    if (n < 1 || n > static_cast<int>(MaterialItem.size()))
        return;
    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_OTHER, MaterialItem[static_cast<std::size_t>(n) - 1],
                            false);
}

// Offers a choice between closing the hint and going to UIStrong at the given row. UpStartCallBack
// passes 5 for materials and 1 for coins.
void EquipUpStartLeft::ShortageDialog(const std::string& text, int rowIndex) {
    UIManager& ui = UIManager::instance();
    UICommonHint* hint = ui.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    hint->SetHint(
        static_cast<HintType>(40), text, GameHelpers::Language(70002),
        [] { UIManager::instance().CloseUI<UICommonHint>(); }, GameHelpers::Language(901091),
        [rowIndex] {
            // Captures only the row number, so closing every window, this page's included, takes
            // nothing away that the handler still uses. The static indexes are set before UIStrong
            // is opened.
            UIManager& windows = UIManager::instance();
            windows.CloseAllUI();
            windows.CloseUI<UICommonHint>();
            UIStrong::m_startIndex = 2;
            UIStrong::m_rowIndex = rowIndex;
            windows.OpenUI<UIStrong>();
        });
}

// Runs the checks in a fixed order and stops at the first that fails, so one click gives at most
// one dialog. The material result dates from the last draw, whereas the coins are read again here.
void EquipUpStartLeft::UpStartCallBack() {
    if (!currentItem || !m_showing)
        return;
    if (!materialhas) {
        const std::size_t at = static_cast<std::size_t>(materialhasindex);
        // The bounds test yields an empty name when the recorded index has no entry in the list.
        const std::string name = at < MaterialItem.size() ? MaterialItem[at]->Name() : std::string();
        ShortageDialog(Format(GameHelpers::Language(70811), name), 5);
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011290));
        return;
    }
    const PlayerData& player = GameHelpers::playerData();
    if (player.m_bindCoin < m_NeedCoin && player.m_coin < m_NeedCoin) {
        ShortageDialog(Format(GameHelpers::Language(70811), GameHelpers::Language(60151)), 1);
        return;
    }
    const ItemManager& bag = player.m_items;
    // Becomes true when some material can be covered only with bound pieces. Needing 5 with 3
    // unbound and 4 bound sets it, as 7 is enough together; with 5 unbound it stays false. One
    // such material settles it.
    bool isBind = false;
    for (const auto& material : MaterialItem) {
        const std::int64_t unbound = bag.GetPackageIDItemNum(material->ItemID(), 0);
        const std::int64_t bound = bag.GetPackageIDItemNum(material->ItemID(), 1);
        if (unbound < material->number() &&
            (bound >= material->number() || bound + unbound >= material->number())) {
            isBind = true;
            break;
        }
    }
    // Asks only when bound materials would go into an unbound piece; a piece already bound is sent
    // without a question.
    if (isBind && currentItem->Bind() == 0) {
        // The dialog's answer goes to the piece it was asked about.
        const std::shared_ptr<Item> item = currentItem;
        UIManager& ui = UIManager::instance();
        if (UICommonHint* hint = ui.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(
                static_cast<HintType>(40), GameHelpers::Language(1011275), GameHelpers::Language(70002),
                [] { UIManager::instance().CloseUI<UICommonHint>(); }, GameHelpers::Language(70001),
                [item] {
                    // The captured pointer keeps that piece alive while the dialog is open, even
                    // if another one is selected meanwhile.
                    Send(*item, true);
                    UIManager::instance().CloseUI<UICommonHint>();
                });
        // Nothing is sent from here; the request leaves only through the dialog's second button.
        return;
    }
    Send(*currentItem, isBind);
}

// Encodes the choices as numbers: pos is 2 for a worn piece and 1 otherwise, bind is 1 or 0. It
// works from its arguments alone, which lets the dialog's handler call it without the page, and it
// changes nothing on screen.
void EquipUpStartLeft::Send(const Item& item, bool bind) {
    ProtoNetWorkMessage::c2gs_equip_star request;
    request.set_equip_id(item.ID());
    request.set_pos(IsWorn(item) ? 2 : 1);
    request.set_bind(bind ? 1 : 0);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_star);
}
