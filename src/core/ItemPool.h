#pragma once

#include <concepts>
#include <memory>

#include "core/Pool.h"

namespace Common::Pool::Orrin {

// A pool of plain item objects (Item or a class derived from it). The pool needs nothing of the
// item but its constructor without arguments, so the framework does not depend on the items.
template <std::default_initializable T>
class ItemPool : public Common::Pool::Pool<std::shared_ptr<T>> {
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
