/*
 * Draws the selected piece of equipment with its gem holes and turns a click on a hole into an
 * event for the list beside it or into a confirmation hint. A selection arrives through
 * GemInlayItemChange, which draws the frames as unopened and then lays the piece's stones over
 * them. Both steps record each hole in BoxState, and GemBackCallBack later reads that state to
 * choose what a click does. The selected piece is also stored in
 * GameHelpers::GemInlayCurrentEquip, where the list's cells look it up when they send requests.
 * Refresh redraws the same piece and replays the last hole click.
 */
#include "equip/gems/GemInlayLeft.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "equip/forge/ForgeEquipmentList.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

// Pairs each widget member with the name it is registered under, so a renamed member needs its
// string considered too. Nothing in this class assigns these Refs, which is why each use checks
// Get() for null.
const Engine::ClassInfo<GemInlayLeft> GemInlayLeft::s_class =
    Engine::ClassInfo<GemInlayLeft>("GemInlayLeft")
        .Field("mIcon", &GemInlayLeft::mIcon)
        .Field("mQua", &GemInlayLeft::mQua)
        .Field("mName", &GemInlayLeft::mName)
        .Field("mLevel", &GemInlayLeft::mLevel)
        .Field("mLevelName", &GemInlayLeft::mLevelName)
        .Field("mOcc", &GemInlayLeft::mOcc)
        .Field("mStrengLevel", &GemInlayLeft::mStrengLevel)
        .Field("mStrengLevelBg", &GemInlayLeft::mStrengLevelBg)
        .Field("m_Bind", &GemInlayLeft::m_Bind)
        .Field("m_gemBacks", &GemInlayLeft::m_gemBacks)
        .Field("m_gems", &GemInlayLeft::m_gems)
        .Field("m_gemDescs", &GemInlayLeft::m_gemDescs)
        .Field("m_gemLvs", &GemInlayLeft::m_gemLvs)
        .Field("m_Label", &GemInlayLeft::m_Label)
        .Field("m_choose", &GemInlayLeft::m_choose);

namespace {

constexpr Engine::Color kRed{1, 0, 0, 1};
constexpr Engine::Color kGreen{0, 1, 0, 1};
constexpr Engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

// An index past the end gives null. The hole lists are separate vectors and may differ in length,
// and the setters below ignore null, so a missing widget is skipped.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void SetSprite(Engine::UI::Sprite* sprite, const std::string& name) {
    if (sprite)
        sprite->set_spriteName(name);
}

void SetText(Engine::UI::Label* label, const std::string& text) {
    if (label)
        label->set_text(text);
}

void SetText(Engine::UI::Label* label, const Engine::Color& color, const std::string& text) {
    if (!label)
        return;
    label->set_color(color);
    label->set_text(text);
}

using WidgetSet::Active;

using FloatingText::Message;

// An item without an equipment row counts as having no holes, so GemInlayItemChange hides every
// frame for it.
std::int32_t MaxHoles(const Item& item) {
    const EquipmentDef* def = EquipmentDefManagerInstance::instance().GetDataByID(item.ItemID());
    return def ? def->m_max_hole : 0;
}

}  // namespace

void GemInlayLeft::OnCreate() {
    // One entry per frame. This class sizes the vector only here, so later code checks indexes
    // against BoxState.size() and not against the hole count of the piece.
    BoxState.assign(m_gemBacks.size(), 0);
    UIEventManager& ui = UIEM::instance();
    // Before the list's handlers: the list's new selection must not be cleared again.
    ui.AddEvent(UIEventEnum::GemInlayItemRecaver, this, &GemInlayLeft::Recaver);
    ui.AddEvent(UIEventEnum::GemInlayItemChange, this, &GemInlayLeft::GemInlayItemChange);
    ui.AddEvent(UIEventEnum::GemInlayRefresh, this, &GemInlayLeft::Refresh);
    m_subscribed = true;
}

void GemInlayLeft::OnStart() {
    for (const SpriteRef& back : m_gemBacks)
        if (Engine::UI::Sprite* sprite = back.Get())
            Engine::UI::EventListener::Get(sprite->sceneObject())->onClick =
                [this](Engine::SceneObject* sender) { GemBackCallBack(sender); };
    if (Engine::UI::Sprite* icon = mIcon.Get())
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [this](Engine::SceneObject* sender) {
            EquipCallBack(sender);
        };
}

