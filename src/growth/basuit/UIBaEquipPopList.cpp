#include "growth/basuit/UIBaEquipPopList.h"

#include <algorithm>
#include <string>

#include "growth/basuit/BaEquipMgr.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIBaEquipPopList> UIBaEquipPopList::s_class =
    Engine::ClassInfo<UIBaEquipPopList>("UIBaEquipPopList")
        .Base<Engine::UI::PopupList>()
        .Field("table", &UIBaEquipPopList::table)
        .Field("back", &UIBaEquipPopList::back)
        .Field("name", &UIBaEquipPopList::name)
        .Field("_redPos", &UIBaEquipPopList::_redPos)
        .Field("m_redlbl", &UIBaEquipPopList::m_redlbl)
        .Field("m_redbtn", &UIBaEquipPopList::m_redbtn)
        .Field("downListOffset", &UIBaEquipPopList::downListOffset);

namespace {
constexpr float kSettle = 0.2f;
constexpr float kRaise = 5;
}  // namespace

void UIBaEquipPopList::OnCreate() {
    PopupList::OnCreate();
    _canEvent = false;
    UIEM::instance().AddEvent<>(UIEventEnum::BaEquipCompouseRedFresh, this, nullptr, [this] { FreshRed(); });
}

void UIBaEquipPopList::OnDestroy() {
    UIEM::instance().RemoveEvent<>(UIEventEnum::BaEquipCompouseRedFresh, this, nullptr);
}

void UIBaEquipPopList::SetPop(std::int32_t type, const std::vector<std::int32_t>& detailtype) {
    Type = type;
    detailType = detailtype;
    const GameHelpers& helpers = GameHelpers::instance();
    if (Engine::UI::Label* l = name.Get())
        l->set_text(helpers.GetBeEquipCompouseTypeString(type));
    ClearItems();
    for (std::int32_t d : detailType)
        AddItem(helpers.GetBeEquipCompouseTypeString(d));
}

void UIBaEquipPopList::SetTween(bool selected) {
    if (Engine::UI::Sprite* b = back.Get())
        b->set_spriteName(selected ? BackChoose : BackNoChoose);
    if (Engine::UI::Label* l = name.Get())
        l->set_color(selected ? GameHelpers::instance().LeftBrightColor
                              : GameHelpers::instance().LeftDarkColor);
}

void UIBaEquipPopList::OnClick() {
    if (!enabled())
        return;
    if (!isOpen()) {
        Show();
        SetTween(true);
        return;
    }
    m_redColoneList.clear();
    Close();
    Btable = false;
    SetTween(true);
    BaEquipMgr& mgr = BaEquipMgr::instance();
    mgr.m_compouseCurrentType = Type;
    mgr.m_compouseCurrentDetailType = 0;
    UIEM::instance().OnEvent(UIEventEnum::BaEquipPopListItemClick);
}

void UIBaEquipPopList::Show() {
    _canEvent = true;
    UIEM::instance().OnEvent(UIEventEnum::BaEquipPopListCloseAll);
    m_value.clear();
    PopupList::Show();
    BaEquipMgr& mgr = BaEquipMgr::instance();
    Engine::SceneObject* list = listObject();
    if (list) {
        list->transform()->SetParent(transform(), false);
        Engine::Vector3 at = list->transform()->localPosition();
        at.y += kRaise;
        list->transform()->set_localPosition(at);
        IsCloseUse = false;
        Btable = true;
        m_redColoneList.clear();
        Engine::Ref<UIBaEquipPopList> self(this);
        Engine::Transform* t = list->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            Engine::SceneObject* entry = t->GetChild(i)->sceneObject();
            entry->set_name(std::to_string(i));
            if (!entry->GetComponent<Engine::UI::DragScrollView>())
                entry->AddComponent<Engine::UI::DragScrollView>();
            auto* listener = Engine::UI::EventListener::Get(entry);
            listener->onClick = [self](Engine::SceneObject* sender) {
                if (UIBaEquipPopList* pop = self.Get())
                    pop->OnItemClick(sender);
            };
            listener->onPress = [self](Engine::SceneObject* sender, bool pressed) {
                if (UIBaEquipPopList* pop = self.Get())
                    pop->OnItemPress(sender, pressed);
            };
            Engine::SceneObject* dot = nullptr;
            if (Engine::SceneObject* templ = m_redlbl.Get()) {
                dot = Engine::SceneObject::Instantiate(*templ, entry->transform());
                dot->transform()->set_localScale(Engine::Vector3::One());
                dot->transform()->set_localPosition(_redPos);
                if (auto* sprite = dot->GetComponent<Engine::UI::Sprite>()) {
                    const auto* label = entry->GetComponent<Engine::UI::Label>();
                    sprite->set_depth((label ? label->depth() : 0) + 2);
                    sprite->set_alpha(1);
                }
            }
            m_redColoneList.emplace_back(dot);
        }
        mgr.m_compouseCurrentType = Type;
        mgr.m_compouseCurrentDetailType = 0;
    } else {
        mgr.m_compouseCurrentType = Type;
        mgr.m_compouseCurrentDetailType = detailType.empty() ? 0 : detailType.front();
    }
    UIEM::instance().OnEvent(UIEventEnum::BaEquipPopListItemClick);
    set_highlight(false);
    if (list) {
        Engine::Vector3 at = list->transform()->localPosition();
        list->transform()->set_localPosition(
            {at.x + downListOffset.x, at.y + downListOffset.y, at.z + downListOffset.z});
    }
    FreshRed();
}

void UIBaEquipPopList::OnItemPress(Engine::SceneObject* entry, bool pressed) {
    set_highlight(true);
    if (pressed && entry) {
        HighlightItem(entry);
        m_value = items().empty() ? std::string() : entry->name();
    }
}

void UIBaEquipPopList::OnItemClick(Engine::SceneObject* entry) {
    std::size_t index = 0;
    if (!entry)
        return;
    try {
        index = static_cast<std::size_t>(std::stoul(entry->name()));
    } catch (...) {
        return;
    }
    if (index >= detailType.size())
        return;
    BaEquipMgr& mgr = BaEquipMgr::instance();
    mgr.m_compouseCurrentType = Type;
    mgr.m_compouseCurrentDetailType = detailType[index];
    UIEM::instance().OnEvent(UIEventEnum::BaEquipPopListItemClick);
}

void UIBaEquipPopList::FreshRed() {
    const auto& red = BaEquipMgr::instance().m_typeListRed;
    const auto found = red.find(Type);
    if (_canEvent && found != red.end()) {
        if (Engine::SceneObject* b = m_redbtn.Get())
            b->set_active(true);
        for (std::int32_t sign = 1; sign <= 4; ++sign) {
            const std::size_t at = static_cast<std::size_t>(sign - 1);
            Engine::SceneObject* dot = at < m_redColoneList.size() ? m_redColoneList[at].Get() : nullptr;
            if (dot)
                dot->set_active(std::find(found->second.begin(), found->second.end(), sign) !=
                                found->second.end());
        }
        return;
    }
    if (Engine::SceneObject* b = m_redbtn.Get())
        b->set_active(false);
    for (const auto& dot : m_redColoneList)
        if (Engine::SceneObject* d = dot.Get())
            d->set_active(false);
}

void UIBaEquipPopList::OnFixedUpdate() {
    const bool open = isOpen();
    if (Btable == open) {
        if (Engine::UI::Table* t = table.Get())
            t->Reposition();
        StartRoutine(Table(!open));
    }
}

Engine::Routine UIBaEquipPopList::Table(bool flag) {
    co_await Engine::Seconds{kSettle};
    Btable = flag;
}
