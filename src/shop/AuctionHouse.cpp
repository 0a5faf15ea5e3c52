/*
 * Switches the auction window between its three panels. Each tab callback first calls SetTagle,
 * which recolours the tab labels and turns the toggle on, and then Pick, which swaps the panels.
 * OnStart enters through the browse callback, so the first display takes the same path as a click.
 * Closing goes through that callback too, before the search is reset and the window closed.
 */
#include "shop/AuctionHouse.h"

#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "shop/BrowsePanel.h"
#include "shop/ConsignmentPanel.h"
#include "shop/ShelfPanel.h"
#include "shop/UAuctionData.h"
#include "shop/UIActionHouse.h"
#include "ui/framework/UIManager.h"

// The strings are registered separately from the C++ names, so renaming a member does not rename
// its entry.
const Engine::ClassInfo<AuctionHouse> AuctionHouse::s_class =
    Engine::ClassInfo<AuctionHouse>("AuctionHouse")
        .Field("BrowseBtn", &AuctionHouse::BrowseBtn)
        .Field("ShelfBtn", &AuctionHouse::ShelfBtn)
        .Field("ConsignmentBtn", &AuctionHouse::ConsignmentBtn)
        .Field("m_BrowsePanel", &AuctionHouse::m_BrowsePanel)
        .Field("m_ShelfPanel", &AuctionHouse::m_ShelfPanel)
        .Field("m_ConsignmentPanel", &AuctionHouse::m_ConsignmentPanel)
        .Method("BrowseBtnCallBack", &AuctionHouse::BrowseBtnCallBack)
        .Method("ShelfBtnCallBack", &AuctionHouse::ShelfBtnCallBack)
        .Method("ConsignmentBtnCallBack", &AuctionHouse::ConsignmentBtnCallBack)
        .Method("CloseBtnCallBack", &AuctionHouse::CloseBtnCallBack);

namespace {

// Shows one tab and hides the other two.
void Pick(PanelBase* shown, PanelBase* a, PanelBase* b) {
    // Hiding comes first, so the chosen panel's Show runs when the other two are already hidden. A
    // null panel is skipped.
    if (a)
        a->Hide();
    if (b)
        b->Hide();
    if (shown)
        shown->Show();
}

}  // namespace

void AuctionHouse::OnStart() {
    BrowseBtnCallBack();
}

void AuctionHouse::BrowseBtnCallBack() {
    SetTagle(BrowseBtn.Get());
    Pick(m_BrowsePanel.Get(), m_ShelfPanel.Get(), m_ConsignmentPanel.Get());
}

void AuctionHouse::ShelfBtnCallBack() {
    SetTagle(ShelfBtn.Get());
    Pick(m_ShelfPanel.Get(), m_BrowsePanel.Get(), m_ConsignmentPanel.Get());
}

void AuctionHouse::ConsignmentBtnCallBack() {
    SetTagle(ConsignmentBtn.Get());
    Pick(m_ConsignmentPanel.Get(), m_BrowsePanel.Get(), m_ShelfPanel.Get());
}

void AuctionHouse::CloseBtnCallBack() {
    // The casts give the braced list a single element type, which the three different panel
    // pointers would not yield. Browse is hidden as well, so the callback below gives it a fresh
    // Show even if it was the open tab.
    for (PanelBase* p :
         {static_cast<PanelBase*>(m_BrowsePanel.Get()), static_cast<PanelBase*>(m_ShelfPanel.Get()),
          static_cast<PanelBase*>(m_ConsignmentPanel.Get())})
        if (p)
            p->Hide();
    BrowseBtnCallBack();
    UAuctionData::instance().ResetSearch();
    UIManager::instance().CloseUI<UIActionHouse>(ePanelShowStyle::Nomal);
}

void AuctionHouse::SetTagle(Engine::SceneObject* sender) {
    const GameHelpers& helpers = GameHelpers::instance();
    // All three labels go dark before the sender's is brightened, so the previous tab needs no
    // remembering. A null sender leaves all of them dark.
    for (const auto* btn : {&BrowseBtn, &ShelfBtn, &ConsignmentBtn})
        if (Engine::SceneObject* o = btn->Get())
            if (Engine::Transform* t = o->transform()->Find(LabelName))
                if (auto* l = t->sceneObject()->GetComponent<Engine::UI::Label>())
                    l->set_color(helpers.RightDarkColor);
    if (!sender)
        return;
    if (Engine::Transform* t = sender->transform()->Find(LabelName))
        if (auto* l = t->sceneObject()->GetComponent<Engine::UI::Label>())
            l->set_color(helpers.RightBrightColor);
    // Set only when off: after a click the toggle may already be on, whereas OnStart and closing
    // get here without a click.
    if (auto* toggle = sender->GetComponent<Engine::UI::Toggle>(); toggle && !toggle->value())
        toggle->set_value(true);
}
