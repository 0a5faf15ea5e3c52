#pragma once

// The store-review switch: the login sets it from the login-server record (StoreReviewMgr), and the
// world's windows and clicks below the login read it.
struct StoreReviewSwitch {
    static inline bool IsInReview = false;
};
