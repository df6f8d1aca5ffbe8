// Internal to the host layer: the record of one call in progress.  The loader creates it in
// its own frame, makes it the thread's active call, and KOLERRMSGTXT jumps back to `jump`.
#pragma once

#include <csetjmp>
#include <string>
#include <vector>

#include "qvhost.h"

namespace quorvane::host {

struct CallContext {
    std::jmp_buf jump;
    std::vector<vq_array*> arrays;  // arrays created during the call, still owned by it
    std::vector<void*> blocks;      // VQCALLOC blocks of the call not yet freed
    std::string message;            // set by KOLERRMSGTXT (or a host operation that fails)
    CallContext* previous = nullptr;
};

// The innermost call in progress on this thread, or null.
CallContext*& active_call();

// Frees one array (no bookkeeping of the call).
void free_array(vq_array* array);
// Frees everything the call still owns.
void release_call_resources(CallContext& call);

}  // namespace quorvane::host
