// The worker pool of the ufunc loops: threads started once (lazily, as a loop first needs them)
// and kept for the life of the process, instead of threads started for every block NumPy hands
// a loop. A loop splits its range into chunks; the calling thread and up to threads - 1 pool
// workers take chunks from a shared counter until none is left or the caller cancels (Ctrl-C):
// then no further chunk is started and the call returns once the chunks under way are done.
//
// Every chunk is evaluated on its own, so the split never changes a result. The pool needs no
// GIL; several Python threads may run loops at once (each call is a job of its own, and a
// caller always works on its own job, so no call waits for a busy pool).
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvane::python {

// Evaluates elements [begin, end) of one loop call.
using ChunkBody = void (*)(void* context, std::ptrdiff_t begin, std::ptrdiff_t end);

// Asked of the caller between its chunks: true stops the call (no further chunk starts).
using CancelCheck = bool (*)(void* context);

// Runs body over [0, count) in chunks of `chunk` elements on the calling thread and up to
// helpers pool workers (started here when the pool has fewer). Returns false when cancel_check
// stopped it (some chunks were then not evaluated).
bool run_chunks(std::ptrdiff_t count, std::ptrdiff_t chunk, int helpers, ChunkBody body,
                void* body_context, CancelCheck cancel_check, void* check_context);

// The most pool workers kept: set_num_threads(n) keeps n - 1 (workers beyond that leave after
// their current chunk).
void set_pool_limit(int workers);

// Pool workers alive now (for the tests).
int pool_workers();

}  // namespace quorvane::python
