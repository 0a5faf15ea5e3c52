/*
 * Runs the fashion preview: a list of looks, each drawn either as a dressed player model with item
 * slots or as a wing. FashionManager holds the shared choice of career, strong level, medal, wing
 * and selected node. A menu stores its choice there and asks the selected node to redraw; the node
 * reads the choice back, picks the matching items and hands them to one view while hiding the
 * other. Setters return early when the choice is unchanged, so repeating a choice starts no second
 * redraw.
 */
#include "growth/fashion/FashionList.h"

#include <functional>

#include "config/tables/WingsTitlesFashion.h"
#include "core/resources/GameUnitCreater.h"
#include "equip/forge/EquipIntensifyEffect.h"
#include "growth/fashion/FashionManager.h"
#include "growth/wings/UIWingInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/Menu.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerModel.h"

const Engine::ClassInfo<FashionEquipmentNode> FashionEquipmentNode::s_class =
    Engine::ClassInfo<FashionEquipmentNode>("FashionEquipmentNode")
        .Field("m_icon", &FashionEquipmentNode::m_icon)
        .Field("m_quality", &FashionEquipmentNode::m_quality)
        .Field("m_levelbg", &FashionEquipmentNode::m_levelbg)
        .Field("m_level", &FashionEquipmentNode::m_level);

const Engine::ClassInfo<FashionEquipment> FashionEquipment::s_class =
    Engine::ClassInfo<FashionEquipment>("FashionEquipment")
        .Field("m_equipment", &FashionEquipment::m_equipment)
        .Field("m_model", &FashionEquipment::m_model)
        .Field("m_strengthenButton", &FashionEquipment::m_strengthenButton)
        .Field("m_strengthenText", &FashionEquipment::m_strengthenText)
        .Field("m_strengthenMenu", &FashionEquipment::m_strengthenMenu)
        .Field("m_medalButton", &FashionEquipment::m_medalButton)
        .Field("m_medalText", &FashionEquipment::m_medalText)
        .Field("m_medalMenu", &FashionEquipment::m_medalMenu)
        .Field("m_tips", &FashionEquipment::m_tips)
        .Method("StrengthenButtonOnClick", &FashionEquipment::StrengthenButtonOnClick)
        .Method("MedalButtonOnClick", &FashionEquipment::MedalButtonOnClick);

const Engine::ClassInfo<FashionWing> FashionWing::s_class =
    Engine::ClassInfo<FashionWing>("FashionWing")
        .Field("m_wing", &FashionWing::m_wing)
        .Field("m_wingButton", &FashionWing::m_wingButton)
        .Field("m_wingText", &FashionWing::m_wingText)
        .Field("m_wingMenu", &FashionWing::m_wingMenu)
        .Field("m_tips", &FashionWing::m_tips)
        .Method("WingButtonOnClick", &FashionWing::WingButtonOnClick);

const Engine::ClassInfo<FashionNode> FashionNode::s_class =
    Engine::ClassInfo<FashionNode>("FashionNode")
        .Field("m_normalName", &FashionNode::m_normalName)
        .Field("m_selectName", &FashionNode::m_selectName)
        .Field("m_normalObject", &FashionNode::m_normalObject)
        .Field("m_selectObject", &FashionNode::m_selectObject)
        .Field("m_fashionEquipment", &FashionNode::m_fashionEquipment)
        .Field("m_fashionWing", &FashionNode::m_fashionWing)
        .Method("Click", &FashionNode::Click);

const Engine::ClassInfo<FashionList> FashionList::s_class =
    Engine::ClassInfo<FashionList>("FashionList")
        .Field("m_title", &FashionList::m_title)
        .Field("m_items", &FashionList::m_items)
        .Field("m_grid", &FashionList::m_grid)
        .Field("m_menuButton", &FashionList::m_menuButton)
        .Field("m_careerText", &FashionList::m_careerText)
        .Field("m_menu", &FashionList::m_menu)
        .Field("toggles", &FashionList::toggles)
        .Field("m_start", &FashionList::m_start)
        .Method("CareerButtonOnClick", &FashionList::CareerButtonOnClick);

// Null while no node is selected, so callers test it before use.
FashionNode* FashionManager::selectNode() const {
    return m_selectNode.Get();
}

