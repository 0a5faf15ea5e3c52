#pragma once

#include <cstddef>

namespace Engine {

// Asks the system for the whole pages of a large block just allocated, all at once: a block
// touched for the first time a page at a time costs a fault per page, which is most of reading
// large files and building large tables in a fresh process. Small blocks, and systems that cannot,
// are left as they are; the block's contents are unchanged.
void PrefaultPages(void* block, std::size_t bytes);

}  // namespace Engine
