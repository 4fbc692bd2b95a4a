#pragma once
// The name generator of every table of cases: a case's part of its test's name is the text its
// PrintTo prints, so that the ctest line and a failure's "GetParam() = ..." name the case alike. A
// case that testing::Combine makes of several is named by theirs, joined by '_'.
//
//   INSTANTIATE_TEST_SUITE_P(Suite, Test, testing::ValuesIn(cases), caseName);
//
// A name from a PrintTo that prints anything but letters, digits and '_' (a forgotten PrintTo
// prints the case's bytes) makes the test program fail as it starts.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return testing::PrintToString(info.param);
  }

  template <class... Parts>
  std::string operator()(const testing::TestParamInfo<std::tuple<Parts...>>& info) const {
    return std::apply(
        [](const Parts&... part) {
          std::string name;
          ((name.append(name.empty() ? "" : "_").append(testing::PrintToString(part))), ...);
          return name;
        },
        info.param);
  }
};

inline constexpr CaseName caseName{};