void FashionManager::set_selectNode(FashionNode* node) {
    m_selectNode = node;
}

namespace {

using WidgetSet::SetSprite;
using WidgetSet::SetText;
// The tables write a line break as a slash and an n, so "a/nb" becomes two lines. Each replacement
// shortens the text by one character, which is why the loop ends.
std::string TableLineBreaks(std::string text) {
    for (std::size_t at; (at = text.find("/n")) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}
// A career other than 2 or 3 falls back to the warrior's medals. FashionNode::Ref uses the same
// fallback for equipment and wings, so the parts of a look agree; change them together.
const std::vector<std::shared_ptr<Item>>& Medals(std::int32_t career) {
    const FashionManager& preview = FashionManager::instance();
    return career == 2 ? preview.masterMedal() : career == 3 ? preview.taoistMedal() : preview.warriorMedal();
}
// Shows the menu laid out, closes it, and keeps clicks on its button from closing it.
void Settle(Menu* menu, Engine::SceneObject* button) {
    if (!menu)
        return;
    menu->Show(true);
    menu->Close();
    // Settle runs again on each rebuild, so the earlier entry is dropped before the button is
    // added. Were the button's own click to close the menu first, Toggle would find it inactive
    // and open it again.
    menu->ClearIgnore();
    if (button)
        menu->AddIgnore(button);
}
void Toggle(Menu* menu, const Engine::Ref<Engine::UI::Label>& text) {
    if (!menu)
        return;
    if (menu->sceneObject()->active()) {
        menu->Close();
        return;
    }
    // The label holds the text of the last item picked, and items are found by their text, so the
    // menu opens on the current choice.
    if (Engine::UI::Label* l = text.Get())
        menu->Select(l->text());
    menu->sceneObject()->set_active(true);
}

}  // namespace

// --- slot ---

std::int64_t FashionEquipmentNode::GlowKey() const {
    // The key comes from the address of the item object, not from its id or level. It changes
    // whenever m_item does, so a glow can be removed only while the slot still holds the item it
    // was added for.
    return static_cast<std::int64_t>(std::hash<const Item*>{}(m_item.get()));
}

void FashionEquipmentNode::OnStart() {
    // The handler captures a Ref and tests it on each click instead of relying on the bare
    // pointer.
    Engine::Ref<FashionEquipmentNode> self(this);
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        if (FashionEquipmentNode* node = self.Get())
            node->ButtonOnClick();
    };
}

void FashionEquipmentNode::Set(const std::shared_ptr<Item>& item) {
    m_item = item;
    if (!item)
        return;
    SetSprite(m_icon, item->Icon());
    SetSprite(m_quality, GameHelpers::instance().GetQualityIconName(item->Quality()));
    // Level 7 reads "+7". Level 0 writes an empty text, so a reused slot does not keep the number
    // of the item before.
    SetText(m_level, item->Level() >= 1 ? Format("+{0}", item->Level()) : std::string());
    SetSprite(m_levelbg, GameHelpers::GetStrengthBgSprite(*item));
    EquipIntensifyEffect::instance().CheakAndAddEffect(item->Level(), transform(), GlowKey());
}

void FashionEquipmentNode::Reset() {
    // The glow goes before the item is released, because GlowKey is computed from m_item.
    if (m_item)
        EquipIntensifyEffect::instance().RemoveEffect(GlowKey());
    m_item.reset();
}

void FashionEquipmentNode::ButtonOnClick() {
    if (!m_item)
        return;
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, m_item, true);
}

// --- equipment look ---

void FashionEquipment::OnStart() {
    Menu* menu = m_strengthenMenu.Get();
    if (!menu)
        return;
    menu->Clear();
    m_strengthen.Clear();
    // A level picked is the level the look's pieces show; the menu opens on the level they show.
    const FashionManager& preview = FashionManager::instance();
    // The position of the selected level in the list: with levels 3, 6 and 9 and 6 selected it is
    // 1. It stays 0, the first entry, when no level matches.
    int shown = 0, index = 0;
    for (std::int32_t level : preview.strongLevel()) {
        const std::string text = Format(GameHelpers::Language(901111), level);
        // The menu's callback receives only the item's text, and this map leads from that text
        // back to the level.
        m_strengthen.Set(text, level);
        if (level == preview.selectStrongLevel())
            shown = index;
        ++index;
        menu->AddItem(text, [self = Engine::Ref<FashionEquipment>(this)](const std::string& t) {
            if (FashionEquipment* view = self.Get()) {
                SetText(view->m_strengthenText, t);
                if (const std::int32_t* level = view->m_strengthen.Find(t))
                    view->SetStrengthen(*level);
            }
        });
    }
    // Selected by position, so this has to wait until the loop has added the entries.
    menu->Select(shown);
    Settle(menu, m_strengthenButton.Get());
}

