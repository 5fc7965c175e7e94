#pragma once

#include <cstddef>

// Heap blocks of the stroke-font engine. Every structure obtained here starts with a tag word
// naming it, which is overwritten with strokeFreeTag just before the block goes back.
extern const char* const strokeFontTag;   // "Stroke Font"
extern const char* const strokeCacheTag;  // "Stroke Cache"
extern const char* const strokeFreeTag;   // "Free"

// malloc of size bytes; role names the block's use and is not stored. Null when out of memory.
void* strokeAlloc(std::size_t size, const char* role) noexcept;

// free of a block from strokeAlloc; null is ignored.
void strokeFree(void* block) noexcept;
