/*
 * Shows the gilding page: a cell for each equipment part and a detail panel for the chosen one.
 * OnCreate finds the widgets and subscribes to the manager's events, and OnStart builds the cells
 * from the children of EquipBG. Clicks, refreshes and server replies all end in OnClickTurnGold,
 * which stores m_selectPart and redraws cost, progress and frames. The gilding button sends that
 * stored part to TurnIntoGoldManager, whose reply comes back through TurnIntoGoldBack.
 */
#include "equip/gilding/characterTurnIntoGold.h"

#include <algorithm>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/BasicSprite.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/PlayerData.h"

// OnCreate looks up the other widgets by path, but not mTurnIntoGoldBtn; the button and its click
// method are exposed here by name, so the strings must match what refers to them.
const Engine::ClassInfo<characterTurnIntoGold> characterTurnIntoGold::s_class =
    Engine::ClassInfo<characterTurnIntoGold>("characterTurnIntoGold")
        .Field("mTurnIntoGoldBtn", &characterTurnIntoGold::mTurnIntoGoldBtn)
        .Method("TurnIntoGoldOnClick", &characterTurnIntoGold::TurnIntoGoldOnClick);

namespace {

// A null parent or a missing path gives an empty Ref instead of an error, so users of the result
// must test it. SceneObject has its own branch because it is the node itself and not a component
// on it.
template <class T>
Engine::Ref<T> Find(Engine::SceneObject* under, const char* path) {
    Engine::Transform* t = under ? under->transform()->Find(path) : nullptr;
    if (!t)
        return {};
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        return Engine::Ref<T>(t->sceneObject());
    else
        return Engine::Ref<T>(t->sceneObject()->GetComponent<T>());
}

using WidgetSet::SetShown;
using WidgetSet::SetText;

// The part number a cell's name gives; 0 when it gives none.
int PartOf(const std::string& name) {
    const std::string_view prefix = characterTurnIntoGold::kCellPrefix;
    // A name without the prefix is parsed whole, so a child named "7" also gives part 7.
    // BuildCells takes 0 as "not a cell".
    std::string_view rest = name;
    if (rest.substr(0, prefix.size()) == prefix)
        rest.remove_prefix(prefix.size());
    std::int32_t part = 0;
    return TableHelper::TryParseInt32(rest, part) ? part : 0;
}

// The first cost entry's material and count; false when it has fewer than three parts.
bool FirstCost(const TurnintogoldDef& def, std::int32_t& id, std::int32_t& count) {
    const std::vector<std::string> entries = TableHelper::NormalDecode(def.m_cost.view());
    std::vector<std::string> fields;
    // The first entry is cut at its commas: "12,5,1" gives "12", "5" and "1", so id is 12 and
    // count is 5. With fewer than three fields the outputs stay untouched.
    std::string_view rest = entries.front();
    for (;;) {
        const auto comma = rest.find(',');
        fields.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (fields.size() < 3)
        return false;
    id = count = 0;
    TableHelper::TryParseInt32(fields[0], id);
    TableHelper::TryParseInt32(fields[1], count);
    return true;
}

}  // namespace

// List cells and the detail panel share this type. A child that one of them lacks leaves its Ref
// empty, and SetData tests the sprites before it uses them.
characterTurnIntoGold::TurnGoldObj::TurnGoldObj(Engine::SceneObject* object)
    : obj(object),
      splock(Find<Engine::UI::Sprite>(object, "lock")),
      level(Find<Engine::UI::Label>(object, "level")),
      attrib(Find<Engine::UI::Label>(object, "attrib")),
      goodbg(Find<Engine::UI::Sprite>(object, "good")),
      name(Find<Engine::UI::Label>(object, "name")) {}

// Fills a list cell when shown is false and the detail panel when it is true. Both forms store the
// part and write the name; a null entry leaves the object as it was.
void characterTurnIntoGold::TurnGoldObj::SetData(const TurnIntoGoldManager::Entry& entry, bool shown) {
    if (!entry)
        return;
    part = entry->turnintoGold.part();
    // Each cell names its part, so that a player can tell the parts apart before choosing one.
    const int suffix = part == 7 || part == 9 ? 1011738 : part == 8 || part == 10 ? 1011740 : 0;
    const TurnintogoldDef* def = entry->def;
    // Parts 7 and 9 share one suffix text and parts 8 and 10 the other, which separates pieces
    // whose names could read alike. For the remaining parts suffix is 0 and nothing is added.
    SetText(name, Format("{0}{1}", def ? GameHelpers::Language(def->m_name) : std::string(),
                         suffix ? GameHelpers::Language(suffix) : std::string()));
    if (!shown) {
        // A list cell shows no level or attribute text here; its lock sprite alone reflects the
        // quality.
        if (Engine::UI::Sprite* lock = splock.Get())
            lock->set_spriteName(TurnIntoGoldManager::GetQualitySprite(entry->quality));
        return;
    }
    // The colour format of the quality wraps the attribute text that the manager has already
    // built.
    SetText(level, "Lv." + std::to_string(entry->turnintoGold.level()));
    SetText(attrib, Format(GameHelpers::GetColorFormatByQuality(entry->quality), entry->Attributestr));
    if (Engine::UI::Sprite* good = goodbg.Get())
        good->set_spriteName(def ? def->m_choseicon.str() : std::string());
}

Engine::SceneObject* characterTurnIntoGold::Child(const char* path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
}

void characterTurnIntoGold::OnCreate() {
    Engine::SceneObject* self = sceneObject();
    mFightAddLab = Find<Engine::UI::Label>(self, "FightLabel/fightingValue");
    mInfoObj = Find<Engine::SceneObject>(self, "Info");
    mInfoPanel = Find<Engine::SceneObject>(self, "Info/InfoBg");
    mInfoLab = Find<Engine::UI::Label>(self, "Info/InfoBg/Label");
    if (Engine::SceneObject* select = Child("selectEquip"))
        mSelectObj = std::make_shared<TurnGoldObj>(select);
    mUseItem = Find<Engine::UI::Label>(self, "useItem");
    mUseItemNum = Find<Engine::UI::Label>(self, "useItem/useNum");
    mHaveItemNum = Find<Engine::UI::Label>(self, "haveLab");
    mObjMax = Find<Engine::SceneObject>(self, "max");
    mProgressSprite = Find<Engine::UI::Sprite>(self, "progressSlider");
    mProgressLabel = Find<Engine::UI::Label>(self, "progressSlider/progressLabel");
    mProgressCaption = Find<Engine::SceneObject>(self, "progressCaption");
    mProgressBack = Find<Engine::SceneObject>(self, "progressBack");
    // Subscribed after the lookups, so a handler called by an event finds the widget references
    // already filled.
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::TurnIntoGoldBack, this, &characterTurnIntoGold::TurnIntoGoldBack);
    ui.AddEvent(UIEventEnum::TurnIntoGoldUpdataItem, this, &characterTurnIntoGold::Refresh);
    m_subscribed = true;
}

