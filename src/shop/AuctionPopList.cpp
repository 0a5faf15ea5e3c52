#include "shop/AuctionPopList.h"

#include <string>

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "shop/UAuctionData.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<AuctionPopList> AuctionPopList::s_class =
    Engine::ClassInfo<AuctionPopList>("AuctionPopList")
        .Base<Engine::UI::PopupList>()
        .Field("table", &AuctionPopList::table)
        .Field("back", &AuctionPopList::back)
        .Field("name", &AuctionPopList::name)
        .Field("downListOffset", &AuctionPopList::downListOffset);

namespace {
constexpr float kSettle = 0.2f;
constexpr float kRaise = 5;
}  // namespace

void AuctionPopList::SetPop(std::int32_t type, const std::vector<std::int32_t>& detailtype) {
    Type = type;
    detailType = detailtype;
    const GameHelpers& helpers = GameHelpers::instance();
    if (Engine::UI::Label* l = name.Get())
        l->set_text(helpers.GetNewAuctionTypeString(type));
    ClearItems();
    for (std::int32_t d : detailType)
        AddItem(helpers.GetNewAuctionTypeString(d));
}

void AuctionPopList::SetTween(bool selected) {
    if (Engine::UI::Sprite* b = back.Get())
        b->set_spriteName(selected ? BackChoose : BackNoChoose);
    if (Engine::UI::Label* l = name.Get())
        l->set_color(selected ? GameHelpers::instance().LeftBrightColor
                              : GameHelpers::instance().LeftDarkColor);
}

void AuctionPopList::OnClick() {
    if (!enabled())
        return;
    if (!isOpen()) {
        Show();
        SetTween(true);
        return;
    }
    // Closing an open menu forgets the category without searching: the last listings stay.
    Close();
    Btable = false;
    SetTween(false);
    UAuctionData& data = UAuctionData::instance();
    data.CurrentType = 0;
    data.CurrentDetailType = 0;
}

void AuctionPopList::Show() {
    UIEM::instance().OnEvent(UIEventEnum::Auction_BrowsePopClick);
    m_value.clear();
    PopupList::Show();
    UAuctionData& data = UAuctionData::instance();
    Engine::SceneObject* list = listObject();
    if (list) {
        list->transform()->SetParent(transform(), false);
        Engine::Vector3 at = list->transform()->localPosition();
        at.y += kRaise;
        list->transform()->set_localPosition(at);
        Btable = true;
        Engine::Ref<AuctionPopList> self(this);
        Engine::Transform* t = list->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            Engine::SceneObject* entry = t->GetChild(i)->sceneObject();
            entry->set_name(std::to_string(i));
            if (!entry->GetComponent<Engine::UI::DragScrollView>())
                entry->AddComponent<Engine::UI::DragScrollView>();
            auto* listener = Engine::UI::EventListener::Get(entry);
            listener->onClick = [self](Engine::SceneObject* sender) {
                if (AuctionPopList* pop = self.Get())
                    pop->OnItemClick(sender);
            };
            listener->onPress = [self](Engine::SceneObject* sender, bool pressed) {
                if (AuctionPopList* pop = self.Get())
                    pop->OnItemPress(sender, pressed);
            };
        }
        data.CurrentType = Type;
        data.CurrentDetailType = 0;
    } else {
        data.CurrentType = Type;
        data.CurrentDetailType = detailType.empty() ? 0 : detailType.front();
    }
    UIEM::instance().OnEvent(UIEventEnum::Auction_Shousuo);
    UIEM::instance().OnEvent(UIEventEnum::Auction_Filter);
    set_highlight(false);
    if (list) {
        Engine::Vector3 at = list->transform()->localPosition();
        list->transform()->set_localPosition(
            {at.x + downListOffset.x, at.y + downListOffset.y, at.z + downListOffset.z});
    }
}

void AuctionPopList::OnItemPress(Engine::SceneObject* entry, bool pressed) {
    set_highlight(true);
    if (pressed && entry)
        HighlightItem(entry);
}

void AuctionPopList::OnItemClick(Engine::SceneObject* entry) {
    if (!entry)
        return;
    std::size_t index = 0;
    try {
        index = static_cast<std::size_t>(std::stoul(entry->name()));
    } catch (...) {
        return;
    }
    if (index >= detailType.size())
        return;
    UAuctionData& data = UAuctionData::instance();
    data.CurrentType = Type;
    data.CurrentDetailType = detailType[index];
    UIEM::instance().OnEvent(UIEventEnum::Auction_Shousuo);
}

void AuctionPopList::OnFixedUpdate() {
    const bool open = isOpen();
    if (Btable == open) {
        if (Engine::UI::Table* t = table.Get())
            t->Reposition();
        StartRoutine(Table(!open));
    }
}

Engine::Routine AuctionPopList::Table(bool flag) {
    co_await Engine::Seconds{kSettle};
    Btable = flag;
}