void GemInlayLeft::OnDestroy() {
    // Handlers are removed only if OnCreate registered them, and clearing the flag makes a second
    // call do nothing.
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::GemInlayItemRecaver, this, &GemInlayLeft::Recaver);
    ui.RemoveEvent(UIEventEnum::GemInlayItemChange, this, &GemInlayLeft::GemInlayItemChange);
    ui.RemoveEvent(UIEventEnum::GemInlayRefresh, this, &GemInlayLeft::Refresh);
}

// Resets one hole to the unopened look and state 0. It runs before ApplyStones, which touches only
// holes that have a stone record; without this reset a hole would keep the picture and state of
// the piece shown before.
void GemInlayLeft::DrawUnopened(std::size_t w) {
    GameHelpers& helpers = GameHelpers::instance();
    SetSprite(At(m_gemBacks, w), helpers.GetStoneBackNameByType(eItemStoneType::NONE));
    SetSprite(At(m_gems, w), "");
    SetText(At(m_gemDescs, w), kRed, helpers.GetStoneAttributeByType(eItemStoneType::NONE));
    SetText(At(m_gemLvs, w), "");
    if (w < BoxState.size())
        BoxState[w] = 0;
}

void GemInlayLeft::ApplyStones(std::size_t holes) {
    GameHelpers& helpers = GameHelpers::instance();
    for (const Stone_Item_Info& stone : m_CurrentItem->GetStone_Item_Info()) {
        // Hole ids count from 1 and widgets from 0, so hole 3 is drawn at w = 2. Ids below 1 are
        // dropped before the cast, because a negative id would turn into a huge unsigned number.
        if (stone.hole_id < 1 || static_cast<std::size_t>(stone.hole_id) > holes)
            continue;
        const std::size_t w = static_cast<std::size_t>(stone.hole_id - 1);
        if (w >= BoxState.size())
            continue;
        const auto type = static_cast<eItemStoneType>(stone.type);
        SetSprite(At(m_gemBacks, w), helpers.GetStoneBackNameByType(type));
        // A nonzero id means a gem sits in the hole, and that id becomes the state. With id 0 the
        // hole is open but empty: it gets state 1 and shows its type's attribute text in gray.
        if (stone.strone_data_id != 0) {
            SetSprite(At(m_gems, w), stone.icon);
            SetText(At(m_gemLvs, w), "lv." + stone.lv);
            SetText(At(m_gemDescs, w), kGreen, stone.desc);
            BoxState[w] = stone.strone_data_id;
        } else {
            SetSprite(At(m_gems, w), "");
            SetText(At(m_gemLvs, w), "");
            SetText(At(m_gemDescs, w), kGray, helpers.GetStoneAttributeByType(type));
            BoxState[w] = 1;
        }
    }
}

void GemInlayLeft::GemInlayItemChange(std::shared_ptr<Item> item) {
    GameHelpers& helpers = GameHelpers::instance();
    // Stored before the early returns below, so the shared selection follows the event even when
    // the piece is empty or already shown.
    helpers.GemInlayCurrentEquip = item;
    if (!item) {
        Recaver();
        return;
    }
    // Selecting the shown piece again redraws nothing. Recaver sets m_CurrentItem to null, so the
    // same piece can be drawn again after a clear.
    if (item == m_CurrentItem)
        return;
    m_CurrentItem = item;
    Active(mLevelName.Get(), true);
    SetSprite(mIcon.Get(), item->Icon());
    SetSprite(mQua.Get(), helpers.GetQualityIconName(item->Quality()));
    SetText(mName.Get(), item->Name());
    SetText(mLevel.Get(), std::to_string(item->UseLevel()));
    SetText(mOcc.Get(), helpers.GetOccupationString(item->UseCareer()));
    SetText(mStrengLevel.Get(), item->Level() >= 1 ? "+" + std::to_string(item->Level()) : std::string());
    SetSprite(mStrengLevelBg.Get(), GameHelpers::GetStrengthBgSprite(*item));
    Active(m_Bind.Get(), item->Bind() == 1);
    // Kept for SendTakeOff, which sends it as the position of the piece: 2 when worn, 1 when
    // carried.
    BagOrBady = ForgeEquipmentList::IsWorn(*item) ? 2 : 1;
    std::fill(BoxState.begin(), BoxState.end(), 0);
    const std::int32_t n = MaxHoles(*item);
    // A negative hole count, or one larger than the number of frames, hides all frames, and
    // ApplyStones then gets 0 and skips every stone. With 5 frames and n = 3, frames 0 to 2 are
    // shown and frames 3 and 4 are hidden.
    const bool fits = n >= 0 && static_cast<std::size_t>(n) <= m_gemBacks.size();
    for (std::size_t w = 0; w < m_gemBacks.size(); ++w) {
        const bool shown = fits && static_cast<std::int32_t>(w) < n;
        if (Engine::UI::Sprite* back = At(m_gemBacks, w))
            back->sceneObject()->set_active(shown);
        if (shown)
            DrawUnopened(w);
    }
    ApplyStones(fits ? static_cast<std::size_t>(n) : 0);
    SetText(m_Label.Get(), "");
}

