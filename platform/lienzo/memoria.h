// Engine memory blocks: allocation, exact-size resizing and release.
#pragma once
#include <cstddef>

// A new block of `bytes` bytes, zero-filled, or null when it cannot be had.
void* MemAllocFun(std::size_t bytes);

// Leaves *block at exactly `bytes` bytes (MemSizeFun), contents kept up to the
// smaller size; bytes beyond the old size read as zero. A growing block keeps
// some room in reserve, so that growing step by step seldom moves it. A null *block is allocated,
// a size of 0 frees the block and leaves null. False (block untouched) when
// the memory cannot be had.
bool ResizeMemFun(void** block, std::size_t bytes);

// The same, except that the bytes beyond the old size are left as they are (a new block is not
// zero-filled either): for a caller that writes every one of them before anything reads it.
bool ResizeMemFunSinCeros(void** block, std::size_t bytes);

// Sets the block's size to 0 and keeps its room (a growth within it moves nothing): a later
// growth reads as zero from the start, as a new block's does. Null is accepted.
void VaciarMemFun(void* block);

// Releases a block from MemAllocFun or ResizeMemFun; null is accepted.
void MemFreeFun(void* block);

// Size in bytes of a block from these functions (0 for null).
std::size_t MemSizeFun(const void* block);

// Asks for a block's size and its first bytes ahead of a resize or a write that will read or
// change them (a prefetch: it changes nothing). Null is accepted. The size is kept just before
// the block, in a header of the largest alignment.
inline void PedirBloqueMem(const void* block)
{
    if (block) {
        __builtin_prefetch(static_cast<const char*>(block) - alignof(std::max_align_t), 1);
        __builtin_prefetch(block, 1);
    }
}
