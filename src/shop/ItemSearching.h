#pragma once

#include "config/tables/PaymentShops.h"
#include "helpers/FuzzySearching.h"

// The auction items' name index under its own name.
class ItemSearching : public FuzzySearching<AuctionDef> {
public:
    ItemSearching() : FuzzySearching<AuctionDef>() {}
};
