// The host layer: arrays, the error call's jump back to the loader and the release of
// everything a failed call allocated, and the loader's checks of the outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "host.hpp"

namespace {

using quorvane::host::Array;
using quorvane::host::CallOutcome;
using quorvane::host::Module;

// Opens the probe module afresh for each test and drives it by behaviour number; the numbers are
// the cases of the switch in probe_module.cpp.
class Host : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        probe_ = Module::open(PROBE_DIR, "host_probe", error);
        ASSERT_NE(probe_, nullptr) << error;
    }

    // The behaviour number travels as a 1 by 1 array in input 1. A non-null second becomes input 2
    // and stays owned by the caller.
    CallOutcome run(int behaviour, int outputs = 1, vq_handle second = nullptr) {
        // Counted before the selector exists, which is where the + 1 below comes from.
        const long arrays_before = quorvane::host::live_arrays();
        const long blocks_before = quorvane::host::live_blocks();
        Array selector = quorvane::host::make_array(1, 1, false);
        vq_handle h = selector.get();
        *VQGETPR(&h) = behaviour;
        std::vector<vq_handle> inputs{h};
        if (second != nullptr) inputs.push_back(second);
        CallOutcome out = probe_->call(outputs, inputs);
        EXPECT_EQ(quorvane::host::live_blocks(), blocks_before) << "blocks leaked";
        long returned = 0;
        // A slot the call left unassigned may be an empty Array, so only non-null outputs count.
        for (const Array& a : out.outputs) returned += a ? 1 : 0;
        EXPECT_EQ(quorvane::host::live_arrays(), arrays_before + 1 + returned);
        return out;
    }

    std::unique_ptr<Module> probe_;
};

TEST_F(Host, ErrorCallEndsTheCallAndFreesEverythingItAllocated) {
    CallOutcome out = run(1);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.message, "probe failure");
    EXPECT_TRUE(out.outputs.empty());
    // The probe allocates three blocks and frees one, leaving 2. Both its arrays count as left,
    // even the one already in the output slot, since a failed call returns nothing.
    EXPECT_EQ(out.blocks_left, 2);
    EXPECT_EQ(out.arrays_left, 2);
    // The host is usable afterwards, and a second failure is handled the same way.
    EXPECT_FALSE(run(3).failed);
    EXPECT_TRUE(run(1).failed);
}

TEST_F(Host, SuccessfulCallHandsBackOutputsAndReclaimsTheRest) {
    CallOutcome out = run(2);
    ASSERT_FALSE(out.failed) << out.message;
    ASSERT_EQ(out.outputs.size(), 1u);
    // Three blocks less one freed leaves 2; the repeated release must not lower the count again.
    // Of two arrays, the 5 by 5 is left and the 1 by 1 returned.
    EXPECT_EQ(out.blocks_left, 2);
    EXPECT_EQ(out.arrays_left, 1);
}

TEST_F(Host, BlocksAreZeroFilled) {
    for (int i = 0; i < 3; ++i) {  // the previous call dirtied its block before freeing it
        CallOutcome out = run(3);
        ASSERT_FALSE(out.failed);
        vq_handle h = out.outputs[0].get();
        // The probe returns 1 only if all 1000 × 16 bytes were zero.
        EXPECT_EQ(*VQGETPR(&h), 1.0);
    }
}

TEST_F(Host, MessageIsCutToItsLength) {
    // The probe passes "abcdef" with a length of 3.
    CallOutcome out = run(4);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.message, "abc");
}

TEST_F(Host, MissingOrForeignOutputsFailTheCall) {
    CallOutcome missing = run(5);
    EXPECT_TRUE(missing.failed);
    EXPECT_EQ(missing.message, "Output 1 not assigned by the call.");
    EXPECT_FALSE(run(5, 0).failed);  // no output asked for: slot 1 may stay empty
    // The live count in run checks that: the selector must still be there after the failure.
    CallOutcome foreign = run(6);    // the input must survive
    EXPECT_TRUE(foreign.failed);
    EXPECT_EQ(foreign.message, "Output 1 is not an array of the call.");
}

TEST_F(Host, OversizedArrayEndsTheCall) {
    CallOutcome out = run(7);
    EXPECT_TRUE(out.failed);
    EXPECT_NE(out.message.find("maximum size"), std::string::npos) << out.message;
    // The 3 by 16 block allocated before the array of 100000 × 100000 elements was asked for.
    EXPECT_EQ(out.blocks_left, 1);
}

TEST_F(Host, ArrayOperationsReportShapeAndData) {
    Array a = quorvane::host::make_array(2, 3, true);
    vq_handle h = a.get();
    VQGETPR(&h)[0] = 1.5;
    VQGETPI(&h)[0] = -2.5;
    CallOutcome out = run(8, 2, h);
    ASSERT_FALSE(out.failed) << out.message;
    ASSERT_EQ(out.outputs.size(), 2u);
    vq_handle o = out.outputs[0].get();
    // Rows, columns, complex flag and scalar value, then the first real and imaginary parts copied
    // through their addresses. The scalar is the real part, hence 1.5 twice.
    const double expected[6] = {2, 3, 1, 1.5, 1.5, -2.5};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(VQGETPR(&o)[k], expected[k]) << k;
    EXPECT_EQ(VQGETPI(&o), nullptr);

    Array empty = quorvane::host::make_array(0, 4, false);
    // With 0 × 4 elements the probe skips the copies, so it never reads through the data pointers.
    CallOutcome e = run(8, 1, empty.get());
    vq_handle eo = e.outputs[0].get();
    EXPECT_EQ(VQGETPR(&eo)[0], 0.0);  // rows
    EXPECT_EQ(VQGETPR(&eo)[1], 4.0);
    EXPECT_EQ(VQGETPR(&eo)[3], 0.0);  // VQGETSCALAR of an empty array
}

TEST(HostArrays, SizesAndLimits) {
    Array negative = quorvane::host::make_array(-3, 2, false);
    ASSERT_TRUE(negative);
    vq_handle h = negative.get();
    // A negative row count becomes 0 and the column count is kept.
    EXPECT_EQ(VQGETM(&h), 0);
    EXPECT_EQ(VQGETN(&h), 2);
    // 65536 × 65536 is 2^32, which wraps to 0 in 32 bits, so a limit tested on such a product
    // would miss it. The refusal is an empty Array.
    EXPECT_FALSE(quorvane::host::make_array(65536, 65536, false));
}

TEST(Loader, ReportsWhyAModuleCannotBeOpened) {
    std::string error;
    EXPECT_EQ(Module::open("/nonexistent-directory", "quorvane", error), nullptr);
    EXPECT_NE(error.find("/nonexistent-directory/" + quorvane::host::module_file_name("quorvane")),
              std::string::npos)
        << error;
}

}  // namespace
