/*
 * Shows one chosen piece of gear, previews its next strengthen level, and sends the strengthen,
 * star-cap and revert requests for it. A selection event lands in EquipIntensifyItemChange, which
 * resets the widgets and then lets Calculate fill in the preview from the cost table. The plus and
 * minus handlers change m_OreNum, from which SetRate derives m_rate. Replies also arrive as
 * events: their handlers update the item ReplyItem finds, which need not be the one on display,
 * and then redraw from m_CurrentItem. Each request is recorded in ForgeSentItems before it goes to
 * MapServer.
 */
#include "equip/forge/EquipIntensifyLeft.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "config/ItemDefManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "core/DebugHelper.h"
#include "core/OrderedMap.h"
#include "core/TrackEventManager.h"
#include "core/WrapInt.h"
#include "core/audio/AudioManager.h"
#include "equip/forge/ForgeEquipmentList.h"
#include "equip/forge/ForgeSentItems.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/store/EquipPart.h"
#include "items/tips/UIGoodsTips.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/units/PlayerMeshControl.h"

// Binds members to string names. The strings are independent of the C++ identifiers, so renaming a
// member does not rename its key, and whatever looks a member up by name depends on the string
// staying as it is.
const Engine::ClassInfo<EquipIntensifyLeft> EquipIntensifyLeft::s_class =
    Engine::ClassInfo<EquipIntensifyLeft>("EquipIntensifyLeft")
        .Field("m_EquipIcon", &EquipIntensifyLeft::m_EquipIcon)
        .Field("m_Bind", &EquipIntensifyLeft::m_Bind)
        .Field("m_qua", &EquipIntensifyLeft::m_qua)
        .Field("m_name", &EquipIntensifyLeft::m_name)
        .Field("m_strengLevel", &EquipIntensifyLeft::m_strengLevel)
        .Field("m_strengLevelBg", &EquipIntensifyLeft::m_strengLevelBg)
        .Field("m_level", &EquipIntensifyLeft::m_level)
        .Field("m_oldAttribute", &EquipIntensifyLeft::m_oldAttribute)
        .Field("m_newAttribute", &EquipIntensifyLeft::m_newAttribute)
        .Field("m_oddsValue", &EquipIntensifyLeft::m_oddsValue)
        .Field("m_strongNum", &EquipIntensifyLeft::m_strongNum)
        .Field("m_moneyNum", &EquipIntensifyLeft::m_moneyNum)
        .Field("m_increaseBtn", &EquipIntensifyLeft::m_increaseBtn)
        .Field("m_reverseBtn", &EquipIntensifyLeft::m_reverseBtn)
        .Field("mUseObject", &EquipIntensifyLeft::mUseObject)
        .Field("mShowLabel", &EquipIntensifyLeft::mShowLabel)
        .Field("mstrongIcon", &EquipIntensifyLeft::mstrongIcon)
        .Field("mRateItem", &EquipIntensifyLeft::mRateItem)
        .Field("mEffectPostwo", &EquipIntensifyLeft::mEffectPostwo)
        .Field("mObjFullStrength", &EquipIntensifyLeft::mObjFullStrength)
        .Field("m_arrow", &EquipIntensifyLeft::m_arrow)
        .Field("m_StarUpBtn", &EquipIntensifyLeft::m_StarUpBtn)
        .Field("m_stars", &EquipIntensifyLeft::m_stars)
        .Field("effectScale", &EquipIntensifyLeft::effectScale)
        .Field("effectPos", &EquipIntensifyLeft::effectPos)
        .Field("effect_shengxing", &EquipIntensifyLeft::effect_shengxing)
        .Method("Add", &EquipIntensifyLeft::Add)
        .Method("AddFull", &EquipIntensifyLeft::AddFull)
        .Method("Substract", &EquipIntensifyLeft::Substract)
        .Method("RequestAddStar", &EquipIntensifyLeft::RequestAddStar)
        .Method("OpenGoodsTip", &EquipIntensifyLeft::OpenGoodsTip);