// Redraws the holes from the item's current stone records without changing which frames are
// visible, so hidden frames may be drawn too.
void GemInlayLeft::Refresh() {
    if (!m_CurrentItem)
        return;
    for (std::size_t w = 0; w < m_gemBacks.size(); ++w)
        DrawUnopened(w);
    ApplyStones(m_gemBacks.size());
    if (m_CurrentItem->Bind() == 1)
        Active(m_Bind.Get(), true);
    // A filled hole would make the replayed click below open the take-off hint. Setting refGem
    // sends that click to the gem list instead, and GemBackCallBack clears the flag when it takes
    // that path.
    if (static_cast<std::size_t>(CurrrentIndex) < BoxState.size() && BoxState[CurrrentIndex] != 0 &&
        BoxState[CurrrentIndex] != 1)
        refGem = true;
    // The last hole click again, so the list follows the hole's new state; none while no hole
    // was clicked since the page was cleared.
    if (Engine::SceneObject* choose = m_choose.Get(); choose && choose->active())
        if (Engine::Transform* parent = choose->transform()->parent())
            GemBackCallBack(parent->sceneObject());
}

// Clears the piece and shows every frame again. It runs for the recaver event and also directly
// from GemInlayItemChange when the new selection is empty.
void GemInlayLeft::Recaver() {
    m_CurrentItem = nullptr;
    SetSprite(mIcon.Get(), "");
    SetSprite(mQua.Get(), "");
    SetSprite(mStrengLevelBg.Get(), "");
    SetText(mName.Get(), "");
    SetText(mLevel.Get(), "");
    SetText(mOcc.Get(), "");
    SetText(mStrengLevel.Get(), "");
    CurrrentIndex = 0;
    Active(mLevelName.Get(), false);
    Active(m_Bind.Get(), false);
    Active(m_choose.Get(), false);
    for (std::size_t w = 0; w < m_gemBacks.size(); ++w) {
        if (Engine::UI::Sprite* back = At(m_gemBacks, w)) {
            back->sceneObject()->set_active(true);
            back->set_spriteName("fra_weijiesuokuang");
        }
        SetSprite(At(m_gems, w), "");
        SetText(At(m_gemLvs, w), "");
        SetText(At(m_gemDescs, w), "");
    }
}

// A click on the icon of a shown piece fires the event that both halves listen to: this half
// clears itself, then the list refills and selects its first piece again.
void GemInlayLeft::EquipCallBack(Engine::SceneObject* sender) {
    (void)sender;
    if (m_CurrentItem)
        UIEM::instance().OnEvent(UIEventEnum::GemInlayItemRecaver);
    else
        Message(GameHelpers::Language(404002));
}

// Each table entry is a pair of hole number and cost. With entries {1, 100} and {2, 200}, n = 2
// gives 200 and n = 3 gives 0. If a hole number occurs twice, the last entry counts.
std::int32_t GemInlayLeft::Analysis(std::int32_t n) const {
    if (!m_CurrentItem)
        return 0;
    const EquipmentDef* def = EquipmentDefManagerInstance::instance().GetDataByID(m_CurrentItem->ItemID());
    if (!def)
        return 0;
    std::int32_t cost = 0;
    for (const auto& entry : TableHelper::GetListIntArray(def->m_hole_coin))
        if (entry.size() >= 2 && entry[0] == n)
            cost = entry[1];
    return cost;
}

