#include "strokefont/stroke_memory.h"

#include <cstdlib>

const char* const strokeFontTag = "Stroke Font";
const char* const strokeCacheTag = "Stroke Cache";
const char* const strokeFreeTag = "Free";

void* strokeAlloc(std::size_t size, const char* /*role*/) noexcept {
    // malloc(0) may return null; a block of at least one byte keeps null meaning "out of memory".
    return std::malloc(size == 0 ? 1 : size);
}

void strokeFree(void* block) noexcept {
    std::free(block);
}
