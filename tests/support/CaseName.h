#pragma once
// Table cases print by name: in CTest's list of tests, in a failure's "where GetParam() = ...", and as
// the test's own name, never as a dump of their bytes.
//
//   struct BadCase { const char* name; ... };
//   JR_CASE_PRINTS_NAME(BadCase)                 // after the struct, in its namespace
//   INSTANTIATE_TEST_SUITE_P(Table, BadTest, ::testing::Values(...), CaseName());
#include <cctype>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

// Gives a case struct a printer that prints one of its members (its name); GoogleTest finds it by the
// struct's namespace.
#define JR_CASE_PRINTS(Case, member) \
  [[maybe_unused]] inline void PrintTo(const Case& aCase, std::ostream* aOut) { *aOut << aCase.member; }
#define JR_CASE_PRINTS_NAME(Case) JR_CASE_PRINTS(Case, name)

// The test-name generator of a table whose cases have a `name`: its letters, digits and underscores.
struct CaseName {
  static std::string Sanitized(const std::string& aName) {
    std::string lOut;
    for (const char lC : aName)
      if (std::isalnum(static_cast<unsigned char>(lC)) || lC == '_') lOut += lC;
    return lOut;
  }
  template <typename P>
  std::string operator()(const ::testing::TestParamInfo<P>& aInfo) const {
    return Sanitized(std::string(aInfo.param.name));
  }
};