void characterTurnIntoGold::OnStart() {
    // The cells come from the manager's entries, so a part that has no entry by now gets no cell.
    BuildCells();
    SetText(mInfoLab, GameHelpers::Language(303601001));
    // The click handlers hold a Ref and not a bare this, and test it on each call, so a click that
    // arrives after the page is gone does nothing.
    Engine::Ref<characterTurnIntoGold> self(this);
    if (Engine::SceneObject* info = mInfoObj.Get())
        Engine::UI::EventListener::Get(info)->onClick = [self](Engine::SceneObject*) {
            if (characterTurnIntoGold* page = self.Get())
                SetShown(page->mInfoPanel.Get(), true);
        };
    if (Engine::SceneObject* panel = mInfoPanel.Get())
        Engine::UI::EventListener::Get(panel)->onClick = [self](Engine::SceneObject*) {
            if (characterTurnIntoGold* page = self.Get())
                SetShown(page->mInfoPanel.Get(), false);
        };
}

void characterTurnIntoGold::OnEnable() {
    // Before the cells exist CellOf finds none, so this call then does no more than clear the
    // waiting flag.
    Refresh();
}

void characterTurnIntoGold::OnDestroy() {
    // Removal is tied to a finished OnCreate, and clearing the flag makes a second call harmless.
    // The pairs of event and method must match those added in OnCreate.
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::TurnIntoGoldBack, this, &characterTurnIntoGold::TurnIntoGoldBack);
    ui.RemoveEvent(UIEventEnum::TurnIntoGoldUpdataItem, this, &characterTurnIntoGold::Refresh);
}

