// The host's array operations (VQ...) and its error call KOLERRMSGTXT.
//
// Arrays are plain C allocations (calloc), so no host operation can throw into a module.  Memory
// exhaustion or an oversized request inside a call ends the call through the same path as
// KOLERRMSGTXT; outside a call the operation returns null.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "call_context.hpp"
#include "host.hpp"

struct vq_array {
    std::int32_t rows;
    std::int32_t columns;
    double* real;
    double* imag;  // null for a real array
};

namespace quorvane::host {

namespace {

std::atomic<long> array_counter{0};
std::atomic<long> block_counter{0};

// Ends the current call with `text`: records it, then jumps back to the loader.  No object
// with a destructor is alive in this frame at the jump.
[[noreturn]] void fail_call(const char* text, std::size_t length) {
    CallContext* call = active_call();
    if (call == nullptr) {
        std::fprintf(stderr, "host: %.*s (outside a call)\n", static_cast<int>(length), text);
        std::abort();
    }
    try {
        call->message.assign(text, length);
    } catch (...) {
        call->message.clear();  // no memory for the text: the loader reports a fixed one
    }
    std::longjmp(call->jump, 1);
}

[[noreturn]] void fail_call(const char* text) { fail_call(text, std::strlen(text)); }

constexpr const char* out_of_memory = "Out of memory.";
constexpr const char* too_large = "Requested array exceeds the maximum size (2^31-1 elements).";

// Room for the array's record ahead of its real block, so that the block starts 16-byte aligned.
constexpr std::size_t record_room = (sizeof(vq_array) + 15) / 16 * 16;

// Allocates the array: its record and its real block in one zero-filled allocation, the
// imaginary block of a complex array in a second one (kept apart so that a module reading past
// the end of either block is still caught by the sanitizers). Null when the size is too large
// or memory runs out.
vq_array* allocate_array(std::int32_t rows, std::int32_t columns, bool is_complex,
                         const char*& reason) {
    rows = std::max<std::int32_t>(rows, 0);
    columns = std::max<std::int32_t>(columns, 0);
    const std::int64_t elements = static_cast<std::int64_t>(rows) * columns;
    if (elements > std::numeric_limits<std::int32_t>::max()) {
        reason = too_large;
        return nullptr;
    }
    const std::size_t doubles = static_cast<std::size_t>(std::max<std::int64_t>(elements, 1));
    // Where size_t has 32 bits, 2^31 - 1 doubles and the record do not fit in one allocation.
    void* memory = doubles <= (std::numeric_limits<std::size_t>::max() - record_room) / sizeof(double)
                       ? std::calloc(1, record_room + doubles * sizeof(double))
                       : nullptr;
    double* imag = is_complex ? static_cast<double*>(std::calloc(doubles, sizeof(double)))
                              : nullptr;
    if (memory == nullptr || (is_complex && imag == nullptr)) {
        std::free(memory);
        std::free(imag);
        reason = out_of_memory;
        return nullptr;
    }
    auto* array = static_cast<vq_array*>(memory);
    array->rows = rows;
    array->columns = columns;
    array->real = reinterpret_cast<double*>(static_cast<char*>(memory) + record_room);
    array->imag = imag;
    array_counter.fetch_add(1, std::memory_order_relaxed);
    return array;
}

}  // namespace

CallContext*& active_call() {
    thread_local CallContext* call = nullptr;
    return call;
}

void free_array(vq_array* array) {
    if (array == nullptr) return;
    std::free(array->imag);
    std::free(array);  // the record and the real block
    array_counter.fetch_sub(1, std::memory_order_relaxed);
}

void release_call_resources(CallContext& call) {
    for (vq_array* array : call.arrays) free_array(array);
    call.arrays.clear();
    for (void* block : call.blocks) {
        std::free(block);
        block_counter.fetch_sub(1, std::memory_order_relaxed);
    }
    call.blocks.clear();
}

void destroy_array(vq_handle array) { free_array(array); }

Array make_array(std::int32_t rows, std::int32_t columns, bool is_complex) {
    const char* reason = nullptr;
    return Array(allocate_array(rows, columns, is_complex, reason));
}

long live_arrays() { return array_counter.load(std::memory_order_relaxed); }
long live_blocks() { return block_counter.load(std::memory_order_relaxed); }

}  // namespace quorvane::host

