#include <gtest/gtest.h>

#include "engine/DateTime.h"

TEST(DateTime, Placeholder) { EXPECT_EQ(DateTime(2026, 12, 26, 21, 30, 21).ToString(), "12/26/2026 9:30:21 PM"); }
