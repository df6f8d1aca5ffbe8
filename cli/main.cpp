// The quorvane command: a host program that loads the plug-in module `quorvane` through the
// host layer's loader and calls its KOLFUNCTION, with the arguments given on the command line
// (one call) or read line by line from standard input (--batch).
#include <unistd.h>
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits.h>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <quorvane/version.hpp>

#include "batch.hpp"
#include "derived.hpp"
#include "format.hpp"
#include "host.hpp"
#include "literal.hpp"
#include "output.hpp"
#include "table_orders.hpp"

namespace {

using quorvane::host::Array;
using quorvane::host::CallOutcome;
using quorvane::host::Module;
using quorvane::cli::letter_code;
using quorvane::cli::OutputStream;

constexpr int exit_gateway_error = 1;  // also a malformed batch line, and memory running out
constexpr int exit_usage = 2;
constexpr int exit_no_module = 3;
constexpr int exit_io_error = 4;

constexpr const char* usage_text = R"usage(usage: quorvane FUNC NU Z [SCALE] [--flags] [--json] [--module-dir DIR]
       quorvane --batch [--module-dir DIR] < lines
       quorvane --help | --version
)usage";

// Printed after usage_text by --help.
constexpr const char* help_text = R"help(
Evaluates a Bessel-family function through the plug-in module `quorvane` (entry point
KOLFUNCTION), as the host environment would call it.

