// The standard streams of the quorvane command (see output.hpp).
#include "output.hpp"

#include <cerrno>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace quorvane::cli {

namespace {

#if !defined(_WIN32)
// Waits until `descriptor` is ready for `events` (a non-blocking descriptor that said EAGAIN).
void wait_for(int descriptor, short events) {
    // With no timeout, poll also returns on a hang-up or error condition; the caller then repeats
    // its read or write, which reports the real error.
    pollfd entry{descriptor, events, 0};
    while (poll(&entry, 1, -1) < 0 && errno == EINTR) {
    }
}
#endif

}  // namespace

// Must run before anything else opens a descriptor: a file that received the free number 1 would
// be overwritten by the command's output.
void plug_closed_standard_descriptors() {
#if !defined(_WIN32)
    // Ascending order matters, because open returns the lowest free number: with 0 and 1 closed,
    // the first open yields 0 and the next 1, so dup2 is seldom needed.
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // Input gets a write-only stand-in, output a read-only one: each use fails with EBADF.
        const int plug = open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
        if (plug >= 0 && plug != descriptor) {
            dup2(plug, descriptor);
            ::close(plug);
        }
    }
#endif
}

OutputStream::OutputStream(int descriptor) : descriptor_(descriptor) {}

// Cheap enough to call after every element: below `chunk` bytes it only reports whether an earlier
// write failed.
bool OutputStream::written() {
    if (buffer_.size() < chunk) return !failed();
    return flush();
}

bool OutputStream::flush() {
    // After a failure later text is dropped, so the buffer cannot grow and output never resumes
    // after a gap.
    if (failed()) {
        buffer_.clear();
        return false;
    }
    const bool ok = write_all(buffer_.data(), buffer_.size());
    buffer_.clear();
    return ok;
}

bool OutputStream::write(std::string_view text) {
    // Buffered text goes out first to keep the order; `text` then bypasses the buffer.
    if (!flush()) return false;
    return write_all(text.data(), text.size());
}

bool OutputStream::close() {
    const bool flushed = flush();
    if (descriptor_ < 0) return flushed;
#if defined(_WIN32)
    const int result = _close(descriptor_);
#else
    const int result = ::close(descriptor_);
#endif
    descriptor_ = -1;
    // An error from the flush is kept in preference to one from closing.
    if (result != 0 && flushed && errno != EINTR) error_ = errno;
    return !failed();
}

bool OutputStream::write_all(const char* data, std::size_t size) {
    while (size > 0) {
        // Pieces of at most 1 GiB: the count fits every platform's write().
        const std::size_t piece = size < (std::size_t{1} << 30) ? size : std::size_t{1} << 30;
#if defined(_WIN32)
        const long n = _write(descriptor_, data, static_cast<unsigned>(piece));
#else
        const long n = static_cast<long>(::write(descriptor_, data, piece));
#endif
        if (n < 0) {
            if (errno == EINTR) continue;
#if !defined(_WIN32)
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                wait_for(descriptor_, POLLOUT);
                continue;
            }
#endif
            error_ = errno != 0 ? errno : EIO;
            return false;
        }
        if (n == 0) {  // no progress and no error: treat as an I/O error rather than spin
            error_ = EIO;
            return false;
        }
        // A write may accept only part: of 3000 bytes with 1000 taken, the next round offers the
        // remaining 2000.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Returns whatever one read delivers, possibly less than `size`; 0 means end of input, and on -1
// errno still holds the cause.
long read_some(int descriptor, char* data, std::size_t size) {
    for (;;) {
#if defined(_WIN32)
        const long n = _read(descriptor, data, static_cast<unsigned>(size));
#else
        const long n = static_cast<long>(::read(descriptor, data, size));
#endif
        if (n >= 0) return n;
        if (errno == EINTR) continue;
#if !defined(_WIN32)
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            wait_for(descriptor, POLLIN);
            continue;
        }
#endif
        return -1;
    }
}

std::string system_error_text(const char* what, int error_number) {
    return std::string(what) + ": " + std::strerror(error_number);
}

}  // namespace quorvane::cli
