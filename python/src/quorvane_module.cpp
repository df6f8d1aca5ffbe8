// _quorvane: the compiled part of the Python package.
//
// - The NumPy ufuncs: every function of the public C++ API (include/quorvane/quorvane.hpp) as a
//   ufunc with loops for a real and for a complex argument, plain and scaled, values only and
//   values with flags. The loops call the C++ API element by element (so every value and flag
//   is the one the C++ API and the plug-in module give). Problems are reported by the flags,
//   not by floating-point exceptions: a loop clears the exception flags its evaluations raised
//   (intermediate underflows and the like), so NumPy emits no RuntimeWarning for them, the
//   same with one thread or many. NumPy releases the GIL around the loops;
//   a loop over many elements splits its range into contiguous chunks evaluated on several
//   threads (each element is computed on its own, so the split never changes a result).
// - _call: one call of the plug-in module's KOLFUNCTION through the host layer's loader, with
//   host arrays made from column-ordered NumPy data.
// - set_num_threads / get_num_threads: the thread count of the ufunc loops.
// - _api_loop: a plain single-threaded C++ loop over the C++ API (the baseline of the
//   benchmark bench/python_ufuncs.py).
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cfenv>
#include <complex>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host.hpp"
#include "quorvane/quorvane.hpp"

namespace {

using complex = std::complex<double>;
using quorvane::Flag;
using quorvane::Scaling;

// ---------------------------------------------------------------------------------------------
// The functions.

using BesselFunction = complex (*)(double, complex, Scaling, Flag*);
using AiryFunction = complex (*)(complex, int, Scaling, Flag*);

// One evaluation kernel: a function of the C++ API with its scaling (and Airy derivative).
struct Kernel {
    BesselFunction bessel = nullptr;  // null for the Airy functions
    AiryFunction airy = nullptr;
    int derivative = 0;
    Scaling scaling = Scaling::plain;

