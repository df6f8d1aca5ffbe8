// Linked into bin/quorvane_pc53.exe (the quorvane command otherwise unchanged): sets the x87
// precision control to 53 bits before main runs, as the threads of a host built with
// Microsoft's tools run (the MinGW start-up code of quorvane.exe sets 64 bits). The parity
// check evaluates its batch under both settings.
#include <float.h>

namespace {

struct PrecisionControl53 {
    PrecisionControl53() {
        unsigned int previous = 0;
        _controlfp_s(&previous, _PC_53, _MCW_PC);
    }
};

const PrecisionControl53 precision_control_53;

}  // namespace
