// The standard streams of the quorvane command as plain file descriptors, every write checked.
// Output is collected in a buffer of bounded size and written in pieces, so that no output,
// however large, is ever held whole in memory; the first failed write (a full disk, a closed
// descriptor, a reader that went away) is kept with its errno and every later write refused,
// so that the command stops producing output at once and reports the failure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane::cli {

// Gives each of the descriptors 0, 1 and 2 that is closed a stand-in that fails every read or
// write (/dev/null opened the wrong way round), so that no file the process opens later takes
// its number and receives the command's output. POSIX only; a no-op elsewhere.
void plug_closed_standard_descriptors();

class OutputStream {
public:
    explicit OutputStream(int descriptor);

    // The text waiting to be written: append to it, then call written() or flush().
    std::string& buffer() { return buffer_; }
    // Writes the buffer out once it holds a chunk (64 KiB) or more; false once a write failed.
    bool written();
    // Writes the buffer, then `text`; false once a write failed.
    bool write(std::string_view text);
    // Writes everything buffered; false once a write failed.
    bool flush();
    // Flushes and closes the descriptor (a close can report a deferred write error); false
    // once a write or the close failed.
    bool close();

    bool failed() const { return error_ != 0; }
    // The errno of the first failure, or 0.
    int error_number() const { return error_; }

    static constexpr std::size_t chunk = 1 << 16;

private:
    bool write_all(const char* data, std::size_t size);

    int descriptor_;
    std::string buffer_;
    int error_ = 0;
};

// Reads up to `size` bytes from `descriptor` (retrying after a signal and waiting while a
// non-blocking descriptor has nothing yet): the count, 0 at the end of the input, or -1 with
// errno set.
long read_some(int descriptor, char* data, std::size_t size);

// "cannot write the output: <strerror>" and the like: `what` followed by the system's text
// for `error_number`.
std::string system_error_text(const char* what, int error_number);

}  // namespace quorvane::cli
