#include "engine/base/Quote.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Quote, ShortInputIsQuotedWhole) {
  EXPECT_EQ(Quote("abc"), "'abc'");
  EXPECT_EQ(Quote("", '"'), "\"\"");
  EXPECT_EQ(Quote(std::string(kQuotedPrefix, 'x')), "'" + std::string(kQuotedPrefix, 'x') + "'");
}

TEST(Quote, LongInputIsCutToAPrefixWithItsSize) {
  const std::string huge(10 * 1024 * 1024, 'z');
  EXPECT_EQ(Quote(huge), "'" + std::string(kQuotedPrefix, 'z') + "'... (10485760 bytes)");
}

TEST(Quote, TheCutNeverSplitsACharacter) {
  // "é" is two bytes: with one ASCII byte in front, byte kQuotedPrefix starts... or continues one.
  std::string text = "a";
  while (text.size() < 2 * kQuotedPrefix) text += "\xC3\xA9";
  const std::string quoted = Quote(text);
  const std::string shown = quoted.substr(1, quoted.find("'...") - 1);
  EXPECT_EQ(shown.size() % 2, 1u);  // "a" then whole two-byte characters
  EXPECT_LE(shown.size(), kQuotedPrefix);
}

TEST(Quote, ControlBytesAreShownAsHex) {
  // An escape sequence from a binary file must not reach the terminal as one.
  EXPECT_EQ(Quote("a\x1b[2J\tb\n\x7f\xc3\xa9"), "'a\\x1b[2J\\x09b\\x0a\\x7f\xc3\xa9'");
  // Shown four bytes each, they count as four towards the prefix: the message stays short.
  std::string shown;
  for (std::size_t i = 0; i < kQuotedPrefix / 4; ++i) shown += "\\x0d";
  EXPECT_EQ(Quote(std::string(kQuotedPrefix, '\r')),
            "'" + shown + "'... (" + std::to_string(kQuotedPrefix) + " bytes)");
}

}  // namespace
}  // namespace engine
