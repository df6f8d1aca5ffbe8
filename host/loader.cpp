// The loader: opens a plug-in module by name from a directory and calls its KOLFUNCTION.
//
// A call runs inside a CallContext held in Module::call's frame.  KOLERRMSGTXT jumps back into
// run_entry (the frame that called setjmp), which holds only the pointer it was given and
// changes no local after setjmp, so the jump is well defined.  Module::call then frees what
// the call owned: on failure every array it created and every block it did not free; on
// success the arrays not handed back in an output slot and the blocks left allocated.
#include <algorithm>
#include <csetjmp>
#include <new>

#include "call_context.hpp"
#include "host.hpp"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace quorvane::host {

namespace {

bool run_entry(CallContext* call, kol_function entry, std::int32_t* output_count,
               vq_handle* outputs, std::int32_t* input_count, vq_handle* inputs) {
    if (setjmp(call->jump) != 0) return false;
    entry(output_count, outputs, input_count, inputs);
    return true;
}

// Makes a call the thread's active one for the lifetime of this object.
class ActiveCall {
public:
    explicit ActiveCall(CallContext& call) : call_(call) {
        call_.previous = active_call();
        active_call() = &call_;
    }
    ~ActiveCall() { active_call() = call_.previous; }
    ActiveCall(const ActiveCall&) = delete;
    ActiveCall& operator=(const ActiveCall&) = delete;

private:
    CallContext& call_;
};

}  // namespace

std::string module_file_name(const std::string& name) {
#if defined(_WIN32)
    return name + ".dll";
#else
    return name + ".so";
#endif
}

std::unique_ptr<Module> Module::open(const std::string& directory, const std::string& name,
                                     std::string& error) {
    std::string path = directory.empty() ? module_file_name(name)
                                         : directory + "/" + module_file_name(name);
    std::unique_ptr<Module> module(new Module());
    module->path_ = path;
#if defined(_WIN32)
    // The module's own imports (libvq.dll, libkol.dll, ...) are found the usual way: first in
    // the directory of the host program.
    std::string native_path = path;
    std::replace(native_path.begin(), native_path.end(), '/', '\\');
    HMODULE library = LoadLibraryA(native_path.c_str());
    if (library == nullptr) {
        const DWORD code = GetLastError();
        char reason[256] = "";
        const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                            nullptr, code, 0, reason, sizeof reason, nullptr);
        std::string text(reason, length);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        error = "cannot load " + path + ": error " + std::to_string(code) +
                (text.empty() ? std::string() : " (" + text + ")");
        return nullptr;
    }
    module->library_ = library;
    // Through a generic function pointer type: FARPROC itself has no parameters.
    module->entry_ = reinterpret_cast<kol_function>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, "KOLFUNCTION")));
#else
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        error = "cannot load " + path + ": " + (reason != nullptr ? reason : "unknown reason");
        return nullptr;
    }
    module->library_ = library;
    module->entry_ = reinterpret_cast<kol_function>(dlsym(library, "KOLFUNCTION"));
#endif
    if (module->entry_ == nullptr) {
        error = path + " has no entry point KOLFUNCTION";
        return nullptr;  // the destructor closes the library
    }
    return module;
}

Module::~Module() {
    if (library_ == nullptr) return;
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(library_));
#else
    dlclose(library_);
#endif
}

CallOutcome Module::call(std::int32_t output_count, const std::vector<vq_handle>& inputs) const {
    CallOutcome outcome;
    const std::int32_t asked = std::max<std::int32_t>(output_count, 0);
    const std::size_t slot_count = static_cast<std::size_t>(std::max<std::int32_t>(asked, 1));
    // The output slots, and a copy of the input handles the module may write over: on the
    // stack for the usual few, else allocated. A count of slots the process cannot hold fails
    // the call as a failed allocation inside it would. The call's records of its arrays and
    // blocks get room for a usual call's few, so that recording them allocates nothing more.
    constexpr std::size_t inline_handles = 8;
    vq_handle inline_slots[inline_handles] = {};
    vq_handle inline_arguments[inline_handles] = {};
    std::vector<vq_handle> slot_storage;
    std::vector<vq_handle> argument_storage;
    CallContext call;
    try {
        if (slot_count > inline_handles) slot_storage.assign(slot_count, nullptr);
        if (inputs.size() > inline_handles) argument_storage = inputs;
        call.arrays.reserve(slot_count + 2);
        call.blocks.reserve(8);
        outcome.outputs.reserve(slot_count);
    } catch (const std::bad_alloc&) {
        outcome.failed = true;
        outcome.message = "Out of memory.";
        return outcome;
    }
    vq_handle* const slots = slot_count > inline_handles ? slot_storage.data() : inline_slots;
    vq_handle* arguments = inline_arguments;
    if (inputs.size() > inline_handles)
        arguments = argument_storage.data();
    else
        std::copy(inputs.begin(), inputs.end(), inline_arguments);
    std::int32_t output_count_arg = asked;
    std::int32_t input_count_arg = static_cast<std::int32_t>(inputs.size());

    bool completed;
    {
        ActiveCall active(call);
        completed = run_entry(&call, entry_, &output_count_arg, slots, &input_count_arg,
                              inputs.empty() ? nullptr : arguments);
    }

    if (!completed) {
        outcome.failed = true;
        outcome.message = call.message.empty() ? std::string("Out of memory.") : call.message;
        outcome.arrays_left = static_cast<int>(call.arrays.size());
        outcome.blocks_left = static_cast<int>(call.blocks.size());
        outcome.outputs.clear();
        release_call_resources(call);
        return outcome;
    }

    // Hand over the output arrays; each must be one the call created, stored once (room for
    // every slot was reserved above, so this allocates nothing).
    for (std::size_t i = 0; i < slot_count; ++i) {
        vq_array* array = slots[i];
        if (array == nullptr) {
            if (static_cast<std::int32_t>(i) < asked && !outcome.failed) {
                outcome.failed = true;
                outcome.message = "Output " + std::to_string(i + 1) + " not assigned by the call.";
            }
            outcome.outputs.emplace_back();
            continue;
        }
        auto owned = std::find(call.arrays.begin(), call.arrays.end(), array);
        if (owned == call.arrays.end()) {
            if (!outcome.failed) {
                outcome.failed = true;
                outcome.message = "Output " + std::to_string(i + 1) + " is not an array of the call.";
            }
            outcome.outputs.emplace_back();
            continue;
        }
        call.arrays.erase(owned);
        outcome.outputs.emplace_back(array);
    }
    outcome.arrays_left = static_cast<int>(call.arrays.size());
    outcome.blocks_left = static_cast<int>(call.blocks.size());
    release_call_resources(call);
    if (outcome.failed) outcome.outputs.clear();  // frees the arrays handed over
    return outcome;
}

}  // namespace quorvane::host