FUNC   the function: J (Bessel J), Y (Bessel Y), I (modified Bessel I), K (modified Bessel K),
       H or H1 (Hankel, first kind), H2 (Hankel, second kind), A (Airy Ai), B (Airy Bi),
       D (machine constants), in either case; or a number, passed unchanged as the function
       code (88, 74, ...; any literal below, of which the module reads the first element).
       Codes: A 65, B 66, D 68, H 72, H2 144, I 73, J 74, K 75, Y 89; any other code answers
       0+0i with flag 0.
       Derived functions, evaluated through the C++ API in process (not module codes; the
       module is not loaded for them), with the shapes, SCALE and output of the others:
         jp yp ip kp h1p h2p      derivatives J', Y', I', K', H1', H2' with respect to z
         sj sy si sk sh1 sh2      spherical Bessel functions j_n, y_n, i_n, k_n, h1_n, h2_n
                                  (f_n = sqrt(pi/(2z)) C_(n+1/2); k_0 = (pi/2) e^-z / z)
         sjp syp sip skp sh1p sh2p  their derivatives
         psi xi psip xip          Riccati-Bessel psi_n = z j_n, xi_n = z h1_n, derivatives
       (scaled: the factor of the cylinder family; a scaled derivative is f' times it).
NU     the orders. For A and B the derivative selector: 0 the function, 1 its derivative.
       NU must be real. One order for every element of Z; one order per element of Z; or, when
       NU is a row and Z a column (or the reverse, or Z a scalar), consecutive orders
       n, n+1, ...: the result then has a row per element of Z and a column per order (other
       orders are refused, naming the first one out of step).
Z      the complex arguments.
SCALE  0 plain values (the default), 1 exponentially scaled values (J, Y: e^-|Im z|;
       I: e^-|Re z|; K: e^z; H1: e^-iz; H2: e^iz; Ai, Ai': e^zeta; Bi, Bi': e^-|Re zeta|).

NU, Z and SCALE are host-array literals:
  numbers    1  -2.5  1e-300  nan  inf  -inf
  complex    3+4i  4i  -2-0i  1e3-2e-5i  i  -i      (j also serves as the imaginary unit)
  matrices   [1 2 3]  [1,2,3]  [1;2;3]  [1 2; 3 4]  []   (rows end with ; elements are
             separated by blanks or commas; an element is a number, a complex number or a
             range)
  ranges     0:3  0:0.5:2  (real; a range running the wrong way is empty)
An array is complex when any element is written with an imaginary part ([1+0i] is complex).
Every argument given is passed to the module as an input, in order, so the module itself
answers a wrong number of arguments. Arguments starting with a single - (-0.5, -2-3i, -inf)
are numbers, never options; options start with --.

Output: the value matrix, one row per line, each element re+imi (or re-imi) in the shortest
form that reads back to the same double; an empty result prints "[] (RxC)". With --flags the
flag matrix follows, one row per line. Flags: 0 normal; 1 input error (value NaN); 2 overflow
or |z| too small (value +inf+0i); 3 reduced precision; 4 no significance left; 5 an
algorithm's termination condition was not met, or z has a NaN part (value NaN).
Messages go to standard error as "quorvane: <message>"; bytes of the input outside printable
ASCII are shown there as \xHH (and \ as \\).

--flags            also print the flags (without it, when an element has a flag other than 0,
                   a line on standard error counts the elements per flag)
--json             print {"rows":R,"cols":C,"values":[[[re,im],...],...],"flags":[[...],...]}
                   instead ("flags" only with --flags; nan, inf, -inf as strings)
--batch            read lines "CODE NU ZRE ZIM SCALING" (whitespace separated numbers; CODE
                   may also be a function letter; SCALING is the fourth argument, 0 or 1) from
                   standard input and write one line "VRE VIM FLAG" per line, each line
                   answered as a call of the module with those scalars answers it (lines
                   read together are evaluated together, a call per function code and
                   scaling). A malformed line is answered "error" and reported on
                   standard error with its line number; a blank line or a comment (a line
                   whose first non-blank character is #) is answered with an empty line.
--module-dir DIR   load DIR/quorvane.so (DIR/quorvane.dll on Windows). Without it:
                   $QUORVANE_MODULE_DIR, else the module directory of the build tree
                   (../module beside the executable), else the install tree's (../lib/quorvane),
                   else the executable's own directory.
--help, -h         this text
--version          print "quorvane VERSION" (the version of the project the command was built
                   with)

Exit status: 0 success; 1 the module reported an error (printed as "quorvane: <message>"), a
malformed line in --batch mode, or memory ran out ("quorvane: Out of memory."); 2 an
unreadable argument or option, or no arguments at all; 3 the module could not be loaded;
4 standard output could not be written or standard input could not be read (with
--batch, the lines after a failed write are not evaluated).
)help";

// "quorvane: MESSAGE" on standard error, with any non-printable byte of the message (bytes
// from the input among them) shown escaped. A failure to write standard error cannot be
// reported anywhere, so it is not checked.
void print_error(std::string_view message) {
    const std::string line = "quorvane: " + quorvane::cli::printable(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Reports a failed write of standard output; the exit status for it.
int output_failure(const OutputStream& out) {
    print_error(quorvane::cli::system_error_text("cannot write the output", out.error_number()));
    return exit_io_error;
}

// Writes `text` to standard output and closes it; the exit status.
int print_text(const char* text) {
    OutputStream out(STDOUT_FILENO);
    out.buffer() = text;
    return out.close() ? 0 : output_failure(out);
}

std::string executable_directory() {
#if defined(_WIN32)
    char buffer[MAX_PATH + 1];
    const DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    if (length == 0 || length >= sizeof buffer) return ".";
    std::string path(buffer, length);
    const std::size_t slash = path.find_last_of("\\/");
#else
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    std::string path(buffer, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
#endif
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

bool file_exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::unique_ptr<Module> load_module(const std::string& option_dir, std::string& error) {
    std::vector<std::string> candidates;
    if (!option_dir.empty()) {
        candidates.push_back(option_dir);
    } else if (const char* env = std::getenv("QUORVANE_MODULE_DIR"); env != nullptr && *env) {
        candidates.push_back(env);
    } else {
        const std::string here = executable_directory();
        candidates.push_back(here + "/../module");
#if defined(QUORVANE_INSTALLED_MODULE_DIR)  // the install tree's module directory (lib/quorvane)
        candidates.push_back(here + "/" QUORVANE_INSTALLED_MODULE_DIR);
#endif
        candidates.push_back(here);
    }
    const std::string file = quorvane::host::module_file_name("quorvane");
    for (const std::string& dir : candidates) {
        if (candidates.size() > 1 && !file_exists(dir + "/" + file)) continue;
        return Module::open(dir, "quorvane", error);
    }
    error = "cannot find " + file + " in " + candidates.front() + " or " + candidates.back();
    return nullptr;
}

Array to_array(const quorvane::cli::Literal& literal) {
    Array array = quorvane::host::make_array(literal.rows, literal.columns, literal.is_complex);
    if (!array) return array;
    vq_handle handle = array.get();
    if (!literal.real.empty())
        std::memcpy(VQGETPR(&handle), literal.real.data(), literal.real.size() * sizeof(double));
    if (literal.is_complex && !literal.imag.empty())
        std::memcpy(VQGETPI(&handle), literal.imag.data(), literal.imag.size() * sizeof(double));
    return array;
}

std::string argument_name(std::size_t index) {
    static const char* names[] = {"FUNC", "NU", "Z", "SCALE"};
    std::string name = "argument " + std::to_string(index + 1);
    if (index < 4) name += std::string(" (") + names[index] + ")";
    return name;
}

// Writes the value matrix (and the flag matrix, when `flags` is not null), a row per line, as
// it is formatted; false once a write failed.
bool write_matrix_text(OutputStream& out, vq_handle values, vq_handle flags) {
    std::string& text = out.buffer();
    const std::int32_t rows = VQGETM(&values);
    const std::int32_t columns = VQGETN(&values);
    if (rows == 0 || columns == 0) {
        text += "[] (" + std::to_string(rows) + "x" + std::to_string(columns) + ")\n";
        return out.written();
    }
    const double* re = VQGETPR(&values);
    const double* im = VQGETPI(&values);
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < columns; ++c) {
            const std::size_t k = static_cast<std::size_t>(c) * rows + r;
            if (c > 0) text += ' ';
            quorvane::cli::append_complex(text, re[k], im != nullptr ? im[k] : 0.0);
            if (!out.written()) return false;
        }
        text += '\n';
    }
    if (flags == nullptr) return out.written();
    const double* f = VQGETPR(&flags);
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < columns; ++c) {
            if (c > 0) text += ' ';
            quorvane::cli::append_real(text, f[static_cast<std::size_t>(c) * rows + r]);
            if (!out.written()) return false;
        }
        text += '\n';
    }
    return out.written();
}

// Writes {"rows":R,"cols":C,"values":[...],"flags":[...]} as it is formatted; false once a
// write failed.
bool write_matrix_json(OutputStream& out, vq_handle values, vq_handle flags) {
    std::string& text = out.buffer();
    const std::int32_t rows = VQGETM(&values);
    const std::int32_t columns = VQGETN(&values);
    const double* re = VQGETPR(&values);
    const double* im = VQGETPI(&values);
    text += "{\"rows\":" + std::to_string(rows) + ",\"cols\":" + std::to_string(columns) +
            ",\"values\":[";
    for (std::int32_t r = 0; r < rows; ++r) {
        text += r > 0 ? ",[" : "[";
        for (std::int32_t c = 0; c < columns; ++c) {
            const std::size_t k = static_cast<std::size_t>(c) * rows + r;
            text += c > 0 ? ",[" : "[";
            quorvane::cli::append_json_real(text, re[k]);
            text += ',';
            quorvane::cli::append_json_real(text, im != nullptr ? im[k] : 0.0);
            text += ']';
            if (!out.written()) return false;
        }
        text += ']';
    }
    text += ']';
    if (flags != nullptr) {
        const double* f = VQGETPR(&flags);
        text += ",\"flags\":[";
        for (std::int32_t r = 0; r < rows; ++r) {
            text += r > 0 ? ",[" : "[";
            for (std::int32_t c = 0; c < columns; ++c) {
                if (c > 0) text += ',';
                quorvane::cli::append_json_real(text, f[static_cast<std::size_t>(c) * rows + r]);
                if (!out.written()) return false;
            }
            text += ']';
        }
        text += ']';
    }
    text += "}\n";
    return out.written();
}

// A table (NU a row and Z a column, or the reverse, or Z a scalar) whose orders are not
// consecutive: the message naming the first order out of step, or empty. The module refuses
// such a call with its fixed message about sizes; this says which rule failed.
std::string table_order_message(const std::vector<vq_handle>& inputs) {
    if (inputs.size() < 3 || inputs.size() > 4 || VQISCOMPLEX(&inputs[1]) == 1) return {};
    vq_handle nu = inputs[1];
    vq_handle z = inputs[2];
    const double* orders = VQGETPR(&nu);
    const std::int64_t j = quorvane::cli::first_nonconsecutive_order(
        VQGETM(&nu), VQGETN(&nu), orders, VQGETM(&z), VQGETN(&z));
    if (j < 0) return {};
    std::string previous, current;
    quorvane::cli::append_real(previous, orders[j - 1]);
    quorvane::cli::append_real(current, orders[j]);
    return "table orders must be consecutive (n, n+1, n+2, ...), but NU element " +
           std::to_string(j + 1) + " is " + current + " after " + previous +
           " (a table: NU a row and Z a column or a scalar, or NU a column and Z a row)";
}

// One call of the module with the arguments of the command line; the values (and with
// --flags the flags) are written as they are formatted. Without --flags the flags are asked
// for all the same, and a line on standard error counts the elements that carry one. A derived
// function (`derived` not null; no module needed) is evaluated through the C++ API instead,
// with the same shapes, messages and output.
int run_single(const Module* module, const quorvane::cli::DerivedFunction* derived,
               const std::vector<std::string>& arguments, bool want_flags, bool json) {
    std::vector<Array> arrays;
    std::vector<vq_handle> inputs;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        quorvane::cli::Literal literal;
        std::string reason;
        if (i == 0 && derived != nullptr) {
            literal.rows = literal.columns = 1;
            literal.real.assign(1, 0.0);
        } else if (const int code = i == 0 ? letter_code(arguments[i]) : 0; code != 0) {
            literal.rows = literal.columns = 1;
            literal.real.assign(1, static_cast<double>(code));
        } else if (!quorvane::cli::parse_literal(arguments[i], literal, reason)) {
            if (i == 0) reason += " (nor a function letter J Y I K H H1 H2 A B D, nor a derived function)";
            print_error(argument_name(i) + " \"" + arguments[i] + "\": " + reason);
            return exit_usage;
        }
        Array array = to_array(literal);
        if (!array) throw std::bad_alloc();  // the literal was read, so its size is allowed
        inputs.push_back(array.get());
        arrays.push_back(std::move(array));
    }
    if (const std::string message = table_order_message(inputs); !message.empty()) {
        print_error(message);
        return exit_gateway_error;
    }
    const CallOutcome outcome =
        derived != nullptr ? quorvane::cli::call_derived(*derived, inputs) : module->call(2, inputs);
    if (outcome.failed) {
        print_error(outcome.message);
        return exit_gateway_error;
    }
    vq_handle values = outcome.outputs[0].get();
    vq_handle flags = outcome.outputs[1].get();
    OutputStream out(STDOUT_FILENO);
    out.buffer().reserve(OutputStream::chunk + 4096);
    const bool written = json ? write_matrix_json(out, values, want_flags ? flags : nullptr)
                              : write_matrix_text(out, values, want_flags ? flags : nullptr);
    if (!written || !out.close()) return output_failure(out);
    if (!want_flags) {
        const std::size_t count = static_cast<std::size_t>(VQGETM(&flags)) *
                                  static_cast<std::size_t>(VQGETN(&flags));
        const std::string summary = quorvane::cli::flag_summary(VQGETPR(&flags), count);
        if (!summary.empty()) print_error(summary);
    }
    return 0;
}

