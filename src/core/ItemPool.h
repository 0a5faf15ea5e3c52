#pragma once

#include <memory>
#include <type_traits>

#include "core/Pool.h"
#include "items/Item.h"

namespace Common::Pool::Orrin {

// A pool of plain item objects (Item or a class derived from it).
template <class T>
class ItemPool : public Common::Pool::Pool<std::shared_ptr<T>> {
    static_assert(std::is_base_of_v<Item, T>);

public:
    explicit ItemPool(int size) {
        for (int i = 0; i < size; ++i)
            this->m_data.push_back(std::make_shared<T>());
    }
    void Clear() override { this->m_data.clear(); }

protected:
    std::shared_ptr<T> Create() override { return std::make_shared<T>(); }
    void Hide(std::shared_ptr<T>) override {}
    void Show(std::shared_ptr<T>) override {}
};

}  // namespace Common::Pool::Orrin
