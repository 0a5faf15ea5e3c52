#pragma once

#include <vector>

namespace OrrinCommon {

class IPool {
public:
    virtual ~IPool() = default;
    virtual void Clear() = 0;
};

// The framework's pool base of the same shape as Common::Pool::Pool, without the retry on a null
// object or the test for one already pooled: each object must be freed once.
template <class T>
class Pool : public IPool {
public:
    T Spawn() {
        T obj{};
        if (!m_data.empty()) {
            obj = m_data.back();
            m_data.pop_back();
        } else {
            obj = Create();
        }
        Show(obj);
        return obj;
    }
    void Free(T t) {
        if (!t)
            return;
        m_data.push_back(t);
        Hide(t);
    }
    void Clear() override {}

protected:
    virtual T Create() = 0;
    virtual void Hide(T t) = 0;
    virtual void Show(T t) = 0;

    std::vector<T> m_data;
};

class PoolObjectBase {
public:
    virtual ~PoolObjectBase() = default;
    void Free() {}
};

}  // namespace OrrinCommon
