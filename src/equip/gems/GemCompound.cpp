/*
 * Runs the gem compound page: a filtered, sorted list of gem cells on one side and the compound
 * panel on the other, joined by UI events. A tapped cell sends its gem to the panel and itself to
 * the list, which moves the selection marker. The panel fills its material slots from one or two
 * stacks, then plays an effect and sends the request a second later. GemCompoundRecaver refreshes
 * or resets both sides and lets the panel start another compound.
 */
#include "equip/gems/GemCompound.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "config/ItemDefManager.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<GemCompoundItem> GemCompoundItem::s_class =
    Engine::ClassInfo<GemCompoundItem>("GemCompoundItem")
        .Field("mIcon", &GemCompoundItem::mIcon)
        .Field("mXiushi", &GemCompoundItem::mXiushi)
        .Field("mNum", &GemCompoundItem::mNum)
        .Field("mLock", &GemCompoundItem::mLock)
        .Field("mLevel", &GemCompoundItem::mLevel);

const Engine::ClassInfo<GemCompoundRight> GemCompoundRight::s_class =
    Engine::ClassInfo<GemCompoundRight>("GemCompoundRight")
        .Field("mTypesGrid", &GemCompoundRight::mTypesGrid)
        .Field("mGems", &GemCompoundRight::mGems)
        .Field("mGemsGrid", &GemCompoundRight::mGemsGrid)
        .Field("mTypeBtn", &GemCompoundRight::mTypeBtn)
        .Field("mBox", &GemCompoundRight::mBox)
        .Field("mChoose", &GemCompoundRight::mChoose)
        .Field("mTypeObj", &GemCompoundRight::mTypeObj)
        .Field("mTetil", &GemCompoundRight::mTetil)
        .Field("mEmpty", &GemCompoundRight::mEmpty)
        .Method("ScreenBtnCallBack", &GemCompoundRight::ScreenBtnCallBack);

const Engine::ClassInfo<GemCompoundLeft> GemCompoundLeft::s_class =
    Engine::ClassInfo<GemCompoundLeft>("GemCompoundLeft")
        .Field("mGemResult", &GemCompoundLeft::mGemResult)
        .Field("mGemResultName", &GemCompoundLeft::mGemResultName)
        .Field("mConsumeNum", &GemCompoundLeft::mConsumeNum)
        .Field("mOnKeyConsumeNum", &GemCompoundLeft::mOnKeyConsumeNum)
        .Field("mGemMaterial", &GemCompoundLeft::mGemMaterial)
        .Field("mGemMaterialName", &GemCompoundLeft::mGemMaterialName)
        .Field("meffectPos", &GemCompoundLeft::meffectPos)
        .Field("mHint", &GemCompoundLeft::mHint)
        .Method("CompoundBtnCallBack", &GemCompoundLeft::CompoundBtnCallBack)
        .Method("OneKeyBtnCallBack", &GemCompoundLeft::OneKeyBtnCallBack);

namespace {

// The compound page's hints: how the slots fill, and an empty gem list.
constexpr int kChooseGems = 1011541;
constexpr int kNoGems = 1011542;
constexpr int kNoGemsOfType = 1011543;

// The type buttons are named after the stone types; a click reads its type back from the name.
constexpr std::array<std::string_view, 12> kTypeNames{"NONE",
                                                      "Item_Stone_Type_HP",
                                                      "Item_Stone_Type_Atk",
                                                      "Item_Stone_Type_Magic_Atk",
                                                      "Item_Stone_Type_Dow_Atk",
                                                      "Item_Stone_Type_Def",
                                                      "Item_Stone_Type_Magic_Def",
                                                      "Item_Stone_Type_Hit",
                                                      "Item_Stone_Type_Miss",
                                                      "Item_Stone_Type_Crit",
                                                      "Item_Stone_Type_Crit_Dodge",
                                                      "Item_Stone_Type_Exp"};

using FloatingText::Message;

using WidgetSet::Active;

// Layout references may be unset, so these setters skip a null widget and callers can pass Get()
// unchecked.
void SetSprite(Engine::UI::Sprite* sprite, const std::string& name) {
    if (sprite)
        sprite->set_spriteName(name);
}

void SetText(Engine::UI::Label* label, const std::string& text) {
    if (label)
        label->set_text(text);
}

// A price shows with its word, which the layout puts under it, or not at all.
void SetPrice(Engine::UI::Label* label, const std::string& text) {
    SetText(label, text);
    if (label)
        label->sceneObject()->set_active(!text.empty());
}

// Type 0 is the unfiltered choice and no real stone type, so its caption comes from the language
// table.
std::string TypeCaption(int type) {
    return type == 0 ? GameHelpers::Language(30015)
                     : GameHelpers::instance().GetStoneTypeName(static_cast<eItemStoneType>(type), true);
}

using HintWindow::CloseHint;

}  // namespace

