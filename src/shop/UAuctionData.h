#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"
#include "shop/Auction_Info.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}  // namespace google::protobuf

// Browse categories of the auction house; a sub-category's decimal value starts with its category's.
enum class eNewAuctionType : std::int32_t {
    All = 0,
    Weapon = 1,
    Armor = 2,
    Decoration = 3,
    Book = 4,
    Prop = 5,
    SiJianTao = 6,
    WingSuit = 7,
};

enum class eNewAuctionDetailType : std::int32_t {
    Helmet = 201,
    Clothes = 202,
    Waistband = 203,
    Boots = 204,
    Necklace = 301,
    Bracelet = 302,
    Ring = 303,
    Consumable = 501,
    Material = 502,
    Other = 503,
    DouLi = 601,
    MianJu = 602,
    RuanJia = 603,
    PiFeng = 604,
    WingSuitDetail = 701,
    BaEquip = 702,
};

// The auction house state of the role in play: the last page of listings, the role's own listings,
// the browse choice and the gold listing quota. Dropped at each role change.
class UAuctionData : public SingleInstance::SingleInstance<UAuctionData> {
public:
    using Records = google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::auction_info>;

    bool bSeekState = false;
    // Sent with a search: true asks for sort type 2, false for 1.
    bool bUnitUpDown = false;
    bool bRoleUnitUpDown = false;
    std::int32_t m_page = 1;
    // Listings matching the last open or search, as the server counts them.
    std::int32_t Num = 0;
    std::vector<Auction_Info> AuctionInfoList;
    std::vector<Auction_Info> RoleAuctionInfoList;
    std::int32_t CurrentType = 0;
    std::int32_t CurrentDetailType = 0;
    std::vector<std::int32_t> CurrentSeekList;
    std::int32_t searchRange_min = 1;
    std::int32_t searchRange_max = 80;
    // The most listing value the role may have on sale, and what is on sale now.
    std::int32_t m_upGold = 0;
    std::int32_t m_curGold = 0;

    // Replaces the browse list and announces it (Auction_BrowseGoodShow).
    void AnalysisAuctionInfo(const Records& infos, std::int32_t page);
    void AnalysisRoleAuctionInfo(const Records& infos);
    // The first own listing of the id only; nothing when there is none.
    void RemoveRoleAuctionInfo(std::int64_t id);
    // A sale of `num` pieces of an own listing: what is left stays, nothing left removes it.
    void ChangeRoleAuctionInfo(std::int64_t id, std::int32_t num);
    void ResetSearch();
    void SendBuyMsg(std::int64_t itemId, std::int32_t price, std::int32_t num);
    void SendDownCarriageMsg(std::int64_t itemId, std::int32_t price);
    // By unit price; descending when `descending`.
    void UnitSort(bool role, bool descending);
    // Adds a listing's value to what is on sale, saturating.
    void AddCurGold(std::int64_t value);

private:
    static void Fill(std::vector<Auction_Info>& list, const Records& infos);
};
