// The version: the library reports the version its header was generated with, and the macros
// spell the same version as the string.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "quorvane/quorvane.hpp"

namespace {

TEST(Version, LibraryAndHeaderAgree) {
    EXPECT_STREQ(quorvane::version(), QUORVANE_VERSION);
    char spelled[64];
    std::snprintf(spelled, sizeof spelled, "%d.%d.%d", QUORVANE_VERSION_MAJOR, QUORVANE_VERSION_MINOR,
                  QUORVANE_VERSION_PATCH);
    EXPECT_STREQ(spelled, QUORVANE_VERSION);
    EXPECT_EQ(QUORVANE_VERSION_NUMBER,
              QUORVANE_VERSION_MAJOR * 10000 + QUORVANE_VERSION_MINOR * 100 + QUORVANE_VERSION_PATCH);
}

}  // namespace