// --- cell ---

void GemCompoundItem::OnStart() {
    Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject* sender) {
        ItemCallBack(sender);
    };
}

// A null gem blanks the cell, and ItemCallBack then ignores taps on it. m_num is left as it was,
// so m_Item is what tells whether a cell is filled.
void GemCompoundItem::SetData(std::shared_ptr<Item> gem) {
    m_Item = std::move(gem);
    if (!m_Item) {
        SetText(mNum.Get(), "");
        SetSprite(mIcon.Get(), "");
        SetText(mLevel.Get(), "");
        Active(mLock.Get(), false);
        return;
    }
    SetSprite(mIcon.Get(), m_Item->Icon());
    m_num = m_Item->number();
    // The count turns red below m_jug and green from it upwards: with m_jug at 3, a stack of 2
    // shows a red 2 before "/3" and a stack of 3 a green one.
    SetText(mNum.Get(), Format(m_num < m_jug ? "[FF0033]{0}[-]/{1}" : "[00CC33]{0}[-]/{1}", m_num, m_jug));
    Active(mLock.Get(), m_Item->Bind() == 1);
    SetText(mLevel.Get(), std::to_string(m_Item->UseLevel()) + "级");
}

void GemCompoundItem::ItemCallBack(Engine::SceneObject* sender) {
    (void)sender;
    if (!m_Item)
        return;
    // A compose id of 0 means the gem makes nothing further, so the tap ends in a message and the
    // selection stays as it was. A gem without a table row is not stopped here.
    if (const StoneDef* row = StoneDefManagerInstance::instance().GetDataByID(m_Item->ItemID());
        row && row->m_compose_id == 0) {
        Message(GameHelpers::Language(800008));
        return;
    }
    // The panel listens for the gem and the list for the cell, since the marker has to be attached
    // to the cell's own object.
    UIEM::instance().OnEvent(UIEventEnum::GemCompoundItemChange, m_Item);
    UIEM::instance().OnEvent<GemCompoundItem*>(UIEventEnum::GemCompoundChooseChange, this);
}

// --- list ---

bool GemCompoundRight::Comparison(const Item& a, const Item& b) {
    // Tuples compare from left to right and the larger key comes first: stacks of more than 2,
    // then higher type, level and count. A stack of 5 at level 1 therefore precedes a stack of 2
    // at level 9. Equal keys give false both ways, as the sort requires.
    const auto key = [](const Item& i) {
        return std::make_tuple(i.number() > 2 ? 1 : 0, i.detailtype(), i.UseLevel(), i.number());
    };
    return key(a) > key(b);
}

// Clones the template into the grid and records the new cell in m_boxs, empty and active. It does
// not lay out the grid, so callers reposition once they have added all they need. Returns null
// when the template, the grid or the cell component is missing.
GemCompoundItem* GemCompoundRight::AddBox() {
    GemCompoundItem* templ = mBox.Get();
    Engine::UI::Grid* grid = mGemsGrid.Get();
    if (!templ || !grid)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*templ->sceneObject(), grid->transform());
    if (!copy)
        return nullptr;
    copy->set_active(true);
    copy->transform()->set_localPosition({0, 0, 0});
    copy->transform()->set_localScale({1, 1, 1});
    GemCompoundItem* cell = copy->GetComponent<GemCompoundItem>();
    if (cell) {
        cell->SetData(nullptr);
        m_boxs.emplace_back(cell);
    }
    return cell;
}