namespace {

using ProtoNetWorkMessage::GameCode;

const Engine::Color kRed{1, 0, 0, 1};
// Text ids for the hint ClearNothing shows: the first when there is gear to pick from, the second
// when the candidate list is empty.
constexpr int kChooseEquipment = 1091917;
constexpr int kNoneToStrengthen = 1091939;

// The small helpers from here on accept an unset reference and do nothing, so the page code can
// fill widgets without testing each one first.
void Text(const EquipIntensifyLeft::LabelRef& label, const std::string& text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(text);
}
void Sprite(const EquipIntensifyLeft::SpriteRef& sprite, const std::string& name) {
    if (Engine::UI::Sprite* s = sprite.Get())
        s->set_spriteName(name);
}
// Touches the object only when its state really differs, so repeated refreshes do not switch an
// already correct object again.
void Shown(Engine::SceneObject* obj, bool show) {
    if (obj && obj->active() != show)
        obj->set_active(show);
}
void Shown(const EquipIntensifyLeft::ObjRef& obj, bool show) {
    Shown(obj.Get(), show);
}
// For widget references, where visibility belongs to the scene object that carries the widget. An
// ObjRef matches the non-template overload above instead, because it already is the scene object.
template <class W>
void Shown(const Engine::Ref<W>& widget, bool show) {
    if (W* w = widget.Get())
        Shown(w->sceneObject(), show);
}
// An attribute row is a label for the name with a child called "value" for the number. Returns
// null if the row, the child or the child's label is absent, so callers test the result before
// writing.
Engine::UI::Label* ValueOf(Engine::UI::Label* row) {
    if (!row)
        return nullptr;
    Engine::Transform* child = row->transform()->Find("value");
    return child ? child->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}
using FloatingText::Message;
std::int64_t BagCount(std::int32_t itemId) {
    return GameHelpers::playerData().m_items.GetPackageIDItemNum(itemId);
}
// Compares by unique ID, not by item kind, so a second copy of the same gear in the bag does not
// count as worn. The request builders turn the answer into index 2 for worn and 1 otherwise.
bool Worn(const Item& item) {
    const auto& ids = GameHelpers::instance().equipNum();
    return std::find(ids.begin(), ids.end(), item.ID()) != ids.end();
}
// Splits an attribute entry at its first colon: "Attack:100-200" returns "Attack" and stores
// "100-200". Without a colon the whole entry is the name and the value is emptied, so nothing is
// left over from an earlier call.
std::string NameValue(const std::string& entry, std::string* value) {
    const auto colon = entry.find(':');
    if (colon == std::string::npos) {
        *value = std::string();
        return entry;
    }
    *value = entry.substr(colon + 1);
    return entry.substr(0, colon);
}
// Looks among the worn gear first and falls back to the bag, so a reply still finds its item if it
// was put on or taken off in the meantime.
std::shared_ptr<Item> FindOwned(std::int64_t uuid) {
    const PlayerData& player = GameHelpers::playerData();
    if (auto worn = player.m_equips.GetEquipMentItemByID(uuid))
        return worn;
    return player.m_items.GetPackageItemByID(uuid);
}

}  // namespace

// Joins the digits as text rather than adding numbers: quality 4, use level 60 and level 7 give
// "4607", hence key 4607. The same key serves both the plain and the extended cost rows.
std::int32_t EquipIntensifyLeft::Key(const Item& item, int level) {
    std::int32_t key = 0;
    if (!TableHelper::TryParseInt32(
            std::to_string(item.Quality()) + std::to_string(item.UseLevel()) + std::to_string(level), key))
        return 0;
    return key;
}

// Registers the event handlers and wires the clicks. Every AddEvent here needs its matching
// RemoveEvent in OnDestroy, because the event manager is handed a pointer to this page.
void EquipIntensifyLeft::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipIntensifyItemChange, this, &EquipIntensifyLeft::EquipIntensifyItemChange);
    ui.AddEvent(UIEventEnum::EquipIntensifyResult, this, &EquipIntensifyLeft::EquipIntensifyResult);
    ui.AddEvent(UIEventEnum::UpdateConsumeLabel, this, &EquipIntensifyLeft::SetConsumeLabel);
    ui.AddEvent(UIEventEnum::UpdateStarBtn, this, &EquipIntensifyLeft::UpdateStarBtn);
    ui.AddEvent(UIEventEnum::UpdateStars, this, &EquipIntensifyLeft::UpdateStars);
    ui.AddEvent(UIEventEnum::EquipRevertResultInIntensify, this, &EquipIntensifyLeft::EquipRevertResult);
    // Lets OnDestroy tell whether there is anything to remove.
    m_subscribed = true;
    // The handler goes either to the Button component or, when the object has none, to a plain
    // click listener. Attaching it to one of the two keeps a single click from sending two
    // strengthen requests.
    if (Engine::SceneObject* button = m_increaseBtn.Get()) {
        if (auto* b = button->GetComponent<Engine::UI::Button>())
            m_increaseHandle = b->AddOnClick([this] { IncreaseCallBack(); });
        else
            Engine::UI::EventListener::Get(button)->onClick = [this](Engine::SceneObject*) {
                IncreaseCallBack();
            };
    }
    if (Engine::SceneObject* button = m_reverseBtn.Get())
        Engine::UI::EventListener::Get(button)->onClick = [this](Engine::SceneObject*) { ReverseCallBack(); };
    if (Engine::UI::Sprite* icon = m_EquipIcon.Get())
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [this](Engine::SceneObject*) {
            EquipIconCallBack();
        };
    if (Engine::UI::Sprite* icon = mstrongIcon.Get())
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [this](Engine::SceneObject*) {
            OpenGoodsTip();
        };
}

// The star effect must not be visible just because the page opens; ShowStars switches it on after
// a successful strengthen.
void EquipIntensifyLeft::OnEnable() {
    Shown(effect_shengxing, false);
}

void EquipIntensifyLeft::OnDestroy() {
    if (!m_subscribed)
        return;
    // Cleared before the removals, so a second call returns at the check above.
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::EquipIntensifyItemChange, this,
                   &EquipIntensifyLeft::EquipIntensifyItemChange);
    ui.RemoveEvent(UIEventEnum::EquipIntensifyResult, this, &EquipIntensifyLeft::EquipIntensifyResult);
    ui.RemoveEvent(UIEventEnum::UpdateConsumeLabel, this, &EquipIntensifyLeft::SetConsumeLabel);
    ui.RemoveEvent(UIEventEnum::UpdateStarBtn, this, &EquipIntensifyLeft::UpdateStarBtn);
    ui.RemoveEvent(UIEventEnum::UpdateStars, this, &EquipIntensifyLeft::UpdateStars);
    ui.RemoveEvent(UIEventEnum::EquipRevertResultInIntensify, this, &EquipIntensifyLeft::EquipRevertResult);
}

