/*
 * Forwards buffers to one atomic advice pointer, loaded once per call so check and call agree.
 */
#include "LargeMemory.h"

#include <atomic>

namespace {

std::atomic<LargeMemoryAdvice> g_advice{nullptr};

}  // namespace

void SetLargeMemoryAdvice(LargeMemoryAdvice advice) { g_advice.store(advice); }

void AdviseLargeMemory(void* data, std::size_t size) {
    if (const LargeMemoryAdvice advice = g_advice.load()) advice(data, size);
}
