/* The host layer's C interface: the array operations (VQ...) and the plug-in error call
 * (KOLERRMSGTXT) that a plug-in module imports, and the signature of the module's entry point
 * KOLFUNCTION.  All of it lives in one shared library, libqvhost, which stands in for the host
 * environment's array library and plug-in library; host programs (the quorvane command, the
 * tests) link it and load modules through its loader (host.hpp).
 *
 * Every parameter is passed by reference, as the host's calling convention asks.  The functions
 * use the platform's C calling convention (QVHOST_CALL: __cdecl on Windows, the caller pops the
 * arguments) and carry their plain names, undecorated, in the export and import tables.
 *
 * Libraries.  On Linux the module imports every host operation from libqvhost.so.  On Windows
 * it imports them under the host's own library names, as it does inside the host: the array
 * operations (VQ...) from libvq.dll and KOLERRMSGTXT from libkol.dll.  Those two DLLs hold no
 * code: their exports forward to libqvhost.dll, so the host program and every module still
 * share one host state.
 *
 * Arrays.  An array is a full matrix of M rows and N columns of IEEE doubles stored column by
 * column, with a separate block of M*N doubles for the imaginary part when it is complex (a real
 * array has none).  M*N never exceeds INT32_MAX; a request for more ends the call with an error.
 *
 * Errors.  KOLERRMSGTXT does not return.  Inside a call made through the loader it records the
 * message and jumps (longjmp) back to the loader's frame; the loader then frees every array the
 * call created and every VQCALLOC block the call has not freed, and reports the message.  The
 * jump passes over the module's frames without running anything in them, so a module must hold
 * no object with a destructor (and no lock or other resource) in the frames that are live when
 * it calls a host operation that can fail: KOLERRMSGTXT always, VQCREATEFULL and VQCALLOC when
 * memory runs out.  A jump, unlike a C++ exception, needs no unwinding support shared between
 * the host, the module and their compilers; it behaves the same on every platform, the 32-bit
 * Windows build included.  Outside a call KOLERRMSGTXT prints the message and aborts. */
#ifndef QUORVANE_HOST_QVHOST_H
#define QUORVANE_HOST_QVHOST_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(QVHOST_BUILDING)
#    define QVHOST_API __declspec(dllexport)
#  else
#    define QVHOST_API __declspec(dllimport)
#  endif
#  define QVHOST_CALL __cdecl
#else
#  define QVHOST_API __attribute__((visibility("default")))
#  define QVHOST_CALL
#endif

#ifdef __cplusplus
#  define QVHOST_NORETURN [[noreturn]]
extern "C" {
#else
#  define QVHOST_NORETURN _Noreturn
#endif

/* Handle of a host array. */
typedef struct vq_array* vq_handle;
/* Address of host memory holding doubles (a real or imaginary block). */
typedef double* vq_address;

/* Number of rows, of columns. */
QVHOST_API int32_t QVHOST_CALL VQGETM(const vq_handle* array);
QVHOST_API int32_t QVHOST_CALL VQGETN(const vq_handle* array);
/* Address of the real block, of the imaginary block (null for a real array). */
QVHOST_API vq_address QVHOST_CALL VQGETPR(const vq_handle* array);
QVHOST_API vq_address QVHOST_CALL VQGETPI(const vq_handle* array);
/* 1 when the array has an imaginary block, else 0. */
QVHOST_API int32_t QVHOST_CALL VQISCOMPLEX(const vq_handle* array);
/* Real part of the first element; 0 for an empty array. */
QVHOST_API double QVHOST_CALL VQGETSCALAR(const vq_handle* array);
/* New zero-filled full double matrix; complexity 1 complex, 0 real.  Negative sizes count as 0.
 * Inside a call the array belongs to the call: it is freed at the end of the call unless the
 * module stores it into an output slot. */
QVHOST_API vq_handle QVHOST_CALL VQCREATEFULL(const int32_t* rows, const int32_t* columns,
                                              const int32_t* complexity);
/* Copy `count` doubles from host memory at `*source` into `destination`. */
QVHOST_API void QVHOST_CALL VQCOPYPTRTOREAL8(const vq_address* source, double* destination,
                                             const int32_t* count);
/* Copy `count` doubles from `source` into host memory at `*destination`. */
QVHOST_API void QVHOST_CALL VQCOPYREAL8TOPTR(const double* source,
                                             const vq_address* destination, const int32_t* count);
/* Zero-filled block of count * element_size bytes (at least one byte, aligned for any scalar
 * type).  Inside a call the host frees it at the end of the call if the module has not. */
QVHOST_API void* QVHOST_CALL VQCALLOC(const int32_t* count, const int32_t* element_size);
/* Release a block from VQCALLOC.  Null, or an address the current call does not own, is
 * ignored. */
QVHOST_API void QVHOST_CALL VQFREE(void* const* address);

/* Report `message` (its first `length` characters) and end the call; does not return. */
QVHOST_NORETURN QVHOST_API void QVHOST_CALL KOLERRMSGTXT(const char* message,
                                                         const int32_t* length);

/* The entry point a plug-in module exports under the name KOLFUNCTION: the number of outputs
 * asked for, the output slots (at least one; the module stores the handles of the arrays it
 * creates), the number of inputs and their handles. */
typedef void(QVHOST_CALL* kol_function)(int32_t* output_count, vq_handle* outputs,
                                        int32_t* input_count, vq_handle* inputs);

#ifdef __cplusplus
}
#endif

#endif