    complex operator()(double nu, complex z, Flag* flag) const {
        if (bessel != nullptr) return bessel(nu, z, scaling, flag);
        return airy(z, derivative, scaling, flag);
    }
};

// What the docstrings say of each function.
struct Description {
    const char* name;        // ufunc name of the plain function
    BesselFunction bessel;
    AiryFunction airy;
    int derivative;
    const char* title;       // first line
    const char* definition;  // definition and branch remarks
    const char* factor;      // what the scaled twin multiplies by
};

constexpr const char* bessel_branch =
    "Branch: the principal branch, with the cut on the negative real axis\n"
    "(-pi < arg z <= pi). Im z = -0 counts as the upper side (arg z = pi), so a\n"
    "real negative z (float input, or complex with a -0 imaginary part) gives\n"
    "the value from above; give Im z a small negative value for the lower side.\n"
    "(J and I of integer order are entire: the same value on both sides.)\n";

constexpr const char* airy_branch =
    "Ai and Bi are entire functions (no branch cut). The scaling factor uses the\n"
    "principal branch of z^(3/2) (cut on the negative real axis; Im z = -0 counts\n"
    "as the upper side), so the scaled values change across that axis.\n";

const std::array<Description, 10>& descriptions() {
    static const std::array<Description, 10> table = {{
        {"besselj", static_cast<BesselFunction>(&quorvane::besselj), nullptr, 0,
         "Bessel function of the first kind J_nu(z).",
         "J_nu(z) = (z/2)^nu * sum_k (-z^2/4)^k / (k! Gamma(nu+k+1)), the solution of\n"
         "z^2 w'' + z w' + (z^2 - nu^2) w = 0 that behaves like (z/2)^nu / Gamma(nu+1)\n"
         "at 0. Negative orders: J_-nu = cos(nu pi) J_nu - sin(nu pi) Y_nu.\n",
         "exp(-|Im z|)"},
        {"bessely", static_cast<BesselFunction>(&quorvane::bessely), nullptr, 0,
         "Bessel function of the second kind Y_nu(z).",
         "Y_nu(z) = (J_nu(z) cos(nu pi) - J_-nu(z)) / sin(nu pi), the limit of that\n"
         "quotient at integer orders. Its logarithmic branch point at 0 makes the\n"
         "negative real axis a cut at every order.\n",
         "exp(-|Im z|)"},
        {"besseli", static_cast<BesselFunction>(&quorvane::besseli), nullptr, 0,
         "Modified Bessel function of the first kind I_nu(z).",
         "I_nu(z) = (z/2)^nu * sum_k (z^2/4)^k / (k! Gamma(nu+k+1)), the solution of\n"
         "z^2 w'' + z w' - (z^2 + nu^2) w = 0 that behaves like (z/2)^nu / Gamma(nu+1)\n"
         "at 0. Negative orders: I_-nu = I_nu + (2/pi) sin(nu pi) K_nu.\n",
         "exp(-|Re z|)"},
        {"besselk", static_cast<BesselFunction>(&quorvane::besselk), nullptr, 0,
         "Modified Bessel function of the second kind K_nu(z).",
         "K_nu(z) = (pi/2) (I_-nu(z) - I_nu(z)) / sin(nu pi), the limit at integer\n"
         "orders; the solution that decays as z -> +inf. K_-nu = K_nu. Its\n"
         "logarithmic branch point at 0 makes the negative real axis a cut at every\n"
         "order.\n",
         "exp(z)"},
        {"hankel1", static_cast<BesselFunction>(&quorvane::hankel1), nullptr, 0,
         "Hankel function of the first kind H1_nu(z) = J_nu(z) + i Y_nu(z).",
         "H1_nu(z) = J_nu(z) + i Y_nu(z), which decays in the upper half-plane.\n"
         "H1_-nu = exp(i nu pi) H1_nu. Cut on the negative real axis at every order.\n",
         "exp(-i z)"},
        {"hankel2", static_cast<BesselFunction>(&quorvane::hankel2), nullptr, 0,
         "Hankel function of the second kind H2_nu(z) = J_nu(z) - i Y_nu(z).",
         "H2_nu(z) = J_nu(z) - i Y_nu(z), which decays in the lower half-plane.\n"
         "H2_-nu = exp(-i nu pi) H2_nu. Cut on the negative real axis at every order.\n",
         "exp(i z)"},
        {"airyai", nullptr, static_cast<AiryFunction>(&quorvane::airyai), 0,
         "Airy function Ai(z).",
         "Ai is the solution of w'' = z w that decays as z -> +inf along the real axis,\n"
         "Ai(z) = (1/pi) sqrt(z/3) K_1/3(zeta), zeta = (2/3) z^(3/2).\n",
         "exp(zeta), zeta = (2/3) z^(3/2)"},
        {"airyai_prime", nullptr, static_cast<AiryFunction>(&quorvane::airyai), 1,
         "Derivative Ai'(z) of the Airy function Ai.",
         "Ai'(z) = -(z / (pi sqrt(3))) K_2/3(zeta), zeta = (2/3) z^(3/2).\n",
         "exp(zeta), zeta = (2/3) z^(3/2)"},
        {"airybi", nullptr, static_cast<AiryFunction>(&quorvane::airybi), 0,
         "Airy function Bi(z).",
         "Bi is the solution of w'' = z w that grows as z -> +inf along the real axis,\n"
         "Bi(z) = sqrt(z/3) (I_-1/3(zeta) + I_1/3(zeta)), zeta = (2/3) z^(3/2).\n",
         "exp(-|Re zeta|), zeta = (2/3) z^(3/2)"},
        {"airybi_prime", nullptr, static_cast<AiryFunction>(&quorvane::airybi), 1,
         "Derivative Bi'(z) of the Airy function Bi.",
         "Bi'(z) = (z / sqrt(3)) (I_-2/3(zeta) + I_2/3(zeta)), zeta = (2/3) z^(3/2).\n",
         "exp(-|Re zeta|), zeta = (2/3) z^(3/2)"},
    }};
    return table;
}

// The ufunc variants of each function: plain/scaled x values/values-and-flags.
constexpr int variant_count = 4;
constexpr int ufunc_count = 10 * variant_count;

Kernel kernel_of(const Description& d, bool scaled) {
    Kernel k;
    k.bessel = d.bessel;
    k.airy = d.airy;
    k.derivative = d.derivative;
    k.scaling = scaled ? Scaling::scaled : Scaling::plain;
    return k;
}

// ---------------------------------------------------------------------------------------------
// The thread count of the loops.

std::atomic<int> thread_setting{1};
constexpr int max_threads = 256;
// A chunk holds at least this many elements: even the cheapest evaluations (~0.2 us each) then
// take far longer than starting a thread (~20 us).
constexpr npy_intp min_chunk = 1024;

int planned_threads(npy_intp n) {
    const int setting = thread_setting.load(std::memory_order_relaxed);
    if (setting <= 1 || n < 2 * min_chunk) return 1;
    const npy_intp by_size = n / min_chunk;
    return static_cast<int>(std::min<npy_intp>(setting, by_size));
}

// ---------------------------------------------------------------------------------------------
// The loops. Operands: [nu,] z, value [, flag]; nu float64, z float64 or complex128, value
// complex128, flag int8. Elements are read and written through memcpy (no alignment assumed).

template <bool has_order, bool complex_z, bool with_flags>
void evaluate_range(char* const* args, const npy_intp* steps, npy_intp begin, npy_intp end,
                    const Kernel& kernel) {
    constexpr int z_arg = has_order ? 1 : 0;
    const char* nu_ptr = has_order ? args[0] + begin * steps[0] : nullptr;
    const char* z_ptr = args[z_arg] + begin * steps[z_arg];
    char* value_ptr = args[z_arg + 1] + begin * steps[z_arg + 1];
    char* flag_ptr = with_flags ? args[z_arg + 2] + begin * steps[z_arg + 2] : nullptr;
    for (npy_intp i = begin; i < end; ++i) {
        double nu = 0.0;
        if constexpr (has_order) std::memcpy(&nu, nu_ptr, sizeof nu);
        double zparts[2] = {0.0, 0.0};
        std::memcpy(zparts, z_ptr, complex_z ? 2 * sizeof(double) : sizeof(double));
        Flag flag = Flag::normal;
        const complex v = kernel(nu, complex(zparts[0], zparts[1]), &flag);
        const double vparts[2] = {v.real(), v.imag()};
        std::memcpy(value_ptr, vparts, sizeof vparts);
        if constexpr (with_flags) {
            const auto f = static_cast<std::int8_t>(flag);
            std::memcpy(flag_ptr, &f, 1);
            flag_ptr += steps[z_arg + 2];
        }
        if constexpr (has_order) nu_ptr += steps[0];
        z_ptr += steps[z_arg];
        value_ptr += steps[z_arg + 1];
    }
}

template <bool has_order, bool complex_z, bool with_flags>
void ufunc_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
    const Kernel& kernel = *static_cast<const Kernel*>(data);
    const npy_intp n = dimensions[0];
    const int threads = planned_threads(n);
    auto run = evaluate_range<has_order, complex_z, with_flags>;
    if (threads <= 1) {
        run(args, steps, 0, n, kernel);
        std::feclearexcept(FE_ALL_EXCEPT);
        return;
    }
    // Chunk t is [n t / T, n (t+1) / T); chunk 0 runs on the calling thread. A thread that
    // cannot be started has its chunk evaluated here instead.
    std::array<std::thread, max_threads> workers;
    auto bound = [n, threads](int t) { return n / threads * t + n % threads * t / threads; };
    for (int t = 1; t < threads; ++t) {
        try {
            workers[t] = std::thread(run, args, steps, bound(t), bound(t + 1), std::cref(kernel));
        } catch (...) {
            run(args, steps, bound(t), bound(t + 1), kernel);
        }
    }
    run(args, steps, 0, bound(1), kernel);
    for (int t = 1; t < threads; ++t) {
        if (workers[t].joinable()) workers[t].join();
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// ---------------------------------------------------------------------------------------------
// Ufunc registration. All storage handed to NumPy lives for the life of the process.

struct UfuncStorage {
    std::array<Kernel, ufunc_count> kernels;
    std::array<std::array<PyUFuncGenericFunction, 2>, ufunc_count> functions;
    std::array<std::array<void*, 2>, ufunc_count> data;
    std::array<std::array<char, 8>, ufunc_count> types;
    std::array<std::string, ufunc_count> names;
    std::array<std::string, ufunc_count> docs;
};

UfuncStorage& storage() {
    static UfuncStorage* s = new UfuncStorage();  // never freed: NumPy keeps pointers into it
    return *s;
}

std::string docstring(const Description& d, bool scaled, bool with_flags) {
    const bool bessel = d.bessel != nullptr;
    std::string doc;
    doc += scaled ? std::string("Scaled ") + d.title : std::string(d.title);
    doc += "\n\n";
    doc += bessel ? "Parameters\n----------\nnu (x1) : array_like of float\n    Order, any real value.\n"
                  : "Parameters\n----------\n";
    doc += bessel ? "z (x2)" : "z (x)";
    doc += " : array_like of float or complex\n    Argument (a real z is taken as z + 0i).\n";
    doc += "out, where, ... : the usual ufunc keywords.\n\n";
    doc += "Returns\n-------\n";
    doc += "value : ndarray of complex128\n";
    if (with_flags)
        doc += "flag : ndarray of int8\n    The error flag of each element, a quorvane.Flag value.\n";
    doc += "\nDefinition\n----------\n";
    doc += d.definition;
    doc += "\n";
    doc += bessel ? bessel_branch : airy_branch;
    doc += "\nScaling\n-------\n";
    doc += std::string(scaled ? "This scaled form is the function multiplied by "
                              : "The scaled twin " + std::string(d.name) +
                                    "_scaled multiplies the function by ") +
           d.factor + ",\nwhich keeps it in range where the function itself would overflow.\n";
    doc += "\nFlags\n-----\n";
    if (with_flags) {
        doc += "0 normal; 1 input error (value NaN); 2 overflow, or |z| too small for K,\n"
               "H and Y (value inf+0j); 3 reduced precision; 4 no significance left\n"
               "(value still computed); 5 no convergence, or z has a NaN part (value NaN).\n"
               "See quorvane.Flag.\n";
    } else {
        doc += std::string("Values only; the twin ") + d.name + (scaled ? "_scaled" : "") +
               "_flags also returns the\nflag of each element (see quorvane.Flag). ";
        doc += "A value that overflows is inf+0j,\nan input error or a failed evaluation NaN. ";
        doc += "No floating-point warnings are\nraised: the flags report every problem.\n";
    }
    doc += "\nOn the positive real axis the imaginary part is exactly 0 for every function\n"
           "but the Hankel functions. Values are those of the C++ API and the plug-in\n"
           "module for the same inputs.";
    return doc;
}

bool add_ufuncs(PyObject* module) {
    UfuncStorage& s = storage();
    int index = 0;
    for (const Description& d : descriptions()) {
        const bool bessel = d.bessel != nullptr;
        for (int variant = 0; variant < variant_count; ++variant, ++index) {
            const bool scaled = (variant & 1) != 0;
            const bool with_flags = (variant & 2) != 0;
            s.kernels[index] = kernel_of(d, scaled);
            s.names[index] = std::string(d.name) + (scaled ? "_scaled" : "") +
                             (with_flags ? "_flags" : "");
            s.docs[index] = docstring(d, scaled, with_flags);
            PyUFuncGenericFunction* f = s.functions[index].data();
            char* t = s.types[index].data();
            const int nin = bessel ? 2 : 1;
            const int nout = with_flags ? 2 : 1;
            const int nargs = nin + nout;
            // Loop 0: real z; loop 1: complex z.
            for (int loop = 0; loop < 2; ++loop) {
                char* types = t + loop * nargs;
                int a = 0;
                if (bessel) types[a++] = NPY_DOUBLE;
                types[a++] = loop == 0 ? NPY_DOUBLE : NPY_CDOUBLE;
                types[a++] = NPY_CDOUBLE;
                if (with_flags) types[a++] = NPY_INT8;
                s.data[index][loop] = &s.kernels[index];
            }
            if (bessel) {
                f[0] = with_flags ? ufunc_loop<true, false, true> : ufunc_loop<true, false, false>;
                f[1] = with_flags ? ufunc_loop<true, true, true> : ufunc_loop<true, true, false>;
            } else {
                f[0] = with_flags ? ufunc_loop<false, false, true> : ufunc_loop<false, false, false>;
                f[1] = with_flags ? ufunc_loop<false, true, true> : ufunc_loop<false, true, false>;
            }
            PyObject* ufunc = PyUFunc_FromFuncAndData(
                f, s.data[index].data(), t, 2, nin, nout, PyUFunc_None, s.names[index].c_str(),
                s.docs[index].c_str(), 0);
            if (ufunc == nullptr) return false;
            if (PyModule_AddObject(module, s.names[index].c_str(), ufunc) < 0) {
                Py_DECREF(ufunc);
                return false;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Threads.

PyObject* set_num_threads(PyObject*, PyObject* arg) {
    const long n = PyLong_AsLong(arg);
    if (n == -1 && PyErr_Occurred()) return nullptr;
    if (n < 1 || n > max_threads) {
        PyErr_Format(PyExc_ValueError, "the thread count must be between 1 and %d, not %ld",
                     max_threads, n);
        return nullptr;
    }
    thread_setting.store(static_cast<int>(n));
    Py_RETURN_NONE;
}

PyObject* get_num_threads(PyObject*, PyObject*) { return PyLong_FromLong(thread_setting.load()); }

// ---------------------------------------------------------------------------------------------
// The plug-in module through the host layer.

PyObject* host_error = nullptr;         // quorvane.HostError: the module's message
PyObject* module_load_error = nullptr;  // quorvane.ModuleLoadError: the loader's reason

// Modules opened so far, by directory (kept open for the life of the process; the map is only
// touched with the GIL held).
const quorvane::host::Module* open_module(const std::string& directory, std::string& error) {
    static auto* modules = new std::map<std::string, std::unique_ptr<quorvane::host::Module>>();
    auto found = modules->find(directory);
    if (found != modules->end()) return found->second.get();
    auto module = quorvane::host::Module::open(directory, "quorvane", error);
    if (!module) return nullptr;
    const quorvane::host::Module* result = module.get();
    (*modules)[directory] = std::move(module);
    return result;
}

// A contiguous float64 vector of exactly `count` elements from `object`, or null (error set).
PyArrayObject* double_vector(PyObject* object, npy_intp count) {
    auto* array = reinterpret_cast<PyArrayObject*>(PyArray_FROMANY(
        object, NPY_DOUBLE, 1, 1, NPY_ARRAY_C_CONTIGUOUS | NPY_ARRAY_ALIGNED));
    if (array == nullptr) return nullptr;
    if (PyArray_DIM(array, 0) != count) {
        Py_DECREF(array);
        PyErr_SetString(PyExc_ValueError, "host array data does not match its size");
        return nullptr;
    }
    return array;
}

// A host array as an ndarray of its shape (rows, columns): complex128 when the host array is
// complex, else float64.
PyObject* to_ndarray(vq_handle handle) {
    const std::int32_t rows = VQGETM(&handle);
    const std::int32_t columns = VQGETN(&handle);
    const bool is_complex = VQISCOMPLEX(&handle) == 1;
    npy_intp dims[2] = {rows, columns};
    PyObject* result = PyArray_New(&PyArray_Type, 2, dims, is_complex ? NPY_CDOUBLE : NPY_DOUBLE,
                                   nullptr, nullptr, 0, NPY_ARRAY_F_CONTIGUOUS, nullptr);
    if (result == nullptr) return nullptr;
    const std::int64_t count = static_cast<std::int64_t>(rows) * columns;
    auto* out = static_cast<double*>(PyArray_DATA(reinterpret_cast<PyArrayObject*>(result)));
    const double* re = VQGETPR(&handle);
    if (is_complex) {
        const double* im = VQGETPI(&handle);
        for (std::int64_t k = 0; k < count; ++k) {
            out[2 * k] = re[k];
            out[2 * k + 1] = im[k];
        }
    } else if (count > 0) {
        std::memcpy(out, re, sizeof(double) * static_cast<std::size_t>(count));
    }
    return result;
}

// _call(directory, nargout, inputs): inputs a sequence of (rows, columns, real, imag-or-None),
// real and imag the column-ordered elements. Returns the list of max(1, nargout) output slots
// (an ndarray, or None for a slot the module left empty).
// The plug-in module fills at most two outputs (values and flags). A call asking for more gets
// the host's message for the first slot left empty ("Output 3 not assigned by the call."),
// whatever the count: the call asks the module for one output more than it fills and no more,
// so that no count (up to 2**31 - 1 and beyond) makes the host allocate slots for it.
constexpr long long module_outputs = 2;

PyObject* host_call(PyObject*, PyObject* args) {
    const char* directory = nullptr;
    PyObject* nargout_object = nullptr;
    PyObject* inputs = nullptr;
    if (!PyArg_ParseTuple(args, "sO!O", &directory, &PyLong_Type, &nargout_object, &inputs))
        return nullptr;
    int overflow = 0;
    long long nargout = PyLong_AsLongLongAndOverflow(nargout_object, &overflow);
    if (nargout == -1 && PyErr_Occurred()) return nullptr;
    if (overflow < 0 || (overflow == 0 && nargout < 0)) {
        PyErr_SetString(PyExc_ValueError, "nargout must not be negative");
        return nullptr;
    }
    if (overflow > 0 || nargout > module_outputs + 1) nargout = module_outputs + 1;
    PyObject* sequence = PySequence_Fast(inputs, "inputs must be a sequence");
    if (sequence == nullptr) return nullptr;
    const Py_ssize_t input_count = PySequence_Fast_GET_SIZE(sequence);
    std::vector<quorvane::host::Array> arrays;
    std::vector<vq_handle> handles;
    for (Py_ssize_t i = 0; i < input_count; ++i) {
        PyObject* item = PySequence_Fast_GET_ITEM(sequence, i);
        int rows = 0, columns = 0;
        PyObject* real = nullptr;
        PyObject* imag = nullptr;
        if (!PyArg_ParseTuple(item, "iiOO", &rows, &columns, &real, &imag)) {
            Py_DECREF(sequence);
            return nullptr;
        }
        const bool is_complex = imag != Py_None;
        const npy_intp count = static_cast<npy_intp>(rows) * columns;
        auto array = quorvane::host::make_array(rows, columns, is_complex);
        if (!array) {
            Py_DECREF(sequence);
            PyErr_SetString(PyExc_MemoryError, "cannot create a host array");
            return nullptr;
        }
        vq_handle handle = array.get();
        for (int part = 0; part < (is_complex ? 2 : 1); ++part) {
            PyArrayObject* data = double_vector(part == 0 ? real : imag, count);
            if (data == nullptr) {
                Py_DECREF(sequence);
                return nullptr;
            }
            double* target = part == 0 ? VQGETPR(&handle) : VQGETPI(&handle);
            if (count > 0)
                std::memcpy(target, PyArray_DATA(data), sizeof(double) * static_cast<std::size_t>(count));
            Py_DECREF(data);
        }
        handles.push_back(handle);
        arrays.push_back(std::move(array));
    }
    Py_DECREF(sequence);

    std::string error;
    const quorvane::host::Module* module = open_module(directory, error);
    if (module == nullptr) {
        PyErr_SetString(module_load_error, error.c_str());
        return nullptr;
    }
    quorvane::host::CallOutcome outcome;
    Py_BEGIN_ALLOW_THREADS
    outcome = module->call(static_cast<std::int32_t>(nargout), handles);
    Py_END_ALLOW_THREADS
    if (outcome.failed) {
        PyObject* text = PyUnicode_DecodeUTF8(outcome.message.data(),
                                              static_cast<Py_ssize_t>(outcome.message.size()),
                                              "replace");
        if (text != nullptr) {
            PyErr_SetObject(host_error, text);
            Py_DECREF(text);
        }
        return nullptr;
    }
    PyObject* result = PyList_New(static_cast<Py_ssize_t>(outcome.outputs.size()));
    if (result == nullptr) return nullptr;
    for (std::size_t k = 0; k < outcome.outputs.size(); ++k) {
        PyObject* slot = nullptr;
        if (outcome.outputs[k]) {
            slot = to_ndarray(outcome.outputs[k].get());
            if (slot == nullptr) {
                Py_DECREF(result);
                return nullptr;
            }
        } else {
            Py_INCREF(Py_None);
            slot = Py_None;
        }
        PyList_SET_ITEM(result, static_cast<Py_ssize_t>(k), slot);
    }
    return result;
}

PyObject* live_host_objects(PyObject*, PyObject*) {
    return Py_BuildValue("(ll)", quorvane::host::live_arrays(), quorvane::host::live_blocks());
}

// ---------------------------------------------------------------------------------------------
// The benchmark baseline: _api_loop(name, nu, z) evaluates the named plain function with a
// plain C++ loop over the C++ API, one thread, GIL released. nu float64 and z complex128,
// contiguous, of one length (nu ignored by the Airy functions).

PyObject* api_loop(PyObject*, PyObject* args) {
    const char* name = nullptr;
    PyObject* nu_object = nullptr;
    PyObject* z_object = nullptr;
    if (!PyArg_ParseTuple(args, "sOO", &name, &nu_object, &z_object)) return nullptr;
    const Description* found = nullptr;
    for (const Description& d : descriptions())
        if (std::strcmp(d.name, name) == 0) found = &d;
    if (found == nullptr) {
        PyErr_Format(PyExc_ValueError, "unknown function %s", name);
        return nullptr;
    }
    const Kernel kernel = kernel_of(*found, false);
    auto* nu = reinterpret_cast<PyArrayObject*>(
        PyArray_FROMANY(nu_object, NPY_DOUBLE, 1, 1, NPY_ARRAY_C_CONTIGUOUS | NPY_ARRAY_ALIGNED));
    if (nu == nullptr) return nullptr;
    auto* z = reinterpret_cast<PyArrayObject*>(
        PyArray_FROMANY(z_object, NPY_CDOUBLE, 1, 1, NPY_ARRAY_C_CONTIGUOUS | NPY_ARRAY_ALIGNED));
    if (z == nullptr) {
        Py_DECREF(nu);
        return nullptr;
    }
    const npy_intp n = PyArray_DIM(z, 0);
    if (PyArray_DIM(nu, 0) != n) {
        Py_DECREF(nu);
        Py_DECREF(z);
        PyErr_SetString(PyExc_ValueError, "nu and z must have one length");
        return nullptr;
    }
    npy_intp dims[1] = {n};
    PyObject* out = PyArray_SimpleNew(1, dims, NPY_CDOUBLE);
    if (out != nullptr) {
        const double* nu_data = static_cast<const double*>(PyArray_DATA(nu));
        const complex* z_data = static_cast<const complex*>(PyArray_DATA(z));
        complex* values = static_cast<complex*>(PyArray_DATA(reinterpret_cast<PyArrayObject*>(out)));
        Py_BEGIN_ALLOW_THREADS
        for (npy_intp i = 0; i < n; ++i) values[i] = kernel(nu_data[i], z_data[i], nullptr);
        Py_END_ALLOW_THREADS
    }
    Py_DECREF(nu);
    Py_DECREF(z);
    return out;
}

// ---------------------------------------------------------------------------------------------

PyMethodDef methods[] = {
    {"set_num_threads", set_num_threads, METH_O,
     "set_num_threads(n)\n\nEvaluate large ufunc inputs on up to n threads (1 <= n <= 256).\n"
     "The default is the number of cores available to the process, or the value of the\n"
     "environment variable QUORVANE_NUM_THREADS read at import. Results never depend on it."},
    {"get_num_threads", get_num_threads, METH_NOARGS,
     "get_num_threads()\n\nThe number of threads the ufuncs use for large inputs."},
    {"_call", host_call, METH_VARARGS,
     "_call(directory, nargout, inputs): one call of the plug-in module (see quorvane.call)."},
    {"_live_host_objects", live_host_objects, METH_NOARGS,
     "_live_host_objects(): (host arrays, VQCALLOC blocks) alive in the process."},
    {"_api_loop", api_loop, METH_VARARGS,
     "_api_loop(name, nu, z): the plain C++ API loop over contiguous inputs (benchmark baseline)."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef module_definition = {
    PyModuleDef_HEAD_INIT, "_quorvane",
    "Compiled part of the quorvane package: the ufuncs and the host-layer bridge.", -1, methods,
    nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

PyMODINIT_FUNC PyInit__quorvane(void) {
    import_array();
    import_umath();
    PyObject* module = PyModule_Create(&module_definition);
    if (module == nullptr) return nullptr;
    host_error = PyErr_NewExceptionWithDoc(
        "quorvane.HostError",
        "The plug-in module ended the call with a message (KOLERRMSGTXT); str(error) is the\n"
        "message exactly as the module gave it.",
        nullptr, nullptr);
    module_load_error = PyErr_NewExceptionWithDoc(
        "quorvane.ModuleLoadError", "The plug-in module could not be loaded; the text says why.",
        PyExc_OSError, nullptr);
    if (host_error == nullptr || module_load_error == nullptr ||
        PyModule_AddObjectRef(module, "HostError", host_error) < 0 ||
        PyModule_AddObjectRef(module, "ModuleLoadError", module_load_error) < 0 ||
        !add_ufuncs(module)) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