void GemCompoundRight::OnStart() {
    // The starting position is saved before the first reset, because Recaver(true) moves the panel
    // back to it.
    if (Engine::UI::Panel* panel = mGems.Get())
        BoxPanelPos = panel->transform()->localPosition();
    Engine::SceneObject* templ = mTypeBtn.Get();
    Engine::UI::Grid* grid = mTypesGrid.Get();
    if (templ && grid)
        for (int i = 0; i < static_cast<int>(kTypeNames.size()); ++i) {
            Engine::SceneObject* button = Engine::SceneObject::Instantiate(*templ, grid->transform());
            if (!button)
                continue;
            button->transform()->set_localPosition({0, 0, 0});
            button->transform()->set_localScale({1, 1, 1});
            button->set_active(true);
            // The name is the button's key: TypeBtnCallBack looks it up in kTypeNames to learn the
            // type, so renaming a button would make its clicks do nothing.
            button->set_name(std::string(kTypeNames[static_cast<std::size_t>(i)]));
            if (Engine::Transform* label = button->transform()->Find("Label"))
                SetText(label->sceneObject()->GetComponent<Engine::UI::Label>(), TypeCaption(i));
            Engine::UI::EventListener::Get(button)->onClick = [this](Engine::SceneObject* sender) {
                TypeBtnCallBack(sender);
            };
            m_typebtns.emplace_back(button);
        }
    // Selecting a type already runs SetToggle, which makes a cell for each listed gem. The
    // BoxInitNum cells below are added to those as empty ones.
    if (!m_typebtns.empty())
        TypeBtnCallBack(m_typebtns.front().Get());
    if (grid)
        grid->Reposition();
    for (int i = 0; i < BoxInitNum; ++i)
        AddBox();
    if (Engine::UI::Grid* gems = mGemsGrid.Get())
        gems->Reposition();
    Recaver(true);
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::GemCompoundRecaver, this, &GemCompoundRight::Recaver);
    ui.AddEvent(UIEventEnum::GemCompoundOneKey, this, &GemCompoundRight::OneKeyCallBack);
    ui.AddEvent(UIEventEnum::GemCompoundChooseChange, this, &GemCompoundRight::GemCompoundChooseChange);
    m_subscribed = true;
}

void GemCompoundRight::OnDestroy() {
    // Without OnStart there is nothing to remove; the flag also keeps a second call from removing
    // the handlers twice.
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::GemCompoundRecaver, this, &GemCompoundRight::Recaver);
    ui.RemoveEvent(UIEventEnum::GemCompoundOneKey, this, &GemCompoundRight::OneKeyCallBack);
    ui.RemoveEvent(UIEventEnum::GemCompoundChooseChange, this, &GemCompoundRight::GemCompoundChooseChange);
}

// Applies a type filter: finds the type from the button's name, recolours the buttons, rebuilds
// the list and flips the drop-down. A null sender or an unknown name changes nothing.
void GemCompoundRight::TypeBtnCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    const auto found = std::find(kTypeNames.begin(), kTypeNames.end(), sender->name());
    if (found == kTypeNames.end())
        return;
    // The position in kTypeNames is cast straight to eItemStoneType, so the order of the names
    // must follow the enum's values.
    const int type = static_cast<int>(found - kTypeNames.begin());
    SetText(mTetil.Get(), TypeCaption(type));
    for (const auto& ref : m_typebtns)
        if (Engine::SceneObject* button = ref.Get()) {
            const bool chosen = button == sender;
            if (Engine::Transform* bg = button->transform()->Find("Background"))
                if (auto* sprite = bg->sceneObject()->GetComponent<Engine::UI::Sprite>()) {
                    sprite->set_spriteName(chosen ? TYPE_BTN_CHOOSE : TYPE_BTN_NOCHOOSE);
                    sprite->MakePixelPerfect();
                }
            if (Engine::Transform* label = button->transform()->Find("Label"))
                if (auto* text = label->sceneObject()->GetComponent<Engine::UI::Label>())
                    text->set_color(chosen ? Engine::Color{226 / 255.f, 226 / 255.f, 226 / 255.f, 1}
                                           : Engine::Color{246 / 255.f, 155 / 255.f, 121 / 255.f, 1});
        }
    SetToggle(static_cast<eItemStoneType>(type));
    // This flips the drop-down rather than closing it: a click on a button in the open list closes
    // it, but a call made while it is closed opens it.
    ScreenBtnCallBack();
}

