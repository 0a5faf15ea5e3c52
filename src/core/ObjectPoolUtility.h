#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Utility {

// A pool that also lists the objects in use, in the order they were handed out. Objects are never
// freed, so steady use allocates nothing after warm-up. Each object must be recycled once.
template <class T>
class ObjectPoolUtility {
public:
    using Ptr = std::shared_ptr<T>;

    std::vector<Ptr>& usingObjects() { return mUsed; }

    // The oldest free object, or a new one.
    Ptr Spawn() {
        Ptr obj;
        if (!mUnused.empty()) {
            obj = mUnused.front();
            mUnused.erase(mUnused.begin());
        } else {
            obj = std::make_shared<T>();
        }
        mUsed.push_back(obj);
        return obj;
    }
    bool Recycle(const Ptr& item) {
        if (auto it = std::find(mUsed.begin(), mUsed.end(), item); it != mUsed.end())
            mUsed.erase(it);
        mUnused.push_back(item);
        return true;
    }

    std::vector<Ptr> mUsed;
    std::vector<Ptr> mUnused;
};

}  // namespace Utility