// --batch: each line of standard input answered as its own call would answer it (the reader
// evaluates the lines of each read together), streamed; output is written before blocking
// for more input. A failed write stops the reading and evaluating at once; a failed read ends
// the input (the lines answered so far are written, an incomplete last line is not answered).
int run_batch(const Module& module) {
    OutputStream out(STDOUT_FILENO);
    quorvane::cli::BatchReader reader(
        module, [&out](std::string_view text) { return out.write(text); },
        [](std::string_view text) {
            std::fwrite(text.data(), 1, text.size(), stderr);
            return true;
        });
    std::vector<char> buffer(1 << 18);
    int read_error = 0;
    for (;;) {
        reader.flush();  // before blocking for more input
        if (reader.output_failed()) break;
        const long n = quorvane::cli::read_some(STDIN_FILENO, buffer.data(), buffer.size());
        if (n < 0) {
            read_error = errno != 0 ? errno : EIO;
            break;
        }
        if (n == 0) {
            reader.finish();
            break;
        }
        reader.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    if (reader.output_failed() || !out.close()) return output_failure(out);
    if (read_error != 0) {
        print_error(quorvane::cli::system_error_text("cannot read the input", read_error));
        return exit_io_error;
    }
    return reader.malformed() ? exit_gateway_error : 0;
}

// The command, options first. Memory running out anywhere below ends in the handler of main.
int run(int argc, char** argv) {
    bool want_flags = false;
    bool json = false;
    bool batch = false;
    bool help = false;
    bool version = false;
    std::string module_dir;
    std::vector<std::string> arguments;
    bool options_done = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options_done || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (!options_done && arg == "-h") {
                help = true;
                continue;
            }
            arguments.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_done = true;
        } else if (arg == "--flags") {
            want_flags = true;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--batch") {
            batch = true;
        } else if (arg == "--help") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--module-dir" || arg.compare(0, 13, "--module-dir=") == 0) {
            // The directory is the next argument, unless that is an option (--module-dir
            // --flags lacks a directory; a directory named --x is given as --module-dir=--x).
            const bool attached = arg.size() > 12;
            if (!attached && i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--")
                module_dir = argv[++i];
            if (attached) module_dir = arg.substr(13);
            if (module_dir.empty()) {
                print_error("--module-dir needs a directory: --module-dir DIR or "
                            "--module-dir=DIR");
                return exit_usage;
            }
        } else {
            print_error("unknown option " + arg + " (see quorvane --help)");
            return exit_usage;
        }
    }
    if (help) {
        const std::string text = std::string(usage_text) + help_text;
        return print_text(text.c_str());
    }
    if (version) return print_text("quorvane " QUORVANE_VERSION "\n");
    if (batch && (!arguments.empty() || want_flags || json)) {
        print_error("--batch reads its input from standard input and takes no FUNC, NU, Z, "
                    "--flags or --json");
        return exit_usage;
    }
    if (!batch && arguments.empty()) {
        std::fputs(usage_text, stderr);
        std::fputs("Example: quorvane J 0.5 3+4i (Bessel J of order 0.5 at 3+4i); "
                   "quorvane --help tells more.\n",
                   stderr);
        return exit_usage;
    }
    if (!batch) {
        if (const auto* derived = quorvane::cli::derived_function(arguments[0]); derived != nullptr)
            return run_single(nullptr, derived, arguments, want_flags, json);
    }
    std::string error;
    std::unique_ptr<Module> module = load_module(module_dir, error);
    if (!module) {
        print_error(error);
        return exit_no_module;
    }
    if (batch) {
        return run_batch(*module);
    }
    return run_single(module.get(), nullptr, arguments, want_flags, json);
}

// Memory so short that even the std::bad_alloc of a failed allocation cannot be made ends
// in std::terminate with no exception active: that is reported as memory running out, with
// the exit status of the handler in main, instead of an abort without a word of ours. Any
// other way into terminate (an exception nothing caught) names the exception and aborts.
[[noreturn]] void terminate_for_want_of_memory() {
    if (std::current_exception() == nullptr) {
        static constexpr char text[] = "quorvane: Out of memory.\n";
        std::fwrite(text, 1, sizeof text - 1, stderr);
        std::_Exit(exit_gateway_error);
    }
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvane: terminated by an exception: %s\n", e.what());
    } catch (...) {
        std::fputs("quorvane: terminated by an exception\n", stderr);
    }
    std::abort();
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // Bytes in, bytes out, as on Linux: no CR-LF translation of the standard streams.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    quorvane::cli::plug_closed_standard_descriptors();
    std::set_terminate(terminate_for_want_of_memory);
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        // A fixed text: nothing more may be allocated here.
        std::fputs("quorvane: Out of memory.\n", stderr);
        return exit_gateway_error;
    }
}
