/*
 * Shows the item chosen for a revert with its stars, attributes and price, sends the request and
 * applies the reply. EquipRevertItemChange is the one entry for drawing: it stores m_CurrentItem,
 * resets the page and lets ShowStars and Calculate fill it. RevertCallBack records the item in
 * ForgeSentItems before sending, and EquipRevertResult works on the item recorded there, which may
 * differ from the one shown. A successful reply changes the local item first, then redraws the
 * page and tells the bag and the equipment list to refresh.
 */
#include "equip/forge/EquipRevertLeft.h"

#include <algorithm>
#include <optional>

#include "config/Strength_costDefManager.h"
#include "core/DebugHelper.h"
#include "core/OrderedMap.h"
#include "core/audio/AudioManager.h"
#include "equip/forge/EquipIntensifyLeft.h"
#include "equip/forge/ForgeSentItems.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/store/EquipPart.h"
#include "items/tips/UIGoodsTips.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/units/PlayerMeshControl.h"

const Engine::ClassInfo<EquipRevertLeft> EquipRevertLeft::s_class =
    Engine::ClassInfo<EquipRevertLeft>("EquipRevertLeft")
        .Field("m_EquipIcon", &EquipRevertLeft::m_EquipIcon)
        .Field("m_Bind", &EquipRevertLeft::m_Bind)
        .Field("m_qua", &EquipRevertLeft::m_qua)
        .Field("m_name", &EquipRevertLeft::m_name)
        .Field("m_strengLevel", &EquipRevertLeft::m_strengLevel)
        .Field("m_strengLevelBg", &EquipRevertLeft::m_strengLevelBg)
        .Field("m_level", &EquipRevertLeft::m_level)
        .Field("m_oldAttribute", &EquipRevertLeft::m_oldAttribute)
        .Field("m_newAttribute", &EquipRevertLeft::m_newAttribute)
        .Field("m_moneyNum", &EquipRevertLeft::m_moneyNum)
        .Field("m_costSprite", &EquipRevertLeft::m_costSprite)
        .Field("mUseObject", &EquipRevertLeft::mUseObject)
        .Field("mShowLabel", &EquipRevertLeft::mShowLabel)
        .Field("mEffectPostwo", &EquipRevertLeft::mEffectPostwo)
        .Field("mObjFullStrength", &EquipRevertLeft::mObjFullStrength)
        .Field("m_revertBtn", &EquipRevertLeft::m_revertBtn)
        .Field("m_stars", &EquipRevertLeft::m_stars);

namespace {

using ProtoNetWorkMessage::GameCode;

const Engine::Color kRed{1, 0, 0, 1};

void Text(const EquipRevertLeft::LabelRef& label, const std::string& text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(text);
}
void Sprite(const EquipRevertLeft::SpriteRef& sprite, const std::string& name) {
    if (Engine::UI::Sprite* s = sprite.Get())
        s->set_spriteName(name);
}
// Calls set_active only on a real change, so repeated redraws do not switch an object that is
// already in the wanted state.
void Shown(Engine::SceneObject* obj, bool show) {
    if (obj && obj->active() != show)
        obj->set_active(show);
}
// A Ref to an object is switched directly, a Ref to a widget through the object that carries it;
// an empty Ref is ignored.
template <class W>
void Shown(const Engine::Ref<W>& ref, bool show) {
    if constexpr (std::is_same_v<W, Engine::SceneObject>) {
        Shown(ref.Get(), show);
    } else if (W* w = ref.Get()) {
        Shown(w->sceneObject(), show);
    }
}
// Each attribute row is a name label with a child called "value" that holds the number. The result
// is null when the row, the child or the child's label is absent, and callers test for that.
Engine::UI::Label* ValueOf(Engine::UI::Label* row) {
    if (!row)
        return nullptr;
    Engine::Transform* child = row->transform()->Find("value");
    return child ? child->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}
// Splits at the first colon: "Attack:10-20" returns "Attack" and sets value to "10-20". Without a
// colon the whole entry is the name and value becomes empty.
std::string NameValue(const std::string& entry, std::string* value) {
    const auto colon = entry.find(':');
    *value = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
    return entry.substr(0, colon);
}
// The collider is created at the first switch-on, with the sprite's size at that moment; later
// calls only enable or disable it. Switching off an icon that never had one adds nothing.
void IconClicks(const EquipRevertLeft::SpriteRef& icon, bool on) {
    Engine::UI::Sprite* sprite = icon.Get();
    if (!sprite)
        return;
    Engine::BoxCollider* box = sprite->sceneObject()->GetComponent<Engine::BoxCollider>();
    if (!box && on) {
        box = sprite->sceneObject()->AddComponent<Engine::BoxCollider>();
        box->set_size({static_cast<float>(sprite->width()), static_cast<float>(sprite->height()), 0});
    }
    if (box)
        box->set_enabled(on);
}

}  // namespace