void characterTurnIntoGold::BuildCells() {
    // Dropping the old cells also expires the weak pointers in earlier click handlers, so those
    // handlers stop acting.
    mTurnGoldObjList.clear();
    Engine::SceneObject* bg = Child("EquipBG");
    if (!bg)
        return;
    const TurnIntoGoldManager& manager = TurnIntoGoldManager::instance();
    Engine::Transform* parent = bg->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::SceneObject* child = parent->GetChild(i)->sceneObject();
        const int part = PartOf(child->name());
        // Children whose names give no part, or a part the manager does not hold, are left as they
        // are and get no click handler.
        TurnIntoGoldManager::Entry entry = part != 0 ? manager.Find(part) : nullptr;
        if (!entry)
            continue;
        auto cell = std::make_shared<TurnGoldObj>(child);
        mTurnGoldObjList.push_back(cell);
        // This also stores the part number in the cell. OnClickTurnGold and CellOf read it, so it
        // must come before the selection below.
        cell->SetData(entry, false);
        Engine::Ref<characterTurnIntoGold> self(this);
        // The handler holds the cell weakly, so mTurnGoldObjList stays its owner and the listener
        // does not keep a dropped cell alive.
        std::weak_ptr<TurnGoldObj> weak = cell;
        Engine::UI::EventListener::Get(child)->onClick = [self, weak, entry](Engine::SceneObject*) {
            characterTurnIntoGold* page = self.Get();
            if (auto target = weak.lock(); page && target)
                page->OnClickTurnGold(target, entry);
        };
        // The first child is selected at once, so the detail panel opens with content and not
        // blank.
        if (i == 0)
            OnClickTurnGold(cell, entry);
    }
}

std::shared_ptr<characterTurnIntoGold::TurnGoldObj> characterTurnIntoGold::CellOf(int part) const {
    for (const auto& cell : mTurnGoldObjList)
        if (cell->part == part)
            return cell;
    return nullptr;
}