// Draws a whole look: slots, player model, medal menu and tips. The caller puts the strong level
// on the items beforehand and calls ShowMedal afterwards, since the reset here also empties the
// medal's slot.
void FashionEquipment::Show(const std::vector<std::shared_ptr<Item>>& items) {
    // Each slot is reset before any is filled, so a look with fewer items than the last one leaves
    // no old item or glow in the later slots.
    for (const auto& slot : m_equipment)
        if (FashionEquipmentNode* s = slot.Get())
            s->Reset();
    // Items go to slots by position and surplus ones are dropped. Six items on seven slots fill 0
    // to 5 and leave the last for the medal.
    for (std::size_t i = 0; i < items.size() && i < m_equipment.size(); ++i)
        if (FashionEquipmentNode* s = m_equipment[i].Get())
            s->Set(items[i]);
    // The old model is destroyed at once, before its successor is created, so the two never stand
    // under the parent together.
    if (PlayerModel* old = m_player.Get())
        Engine::DestroyNow(old->sceneObject());
    const FashionManager& preview = FashionManager::instance();
    // Gives null for a missing slot widget as well as for an empty slot; the ids and the weapon
    // level passed to the model then become 0.
    const auto slotItem = [&](std::size_t i) -> const Item* {
        return i < m_equipment.size() && m_equipment[i] ? m_equipment[i]->item().get() : nullptr;
    };
    // A look of fewer than six items shows the default clothes or no weapon.
    const Item* clothes = slotItem(1);
    const Item* weapon = slotItem(5);
    PlayerModel* model = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerModel>();
    model->SetEquipment(preview.career(), preview.sex(), clothes ? clothes->ItemID() : 0,
                        weapon ? weapon->ItemID() : 0, weapon ? weapon->Level() : 0, 0, 0, 0, 5);
    model->NextState(std::make_shared<OtherShowIdleState>());
    if (Engine::Transform* parent = m_model.Get())
        model->transform()->SetParent(parent, false);
    m_player = model;
    sceneObject()->set_active(true);
    // Rebuilt on each Show because the medals depend on the career, unlike the strong levels,
    // which OnStart lists once.
    if (Menu* menu = m_medalMenu.Get()) {
        m_medal.Clear();
        menu->Clear();
        for (const auto& medal : Medals(preview.career())) {
            // Menu texts lead back to qualities, so the medals of one career need distinct names:
            // a repeated name would keep only the later quality.
            m_medal.Set(medal->Name(), medal->Quality());
            menu->AddItem(medal->Name(), [self = Engine::Ref<FashionEquipment>(this)](const std::string& t) {
                if (FashionEquipment* view = self.Get()) {
                    SetText(view->m_medalText, t);
                    if (const std::int32_t* quality = view->m_medal.Find(t))
                        view->SetMedal(*quality);
                }
            });
        }
        for (const auto& [name, quality] : m_medal)
            if (quality == preview.selectMedal()) {
                menu->Select(name);
                break;
            }
        Settle(menu, m_medalButton.Get());
    }
    FashionNode* node = preview.selectNode();
    // Written even when there is nothing to tell, so the tips of an earlier look do not remain.
    SetText(m_tips, node && node->m_data ? TableLineBreaks(node->m_data->des()) : std::string());
}

// The medal's place is the last slot, however many there are. The item is null when the career has
// no medal of the selected quality.
void FashionEquipment::ShowMedal(const std::shared_ptr<Item>& item) {
    if (!m_equipment.empty())
        if (FashionEquipmentNode* last = m_equipment.back().Get())
            last->Set(item);
    sceneObject()->set_active(true);
}

void FashionEquipment::Hide() {
    sceneObject()->set_active(false);
}