void EquipRevertLeft::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipRevertItemChange, this, &EquipRevertLeft::EquipRevertItemChange);
    ui.AddEvent(UIEventEnum::EquipRevertResult, this, &EquipRevertLeft::EquipRevertResult);
    ui.AddEvent(UIEventEnum::UpdateConsumeLabel, this, &EquipRevertLeft::SetConsumeLabel);
    m_subscribed = true;
    if (Engine::SceneObject* button = m_revertBtn.Get())
        Engine::UI::EventListener::Get(button)->onClick = [this](Engine::SceneObject*) { RevertCallBack(); };
    if (Engine::UI::Sprite* icon = m_EquipIcon.Get())
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [this](Engine::SceneObject*) {
            EquipIconCallBack();
        };
}

void EquipRevertLeft::OnDestroy() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::EquipRevertItemChange, this, &EquipRevertLeft::EquipRevertItemChange);
    ui.RemoveEvent(UIEventEnum::EquipRevertResult, this, &EquipRevertLeft::EquipRevertResult);
    ui.RemoveEvent(UIEventEnum::UpdateConsumeLabel, this, &EquipRevertLeft::SetConsumeLabel);
}

// Looks the price up by the item's present level, so the answer changes once the item is reverted.
// Null means that no item is chosen or that the table has no row for this level; Calculate takes
// the latter as fully strengthened.
const Strength_costDef* EquipRevertLeft::PriceRow() const {
    if (!m_CurrentItem)
        return nullptr;
    return Strength_costDefManagerInstance::instance().GetDataByID(
        EquipIntensifyLeft::Key(*m_CurrentItem, m_CurrentItem->iStrongLevel()));
}

// Redraws everything for the given item, or empties the page for null. It also serves as the
// refresh: EquipRevertResult calls it again with the item already shown.
void EquipRevertLeft::EquipRevertItemChange(std::shared_ptr<Item> item) {
    m_CurrentItem = item;
    // All rows go dark first, because Calculate switches on just those it fills and a shorter item
    // would otherwise keep rows of the one before.
    for (const LabelRef& row : m_oldAttribute)
        Shown(row, false);
    for (const LabelRef& row : m_newAttribute)
        Shown(row, false);
    // Emptied here, since Calculate writes a price only when it finds a row.
    Text(m_moneyNum, "");
    Shown(mObjFullStrength, false);
    if (!item) {
        Sprite(m_EquipIcon, "");
        Sprite(m_qua, "");
        Sprite(m_strengLevelBg, "");
        Text(m_name, "");
        Text(m_strengLevel, "");
        Text(m_level, "");
        Shown(m_Bind, false);
        Shown(m_level, false);
        IconClicks(m_EquipIcon, false);
        Shown(mUseObject, false);
        Shown(mShowLabel, true);
        ShowStars();
        return;
    }
    GameHelpers& helpers = GameHelpers::instance();
    Sprite(m_EquipIcon, item->Icon());
    Sprite(m_qua, helpers.GetQualityIconName(item->Quality()));
    Text(m_name, item->Name());
    Text(m_strengLevel, item->iStrongLevel() >= 1 ? "+" + item->StrongLevel() : "");
    ShowStars();
    Sprite(m_strengLevelBg, GameHelpers::GetStrengthBgSprite(*item));
    Text(m_level, helpers.GetTransmigrationLevel(item->UseLevel(), true));
    Shown(m_level, true);
    Shown(mUseObject, true);
    // Calculate hides the button for an item without a price row, so each new item has to bring it
    // back.
    Shown(m_revertBtn, true);
    Shown(mShowLabel, false);
    Shown(m_Bind, item->Bind() == 1);
    // Must follow the switches above: without a price row it turns mUseObject and the button off
    // again.
    Calculate();
    IconClicks(m_EquipIcon, true);
}

// Stars up to the item's limit are shown, and those up to its level are lit. With level 3 and
// limit 5, stars 1 to 3 are on, 4 and 5 are off and the rest are hidden. Without an item the limit
// is 0 and all are hidden.
void EquipRevertLeft::ShowStars() {
    const int cap = m_CurrentItem ? m_CurrentItem->CurrentStarsLimit() : 0;
    const int level = m_CurrentItem ? m_CurrentItem->iStrongLevel() : 0;
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        Engine::UI::Sprite* star = m_stars[i].Get();
        if (!star)
            continue;
        const int n = static_cast<int>(i) + 1;
        Shown(star->sceneObject(), false);
        if (m_CurrentItem && n <= cap) {
            Shown(star->sceneObject(), true);
            star->set_spriteName(n <= level ? EquipIntensifyLeft::kStarOn : EquipIntensifyLeft::kStarOff);
        }
    }
}

