// Counts heap allocations, so that a benchmark can report those made inside its timed loop.
// Include it in one benchmark program's source only: it replaces the global operator new.
#pragma once

#include <cstdlib>
#include <new>

inline long g_allocations = 0;

// Out of line, so the compiler does not pair these with malloc and free at the call sites.
__attribute__((noinline)) void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