void FashionEquipment::SetStrengthen(std::int32_t level) {
    FashionManager& preview = FashionManager::instance();
    if (level == preview.selectStrongLevel())
        return;
    // Stored before the redraw, because FashionNode::Ref reads the level from the manager and puts
    // it on the look's items.
    preview.set_selectStrongLevel(level);
    if (FashionNode* node = preview.selectNode())
        node->Ref();
}

void FashionEquipment::SetMedal(std::int32_t quality) {
    FashionManager& preview = FashionManager::instance();
    if (quality == preview.selectMedal())
        return;
    preview.set_selectMedal(quality);
    // RefMedal and not Ref: the medal is not among the things given to the player model, so its
    // slot alone is redrawn and the model is kept.
    if (FashionNode* node = preview.selectNode())
        node->RefMedal();
}

void FashionEquipment::StrengthenButtonOnClick() {
    Toggle(m_strengthenMenu.Get(), m_strengthenText);
}

void FashionEquipment::MedalButtonOnClick() {
    Toggle(m_medalMenu.Get(), m_medalText);
}

// --- wing look ---

void FashionWing::Show(const std::vector<const WingDef*>& wings) {
    const FashionManager& preview = FashionManager::instance();
    std::int32_t id = 0;
    // The first wing of the selected quality wins; the id stays 0 when none has it.
    for (const WingDef* wing : wings)
        if (wing->m_quality == preview.selectWing()) {
            id = wing->m_id;
            break;
        }
    // A quality without a wing (id 0) leaves the wing shown before.
    if (id != 0)
        m_shownWing = id;
    if (UIWingRight* view = m_wing.Get())
        view->Ref(id);
    sceneObject()->set_active(true);
    m_wingDic.Clear();
    Menu* menu = m_wingMenu.Get();
    if (menu)
        menu->Clear();
    for (const WingDef* wing : wings) {
        const std::string name = GameHelpers::Language(wing->m_name);
        // As with the medals, the name is the key back to the quality, so the wings of one look
        // need distinct names.
        m_wingDic.Set(name, wing->m_quality);
        if (menu)
            menu->AddItem(name, [self = Engine::Ref<FashionWing>(this)](const std::string& t) {
                if (FashionWing* view = self.Get()) {
                    SetText(view->m_wingText, t);
                    if (const std::int32_t* quality = view->m_wingDic.Find(t))
                        view->SetWing(*quality);
                }
            });
    }
    if (menu) {
        // The entry is found by quality but selected by name, and only after the menu has been
        // filled. Without a match nothing is selected.
        for (const auto& [name, quality] : m_wingDic)
            if (quality == preview.selectWing()) {
                menu->Select(name);
                break;
            }
        Settle(menu, m_wingButton.Get());
    }
    FashionNode* node = preview.selectNode();
    SetText(m_tips, node && node->m_data ? TableLineBreaks(node->m_data->des()) : std::string());
}

void FashionWing::Hide() {
    sceneObject()->set_active(false);
}

void FashionWing::SetWing(std::int32_t quality) {
    FashionManager& preview = FashionManager::instance();
    // This test also protects Show, which selects the current wing while looping over m_wingDic.
    // If that selection runs the item's callback, it ends here; going on to Ref would enter Show
    // again and clear the map in the middle of the loop.
    if (quality == preview.selectWing())
        return;
    preview.set_selectWing(quality);
    if (FashionNode* node = preview.selectNode())
        node->Ref();
}

void FashionWing::WingButtonOnClick() {
    Toggle(m_wingMenu.Get(), m_wingText);
}

// --- entry ---

void FashionNode::Set(const std::shared_ptr<FashionInfo>& data, std::int32_t career) {
    m_data = data;
    std::string name;
    // Careers 1 to 3 write both labels, with an empty name when there is no data. Any other career
    // leaves the labels' earlier names in place.
    bool named = true;
    switch (career) {
        case 1:
            name = data ? data->nameWarror() : std::string();
            break;
        case 2:
            name = data ? data->nameMaster() : std::string();
            break;
        case 3:
            name = data ? data->nameTaoshi() : std::string();
            break;
        default:
            named = false;
            break;
    }
    if (named) {
        SetText(m_normalName, name);
        SetText(m_selectName, name);
    }
    sceneObject()->set_active(true);
}