// The cost row of the coming step, looked up by the level after the item's present one. Null with
// no item chosen or when the table has no such row; the callers take null as "no step to offer"
// and leave early.
const Strength_costDef* EquipIntensifyLeft::NextRow() const {
    if (!m_CurrentItem)
        return nullptr;
    return Strength_costDefManagerInstance::instance().GetDataByID(
        Key(*m_CurrentItem, StepUp(m_CurrentItem->iStrongLevel())));
}

// The empty state of the page. It undoes what EquipIntensifyItemChange shows, so a widget added to
// one of the two usually needs handling in the other.
void EquipIntensifyLeft::ClearNothing() {
    // Dropped first because ShowStars below takes a null item as the order to hide the whole star
    // row.
    m_CurrentItem = nullptr;
    Sprite(m_EquipIcon, "");
    Sprite(m_qua, "");
    Text(m_name, "");
    Text(m_strengLevel, "");
    Text(m_level, "");
    for (const LabelRef& row : m_oldAttribute)
        Shown(row, false);
    for (const LabelRef& row : m_newAttribute)
        Shown(row, false);
    Text(m_oddsValue, "0%");
    m_OreNum = 0;
    Text(m_strongNum, "0");
    Text(m_moneyNum, "");
    Shown(m_Bind, false);
    Shown(m_level, false);
    // With no item the icon must not take clicks; EquipIntensifyItemChange enables the collider
    // again, or adds one, when an item is chosen.
    if (Engine::UI::Sprite* icon = m_EquipIcon.Get())
        if (auto* box = icon->sceneObject()->GetComponent<Engine::BoxCollider>())
            box->set_enabled(false);
    Shown(mUseObject, false);
    Shown(mShowLabel, true);
    Sprite(m_strengLevelBg, "");
    ShowStars(-1);
    Shown(mObjFullStrength, false);
    // With nothing worn or carried that can be strengthened, the list beside is empty: say so rather
    // than point at it and ask for a choice it cannot give.
    const bool none =
        ForgeEquipmentList::Candidates(GameHelpers::playerData(), ForgeEquipmentList::KeepByUseLevel,
                                       ForgeEquipmentList::KeepByUseLevel)
            .empty();
    // The hint object may have no label of its own, in which case it is shown with whatever it
    // contains.
    if (Engine::SceneObject* hint = mShowLabel.Get())
        if (auto* label = hint->GetComponent<Engine::UI::Label>())
            label->set_text(GameHelpers::Language(none ? kNoneToStrengthen : kChooseEquipment));
    Shown(m_arrow, !none);
}

// Redraws the whole page for an item. It serves the selection event and is also called by the
// reply handlers with m_CurrentItem to show new values. The parameter is a copy, so it stays valid
// while the member is reassigned, and null leads to the empty state.
void EquipIntensifyLeft::EquipIntensifyItemChange(std::shared_ptr<Item> item) {
    if (!item) {
        ClearNothing();
        return;
    }
    m_CurrentItem = item;
    // Another piece of gear brings the star-cap confirmation back. A redraw of the same one,
    // compared by ID, keeps the player's choice to skip it.
    if (!m_lastItem || m_lastItem->ID() != item->ID()) {
        m_lastItem = item;
        isShowTip = true;
    }
    UpdateStarBtn();
    Shown(m_Bind, false);
    GameHelpers& helpers = GameHelpers::instance();
    Sprite(m_EquipIcon, item->Icon());
    Sprite(m_qua, helpers.GetQualityIconName(item->Quality()));
    Text(m_name, item->Name());
    // Must come before ShowStars, which hides the revert button from level 12 on; showing it
    // afterwards would undo that. The branch below then hides it for an item that has no level to
    // revert.
    Shown(m_reverseBtn, true);
    ShowStars(-1);
    if (item->iStrongLevel() < 1) {
        Text(m_strengLevel, "");
        Shown(m_reverseBtn, false);
    } else {
        Text(m_strengLevel, "+" + item->StrongLevel());
    }
    Sprite(m_strengLevelBg, GameHelpers::GetStrengthBgSprite(*item));
    Text(m_level, helpers.GetTransmigrationLevel(item->UseLevel(), true));
    Shown(m_level, true);
    for (const LabelRef& row : m_oldAttribute)
        Shown(row, false);
    for (const LabelRef& row : m_newAttribute)
        Shown(row, false);
    Text(m_oddsValue, "0%");
    // Rate items chosen for the previous item or step do not carry over. This also has to happen
    // before Calculate, whose SetRate call reads the count.
    m_OreNum = 0;
    if (const Strength_costDef* next = NextRow())
        Text(m_strongNum, "0/" + std::to_string(BagCount(next->m_rate_item_id)));
    Text(m_moneyNum, "");
    // The widgets are first put into the state for an item that can go further. Calculate runs
    // after this and turns them round if the item is at its end, so it has to stay behind these
    // lines.
    Shown(mUseObject, true);
    Shown(m_increaseBtn, true);
    Shown(mShowLabel, false);
    Shown(mObjFullStrength, false);
    Shown(m_arrow, true);
    Shown(m_Bind, item->Bind() == 1);
    Calculate();
    if (Engine::UI::Sprite* icon = m_EquipIcon.Get()) {
        Engine::SceneObject* obj = icon->sceneObject();
        // A collider made here is sized to the icon's width and height. One that already exists
        // keeps its size and is merely enabled.
        Engine::BoxCollider* box = obj->GetComponent<Engine::BoxCollider>();
        if (!box) {
            box = obj->AddComponent<Engine::BoxCollider>();
            box->set_size({static_cast<float>(icon->width()), static_cast<float>(icon->height()), 0});
        }
        box->set_enabled(true);
    }
}

