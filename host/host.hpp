// The host layer's C++ interface for host programs: arrays they own, and the loader that opens
// a plug-in module and calls its KOLFUNCTION.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qvhost.h"

namespace quorvane::host {

// Frees an array the host program owns (one it created, or an output of a call).
QVHOST_API void destroy_array(vq_handle array);

struct ArrayDeleter {
    void operator()(vq_array* array) const { destroy_array(array); }
};
using Array = std::unique_ptr<vq_array, ArrayDeleter>;

// A zero-filled rows x columns array owned by the caller; null when memory runs out or the
// size exceeds the host's limit (rows * columns <= INT32_MAX).
QVHOST_API Array make_array(std::int32_t rows, std::int32_t columns, bool is_complex);

// Arrays and VQCALLOC blocks alive in this process (for leak checks).
QVHOST_API long live_arrays();
QVHOST_API long live_blocks();

// What one call of KOLFUNCTION produced.
struct CallOutcome {
    bool failed = false;
    std::string message;          // the message of KOLERRMSGTXT (or of the loader) when failed
    std::vector<Array> outputs;   // the output slots (slot 1 may be null when no output was
                                  // asked for); empty when failed
    int blocks_left = 0;          // VQCALLOC blocks the module left allocated (freed by the host)
    int arrays_left = 0;          // arrays the call created and did not return (freed)
};

// A loaded plug-in module.
class QVHOST_API Module {
public:
    // Opens DIRECTORY/NAME.so (NAME.dll on Windows) and finds KOLFUNCTION.  Null on failure,
    // with the reason in `error`.
    static std::unique_ptr<Module> open(const std::string& directory, const std::string& name,
                                        std::string& error);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // Calls KOLFUNCTION with `output_count` outputs asked for and the given input arrays (the
    // caller keeps them).  The module receives max(1, output_count) output slots.  On success
    // every slot below output_count holds an array; on failure no output is left behind.
    // The host allocates max(1, output_count) slots before the call: a caller that knows how
    // many outputs its module can fill asks for no more than one beyond that (a count whose
    // slots cannot be allocated fails with "Out of memory.").
    CallOutcome call(std::int32_t output_count, const std::vector<vq_handle>& inputs) const;

    const std::string& path() const { return path_; }

private:
    Module() = default;
    void* library_ = nullptr;
    kol_function entry_ = nullptr;
    std::string path_;
};

// File name of a module: NAME.so, or NAME.dll on Windows.
QVHOST_API std::string module_file_name(const std::string& name);

}  // namespace quorvane::host
