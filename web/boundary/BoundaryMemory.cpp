// The blocks every request and answer crosses in (CoreBoundary.h): both of
// the page's modules carry these two.
#include <cstdlib>

#include "BoundaryBlocks.h"
#include "CoreBoundary.h"

extern "C" {

void* TORVANE_EXPORT(torvane_alloc)(std::uint32_t size) { return std::malloc(size == 0 ? 1 : size); }

void TORVANE_EXPORT(torvane_free)(void* block) { std::free(block); }

}  // extern "C"