// Fills the attribute rows in one of two ways: a preview of the next step with its rate and cost,
// or the final values with the full-strength mark. It relies on EquipIntensifyItemChange having
// hidden the attribute rows beforehand and shows just those it fills.
void EquipIntensifyLeft::Calculate() {
    if (!m_CurrentItem)
        return;
    const Item& item = *m_CurrentItem;
    // Both maps are keyed by attribute type, which is how the final view further down pairs a base
    // entry with its bonus.
    OrderedMap<std::int32_t, std::string> base, bonus;
    item.GetBaseAttribute(base);
    item.GetBaseStrongAttribute(bonus);
    Strength_costDefManager& table = Strength_costDefManagerInstance::instance();
    const int level = item.iStrongLevel();
    const Strength_costDef* next = table.GetDataByID(Key(item, StepUp(level)));
    const StrengthCostDefEx* nextEx = table.GetExtDataByID(Key(item, StepUp(level)));
    const StrengthCostDefEx* currentEx = table.GetExtDataByID(Key(item, level));
    const auto rows = std::min(m_oldAttribute.size(), m_newAttribute.size());
    // The preview needs a row for the next step and a level not above the star limit. A level
    // equal to the limit still gets the preview, although IncreaseCallBack refuses the step until
    // the limit is raised.
    if (next && level <= item.CurrentStarsLimit()) {
        SetRate();
        // The pair of bonus values the step shows for an attack range: the next row's and the
        // current row's, by the career's attack attribute.
        float nextValue = 0, currentValue = 0;
        // Reads one attribute type from both extended rows. If the next row lacks the type, both
        // values stay as they are.
        const auto take = [&](std::int32_t type) {
            const std::int32_t* n = nextEx ? nextEx->Values().Find(type) : nullptr;
            if (!n)
                return false;
            nextValue = static_cast<float>(*n);
            if (const std::int32_t* c = currentEx ? currentEx->Values().Find(type) : nullptr)
                currentValue = static_cast<float>(*c);
            return true;
        };
        switch (item.UseCareer()) {
            case 1:
                take(7);
                break;
            case 2:
                take(9);
                break;
            case 3:
                take(11);
                break;
            case 0:
                // An item with career 0 tries all three types in turn, so when more than one is
                // present the last one found sets the next value.
                for (std::int32_t type : {7, 9, 11})
                    take(type);
                break;
            default:
                break;
        }
        std::size_t r = 0;
        for (const auto& [type, entry] : base) {
            (void)type;
            // Shows at most three rows, and fewer if either label list is shorter, since each step
            // uses the same index in both.
            if (r >= 3 || r >= rows)
                break;
            Engine::UI::Label* oldRow = m_oldAttribute[r].Get();
            Engine::UI::Label* newRow = m_newAttribute[r].Get();
            std::string value;
            const std::string name = NameValue(entry, &value);
            Shown(m_oldAttribute[r], true);
            Shown(m_newAttribute[r], true);
            if (oldRow)
                oldRow->set_text(name);
            if (newRow)
                newRow->set_text(name);
            // Only entries whose value is a range, such as "100-200", are kept in the preview. For
            // a plain "50" the two rows are hidden again and r does not advance, so the next entry
            // reuses them and no gap appears.
            if (value.find('-') == std::string::npos) {
                Shown(m_oldAttribute[r], false);
                Shown(m_newAttribute[r], false);
                continue;
            }
            if (Engine::UI::Label* v = ValueOf(newRow))
                v->set_text(Format("[66ff66] +({0})[-]", static_cast<int>(std::ceil(nextValue))));
            if (Engine::UI::Label* v = ValueOf(oldRow))
                v->set_text(Format("[ffcc99]+({0})[-]", static_cast<int>(std::ceil(currentValue))));
            ++r;
        }
        m_OreNum = 0;
        Text(m_strongNum, "0/" + std::to_string(BagCount(next->m_rate_item_id)));
        Text(m_moneyNum, std::to_string(next->m_coin));
        // Kept as a number for the coin check in IncreaseCallBack, so that check uses the price
        // the page is showing.
        m_NeedCoin = next->m_coin;
        // Null when the row names no known rate item; the block around the icon is then hidden,
        // except in review mode.
        const ItemDef* rateItem = ItemDefManagerInstance::instance().GetDataByID(next->m_rate_item_id);
        // A level that takes no rate item shows no rate block: a bare "0/0" with its - and + beside
        // an empty icon said nothing.
        if (Engine::UI::Sprite* icon = mstrongIcon.Get())
            if (Engine::Transform* block = icon->transform()->parent())
                block->sceneObject()->set_active(rateItem != nullptr || StoreReviewMgr::IsInReview);
        // The review build shows no rate item.
        if (StoreReviewMgr::IsInReview) {
            Shown(mstrongIcon, false);
            Shown(mRateItem, false);
        } else if (rateItem) {
            Sprite(mstrongIcon, rateItem->m_bagicon);
            // The quality frame is a child of the icon, and its sprite name comes from the cost
            // row rather than from the item definition.
            if (Engine::UI::Sprite* icon = mstrongIcon.Get())
                if (Engine::Transform* quality = icon->transform()->Find("quality"))
                    if (auto* s = quality->sceneObject()->GetComponent<Engine::UI::Sprite>())
                        s->set_spriteName(next->m_color);
            Text(mRateItem, "[FFDA9F]" + GameHelpers::Language(30030) + "[-][326AD3]" + rateItem->m_name +
                                "[-][FFDA9F]" + GameHelpers::Language(1013230) + "[-]");
        }
        // Red means that bound coins alone do not cover the price. The request can still go out,
        // because IncreaseCallBack also accepts enough ordinary coins.
        if (Engine::UI::Label* money = m_moneyNum.Get())
            money->set_color(next->m_coin > GameHelpers::playerData().m_bindCoin ? kRed
                                                                                 : Engine::Color::White());
        SetConsumeLabel();
        return;
    }
    // The final view, reached when there is no next row or the level is above the star limit. A
    // base value "100-200" with a bonus of "50" reads as 100-200 +(50), and a type without a bonus
    // shows the base value alone.
    std::size_t r = 0;
    for (const auto& [type, entry] : base) {
        if (r >= m_oldAttribute.size())
            break;
        Engine::UI::Label* oldRow = m_oldAttribute[r].Get();
        std::string value;
        const std::string name = NameValue(entry, &value);
        Shown(m_oldAttribute[r], true);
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
    // Reverses what EquipIntensifyItemChange has just shown: the full-strength mark replaces the
    // arrow, the cost block and the strengthen button.
    Shown(mObjFullStrength, true);
    Shown(m_arrow, false);
    Shown(mUseObject, false);
    Shown(m_increaseBtn, false);
}

// Table rates are in hundredths of a percent. A base of 2550 with 500 per rate item and three
// items gives (2550 + 1500) * 0.01 = 40.5, shown as "40%". The label rounds down, while m_rate
// keeps the fraction for the 100 checks in Add and AddFull.
void EquipIntensifyLeft::SetRate() {
    const Strength_costDef* next = NextRow();
    if (!next)
        return;
    const double rate =
        (static_cast<double>(next->m_rate) + static_cast<double>(next->m_rate_item_add) * m_OreNum) * 0.01;
    // Capped at 100, which is also the value at which Add and AddFull stop taking more items.
    m_rate = static_cast<float>(std::min(rate, 100.0));
    Text(m_oddsValue, Format("{0}%", static_cast<int>(std::floor(m_rate))));
}

void EquipIntensifyLeft::ShowNumber() {
    const Strength_costDef* next = NextRow();
    if (!next)
        return;
    Text(m_strongNum, std::to_string(m_OreNum) + "/" + std::to_string(BagCount(next->m_rate_item_id)));
}

// Recolours the price and leaves its text alone. It runs at the end of the preview and also on its
// own event, so the colour can follow a change in coins without a full redraw.
void EquipIntensifyLeft::SetConsumeLabel() {
    if (!m_CurrentItem)
        return;
    if (const Strength_costDef* next = NextRow()) {
        if (Engine::UI::Label* money = m_moneyNum.Get())
            money->set_color(next->m_coin > GameHelpers::playerData().m_bindCoin ? kRed
                                                                                 : Engine::Color::White());
        return;
    }
    // A missing row is expected at level 20, so that case is not logged. At other levels it is
    // reported, provided debug errors are switched on.
    if (m_CurrentItem->StrongLevel() != "20" && DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::UI,
                              Format("Strength_costDef 找不到数据 {0}",
                                     Key(*m_CurrentItem, StepUp(m_CurrentItem->iStrongLevel()))));
}

// Adds one rate item unless the rate is already full, since a further one would gain nothing. The
// count is limited to what the bag holds: with 3 owned and 3 chosen it stays at 3. SetRate must
// follow the change, because m_rate is not updated by itself.
void EquipIntensifyLeft::Add() {
    const Strength_costDef* next = NextRow();
    if (!next || m_rate >= 100)
        return;
    m_OreNum = static_cast<int>(std::min<std::int64_t>(m_OreNum + 1, BagCount(next->m_rate_item_id)));
    ShowNumber();
    SetRate();
}

// Repeats Add until the rate is full or the bag is used up. With 40% and 25 points per item, three
// items reach the cap even if ten are owned.
void EquipIntensifyLeft::AddFull() {
    const Strength_costDef* next = NextRow();
    if (!next)
        return;
    const std::int64_t owned = BagCount(next->m_rate_item_id);
    while (m_rate < 100) {
        Add();
        // A count still at 0 after Add means none are owned, and a count at the owned total means
        // Add cannot raise it further. Without these exits the loop would not end when the items
        // cannot bring the rate to 100.
        if (m_OreNum == 0 || m_OreNum >= owned)
            break;
    }
}

// The count stops at 0, so pressing minus with nothing chosen just redraws the same numbers.
void EquipIntensifyLeft::Substract() {
    if (!NextRow() || m_rate <= 0)
        return;
    m_OreNum = std::max(m_OreNum - 1, 0);
    ShowNumber();
    SetRate();
}

// Checks locally in order: an item chosen, its level below the star limit, and enough coins. The
// first failure shows its message and nothing is sent.
void EquipIntensifyLeft::IncreaseCallBack() {
    if (!m_CurrentItem) {
        Message(GameHelpers::GetLanguageString(800006));
        return;
    }
    if (m_CurrentItem->iStrongLevel() >= m_CurrentItem->CurrentStarsLimit()) {
        Message(GameHelpers::GetLanguageString(70044));
        return;
    }
    const PlayerData& player = GameHelpers::playerData();
    // Refuses only when neither purse covers the price by itself. With a price of 500, 300 bound
    // and 600 ordinary coins pass, but 300 and 400 do not, as the two are not added together.
    if (m_NeedCoin > player.m_bindCoin && m_NeedCoin > player.m_coin) {
        Message(GameHelpers::GetLanguageString(70052));
        return;
    }
    ProtoNetWorkMessage::c2gs_equip_intensify msg;
    msg.set_index(Worn(*m_CurrentItem) ? 2 : 1);
    msg.set_equip_id(m_CurrentItem->ID());
    msg.set_rate_item_num(m_OreNum);
    // Recorded before sending, so the item is known by the time a reply is handled; ReplyItem
    // depends on this record to find it.
    ForgeSentItems::instance().Sent(ForgeSentItems::Intensify, m_CurrentItem->ID());
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_equip_intensify);
    // Remembers the price paid for the tracking event sent on success. It has to be read now,
    // because the redraw after the reply replaces the label with the price of the following step.
    // Text that is not wholly a number, including an empty label, leaves the cost at 0.
    m_costCoin = 0;
    if (Engine::UI::Label* money = m_moneyNum.Get()) {
        const std::string& text = money->text();
        int value = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && ptr == text.data() + text.size())
            m_costCoin = value;
    }
    m_lastItem = m_CurrentItem;
}