void GemInlayLeft::GemBackCallBack(Engine::SceneObject* sender) {
    SetText(m_Label.Get(), "");
    GameHelpers& helpers = GameHelpers::instance();
    if (!helpers.GemInlayCurrentEquip) {
        Message(GameHelpers::Language(404002));
        return;
    }
    if (!sender)
        return;
    // The marker becomes a child of the clicked frame. Refresh relies on this: it takes the
    // marker's parent as the frame to click again.
    if (Engine::SceneObject* choose = m_choose.Get()) {
        choose->transform()->SetParent(sender->transform(), false);
        choose->transform()->set_localPosition({0, 0, 0});
        choose->transform()->set_localScale({1, 1, 1});
        choose->set_active(true);
    }
    // The index is the text between the first and second underscore, or up to the end if there is
    // no second one. For example, "back_2_x" and "back_2" both give 2, while "back_2a" is rejected
    // because the whole part must be a number.
    const std::string& name = sender->name();
    const std::size_t first = name.find('_');
    if (first == std::string::npos)
        return;
    const std::size_t second = name.find('_', first + 1);
    const std::string_view part = std::string_view(name).substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    int index = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
    if (ec != std::errc() || ptr != part.data() + part.size() || index < 0 ||
        static_cast<std::size_t>(index) >= BoxState.size())
        return;
    CurrrentIndex = index;
    const std::int32_t s = BoxState[static_cast<std::size_t>(index)];
    if (s == 0) {
        // Holes open in order, whichever unopened frame was clicked. With states {1, 1, 0, 0} and
        // a click on frame 3, open is 2, the cost is that of hole 3, and CurrrentIndex becomes 2.
        // The search always finds a 0, since the clicked frame has one.
        const auto open = static_cast<std::int32_t>(
            std::count_if(BoxState.begin(), BoxState.end(), [](std::int32_t v) { return v != 0; }));
        const auto next = std::find(BoxState.begin(), BoxState.end(), 0);
        CurrrentIndex = static_cast<std::int32_t>(next - BoxState.begin());
        helpers.GemInlayCurrentCoin = Analysis(open + 1);
        SetText(m_Label.Get(), Format(GameHelpers::Language(404006), helpers.GemInlayCurrentCoin));
        UIEM::instance().OnEvent<bool, std::int32_t, eItemStoneType>(UIEventEnum::GemInlayTipsOpen, false,
                                                                     CurrrentIndex + 1, eItemStoneType::NONE);
        return;
    }
    // States 1 to 11, or a replay from Refresh, lead to the list of gems that fit the hole. The
    // type comes from the hole's stone record and stays 0 if the piece has none for it.
    if ((s >= 1 && s <= 11) || refGem) {
        std::int32_t type = 0;
        if (m_CurrentItem)
            for (const Stone_Item_Info& stone : m_CurrentItem->GetStone_Item_Info())
                if (stone.hole_id - 1 == index) {
                    type = stone.type;
                    break;
                }
        refGem = false;
        UIEM::instance().OnEvent<bool, std::int32_t, eItemStoneType>(
            UIEventEnum::GemInlayTipsOpen, true, index + 1, static_cast<eItemStoneType>(type));
        const GlobalVariableDef* global = GameHelpers::globalVariable();
        SetText(m_Label.Get(), Format(GameHelpers::Language(404009), global ? global->m_gemInlayLevel : 0,
                                      helpers.GetStoneTypeName(static_cast<eItemStoneType>(type), false)));
        return;
    }
    // From here the state is taken as the item id of the gem in the hole. Both rows are needed,
    // one for the name and one for the removal cost, so the click ends here if either is missing.
    const ItemDef* gem = ItemDefManagerInstance::instance().GetDataByID(s);
    const StoneDef* stone = StoneDefManagerInstance::instance().GetDataByID(s);
    if (!gem || !stone)
        return;
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // Hole and gem id are captured by value, so clicking another hole while the hint is open does
    // not change what is taken off. The page itself is reached through a Ref that is tested again
    // on confirm.
    const std::int32_t hole = index + 1;
    Engine::Ref<GemInlayLeft> self(this);
    hint->SetHint(
        HintType::Both | HintType::Text,
        Format(GameHelpers::Language(404011), stone->m_unload_coin, gem->m_name),
        GameHelpers::Language(70002),
        [] { UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal); },
        GameHelpers::Language(70001),
        [self, hole, s] {
            if (GemInlayLeft* page = self.Get())
                page->SendTakeOff(hole, s);
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        });
}

void GemInlayLeft::SendTakeOff(std::int32_t hole, std::int32_t gem) {
    // The confirmation arrives later than the click, and the page may have been cleared in
    // between.
    if (!m_CurrentItem)
        return;
    ProtoNetWorkMessage::c2gs_stone_inlay request;
    // Taking off and inlaying share one message type: 2 is sent here, while
    // GemEquipItem::SendInlay sends 1.
    request.set_op_type(2);
    request.set_pos(BagOrBady);
    request.set_equip_id(m_CurrentItem->ID());
    request.set_hole_id(hole);
    request.set_stone_data_id(gem);
    request.set_bind(m_CurrentItem->Bind());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_stone_inlay);
}
