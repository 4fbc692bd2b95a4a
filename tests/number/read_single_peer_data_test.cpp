/*
 * Checks readSingle against every ".txt" file in PEER_DATA_DIR, read in file-name order. A string
 * the syntax accepts must give that line's single-precision column, and any other string must come
 * back as no value. Failures are gathered so that one run shows at most twenty of them, and the
 * number of accepted lines must pass a fixed floor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/number/number_test_support.hpp"
#include "tests/support/plain_decimal.hpp"
#include "vemra5/read_single.hpp"

namespace {

// Each line: F16 F32 F64 STRING, the F32 column the correctly rounded single of STRING.
struct PeerLine {
  std::string where;  // file:line
  std::string text;
  std::uint32_t expected;
};

std::vector<PeerLine> readPeerData(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<PeerLine> lines;
  for (const auto& file : files) {
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string where = file.filename().string() + ":" + std::to_string(number);
      // The columns are fixed: four hex digits of F16 and a blank, eight of F32 from offset 5 and
      // a blank, sixteen of F64 and a blank. The string therefore starts at 4+1+8+1+16+1 = 31, and
      // a line no longer than that fails and is skipped.
      EXPECT_GT(line.size(), 31u) << where;
      if (line.size() <= 31) continue;
      const auto expected = static_cast<std::uint32_t>(std::stoul(line.substr(5, 8), nullptr, 16));
      lines.push_back({where, line.substr(31), expected});
    }
  }
  return lines;
}

TEST(PeerData, AcceptedStringsGiveTheSingleColumnAndTheOthersAreRejected) {
  const std::filesystem::path folder = PEER_DATA_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " is missing";
  const std::vector<PeerLine> lines = readPeerData(folder);

  // The strings hold only digits, '.', 'e', 'E', '+' and '-': of these the syntax accepts a plain
  // decimal, negated or not, and rejects ".5", "+1", "1.", "1.e5" and the like.
  const auto accepted = [](std::string_view s) {
    // A leading minus is stripped before the check, so "-1.5" is judged exactly as "1.5".
    return isPlainDecimal(s.starts_with('-') ? s.substr(1) : s);
  };
  std::size_t applied = 0;
  std::size_t rejected = 0;
  std::vector<std::string> failures;
  for (const PeerLine& line : lines) {
    const std::optional<float> result = readSingle(codePoints(line.text));
    const std::string expected = accepted(line.text) ? bitsText(line.expected) : "not a number";
    (result ? applied : rejected) += 1;
    if (bitsText(result) != expected) {
      failures.push_back(line.where + " " + line.text + ": " + bitsText(result) + ", expected " +
                         expected);
    }
  }
  for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) {
    ADD_FAILURE() << failures[i];
  }
  EXPECT_EQ(failures.size(), 0u);
  std::cout << "peer data: " << applied << " lines accepted and checked, " << rejected
            << " rejected, of " << lines.size() << "\n";
  RecordProperty("applied", static_cast<int>(applied));
  // A floor on accepted lines, so a folder with missing or nearly empty files cannot pass with
  // only a handful of checks.
  EXPECT_GT(applied, 52000u);
}

}  // namespace