// Null when no reply item is recorded, or when the player neither wears nor carries it any more.
// The reply handlers then skip the item update but still go on with the rest.
std::shared_ptr<Item> EquipIntensifyLeft::ReplyItem() const {
    const std::int64_t uuid = ForgeSentItems::instance().m_replyItem;
    return uuid ? FindOwned(uuid) : nullptr;
}

void EquipIntensifyLeft::PlayEffect(const char* name, Engine::Vector3 position, float scale) {
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>(name, 1);
    // Keeps a reference to the effect started last; a null result is stored too, so an older
    // effect is not mistaken for it.
    doudou = Engine::Ref<ParticleSystemBase>(effect);
    if (!effect)
        return;
    // Attached to the anchor before position and scale are set, since both are local values
    // measured from the parent.
    if (Engine::SceneObject* anchor = mEffectPostwo.Get())
        effect->transform()->SetParent(anchor->transform(), false);
    effect->transform()->set_localPosition(position);
    effect->transform()->set_localScale({scale, scale, scale});
    effect->AutoRemoveByLoopOnce();
}

// Passes the worn weapon's present level to the character's mesh. It reads the weapon slot and not
// the strengthened item, so the result handlers can call it for any gear. Each link from character
// to mesh may be absent, and then nothing happens.
void EquipIntensifyLeft::RefreshWeaponLook() {
    const EquipMent* weapon = GameHelpers::playerData().m_equips.GetEquipMent(EquipPart::Weapon);
    if (!weapon || !weapon->m_Item)
        return;
    MainCharacter* main = MainCharacter::instance();
    MainCharacterController* control = main ? main->m_control.Get() : nullptr;
    if (PlayerMeshControl* mesh = control ? control->MeshController() : nullptr)
        mesh->CheckWeaponStrong(weapon->m_Item->StrongLevel());
}

