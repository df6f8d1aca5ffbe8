// The library's version string: the version the library was built as, which a program can
// compare with the QUORVANE_VERSION it was compiled with.
#include "quorvane/quorvane.hpp"

namespace quorvane {

const char* version() noexcept { return QUORVANE_VERSION; }

}  // namespace quorvane