using quorvane::host::active_call;
using quorvane::host::CallContext;

extern "C" {

int32_t VQGETM(const vq_handle* array) { return (*array)->rows; }
int32_t VQGETN(const vq_handle* array) { return (*array)->columns; }
vq_address VQGETPR(const vq_handle* array) { return (*array)->real; }
vq_address VQGETPI(const vq_handle* array) { return (*array)->imag; }
int32_t VQISCOMPLEX(const vq_handle* array) { return (*array)->imag != nullptr ? 1 : 0; }

double VQGETSCALAR(const vq_handle* array) {
    const vq_array* a = *array;
    if (a->rows == 0 || a->columns == 0) return 0.0;
    return a->real[0];
}

vq_handle VQCREATEFULL(const int32_t* rows, const int32_t* columns, const int32_t* complexity) {
    const char* reason = nullptr;
    vq_array* array = quorvane::host::allocate_array(*rows, *columns, *complexity != 0, reason);
    CallContext* call = active_call();
    if (call == nullptr) return array;
    if (array == nullptr) quorvane::host::fail_call(reason);
    bool recorded = true;
    try {
        call->arrays.push_back(array);
    } catch (...) {
        recorded = false;
    }
    if (!recorded) {
        quorvane::host::free_array(array);
        quorvane::host::fail_call(quorvane::host::out_of_memory);
    }
    return array;
}

void VQCOPYPTRTOREAL8(const vq_address* source, double* destination, const int32_t* count) {
    if (*count > 0) std::memcpy(destination, *source, sizeof(double) * static_cast<std::size_t>(*count));
}

void VQCOPYREAL8TOPTR(const double* source, const vq_address* destination, const int32_t* count) {
    if (*count > 0) std::memcpy(*destination, source, sizeof(double) * static_cast<std::size_t>(*count));
}

void* VQCALLOC(const int32_t* count, const int32_t* element_size) {
    const std::int64_t n = std::max<std::int32_t>(*count, 0);
    const std::int64_t size = std::max<std::int32_t>(*element_size, 0);
    CallContext* call = active_call();
    // n, size < 2^31, so the product fits in 64 bits.
    void* block = nullptr;
    if (static_cast<std::uint64_t>(n * size) <= std::numeric_limits<std::size_t>::max() / 2)
        block = std::calloc(static_cast<std::size_t>(std::max<std::int64_t>(n * size, 1)), 1);
    if (block == nullptr) {
        if (call == nullptr) return nullptr;
        quorvane::host::fail_call(quorvane::host::out_of_memory);
    }
    quorvane::host::block_counter.fetch_add(1, std::memory_order_relaxed);
    if (call == nullptr) return block;
    bool recorded = true;
    try {
        call->blocks.push_back(block);
    } catch (...) {
        recorded = false;
    }
    if (!recorded) {
        std::free(block);
        quorvane::host::block_counter.fetch_sub(1, std::memory_order_relaxed);
        quorvane::host::fail_call(quorvane::host::out_of_memory);
    }
    return block;
}

void VQFREE(void* const* address) {
    void* block = *address;
    if (block == nullptr) return;
    CallContext* call = active_call();
    if (call == nullptr) {
        std::free(block);
        quorvane::host::block_counter.fetch_sub(1, std::memory_order_relaxed);
        return;
    }
    auto found = std::find(call->blocks.begin(), call->blocks.end(), block);
    if (found == call->blocks.end()) return;  // not a block of this call: ignored
    call->blocks.erase(found);
    std::free(block);
    quorvane::host::block_counter.fetch_sub(1, std::memory_order_relaxed);
}

void KOLERRMSGTXT(const char* message, const int32_t* length) {
    // The text ends at `length` characters or at a NUL, whichever comes first.
    const std::size_t n = (message == nullptr || *length <= 0)
                              ? 0
                              : strnlen(message, static_cast<std::size_t>(*length));
    quorvane::host::fail_call(message == nullptr ? "" : message, n);
}

}  // extern "C"