void GemCompoundRight::ScreenBtnCallBack() {
    if (Engine::SceneObject* drop = mTypeObj.Get())
        drop->set_active(!drop->active());
}

// Rebuilds the list for a type from the gems now in the bag. Cells are reused in order and added
// when the gems outnumber them; they are never removed, so m_boxs only grows.
void GemCompoundRight::SetToggle(eItemStoneType type) {
    CurrentType = type;
    SortGemList.clear();
    for (const auto& gem : GameHelpers::playerData().m_items.GetPackageTypeItem(eItemType::GEM_ITEM))
        if (gem && (type == eItemStoneType::NONE || gem->detailtype() == static_cast<std::int32_t>(type)))
            SortGemList.push_back(gem);
    // A stable sort keeps gems with equal keys in bag order, so they don't change places between
    // refreshes.
    std::stable_sort(SortGemList.begin(), SortGemList.end(),
                     [](const auto& a, const auto& b) { return Comparison(*a, *b); });
    // With no gem to list, the empty cells give way to the words that say so.
    for (const auto& ref : m_boxs)
        if (GemCompoundItem* cell = ref.Get()) {
            // Every cell is emptied before the refill, otherwise those past the end of a shorter
            // list would still show gems from the last one.
            cell->SetData(nullptr);
            cell->sceneObject()->set_active(!SortGemList.empty());
        }
    for (std::size_t i = 0; i < SortGemList.size(); ++i) {
        GemCompoundItem* cell = i < m_boxs.size() ? m_boxs[i].Get() : AddBox();
        if (cell)
            cell->SetData(SortGemList[i]);
    }
    if (Engine::UI::Grid* grid = mGemsGrid.Get())
        grid->Reposition();
    // An empty list says so, and whether it is the filter that empties it.
    if (Engine::UI::Label* empty = mEmpty.Get()) {
        empty->sceneObject()->set_active(SortGemList.empty());
        empty->set_text(GameHelpers::Language(type == eItemStoneType::NONE ? kNoGems : kNoGemsOfType));
    }
    // The marker goes when nothing is chosen or the chosen stack is down to 2 or fewer. Passing
    // null hides only the marker; CurrentItem stays, so OneKeyCallBack can still report the short
    // stack.
    if (!CurrentItem || CurrentItem->number() <= 2)
        GemCompoundChooseChange(nullptr);
}

void GemCompoundRight::GemCompoundChooseChange(GemCompoundItem* cell) {
    Engine::SceneObject* choose = mChoose.Get();
    if (!cell) {
        Active(choose, false);
        return;
    }
    CurrentItem = cell->m_Item;
    if (!choose)
        return;
    choose->set_active(true);
    // There is one marker for the whole list. It becomes a child of the chosen cell, and the zero
    // local position puts it at that cell's origin.
    choose->transform()->SetParent(cell->transform(), false);
    choose->transform()->set_localPosition({0, 0, 0});
}

void GemCompoundRight::OneKeyCallBack() {
    if (CurrentItem && CurrentItem->number() <= 2)
        Message(GameHelpers::Language(1011158));
}