// Fills the attribute rows in one of two ways. With a price row it lists the ranges with their
// bonus now and after the revert; without one it lists the full attributes in the old column and
// marks the item as fully strengthened. At level "0" it returns at once, leaving the rows hidden
// and the price empty.
void EquipRevertLeft::Calculate() {
    if (!m_CurrentItem || m_CurrentItem->StrongLevel() == "0")
        return;
    OrderedMap<std::int32_t, std::string> base, bonus;
    m_CurrentItem->GetBaseAttribute(base);
    m_CurrentItem->GetBaseStrongAttribute(bonus);
    const Strength_costDef* row = PriceRow();
    // Both columns are written at the same index, so the shorter one sets the limit.
    const std::size_t rows = std::min(m_oldAttribute.size(), m_newAttribute.size());
    std::size_t r = 0;
    if (row) {
        for (const auto& [type, entry] : base) {
            if (r >= rows)
                break;
            Shown(m_oldAttribute[r], true);
            Shown(m_newAttribute[r], true);
            std::string value;
            const std::string name = NameValue(entry, &value);
            Engine::UI::Label* oldRow = m_oldAttribute[r].Get();
            Engine::UI::Label* newRow = m_newAttribute[r].Get();
            if (oldRow)
                oldRow->set_text(name);
            if (newRow)
                newRow->set_text("");
            if (Engine::UI::Label* v = ValueOf(oldRow)) {
                std::string bonusValue;
                // Base and bonus are joined by attribute type. A base of "10-20" with a bonus of
                // "3-5" reads "+10-20+(3-5)"; a type without a bonus shows 0.
                if (const std::string* b = bonus.Find(type)) {
                    NameValue(*b, &bonusValue);
                    v->set_text(Format("[ffcc99]+{0}+({1})[-]", value, bonusValue));
                } else {
                    v->set_text(Format("[66ff66]{0}[-]", 0));
                }
            }
            // Only ranges, whose value holds a '-', stay on this page. For any other value the row
            // is hidden and r stays put, so the next attribute overwrites it: given "10-20", "50",
            // "5-8", the first takes row 0, the second is dropped and the third takes row 1.
            if (value.find('-') == std::string::npos) {
                Shown(m_oldAttribute[r], false);
                Shown(m_newAttribute[r], false);
                continue;
            }
            // The new column shows the bonus left after a revert, which is none.
            if (Engine::UI::Label* v = ValueOf(newRow))
                v->set_text("+(0)");
            ++r;
        }
        Text(m_moneyNum, std::to_string(row->m_release_cost));
        Colour(*row);
        SetConsumeLabel();
        return;
    }
    // No price row: every attribute is listed, ranges or not, and only the old column limits the
    // count.
    for (const auto& [type, entry] : base) {
        if (r >= m_oldAttribute.size())
            break;
        Shown(m_oldAttribute[r], true);
        std::string value;
        const std::string name = NameValue(entry, &value);
        Engine::UI::Label* oldRow = m_oldAttribute[r].Get();
        if (oldRow)
            oldRow->set_text(name);
        if (Engine::UI::Label* v = ValueOf(oldRow)) {
            std::string bonusValue;
            if (const std::string* b = bonus.Find(type)) {
                NameValue(*b, &bonusValue);
                v->set_text(Format("[ffcc99]{0}[-][66ff66] +({1})[-]", value, bonusValue));
            } else {
                v->set_text(Format("[ffcc99]{0}", value));
            }
        }
        ++r;
    }
    // Nothing can be asked for without a price, so the cost part and the button give way to the
    // full-strength mark.
    Shown(mObjFullStrength, true);
    Shown(mUseObject, false);
    Shown(m_revertBtn, false);
}

// Sets the currency icon and turns the price red when the player holds less than it: at a cost of
// 500, holding 499 gives red and 500 gives white. A cost type other than the two known ones leaves
// icon and colour as they were.
void EquipRevertLeft::Colour(const Strength_costDef& row) {
    const PlayerData& player = GameHelpers::playerData();
    std::int64_t held = 0;
    if (row.m_release_costType == kBindCoin) {
        Sprite(m_costSprite, "ui_common_icon_jinbi");
        held = player.m_bindCoin;
    } else if (row.m_release_costType == kGold) {
        Sprite(m_costSprite, "ui_common_icon_yuanbao");
        held = player.m_gold;
    } else {
        return;
    }
    if (Engine::UI::Label* money = m_moneyNum.Get())
        money->set_color(held < row.m_release_cost ? kRed : Engine::Color::White());
}

