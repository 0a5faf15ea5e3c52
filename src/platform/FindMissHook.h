#pragma once

#include <functional>
#include <string_view>

namespace Engine {

class Transform;

// Hears every Transform::Find that answered null (one hook; an empty one removes it): a test that
// opens whole windows fails on the paths their code looks up and their layouts lack.
using FindMissHook = std::function<void(const Transform& from, std::string_view path)>;
void SetFindMissHook(FindMissHook hook);

}  // namespace Engine
