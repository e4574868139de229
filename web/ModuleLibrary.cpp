// Stand-ins for the C library's malloc family and its memcpy, memmove and
// memset, far smaller than the library's: a page start decodes and
// validates all of the module's code, and the library's allocator and its
// word-at-a-time copies were a quarter of it. What the page asks of them is
// small: a call allocates a few kilobytes and frees them before it returns,
// and copies as much.
//
// The allocator hands out blocks of size classes (16 bytes doubled, up to
// 1 GB); a freed block goes back to a list of its class and is handed out
// again from there. What rounding up to a power of two wastes never adds up
// over a call. The heap is the module's one global state, as the C
// library's is.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Where the linker lets the heap start, above the stack and the data.
extern "C" unsigned char __heap_base;

namespace {

constexpr std::size_t kAlignment = 16;
constexpr std::size_t kPageSize = 65536;
constexpr int kSizeClasses = 27;  // payloads of 16 B to 1 GB

// Before each payload: its block's size class, and how far the payload lies
// from the block's start (further than the header for a wider alignment).
struct alignas(kAlignment) Header {
    std::uint32_t sizeClass;
    std::uint32_t offset;
};

struct Heap {
    std::uintptr_t top = 0;  // 0 until the first block
    std::uintptr_t end = 0;
    // The freed blocks of each class, each holding the next one's address
    // where its payload starts.
    unsigned char* freed[kSizeClasses] = {};
};

Heap heap;

constexpr std::size_t payloadSize(int sizeClass) { return kAlignment << sizeClass; }

// The smallest class whose payload holds `size`, or kSizeClasses.
int sizeClassFor(std::size_t size) {
    int sizeClass = 0;
    while (sizeClass < kSizeClasses && payloadSize(sizeClass) < size) ++sizeClass;
    return sizeClass;
}

// A new block of `size` bytes above the others, the memory grown for it
// where it does not fit; null when the memory cannot grow.
unsigned char* newBlock(std::size_t size) {
    if (heap.top == 0) {
        heap.top = (reinterpret_cast<std::uintptr_t>(&__heap_base) + kAlignment - 1) & ~(kAlignment - 1);
        heap.end = __builtin_wasm_memory_size(0) * kPageSize;
    }
    if (heap.end - heap.top < size) {
        const std::size_t pages = (size - (heap.end - heap.top) + kPageSize - 1) / kPageSize;
        if (__builtin_wasm_memory_grow(0, pages) == static_cast<std::size_t>(-1)) return nullptr;
        heap.end += pages * kPageSize;
    }
    auto* block = reinterpret_cast<unsigned char*>(heap.top);
    heap.top += size;
    return block;
}

Header& headerOf(void* payload) { return *(static_cast<Header*>(payload) - 1); }

void* allocate(std::size_t size, std::size_t alignment) {
    const std::size_t slack = alignment > kAlignment ? alignment : 0;
    if (size > payloadSize(kSizeClasses - 1) - slack) return nullptr;
    const int sizeClass = sizeClassFor(size + slack);
    unsigned char* block = heap.freed[sizeClass];
    if (block != nullptr) {
        std::memcpy(&heap.freed[sizeClass], block + sizeof(Header), sizeof(unsigned char*));
    } else {
        block = newBlock(sizeof(Header) + payloadSize(sizeClass));
        if (block == nullptr) return nullptr;
    }
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(block + sizeof(Header));
    auto* payload = reinterpret_cast<unsigned char*>(slack == 0 ? first : (first + alignment - 1) & ~(alignment - 1));
    headerOf(payload) = {static_cast<std::uint32_t>(sizeClass), static_cast<std::uint32_t>(payload - block)};
    return payload;
}

bool isPowerOfTwo(std::size_t value) { return value != 0 && (value & (value - 1)) == 0; }

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return allocate(size, kAlignment); }

void free(void* payload) {
    if (payload == nullptr) return;
    const Header header = headerOf(payload);
    unsigned char* block = static_cast<unsigned char*>(payload) - header.offset;
    std::memcpy(block + sizeof(Header), &heap.freed[header.sizeClass], sizeof(unsigned char*));
    heap.freed[header.sizeClass] = block;
}

void* calloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    void* payload = malloc(count * size);
    if (payload != nullptr) std::memset(payload, 0, count * size);
    return payload;
}

void* realloc(void* payload, std::size_t size) {
    if (payload == nullptr) return malloc(size);
    const Header header = headerOf(payload);
    const std::size_t room = payloadSize(static_cast<int>(header.sizeClass)) - (header.offset - sizeof(Header));
    if (size <= room) return payload;
    void* moved = malloc(size);
    if (moved == nullptr) return nullptr;
    std::memcpy(moved, payload, room);
    free(payload);
    return moved;
}

// Byte by byte; no_builtin keeps the compiler from making the loops calls
// of the functions themselves.
__attribute__((no_builtin)) void* memcpy(void* __restrict to, const void* __restrict from, std::size_t size) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    while (size-- != 0) *out++ = *in++;
    return to;
}

__attribute__((no_builtin)) void* memmove(void* to, const void* from, std::size_t size) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    if (out < in) {
        while (size-- != 0) *out++ = *in++;
    } else {
        while (size-- != 0) out[size] = in[size];
    }
    return to;
}

__attribute__((no_builtin)) void* memset(void* to, int value, std::size_t size) {
    auto* out = static_cast<unsigned char*>(to);
    while (size-- != 0) *out++ = static_cast<unsigned char>(value);
    return to;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return isPowerOfTwo(alignment) ? allocate(size, alignment) : nullptr;
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
    void* payload = allocate(size, alignment);
    if (payload == nullptr) return ENOMEM;
    *result = payload;
    return 0;
}

}  // extern "C"
