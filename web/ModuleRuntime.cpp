// Where the module's C++ runtime cannot go on, it stops at once with a trap
// (the page's call throws a WebAssembly RuntimeError) instead of formatting
// a message with printf for a stream the page does not have. The libraries'
// own versions of these would bring printf into the module and make it
// import the WASI file functions it writes with.
#include <cstddef>
#include <cstdlib>
#include <new>

// A failed libc++ check, or an exception it cannot throw without exceptions.
void std::__libcpp_verbose_abort(const char*, ...) noexcept { __builtin_trap(); }

// A call through a vtable entry that has no function.
extern "C" void __cxa_pure_virtual() { __builtin_trap(); }

// Memory from malloc; none left is a trap, not bad_alloc's abort message.
void* operator new(std::size_t size) {
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    __builtin_trap();
}

void* operator new[](std::size_t size) { return ::operator new(size); }

void operator delete(void* block) noexcept { std::free(block); }

void operator delete[](void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }

void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