// Without reset the list is rebuilt under the current filter and keeps its scroll position, as
// suits a change in the bag. With reset the choice, filter, drop-down and scroll position all
// return to their starting state.
void GemCompoundRight::Recaver(bool reset) {
    if (!reset) {
        SetToggle(CurrentType);
        return;
    }
    // Cleared before the filter is applied, so that SetToggle finds nothing chosen and hides the
    // marker.
    CurrentItem = nullptr;
    if (!m_typebtns.empty())
        TypeBtnCallBack(m_typebtns.front().Get());
    // The type click just above flipped the drop-down and may have opened it, so closing it has to
    // come after.
    Active(mTypeObj.Get(), false);
    if (Engine::UI::Panel* panel = mGems.Get()) {
        // Clip offset and position are restored together, because scrolling moves both. The spring
        // gets the same target, or it could pull the panel back towards an older one.
        panel->set_clipOffset({0, 0});
        panel->transform()->set_localPosition(BoxPanelPos);
        if (auto* spring = panel->sceneObject()->GetComponent<Engine::UI::SpringPanel>())
            spring->set_target(BoxPanelPos);
    }
}

// --- compound panel ---

void GemCompoundLeft::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::GemCompoundItemChange, this, &GemCompoundLeft::ItemChangeHandler);
    ui.AddEvent(UIEventEnum::GemCompoundRecaver, this, &GemCompoundLeft::Recaver);
    m_subscribed = true;
}

// The button captions are fetched once here for the confirmation window, then the panel starts out
// empty.
void GemCompoundLeft::OnStart() {
    ok = GameHelpers::Language(70001);
    c = GameHelpers::Language(70002);
    Recaver(true);
}

void GemCompoundLeft::OnDestroy() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::GemCompoundItemChange, this, &GemCompoundLeft::ItemChangeHandler);
    ui.RemoveEvent(UIEventEnum::GemCompoundRecaver, this, &GemCompoundLeft::Recaver);
}

// Shows a stack in material slot i, with the lock if the stack is bound. An index past the slots
// is ignored, and a layout with fewer name labels than slots, or without a "lock" child, is
// accepted.
void GemCompoundLeft::ShowSlot(std::size_t i, const Item& stack) {
    if (i >= mGemMaterial.size())
        return;
    if (Engine::UI::Sprite* slot = mGemMaterial[i].Get()) {
        slot->set_spriteName(stack.Icon());
        if (Engine::Transform* lock = slot->transform()->Find("lock"))
            lock->sceneObject()->set_active(stack.Bind() == 1);
    }
    if (i < mGemMaterialName.size())
        SetText(mGemMaterialName[i].Get(), stack.Name());
}

void GemCompoundLeft::ClearSlot(std::size_t i) {
    if (i >= mGemMaterial.size())
        return;
    if (Engine::UI::Sprite* slot = mGemMaterial[i].Get()) {
        slot->set_spriteName("");
        if (Engine::Transform* lock = slot->transform()->Find("lock"))
            lock->sceneObject()->set_active(false);
    }
    if (i < mGemMaterialName.size())
        SetText(mGemMaterialName[i].Get(), "");
}

// Shows what the row's gem turns into and the price of a single compound. When the resulting item
// is not in the table, the icon and name stay as they were and only the price changes.
void GemCompoundLeft::ShowResult(const StoneDef& row, bool bound) {
    if (const ItemDef* next = ItemDefManagerInstance::instance().GetDataByID(row.m_compose_id)) {
        SetSprite(mGemResult.Get(), next->m_bagicon);
        SetText(mGemResultName.Get(), next->m_name);
        if (Engine::UI::Sprite* result = mGemResult.Get())
            if (Engine::Transform* lock = result->transform()->Find("lock"))
                lock->sceneObject()->set_active(bound);
    }
    SetPrice(mConsumeNum.Get(), std::to_string(row.m_compose_coin));
}

void GemCompoundLeft::ClearResult() {
    SetSprite(mGemResult.Get(), "");
    SetText(mGemResultName.Get(), "");
    if (Engine::UI::Sprite* result = mGemResult.Get())
        if (Engine::Transform* lock = result->transform()->Find("lock"))
            lock->sceneObject()->set_active(false);
    SetPrice(mConsumeNum.Get(), "");
    SetPrice(mOnKeyConsumeNum.Get(), "");
}

