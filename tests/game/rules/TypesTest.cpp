/*
 * Checks that kinds and their names convert both ways, and that names and selected numeric values
 * stay fixed.
 */
#include "game/rules/Types.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace octile {
namespace {

TEST(Types, EveryKindHasItsOwnNameAndComesBackFromIt) {
  std::set<std::string> names;
  // Relies on the kinds being numbered from 0 to kTypesCount - 1 without gaps.
  for (int v = 0; v < kTypesCount; ++v) {
    const auto type = static_cast<Types>(v);
    const std::string name(TypeName(type));
    names.insert(name);
    EXPECT_EQ(TypeFromName(name), type) << name;
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kTypesCount));
}

TEST(Types, NamesAreTheValueNames) {
  EXPECT_EQ(TypeName(Types::O0), "O0");
  EXPECT_EQ(TypeName(Types::LB0), "LB0");
  EXPECT_EQ(TypeName(Types::Plus), "Plus");
  EXPECT_EQ(TypeName(Types::New10), "New10");
  // Inserting a kind earlier in the enum would shift these numbers.
  EXPECT_EQ(static_cast<int>(Types::W), 15);
  EXPECT_EQ(static_cast<int>(Types::New10), 25);
}

TEST(Types, OnlyExactNamesAreKinds) {
  // The quotes make a trailing space or empty text visible on failure.
  for (const char* text : {"i1", "", "I1 ", "New11", "plus"}) EXPECT_FALSE(TypeFromName(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace octile
