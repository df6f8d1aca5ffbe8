// KOLFUNCTION: the plug-in module's one entry point. It reads the call's arguments (function
// code, NU, Z and the optional scaling argument), checks them, pairs orders with arguments
// (elementwise, or a table of consecutive orders when NU is a row and Z a column or the
// reverse), creates the outputs, allocates the work sequences through the host, evaluates
// every element of Z in column order and writes values and flags into the outputs (in chunks
// of elements, copied in and out through the host's copy operations).
//
// Argument errors end the call through KOLERRMSGTXT, which does not return: the host jumps
// back past this frame without running anything in it. So this function holds no object with
// a destructor, and every error is raised before anything is created or allocated.
//
// On Linux this unit also carries the module's string table (see below); nothing reads it.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "gateway/gateway.hpp"
#include "qvhost.h"

#if defined(_WIN32) && defined(__i386__)
#include <xmmintrin.h>
#endif

#if defined(_WIN32)
#define QUORVANE_EXPORT __declspec(dllexport)
#else
#define QUORVANE_EXPORT __attribute__((visibility("default")))
#endif

namespace {

// The string table: entries 100 "ZARPEL R11 native" and 101 "not inlined", language 1033.
// On Windows it is the module's RT_STRING resource, compiled from quorvane.rc. On Linux it is
// the section .quorvane_strings of NUL-terminated UTF-8 records: first the format tag
// "quorvane-strings 1", then one record "<language> <id> <text>" per entry, then an empty
// record. `readelf -p .quorvane_strings quorvane.so` lists it; `objcopy --dump-section`
// extracts it byte for byte.
#if !defined(_WIN32)
[[gnu::used, gnu::section(".quorvane_strings")]] const char string_table[] =
    "quorvane-strings 1\0"
    "1033 100 ZARPEL R11 native\0"
    "1033 101 not inlined\0";
#endif

constexpr char message_not_enough[] = "Not enough input arguments.";
constexpr char message_too_many[] = "Too many input arguments.";
constexpr char message_nu_real[] = "NU must be real.";
constexpr char message_nu_size[] = "NU must be the same size as Z or a scalar.";

[[noreturn]] void fail(const char* message) {
    const std::int32_t length = static_cast<std::int32_t>(std::strlen(message));
    KOLERRMSGTXT(message, &length);
}

// Element `index` (from 0, column order) of a block of host memory.
double read_element(vq_address block, std::int64_t index) {
    const vq_address address = block + index;
    const std::int32_t one = 1;
    double value = 0.0;
    VQCOPYPTRTOREAL8(&address, &value, &one);
    return value;
}

// Elements first .. first + count - 1 of a block of host memory into `destination`, and back.
void copy_in(vq_address block, std::int64_t first, double* destination, std::int32_t count) {
    if (count <= 0) return;
    const vq_address address = block + first;
    VQCOPYPTRTOREAL8(&address, destination, &count);
}

void copy_out(const double* source, vq_address block, std::int64_t first, std::int32_t count) {
    if (count <= 0) return;
    const vq_address address = block + first;
    VQCOPYREAL8TOPTR(source, &address, &count);
}

// Member values staged per chunk of elements (see the evaluation loop): few, since the host
// zero-fills the work block that holds them; 256 instead of 64 cost about 90 instructions more
// per line of a mixed batch (12 KiB zeroed per call of a few hundred elements).
constexpr std::int32_t staged_members = 64;

vq_handle create(std::int32_t rows, std::int32_t columns, std::int32_t complexity) {
    return VQCREATEFULL(&rows, &columns, &complexity);
}

void* allocate(std::int32_t count, std::int32_t element_size) {
    return VQCALLOC(&count, &element_size);
}

void release(void* block) { VQFREE(&block); }

#if defined(_WIN32) && defined(__i386__)
// The floating-point environment of the evaluation on 32-bit Windows. The module's own
// arithmetic is SSE2, but the C runtime's elementary functions (exp, log, pow, sin, cos, ...)
// are x87 code written for 64-bit precision, and a host built with Microsoft's tools runs with
// the x87 precision control at 53 bits, which costs them accuracy. A host may also have
// unmasked floating-point exceptions (the evaluation produces infinities and NaNs on purpose),
// another rounding mode, or flush-to-zero. So the evaluation runs with IEEE defaults: every
// exception masked, round to nearest, x87 precision 64 bits, no flush-to-zero or
// denormals-are-zero; the host's settings come back afterwards (its x87 exception flags are
// cleared, its SSE ones restored).
struct FloatingPointState {
    unsigned short x87_control;
    unsigned int mxcsr;
};

FloatingPointState enter_evaluation_environment() {
    FloatingPointState host;
    __asm__ volatile("fnstcw %0" : "=m"(host.x87_control) : : "memory");
    host.mxcsr = _mm_getcsr();
    // x87 control word: exception masks bits 0-5, precision bits 8-9 (11 = 64 bits), rounding
    // bits 10-11 (00 = nearest).
    const unsigned short x87_control =
        static_cast<unsigned short>((host.x87_control & ~0x0f3fu) | 0x033fu);
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(x87_control) : "memory");
    // MXCSR: exception flags bits 0-5 kept, denormals-are-zero bit 6 off, masks bits 7-12 set,
    // rounding bits 13-14 nearest, flush-to-zero bit 15 off.
    _mm_setcsr((host.mxcsr & 0x3fu) | 0x1f80u);
    return host;
}