// Takes a tapped gem in one of two ways. It either becomes the chosen stack, replacing whatever
// was there, or it tops up a chosen stack that is too small for a compound. If a compound takes 3,
// a stack of 2 followed by a matching stack of 5 fills the slots from both, while 1 followed by 1
// falls short, so the second simply becomes the new choice.
void GemCompoundLeft::ItemChangeHandler(std::shared_ptr<Item> gem) {
    if (!gem)
        return;
    const std::size_t slots = mGemMaterial.size();
    const auto chooseStack = [&](bool clearOthers) {
        m_CurrentItem = gem;
        m_FillItem = nullptr;
        ShowHint();
        const std::int32_t n = gem->number();
        // A short stack fills as many slots as it has gems, a sufficient one fills them all. The
        // max keeps a negative count from turning into a huge unsigned number.
        const std::size_t shown = n < kGemsPerCompound ? static_cast<std::size_t>(std::max(n, 0)) : slots;
        for (std::size_t i = 0; i < slots; ++i) {
            if (i < shown)
                ShowSlot(i, *gem);
            else if (clearOthers)
                ClearSlot(i);
        }
        // Too few gems for a compound: no result or price shows until a second stack tops this one
        // up.
        if (n < kGemsPerCompound) {
            ClearResult();
            return;
        }
        const StoneDef* row = StoneDefManagerInstance::instance().GetDataByID(gem->ItemID());
        if (!row)
            return;
        ShowResult(*row, gem->Bind() == 1);
        // The one-key price covers every whole compound in the stack: at 100 coins and 3 gems
        // each, 7 gems make 2 and cost 200. The cast comes before the multiplication so that the
        // product is computed in 64 bits.
        SetPrice(mOnKeyConsumeNum.Get(),
                 std::to_string(static_cast<std::int64_t>(row->m_compose_coin) * (n / kGemsPerCompound)));
    };
    // With nothing chosen the slots are already blank, so there are none to clear.
    if (!m_CurrentItem) {
        chooseStack(false);
        return;
    }
    const Item& current = *m_CurrentItem;
    // A top-up needs the same type and level, a chosen stack of at most 2, no earlier fill, a
    // different stack and enough gems between the two. With a fill already in place, a further tap
    // starts over with the new gem.
    const bool topsUp = gem->detailtype() == current.detailtype() && gem->UseLevel() == current.UseLevel() &&
                        current.number() <= 2 && !m_FillItem && gem != m_CurrentItem &&
                        current.number() + gem->number() >= kGemsPerCompound;
    if (!topsUp) {
        chooseStack(true);
        return;
    }
    m_FillItem = gem;
    // The chosen stack keeps the first slots and the fill takes the rest: with 2 gems chosen,
    // filling starts at index 2.
    for (std::size_t i = static_cast<std::size_t>(std::max(current.number(), 0)); i < slots; ++i)
        ShowSlot(i, *gem);
    const StoneDef* row = StoneDefManagerInstance::instance().GetDataByID(gem->ItemID());
    if (!row)
        return;
    // One bound stack among the two is enough to show the result as bound.
    ShowResult(*row, current.Bind() == 1 || gem->Bind() == 1);
    // One-key compounding works on the chosen stack alone, which is too small here, so it has no
    // price.
    SetPrice(mOnKeyConsumeNum.Get(), "");
}

void GemCompoundLeft::CompoundBtnCallBack() {
    if (!m_CurrentItem) {
        Message(GameHelpers::Language(1011328));
        return;
    }
    // A compound is already under way; Recaver clears the flag and makes the button work again.
    if (m_compound)
        return;
    if (!m_FillItem) {
        m_comType = 0;
        Begin();
        return;
    }
    // Mixing two stacks needs the player's consent first; a single stack goes ahead at once.
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The panel may be destroyed, reset or already compounding by the time the player answers, so
    // the Ref and both conditions are checked again in the callback.
    Engine::Ref<GemCompoundLeft> self(this);
    hint->SetHint(
        HintType::Both | HintType::Text, GameHelpers::Language(1013238), c, [] { CloseHint(); }, ok,
        [self] {
            if (GemCompoundLeft* panel = self.Get(); panel && panel->m_CurrentItem && !panel->m_compound) {
                panel->m_comType = 0;
                panel->Begin();
            }
            CloseHint();
        });
}