// Result 0 is success, 1 is a failure that also carries a star limit, and 2 to 6 are refusals with
// a message each. Any other code returns without a redraw.
void EquipIntensifyLeft::EquipIntensifyResult(std::int32_t result, std::int32_t strongLevel, Props baseStrong,
                                              std::int32_t starsLimit) {
    // The reply's own item, whatever the page shows by now.
    const std::shared_ptr<Item> item = ReplyItem();
    if (result == 0) {
        AudioPlayHelper::PlaySFX(4011);
        PlayEffect("ui-qianghuachenggong", effectPos, static_cast<float>(effectScale));
        if (item) {
            // Asks the next ShowStars to play the star effect. It must be set before the redraw
            // below, which is what reaches ShowStars.
            qianghuachenggong = true;
            google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::properity> list(baseStrong.begin(),
                                                                                    baseStrong.end());
            // A throw while applying the attribute list is logged and goes no further, so the new
            // level is still stored and the page still redraws.
            try {
                item->ChangeBaseStrongAttribute(&list, strongLevel);
            } catch (const std::exception& e) {
                DebugHelper::LogError(DebugTypeEnum::UI,
                                      std::string("strengthen reply refused: ") + e.what());
            }
            item->SetStrongLevel(strongLevel);
        }
        // Comes after the item has its new level, so the stars, the price and the next-step
        // preview are all worked out from it.
        EquipIntensifyItemChange(m_CurrentItem);
        UIEM::instance().OnEvent(UIEventEnum::MainPlayerBagList);
        UIEM::instance().OnEvent(UIEventEnum::EquipIntensifyRef);
        RefreshWeaponLook();
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(40030),
                                    std::int32_t{1}, static_cast<float>(m_costCoin), AssetType::Coin);
        return;
    }
    // Messages for results 2 to 6 in order, indexed by result minus 2: result 4 picks the third
    // entry, 1011668. A new code needs both an entry here and a wider range check.
    static constexpr int kTexts[] = {1013231, 1011334, 1011668, 1013232, 1011664};
    if (result == 1) {
        Message(GameHelpers::GetLanguageString(1011333));
        if (item)
            item->UpdateCurrentStarLimit(starsLimit);
    } else if (result >= 2 && result <= 6) {
        Message(GameHelpers::GetLanguageString(kTexts[result - 2]));
    } else {
        return;
    }
    EquipIntensifyItemChange(m_CurrentItem);
}

