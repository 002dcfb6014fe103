// The test name of a table row, for INSTANTIATE_TEST_SUITE_P.
#pragma once

#include <gtest/gtest.h>

#include <string>

// The row's own name: its `name` field. For the rows of any table that has
// one.
struct RowName {
  template <class Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};
inline constexpr RowName row_name;
