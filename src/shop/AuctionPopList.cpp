/*
 * Runs one category menu of the auction's browse column. SetPop stores the category and its
 * sub-categories and builds the entries; Show and OnItemClick then write the chosen pair into the
 * shared UAuctionData. They do so before raising Auction_Shousuo, so that a listener reads the new
 * choice.
 */
#include "shop/AuctionPopList.h"

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "shop/UAuctionData.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<AuctionPopList> AuctionPopList::s_class =
    Engine::ClassInfo<AuctionPopList>("AuctionPopList")
        .Base<Engine::UI::MenuPopupList>()
        .Field("downListOffset", &AuctionPopList::downListOffset);

namespace {
constexpr float kRaise = 5;
}  // namespace

void AuctionPopList::SetPop(std::int32_t type, const std::vector<std::int32_t>& detailtype) {
    Type = type;
    detailType = detailtype;
    SetMenu(type, detailType,
            [](std::int32_t t) { return GameHelpers::instance().GetNewAuctionTypeString(t); });
}

void AuctionPopList::SetTween(bool selected) {
    const GameHelpers& helpers = GameHelpers::instance();
    MarkHeader(selected, BackChoose, BackNoChoose, helpers.LeftBrightColor, helpers.LeftDarkColor);
}

// Closing an open menu forgets the category without searching: the last listings stay.
void AuctionPopList::OnMenuClosed() {
    SetTween(false);
    UAuctionData& data = UAuctionData::instance();
    data.CurrentType = 0;
    data.CurrentDetailType = 0;
}

void AuctionPopList::Show() {
    UIEM::instance().OnEvent(UIEventEnum::Auction_BrowsePopClick);
    UAuctionData& data = UAuctionData::instance();
    data.CurrentType = Type;
    // When OpenEntries returns true the detail type is 0. Otherwise it is the first sub-category:
    // a list of 21 and 22 gives 21, and an empty list gives 0.
    if (OpenEntries(kRaise, true))
        data.CurrentDetailType = 0;
    else
        data.CurrentDetailType = detailType.empty() ? 0 : detailType.front();
    UIEM::instance().OnEvent(UIEventEnum::Auction_Shousuo);
    UIEM::instance().OnEvent(UIEventEnum::Auction_Filter);
    // Highlighting stays off after opening until OnItemPress turns it on again.
    set_highlight(false);
    ShiftList(downListOffset);
}

void AuctionPopList::OnItemPress(Engine::SceneObject* entry, bool pressed) {
    set_highlight(true);
    if (pressed && entry)
        HighlightItem(entry);
}

void AuctionPopList::OnItemClick(Engine::SceneObject* entry) {
    std::size_t index = 0;
    // A failed lookup returns before anything is written, so the current category stays and no
    // search starts.
    if (!EntryIndex(entry, detailType.size(), index))
        return;
    UAuctionData& data = UAuctionData::instance();
    data.CurrentType = Type;
    data.CurrentDetailType = detailType[index];
    UIEM::instance().OnEvent(UIEventEnum::Auction_Shousuo);
}
