// A plug-in module for testing the host layer: input 1 selects a behaviour.
#include <cstdint>
#include <cstring>

#include "qvhost.h"

namespace {

[[noreturn]] void fail(const char* text, std::int32_t length) { KOLERRMSGTXT(text, &length); }

vq_handle create(std::int32_t rows, std::int32_t columns, std::int32_t complexity) {
    return VQCREATEFULL(&rows, &columns, &complexity);
}

void* allocate(std::int32_t count, std::int32_t size) { return VQCALLOC(&count, &size); }

}  // namespace

#if defined(_WIN32)
#define PROBE_EXPORT __declspec(dllexport)
#else
#define PROBE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" PROBE_EXPORT void QVHOST_CALL KOLFUNCTION(std::int32_t* output_count,
                                                    vq_handle* outputs,
                                                    std::int32_t* input_count,
                                                    vq_handle* inputs) {
    (void)output_count;
    const int behaviour = static_cast<int>(VQGETSCALAR(&inputs[0]));
    switch (behaviour) {
        case 1: {  // allocate, create, then fail: the host frees all of it
            allocate(10, 16);
            allocate(1, 4);
            void* freed = allocate(5, 16);
            VQFREE(&freed);
            outputs[0] = create(2, 2, 1);
            create(3, 3, 0);
            fail("probe failure", 13);
        }
        case 2: {  // leave blocks and an array behind on success
            void* freed = allocate(4, 16);
            allocate(4, 16);
            allocate(8, 16);
            VQFREE(&freed);
            VQFREE(&freed);  // a second release is ignored
            create(5, 5, 1);
            outputs[0] = create(1, 1, 0);
            return;
        }
        case 3: {  // VQCALLOC blocks are zero-filled
            auto* block = static_cast<unsigned char*>(allocate(1000, 16));
            bool zero = true;
            for (int i = 0; i < 16000; ++i) zero = zero && block[i] == 0;
            std::memset(block, 0xff, 16000);
            VQFREE(reinterpret_cast<void* const*>(&block));
            outputs[0] = create(1, 1, 0);
            *VQGETPR(&outputs[0]) = zero ? 1.0 : 0.0;
            return;
        }
        case 4: fail("abcdef", 3);  // only the first `length` characters
        case 5: return;            // output 1 not assigned
        case 6: outputs[0] = inputs[0]; return;  // an input handed back as output
        case 7: {  // an oversized array ends the call
            allocate(3, 16);
            create(100000, 100000, 0);
            return;
        }
        case 8: {  // echo what the host reports of input 2
            const vq_handle a = inputs[1];
            outputs[0] = create(1, 6, 0);
            double row[6] = {static_cast<double>(VQGETM(&a)), static_cast<double>(VQGETN(&a)),
                             static_cast<double>(VQISCOMPLEX(&a)), VQGETSCALAR(&a), 0.0, 0.0};
            const std::int32_t one = 1;
            if (VQGETM(&a) * VQGETN(&a) > 0) {
                const vq_address re = VQGETPR(&a);
                VQCOPYPTRTOREAL8(&re, &row[4], &one);
                if (VQISCOMPLEX(&a) == 1) {
                    const vq_address im = VQGETPI(&a);
                    VQCOPYPTRTOREAL8(&im, &row[5], &one);
                }
            }
            const vq_address out = VQGETPR(&outputs[0]);
            const std::int32_t six = 6;
            VQCOPYREAL8TOPTR(row, &out, &six);
            if (*output_count >= 2) outputs[1] = create(0, 0, 0);
            (void)input_count;
            return;
        }
        default: return;
    }
}