void GemCompoundLeft::OneKeyBtnCallBack() {
    if (!m_CurrentItem) {
        Message(GameHelpers::Language(1011327));
        return;
    }
    if (m_CurrentItem->number() <= 2) {
        Message(GameHelpers::Language(1013237));
        return;
    }
    if (m_compound)
        return;
    // One-key requests carry the stack's binding in the type, 1 for unbound and 2 for bound; type
    // 0 is the single compound.
    m_comType = m_CurrentItem->Bind() == 0 ? 1 : 2;
    Begin();
}

// Turns the current choice into a request. Only a single compound fills in the bound count, and
// one-key types send 0. If a compound takes 3, an unbound stack of 2 topped up from a bound one
// gives 3 - 2 = 1, and a bound stack used alone gives 3.
ProtoNetWorkMessage::c2gs_stone_compose GemCompoundLeft::BuildRequest() const {
    ProtoNetWorkMessage::c2gs_stone_compose request;
    if (!m_CurrentItem)
        return request;
    request.set_item_data_id(m_CurrentItem->ItemID());
    request.set_compose_type(m_comType);
    std::int32_t bound = 0;
    if (m_comType == 0) {
        if (m_FillItem) {
            if (m_CurrentItem->Bind() == 1)
                bound = m_CurrentItem->number();
            else if (m_FillItem->Bind() == 1)
                bound = kGemsPerCompound - m_CurrentItem->number();
        } else if (m_CurrentItem->Bind() == 1) {
            bound = kGemsPerCompound;
        }
    }
    request.set_binded_num(bound);
    return request;
}

// Starts the effect, the sound and the delayed request, then blocks further presses through
// m_compound. Callers check first that a gem is chosen and no compound is running. A missing
// effect or anchor does not stop the request.
void GemCompoundLeft::Begin() {
    if (auto* effect = EffectManager::instance().Play<ParticleSystemBase>("ui_baoshihecheng", 1)) {
        mEffect = Engine::Ref<ParticleSystemBase>(effect);
        if (Engine::SceneObject* anchor = meffectPos.Get()) {
            effect->transform()->SetParent(anchor->transform(), false);
            effect->transform()->set_localPosition({0, 0, 0});
            effect->transform()->set_localScale({1, 1, 1});
        }
        effect->AutoRemoveByTime(2);
    }
    AudioPlayHelper::PlaySFX(4003);
    // Built now: a gem chosen while the request waits is not the one the player pressed for.
    StartRoutine(Send(BuildRequest()));
    m_compound = true;
}

// The request is taken by value so that the coroutine owns it through the wait; a reference to the
// caller's temporary would be dangling when it resumes.
Engine::Routine GemCompoundLeft::Send(ProtoNetWorkMessage::c2gs_stone_compose request) {
    co_await Engine::Seconds{1.0f};
    // A reset during the wait (a tab switch) leaves nothing chosen: nothing goes out.
    if (!m_CurrentItem)
        co_return;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_stone_compose);
}

// Ends the running compound and decides whether the choice survives. Without reset the stack is
// looked up again by ID and stays chosen if more than 2 gems remain: 7 gems less 3 leave 4 and it
// stays, 5 less 3 leave 2 and the panel is cleared. A stack that is used up is no longer found and
// clears it too.
void GemCompoundLeft::Recaver(bool reset) {
    m_compound = false;
    if (!reset && m_CurrentItem) {
        m_CurrentItem = GameHelpers::playerData().m_items.GetPackageItemByID(m_CurrentItem->ID());
        if (m_CurrentItem && m_CurrentItem->number() > 2)
            return;
    }
    ClearResult();
    for (std::size_t i = 0; i < mGemMaterial.size(); ++i)
        ClearSlot(i);
    m_CurrentItem = nullptr;
    m_FillItem = nullptr;
    ShowHint();
}

// Empty slots say how they fill; the hint goes once a gem is chosen.
void GemCompoundLeft::ShowHint() {
    if (Engine::UI::Label* hint = mHint.Get()) {
        hint->set_text(GameHelpers::Language(kChooseGems));
        hint->sceneObject()->set_active(!m_CurrentItem);
    }
}