void leave_evaluation_environment(const FloatingPointState& host) {
    // No exception raised by the evaluation may stay pending for the host's next x87 operation.
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(host.x87_control) : "memory");
    _mm_setcsr(host.mxcsr);
}
#else
struct FloatingPointState {};
FloatingPointState enter_evaluation_environment() { return {}; }
void leave_evaluation_environment(const FloatingPointState&) {}
#endif

}  // namespace

extern "C" QUORVANE_EXPORT void QVHOST_CALL KOLFUNCTION(std::int32_t* output_count,
                                                        vq_handle* outputs,
                                                        std::int32_t* input_count,
                                                        vq_handle* inputs) {
    using namespace quorvane::detail;

    if (*input_count < 3) fail(message_not_enough);
    if (*input_count > 4) fail(message_too_many);
    const vq_handle nu = inputs[1];
    const vq_handle z = inputs[2];
    if (VQISCOMPLEX(&nu) == 1) fail(message_nu_real);

    const int code = guarded_truncate(VQGETSCALAR(&inputs[0]), unlisted_code);
    const std::int32_t nu_rows = VQGETM(&nu);
    const std::int32_t nu_columns = VQGETN(&nu);
    const std::int32_t z_rows = VQGETM(&z);
    const std::int32_t z_columns = VQGETN(&z);
    // The host keeps rows * columns within 32 bits.
    const std::int32_t order_count = nu_rows * nu_columns;
    const std::int32_t argument_count = z_rows * z_columns;
    const bool z_complex = VQISCOMPLEX(&z) == 1;
    const Scaling scaling =
        *input_count == 4 ? scaling_argument(VQGETSCALAR(&inputs[3])) : Scaling::plain;
    const bool two_outputs = *output_count >= 2;

    if (order_count == 0 || argument_count == 0) {
        outputs[0] = create(order_count, argument_count, 0);
        if (two_outputs) outputs[1] = create(order_count, argument_count, 0);
        return;
    }

    const vq_address nu_values = VQGETPR(&nu);
    const bool table = order_count > 1 && ((nu_rows == 1 && z_columns == 1) ||
                                           (nu_columns == 1 && z_rows == 1));
    const std::int32_t count = table ? order_count : 1;
    const double first_order = read_element(nu_values, 0);
    if (table) {
        // Consecutive orders: each step exactly 1.0. A NaN or infinite order makes a step NaN,
        // which fails the check too: no member may be labelled with an order it was not
        // evaluated at.
        double previous = first_order;
        for (std::int32_t j = 1; j < order_count; ++j) {
            const double current = read_element(nu_values, j);
            const double step = current - previous;
            if (!(step == 1.0)) fail(message_nu_size);
            previous = current;
        }
        outputs[0] = create(argument_count, order_count, 1);
        if (two_outputs) outputs[1] = create(argument_count, order_count, 0);
    } else {
        outputs[0] = create(z_rows, z_columns, 1);
        if (two_outputs) outputs[1] = create(z_rows, z_columns, 0);
    }
    const vq_address values_real = VQGETPR(&outputs[0]);
    const vq_address values_imag = VQGETPI(&outputs[0]);
    const vq_address flags_out = two_outputs ? VQGETPR(&outputs[1]) : nullptr;
    const vq_address z_real = VQGETPR(&z);
    const vq_address z_imag = z_complex ? VQGETPI(&z) : nullptr;

    // Elements are taken in chunks of `chunk` (about 64 member values a chunk): the chunk's
    // arguments and orders are copied in, and its values and flags out, one host copy per
    // column and member instead of one per element (they are staged in the work block).
    const std::int32_t chunk =
        std::max<std::int32_t>(1, std::min<std::int32_t>(argument_count, staged_members / count));

    // One block (one allocation per call) of count members: the four work sequences of 4
    // complex values, the staging of up to 6 doubles per chunk element and member (arguments,
    // orders, values, flags: 3 chunk + 3 chunk count doubles), and the per-member flags.
    static_assert(sizeof(complex) == 16 && alignof(int) <= alignof(double));
    const std::int32_t member_bytes =
        4 * 16 + chunk * 6 * static_cast<std::int32_t>(sizeof(double)) +
        static_cast<std::int32_t>(sizeof(int));
    void* const work_block = allocate(count, member_bytes);
    auto* result_sequence = static_cast<complex*>(work_block);
    complex* const first_term_sequence = result_sequence + count;
    complex* const second_term_sequence = first_term_sequence + count;
    complex* const scratch_sequence = second_term_sequence + count;
    auto* const staged_z_real = reinterpret_cast<double*>(scratch_sequence + count);
    double* const staged_z_imag = staged_z_real + chunk;
    double* const staged_orders = staged_z_imag + chunk;
    double* const staged_real = staged_orders + chunk;  // member i of chunk element j at i chunk + j
    double* const staged_imag = staged_real + static_cast<std::int64_t>(chunk) * count;
    double* const staged_flags = staged_imag + static_cast<std::int64_t>(chunk) * count;
    auto* member_flags = reinterpret_cast<int*>(staged_flags + static_cast<std::int64_t>(chunk) * count);

    const ElementMembers members{result_sequence, member_flags,
                                 {first_term_sequence, second_term_sequence, scratch_sequence}};

    // Elementwise with several orders: element k takes order k. An element beyond the last
    // order has none (the call never reads past NU); it is answered NaN with flag 1.
    const bool order_per_element = !table && order_count > 1;
    // From here to the end of the loop no host operation can fail (and jump past the restore).
    const FloatingPointState host_environment = enter_evaluation_environment();
    for (std::int32_t first = 0; first < argument_count; first += chunk) {
        const std::int32_t elements = std::min(chunk, argument_count - first);
        copy_in(z_real, first, staged_z_real, elements);
        if (z_complex) copy_in(z_imag, first, staged_z_imag, elements);
        const std::int32_t orders_here =
            order_per_element ? std::max(0, std::min(elements, order_count - first)) : 0;
        copy_in(nu_values, first, staged_orders, orders_here);
        for (std::int32_t j = 0; j < elements; ++j) {
            const std::int32_t k = first + j;
            double order = first_order;
            bool order_available = true;
            if (order_per_element) {
                order_available = j < orders_here;
                order = order_available ? staged_orders[j] : 0.0;
            }
            const complex zk(staged_z_real[j], z_complex ? staged_z_imag[j] : 0.0);
            const ElementRequest request{code, zk, order, scaling, count, order_available, k + 1,
                                         argument_count};
            dispatch_element(request, members);
            for (std::int32_t i = 0; i < count; ++i) {
                int flag = member_flags[i];
                const complex v = finish_member(code, order + i, scaling, zk, result_sequence[i], flag);
                const std::int64_t slot = static_cast<std::int64_t>(i) * chunk + j;
                staged_real[slot] = v.real();
                staged_imag[slot] = v.imag();
                staged_flags[slot] = static_cast<double>(flag);
            }
        }
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int64_t slot = static_cast<std::int64_t>(i) * chunk;
            const std::int64_t position = first + static_cast<std::int64_t>(i) * argument_count;
            copy_out(staged_real + slot, values_real, position, elements);
            copy_out(staged_imag + slot, values_imag, position, elements);
            if (two_outputs) copy_out(staged_flags + slot, flags_out, position, elements);
        }
    }
    leave_evaluation_environment(host_environment);

    release(work_block);
}