void FashionNode::Normal() {
    if (Engine::SceneObject* o = m_normalObject.Get())
        o->set_active(true);
    if (Engine::SceneObject* o = m_selectObject.Get())
        o->set_active(false);
}

void FashionNode::Select() {
    if (Engine::SceneObject* o = m_normalObject.Get())
        o->set_active(false);
    if (Engine::SceneObject* o = m_selectObject.Get())
        o->set_active(true);
}

void FashionNode::Reset() {
    sceneObject()->set_active(false);
}

void FashionNode::Click() {
    FashionManager& preview = FashionManager::instance();
    // The previous node is unmarked before this one is marked. If the same node is clicked twice
    // the two are one, and the reverse order would leave it drawn as unselected.
    if (FashionNode* previous = preview.selectNode())
        previous->Normal();
    // Set before Ref, since the views take their tips from the selected node.
    preview.set_selectNode(this);
    Select();
    Ref();
}

// Draws this entry's look for the manager's current career. Type 4 goes to the wing view and type
// 1 to the equipment view; another type, or data whose class does not fit its type, leaves both
// views as they are.
void FashionNode::Ref() {
    if (!m_data)
        return;
    const FashionManager& preview = FashionManager::instance();
    const std::int32_t career = preview.career();
    if (m_data->type() == 4) {
        const auto* look = dynamic_cast<const FashionWingInfo*>(m_data.get());
        if (!look)
            return;
        if (FashionEquipment* view = m_fashionEquipment.Get())
            view->Hide();
        if (FashionWing* view = m_fashionWing.Get())
            view->Show(career == 2   ? look->masterWing()
                       : career == 3 ? look->taoistWing()
                                     : look->warriorWing());
    } else if (m_data->type() == 1) {
        const auto* look = dynamic_cast<const FashionEquipmentInfo*>(m_data.get());
        if (!look)
            return;
        const auto& items = career == 2   ? look->masterEquipment()
                            : career == 3 ? look->taoistEquipment()
                                          : look->warriorEquipment();
        // The items belong to the look's data, so the level stays on them after this call. It is
        // set ahead of Show, which draws the slots and the weapon from these same objects.
        for (const auto& item : items)
            item->SetStrongLevel(preview.selectStrongLevel());
        if (FashionEquipment* view = m_fashionEquipment.Get())
            view->Show(items);
        // Has to follow Show, which resets the slots, the medal's among them.
        RefMedal();
        if (FashionWing* view = m_fashionWing.Get())
            view->Hide();
    }
}

void FashionNode::RefMedal() {
    const FashionManager& preview = FashionManager::instance();
    // The first medal of the selected quality is taken. With none it stays null, and the medal
    // slot is left without an item.
    std::shared_ptr<Item> medal;
    for (const auto& item : Medals(preview.career()))
        if (item->Quality() == preview.selectMedal()) {
            medal = item;
            break;
        }
    if (FashionEquipment* view = m_fashionEquipment.Get())
        view->ShowMedal(medal);
}

// --- list ---

void FashionList::OnCreate() {
    // Done at creation, ahead of Ref, which reads the entries from the manager.
    FashionManager::instance().InitFashion();
    UIEM::instance().AddEvent(UIEventEnum::Ref_StrongInterFace, this, &FashionList::OnStrongPage);
}

void FashionList::OnDestroy() {
    // Undoes the AddEvent of OnCreate with the same arguments, so the event manager does not go on
    // calling a destroyed list.
    UIEM::instance().RemoveEvent(UIEventEnum::Ref_StrongInterFace, this, &FashionList::OnStrongPage);
}

void FashionList::OnStrongPage(std::int32_t page, std::int32_t) {
    // The event carries a page number, and the list redraws for page 3 alone.
    if (page == 3)
        Ref();
}

void FashionList::Reposition() {
    if (Engine::SceneObject* grid = m_grid.Get())
        if (auto* g = grid->GetComponent<Engine::UI::Grid>())
            g->Reposition();
}