void EquipIntensifyLeft::EquipIconCallBack() {
    if (!m_CurrentItem)
        return;
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_NOTHING, m_CurrentItem, false);
}

// The tip wants an item object, so a temporary one with a count of 1 is made from the rate item's
// id. It does not come from the bag, so the tip opens even when the player owns none.
void EquipIntensifyLeft::OpenGoodsTip() {
    const Strength_costDef* next = NextRow();
    if (!next)
        return;
    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, std::make_shared<Item>(next->m_rate_item_id, 1),
                            true);
}

void EquipIntensifyLeft::ShowStars(int limit) {
    if (!m_CurrentItem) {
        for (const SpriteRef& star : m_stars)
            Shown(star, false);
        return;
    }
    // A real limit is written to the item first, then the raise button is worked out again because
    // it depends on that limit. With -1 the item's own limit stands.
    if (limit != -1) {
        m_CurrentItem->UpdateCurrentStarLimit(limit);
        UpdateStarBtn();
    }
    const int level = m_CurrentItem->iStrongLevel();
    const int cap = m_CurrentItem->CurrentStarsLimit();
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        Engine::UI::Sprite* star = m_stars[i].Get();
        if (!star)
            continue;
        const int n = static_cast<int>(i) + 1;
        Shown(star->sceneObject(), false);
        // Stars up to the limit are visible, and those up to the level are lit. With level 3,
        // limit 5 and ten sprites, stars 1 to 3 are on, 4 and 5 are off, and 6 to 10 stay hidden.
        if (n <= cap) {
            Shown(star->sceneObject(), true);
            star->set_spriteName(n <= level ? kStarOn : kStarOff);
        }
        // The effect moves to the star just reached. Switching it off and on again restarts it
        // even if it is still active from the previous success, and clearing the flag keeps later
        // redraws from replaying it.
        if (n == level && qianghuachenggong) {
            if (Engine::SceneObject* effect = effect_shengxing.Get()) {
                effect->transform()->set_position(star->transform()->position());
                effect->set_active(false);
                effect->set_active(true);
            }
            qianghuachenggong = false;
        }
    }
    if (level >= 12)
        Shown(m_reverseBtn, false);
}

void EquipIntensifyLeft::UpdateStars(std::int32_t limit) {
    // The new cap belongs to the item of the request, whatever the page shows by now.
    if (const std::shared_ptr<Item> item = ReplyItem())
        item->UpdateCurrentStarLimit(limit);
    // Button and stars are redrawn once the limit is stored, since both read it from the item.
    UpdateStarBtn();
    ShowStars(-1);
}

// The raise is offered when the level has reached the current limit and the item's definition
// allows a higher one. Level 5 with limit 5 and a maximum of 12 shows the button; limit 12 with
// the same maximum hides it.
void EquipIntensifyLeft::UpdateStarBtn() {
    bool show = false;
    if (m_CurrentItem) {
        const ItemDef* def = m_CurrentItem->info();
        const int cap = m_CurrentItem->CurrentStarsLimit();
        show = cap == m_CurrentItem->iStrongLevel() && def && cap < def->m_starLimit;
    }
    Shown(m_StarUpBtn, show);
}

// Asks for a star-limit raise, with a confirmation that names the price unless the player has
// turned that off for this item.
void EquipIntensifyLeft::RequestAddStar() {
    if (!m_CurrentItem)
        return;
    if (!isShowTip) {
        SendMsg();
        return;
    }
    // This table is keyed by the next level alone, unlike the strengthen costs, whose key also
    // includes quality and use level.
    const StrengthStar_costDef* row =
        StrengthStar_costDefManagerInstance::instance().GetDataByID(StepUp(m_CurrentItem->iStrongLevel()));
    if (!row)
        return;
    switch (row->m_addOn_costType) {
        case 1:
        case 3:
            costType = GameHelpers::Language(60151);
            break;
        case 2:
            costType = GameHelpers::Language(27028);
            break;
        case 4:
            costType = GameHelpers::Language(80000011);
            break;
        default:
            break;
    }
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The three texts are joined first and formatted as one, so the placeholder for the cost may
    // sit in any of them.
    const std::string text =
        Format(GameHelpers::Language(1011269) + costType + GameHelpers::Language(1013233), row->m_addOn_cost);
    // The callbacks hold a Ref rather than this, and test it before use, because the hint is a
    // separate window that may still be open when the page is gone.
    Engine::Ref<EquipIntensifyLeft> self(this);
    hint->SetHint(
        HintType::Both | HintType::Remember | HintType::Text, text, GameHelpers::Language(70002),
        [] { UIManager::instance().CloseUI<UICommonHint>(); }, GameHelpers::Language(70001),
        [self] {
            if (EquipIntensifyLeft* page = self.Get())
                page->SendMsg();
            UIManager::instance().CloseUI<UICommonHint>();
        },
        false, GameHelpers::Language(21155000),
        [self](bool) {
            if (EquipIntensifyLeft* page = self.Get())
                page->isShowTip = false;
        });
}