// Handles UpdateConsumeLabel as well as the call from Calculate. It renews only icon and colour
// against the present balance; the amount itself is written in Calculate.
void EquipRevertLeft::SetConsumeLabel() {
    if (!m_CurrentItem)
        return;
    if (const Strength_costDef* row = PriceRow()) {
        Colour(*row);
        return;
    }
    // An unstrengthened piece has nothing to revert, so no price row either; nor has a full one.
    if (m_CurrentItem->StrongLevel() != "20" && m_CurrentItem->iStrongLevel() != 0)
        DebugHelper::LogError(DebugTypeEnum::UI,
                              Format("Strength_costDef 找不到数据 {0}, ItemID = {1}",
                                     EquipIntensifyLeft::Key(*m_CurrentItem, m_CurrentItem->iStrongLevel()),
                                     m_CurrentItem->ItemID()));
}

// Sends the request and changes nothing locally; the item stays as it is until EquipRevertResult
// handles the reply.
void EquipRevertLeft::RevertCallBack() {
    if (!m_CurrentItem) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::GetLanguageString(800006));
        return;
    }
    const auto& worn = GameHelpers::instance().equipNum();
    ProtoNetWorkMessage::c2gs_equip_revert msg;
    // The index tells the server where the item is: 2 when its ID is among the worn ones, 1
    // otherwise.
    msg.set_index(std::find(worn.begin(), worn.end(), m_CurrentItem->ID()) != worn.end() ? 2 : 1);
    msg.set_equip_id(m_CurrentItem->ID());
    // The asset is the price's own currency, reported once the server has reverted the piece.
    std::optional<ForgeSentItems::Spend> spend;
    if (const Strength_costDef* row = PriceRow())
        spend = ForgeSentItems::Spend{"装备还原", static_cast<float>(row->m_release_cost),
                                      row->m_release_costType == kGold ? AssetType::Gold : AssetType::Coin};
    // Recorded before the message goes out, so the entry exists by the time any reply is handled.
    // Without a price row spend stays empty.
    ForgeSentItems::instance().Sent(ForgeSentItems::Revert, m_CurrentItem->ID(), std::move(spend));
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_equip_revert);
}

void EquipRevertLeft::EquipIconCallBack() {
    if (!m_CurrentItem)
        return;
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_NOTHING, m_CurrentItem, false);
}

// Result 1 shows a message and redraws the page, 0 applies the revert, and any other value is
// ignored.
void EquipRevertLeft::EquipRevertResult(std::int32_t result) {
    if (result == 1) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011111));
        EquipRevertItemChange(m_CurrentItem);
        return;
    }
    if (result != 0)
        return;
    AudioPlayHelper::PlaySFX(4011);
    ParticleSystemBase* effect =
        EffectManager::instance().Play<ParticleSystemBase>("ui_huanyuanchenggong", 1);
    doudou = Engine::Ref<ParticleSystemBase>(effect);
    if (effect) {
        // Parented before the position is set, so that zero means the anchor's own origin.
        if (Engine::SceneObject* anchor = mEffectPostwo.Get())
            effect->transform()->SetParent(anchor->transform(), false);
        effect->transform()->set_localPosition({0, 0, 0});
        effect->AutoRemoveByLoopOnce();
    }
    // The reply's own item, whatever the page shows by now.
    const std::int64_t uuid = ForgeSentItems::instance().m_replyItem;
    const PlayerData& player = GameHelpers::playerData();
    std::shared_ptr<Item> item;
    // An ID of 0 means no item to change. Worn equipment is searched before the bag, as the item
    // may be in either.
    if (uuid) {
        item = player.m_equips.GetEquipMentItemByID(uuid);
        if (!item)
            item = player.m_items.GetPackageItemByID(uuid);
    }
    if (item) {
        // The local item is changed before the redraw and the events below, so that they read the
        // reverted values.
        item->ChangeBaseStrongAttribute(nullptr, 0);
        item->RevertEquipment();
    }
    // Shown again; emptied when the shown item is no longer owned.
    std::shared_ptr<Item> shown;
    // Looked up afresh by ID instead of reusing the pointer, so the page ends up with the player's
    // present object.
    if (m_CurrentItem) {
        shown = player.m_equips.GetEquipMentItemByID(m_CurrentItem->ID());
        if (!shown)
            shown = player.m_items.GetPackageItemByID(m_CurrentItem->ID());
    }
    EquipRevertItemChange(shown);
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerBagList);
    // Makes EquipIntensifyRight refill its cells without choosing another item.
    UIEM::instance().OnEvent(UIEventEnum::EquipIntensifyRef);
    // The worn weapon's level is passed to the mesh after every success, whichever item was
    // reverted; each step of the chain may be null.
    const EquipMent* weapon = player.m_equips.GetEquipMent(EquipPart::Weapon);
    if (weapon && weapon->m_Item)
        if (MainCharacter* main = MainCharacter::instance())
            if (MainCharacterController* control = main->m_control.Get())
                if (PlayerMeshControl* mesh = control->MeshController())
                    mesh->CheckWeaponStrong(weapon->m_Item->StrongLevel());
}
