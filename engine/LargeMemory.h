#pragma once
// Advice to the system about large buffers about to be filled, such as the
// hexes of a battlefield of millions of hexes: the program installs what its
// system offers (pages of 2 MB, so that filling 100 MB costs fifty page
// faults rather than twenty-five thousand); without it nothing is done.
#include <cstddef>

using LargeMemoryAdvice = void (*)(void* data, std::size_t size);

// Installed once, at the program's start.
void SetLargeMemoryAdvice(LargeMemoryAdvice advice);
// Passes a buffer not touched yet (size bytes from data) to the installed advice.
void AdviseLargeMemory(void* data, std::size_t size);