// Reached either from the confirmation or directly when it is turned off. The item is checked
// again because the selection can change between opening the hint and confirming it.
void EquipIntensifyLeft::SendMsg() {
    if (!m_CurrentItem)
        return;
    ProtoNetWorkMessage::c2gs_equip_stars_up msg;
    msg.set_index(Worn(*m_CurrentItem) ? 2 : 1);
    msg.set_equip_id(m_CurrentItem->ID());
    ForgeSentItems::instance().Sent(ForgeSentItems::StarsUp, m_CurrentItem->ID());
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_equip_stars_up);
}

// Uses the row of the level the item has now, not the next one, as the revert price belongs to the
// level being given up. That price is recorded with the request as its coin spend.
void EquipIntensifyLeft::SendRevert() {
    if (!m_CurrentItem)
        return;
    const Strength_costDef* row = Strength_costDefManagerInstance::instance().GetDataByID(
        Key(*m_CurrentItem, m_CurrentItem->iStrongLevel()));
    if (!row)
        return;
    ProtoNetWorkMessage::c2gs_equip_revert msg;
    msg.set_index(Worn(*m_CurrentItem) ? 2 : 1);
    msg.set_equip_id(m_CurrentItem->ID());
    ForgeSentItems::instance().Sent(
        ForgeSentItems::Revert, m_CurrentItem->ID(),
        ForgeSentItems::Spend{GameHelpers::Language(1011112), static_cast<float>(row->m_release_cost),
                              AssetType::Coin});
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_equip_revert);
}

// Shows the revert price and asks for confirmation. If the player has chosen not to see the
// question again, the request goes out at once.
void EquipIntensifyLeft::ReverseCallBack() {
    if (!m_CurrentItem) {
        Message(GameHelpers::GetLanguageString(800006));
        return;
    }
    const std::int32_t key = Key(*m_CurrentItem, m_CurrentItem->iStrongLevel());
    const Strength_costDef* row = Strength_costDefManagerInstance::instance().GetDataByID(key);
    // Without the level's row there is no price to show or pay: nothing is asked.
    if (!row) {
        DebugHelper::LogError(DebugTypeEnum::UI, Format("Strength_costDef 找不到数据 {0}, ItemID = {1}", key,
                                                        m_CurrentItem->ItemID()));
        return;
    }
    if (UIManager::instance().DontShowAgain(m_dontShowName)) {
        SendRevert();
        return;
    }
    id_ex = key;
    costStr = std::to_string(row->m_release_cost);
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    Engine::Ref<EquipIntensifyLeft> self(this);
    hint->SetHint(
        HintType::Both | HintType::Remember | HintType::Text, Format(GameHelpers::Language(1011268), costStr),
        GameHelpers::Language(70002), [] { UIManager::instance().CloseUI<UICommonHint>(); },
        GameHelpers::Language(70001),
        [self] {
            if (EquipIntensifyLeft* page = self.Get())
                page->SendRevert();
            UIManager::instance().CloseUI<UICommonHint>();
        },
        false, GameHelpers::Language(1011614),
        [self](bool on) {
            if (EquipIntensifyLeft* page = self.Get())
                page->ToggleAction(on);
        });
}

// The choice is kept in UIManager under m_dontShowName, not in a member of the page, so selecting
// other gear does not bring the question back as it does for the star raise.
void EquipIntensifyLeft::ToggleAction(bool on) {
    if (on)
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
}

void EquipIntensifyLeft::EquipRevertResult(std::int32_t result) {
    const std::shared_ptr<Item> item = ReplyItem();
    if (result == 0) {
        AudioPlayHelper::PlaySFX(4011);
        PlayEffect("ui_huanyuanchenggong", {0, 0, 0}, 1);
        if (item) {
            // A null list with level 0 goes in place of the strengthen bonus, then the item itself
            // is reverted. Both happen before the redraw, which reads the level to hide the revert
            // button and reset the stars.
            item->ChangeBaseStrongAttribute(nullptr, 0);
            item->RevertEquipment();
        }
        EquipIntensifyItemChange(m_CurrentItem);
        UIEM::instance().OnEvent(UIEventEnum::MainPlayerBagList);
        UIEM::instance().OnEvent(UIEventEnum::EquipIntensifyRef);
        RefreshWeaponLook();
    } else if (result == 1) {
        Message(GameHelpers::GetLanguageString(1011111));
        EquipIntensifyItemChange(m_CurrentItem);
    }
}