void FashionList::Ref() {
    SetText(m_title, GameHelpers::Language(901110));
    // With m_start set only the title is refreshed; entries, menu and toggles stay as they are.
    if (m_start)
        return;
    FashionManager& preview = FashionManager::instance();
    const auto& entries = preview.fashion();
    // The player's own career, whereas SetCareer works on the previewed one, which may differ.
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    GameHelpers::Constitute(m_items, static_cast<int>(entries.size()), false);
    // Bounded by both sizes, so neither list is read past its end if they differ in length.
    for (std::size_t i = 0; i < entries.size() && i < m_items.size(); ++i)
        if (FashionNode* node = m_items[i].Get()) {
            node->Normal();
            node->Set(entries[i], career);
        }
    Reposition();
    const std::int32_t level = GameHelpers::level();
    for (std::size_t i = 0; i < entries.size() && i < m_items.size(); ++i) {
        const FashionDef* row = entries[i]->def();
        // Both bounds must be set, and the upper one is exclusive: with 10 and 20, levels 10 and
        // 19 match and 20 does not. The loop does not stop at a match, so if ranges overlap the
        // last matching entry ends up selected, each Click unmarking the one before.
        if (row && row->m_minlv != 0 && row->m_maxlv != 0 && row->m_minlv <= level && level < row->m_maxlv)
            if (FashionNode* node = m_items[i].Get())
                node->Click();
    }
    if (Menu* menu = m_menu.Get()) {
        menu->Clear();
        // In career order: position k stands for career k + 1, which is why the callback adds 1
        // and the selection below subtracts it.
        const int texts[] = {20011, 20012, 20013};
        for (int k = 0; k < 3; ++k)
            menu->AddItem(GameHelpers::Language(texts[k]),
                          [self = Engine::Ref<FashionList>(this), k](const std::string& t) {
                              if (FashionList* list = self.Get()) {
                                  SetText(list->m_careerText, t);
                                  list->SetCareer(k + 1);
                              }
                          });
        menu->Select(career - 1);
        Settle(menu, m_menuButton.Get());
    }
    for (std::size_t k = 0; k < toggles.size() && k < 3; ++k)
        if (Engine::UI::Toggle* toggle = toggles[k].Get()) {
            // AddOnChange adds a handler, so it is called on the first full Ref only. Binding
            // again on a later Ref would run SetCareer twice for one change.
            if (!m_togglesBound)
                toggle->AddOnChange([self = Engine::Ref<FashionList>(this), k](bool on) {
                    // The handler is told of a toggle going off as well; without the test on the
                    // new value, the tab being left would choose its own career again.
                    if (FashionList* list = self.Get(); list && on)
                        list->SetCareer(static_cast<std::int32_t>(k) + 1);
                });
            // Comes after the binding, so if the toggle reports this change, SetCareer brings the
            // preview to the player's career.
            if (static_cast<std::int32_t>(k) == career - 1)
                toggle->set_value(true);
        }
    m_togglesBound = true;
}

void FashionList::CareerButtonOnClick() {
    Toggle(m_menu.Get(), m_careerText);
}

void FashionList::SetCareer(std::int32_t careerType) {
    // The menu's heading and the three career tabs choose alike: both show the career chosen by
    // either.
    if (careerType >= 1 && careerType <= 3) {
        const int texts[] = {20011, 20012, 20013};
        SetText(m_careerText, GameHelpers::Language(texts[careerType - 1]));
        // A toggle that is already on is not set again. This keeps SetCareer and the toggle's
        // handler from calling each other without end.
        if (static_cast<std::size_t>(careerType) <= toggles.size())
            if (Engine::UI::Toggle* toggle = toggles[careerType - 1].Get(); toggle && !toggle->value())
                toggle->set_value(true);
    }
    FashionManager& preview = FashionManager::instance();
    // Turning the toggle on may already have run this method for the same career. That inner call
    // then did the work, and the outer one ends here.
    if (careerType == preview.career())
        return;
    // Stored before Ref, because the node and the medal lookup both read the career from the
    // manager.
    preview.set_career(careerType);
    if (FashionNode* node = preview.selectNode())
        node->Ref();
    const auto& entries = preview.fashion();
    GameHelpers::Constitute(m_items, static_cast<int>(entries.size()), false);
    // Only the names change with the career. Unlike in Ref, the nodes are not put back to Normal,
    // so the selected one keeps its mark.
    for (std::size_t i = 0; i < entries.size() && i < m_items.size(); ++i)
        if (FashionNode* node = m_items[i].Get())
            node->Set(entries[i], careerType);
    Reposition();
}