// Makes the cell's part the selected one and redraws everything that depends on it. It reads the
// entry afresh each time, so calling it again for the same part is how the page picks up a new
// level or attempt count.
void characterTurnIntoGold::OnClickTurnGold(const std::shared_ptr<TurnGoldObj>& cell,
                                            const TurnIntoGoldManager::Entry& entry) {
    if (!cell || !entry)
        return;
    m_selectPart = cell->part;
    if (mSelectObj)
        mSelectObj->SetData(entry, true);
    std::int32_t material = 0, count = 0;
    if (entry->def && FirstCost(*entry->def, material, count)) {
        const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(material);
        SetText(mUseItem, def ? def->m_name.str() : std::string());
        SetText(mUseItemNum, std::to_string(count));
        const std::int64_t have = GameHelpers::playerData().m_items.GetPackageIDItemNum(material);
        if (Engine::UI::Label* owned = mHaveItemNum.Get()) {
            // Owning exactly the needed count is enough and shows green; one less shows red.
            owned->set_text(std::to_string(have));
            // Short: a light red that reads on the page's dark face.
            owned->set_color(have < count ? Engine::Color(1, 110 / 255.f, 110 / 255.f, 1)
                                          : Engine::Color(0, 1, 0, 1));
        }
        SetText(mFightAddLab, Format("+{0}", TurnIntoGoldManager::instance().GetFighting()));
    }
    // The button and the maximum mark exclude each other, so a part at its top level offers no
    // further attempt.
    SetShown(mTurnIntoGoldBtn.Get(), !entry->isMax);
    SetShown(mObjMax.Get(), entry->isMax);
    // Past the row's last attempt entry there is no count to measure against: no bar.
    const int must = entry->MustSuccessCount();
    // The bar, its caption and its background are switched by one condition, so they appear and
    // vanish together.
    Engine::UI::Sprite* bar = mProgressSprite.Get();
    const bool progress = !entry->isMax && must > 0;
    SetShown(bar ? bar->sceneObject() : nullptr, progress);
    SetShown(mProgressCaption.Get(), progress);
    SetShown(mProgressBack.Get(), progress);
    if (bar && must > 0) {
        // The coming attempt is counted in: 3 attempts made out of 10 show as "4/10" with the bar
        // at 0.4. The sum is widened to 64 bits so that it cannot overflow, and the clamp holds
        // the bar at full when the count passes the limit.
        const int times = entry->turnintoGold.times();
        const float fill =
            static_cast<float>(static_cast<std::int64_t>(times) + 1) / static_cast<float>(must);
        bar->set_fillAmount(std::clamp(fill, 0.0f, 1.0f));
        SetText(mProgressLabel,
                std::to_string(static_cast<std::int64_t>(times) + 1) + "/" + std::to_string(must));
    }
    if (Engine::SceneObject* bg = Child("EquipBG")) {
        Engine::Transform* parent = bg->transform();
        // Walks the scene children and not mTurnGoldObjList, because BuildCells calls this method
        // while later cells are still to be made. Each child gets one of the two frames, so the
        // former choice loses its mark in the same pass.
        for (int i = 0; i < parent->childCount(); ++i) {
            Engine::SceneObject* child = parent->GetChild(i)->sceneObject();
            if (Engine::Transform* good = child->transform()->Find("good"))
                if (auto* sprite = good->sceneObject()->GetComponent<Engine::UI::Sprite>())
                    sprite->set_spriteName(PartOf(child->name()) == m_selectPart ? kChosenFrame : kFrame);
        }
    }
}

void characterTurnIntoGold::TurnIntoGoldOnClick() {
    // Sends the part last chosen; the manager ignores the call while an earlier request is
    // waiting.
    TurnIntoGoldManager::instance().TurnIntoGold(m_selectPart);
}

void characterTurnIntoGold::Refresh() {
    TurnIntoGoldManager& manager = TurnIntoGoldManager::instance();
    // Lets the player try again after the page is shown anew, even when the last request has had
    // no reply.
    manager.m_turnIntoGoldMsgWaiting = false;
    const auto cell = CellOf(m_selectPart);
    const auto entry = manager.Find(m_selectPart);
    if (cell && entry)
        OnClickTurnGold(cell, entry);
}

// Redraws the detail panel and the selected cell after a reply. It runs for failures too, since
// the attempt count may have changed; the effect and the sound follow a success alone. A null
// entry, or a selection without a cell, ends it early.
void characterTurnIntoGold::TurnIntoGoldBack(TurnIntoGoldManager::Entry entry, bool success) {
    const auto cell = CellOf(m_selectPart);
    if (!cell || !entry)
        return;
    OnClickTurnGold(cell, entry);
    cell->SetData(entry, false);
    if (!success)
        return;
    if (ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>("ui_dianjin", 1)) {
        if (mSelectObj && mSelectObj->obj.Get()) {
            Engine::Transform* t = effect->sceneObject()->transform();
            // The effect moves under the detail panel first, and its position and scale are set
            // afterwards because both are relative to the parent. It then plays at the panel's
            // origin in its own size.
            t->SetParent(mSelectObj->obj->transform(), false);
            t->set_localPosition({0, 0, 0});
            t->set_localScale({1, 1, 1});
        }
        // Called whether or not the effect found a panel to sit on, so its removal does not depend
        // on the panel.
        effect->AutoRemoveActive();
    }
    AudioPlayHelper::PlaySFX(std::string("audio_44"));
}
