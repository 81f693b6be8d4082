// Counts this thread's allocations by replacing operator new. Include it from one file of a program only.
#pragma once

#include <cstdlib>
#include <new>

namespace lumora {
inline thread_local size_t gAllocations = 0;
}  // namespace lumora

// The sanitizers bring their own operators, whose checks are worth more there than this count.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(size_t size) {
  ++lumora::gAllocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif
