#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Sdk {

// The channel aggregator's native helper library: seven functions, each taking the activity's
// handle first. No build ships one; an edition (or a test) installs its own.
class Aggregator {
public:
    virtual ~Aggregator() = default;
    virtual void login(const void* context, const std::string& customParams) = 0;
    virtual void logout(const void* context, const std::string& customParams) = 0;
    virtual void exit(const void* context, const std::string& gameObject, const std::string& listener) = 0;
    virtual void setLoginListener(const void* context, const std::string& gameObject,
                                  const std::string& listener) = 0;
    virtual void pay(const void* context, const std::string& gameObject, std::int32_t unitPrice,
                     const std::string& unitName, std::int32_t count, const std::string& callBackInfo,
                     const std::string& callBackUrl, const std::string& payResultListener) = 0;
    virtual void setRoleData(const void* context, const std::string& roleId, const std::string& roleName,
                             const std::string& roleLevel, const std::string& zoneId,
                             const std::string& zoneName) = 0;
    virtual void setData(const void* context, const std::string& key, const std::string& value) = 0;
};

// None until installed.
Aggregator* CurrentAggregator();
void InstallAggregator(std::unique_ptr<Aggregator> aggregator);

}  // namespace Engine::Sdk
