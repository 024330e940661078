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

// Releases a block from MemAllocFun or ResizeMemFun; null is accepted.
void MemFreeFun(void* block);

// Size in bytes of a block from these functions (0 for null).
std::size_t MemSizeFun(const void* block);
