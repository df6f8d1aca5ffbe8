// The Windows module file quorvane.dll, loaded through the host layer's loader: its string
// table (RT_STRING, language 1033) read back with the platform's own calls, LoadStringW and
// the resource enumeration.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host.hpp"

namespace {

using quorvane::host::Module;

std::string utf8(const wchar_t* text, int length) {
    if (length <= 0) return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), bytes, nullptr, nullptr);
    return out;
}

BOOL CALLBACK collect_language(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR list) {
    reinterpret_cast<std::vector<WORD>*>(list)->push_back(language);
    return TRUE;
}

class ModuleResources : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        module_ = Module::open(QUORVANE_MODULE_DIR, "quorvane", error);
        ASSERT_NE(module_, nullptr) << error;
        handle_ = GetModuleHandleA("quorvane.dll");
        ASSERT_NE(handle_, nullptr);
    }

    std::unique_ptr<Module> module_;
    HMODULE handle_ = nullptr;
};

TEST_F(ModuleResources, LoadStringWReadsBothEntries) {
    struct Entry {
        UINT id;
        const char* text;
    };
    for (const Entry& entry : {Entry{100, "ZARPEL R11 native"}, Entry{101, "not inlined"}}) {
        wchar_t buffer[64];
        const int length = LoadStringW(handle_, entry.id, buffer, 64);
        const std::string text = utf8(buffer, length);
        std::printf("string %u read back: \"%s\"\n", entry.id, text.c_str());
        EXPECT_EQ(text, entry.text);
        // With no buffer the call hands out the resource itself: exactly the text, no more.
        const wchar_t* raw = nullptr;
        const int raw_length = LoadStringW(handle_, entry.id, reinterpret_cast<LPWSTR>(&raw), 0);
        EXPECT_EQ(utf8(raw, raw_length), entry.text);
    }
    wchar_t buffer[64];
    for (UINT absent : {0u, 99u, 102u, 115u}) EXPECT_EQ(LoadStringW(handle_, absent, buffer, 64), 0) << absent;
}

TEST_F(ModuleResources, TheStringTableIsInLanguage1033Only) {
    // Strings 96..111 form block 7 of the table.
    const LPCWSTR block = MAKEINTRESOURCEW(100 / 16 + 1);
    EXPECT_NE(FindResourceExW(handle_, MAKEINTRESOURCEW(6), block, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)),
              nullptr);
    std::vector<WORD> languages;
    EnumResourceLanguagesW(handle_, MAKEINTRESOURCEW(6), block, collect_language,
                           reinterpret_cast<LONG_PTR>(&languages));
    EXPECT_EQ(languages, std::vector<WORD>{1033});
}

}  // namespace
