// Every program started with its standard streams closed, on a virtual X server with the real
// freeglut and Mesa: once its window is painted, descriptors 0, 1 and 2 are /dev/null, so that
// neither the X connection nor anything else opened on their numbers, where a write meant for a
// standard stream would land in it.

#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/program_window.hpp"
#include "tests/support/case_name.hpp"

namespace {

struct ProgramCase {
  const char* name;
  const char* path;
};

void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

const ProgramCase programCases[] = {
    {"vemra2", VEMRA2_PROGRAM},
    {"vemra3", VEMRA3_PROGRAM},
    {"vemra4", VEMRA4_PROGRAM},
};

// The access mode of an open descriptor of the process, from its "flags:" line (octal).
int accessMode(pid_t pid, int fd) {
  std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" + std::to_string(fd));
  for (std::string field; info >> field;) {
    if (field == "flags:") {
      std::string flags;
      info >> flags;
      return static_cast<int>(std::stoul(flags, nullptr, 8)) & O_ACCMODE;
    }
  }
  return -1;
}

class ClosedStandardStreams : public testing::TestWithParam<ProgramCase> {};

TEST_P(ClosedStandardStreams, AreDevNullOnceTheWindowIsPainted) {
  const ProgramCase& c = GetParam();
  ProgramWindow run(c.path,
                    {.child = {.in = Stream::closed, .out = Stream::closed, .err = Stream::closed},
                     .title = "Hello World"});
  run.picture(800, 800);
  const pid_t pid = run.program().pid();
  for (int fd = 0; fd <= 2; ++fd) {
    const std::filesystem::path link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
    std::error_code error;
    EXPECT_EQ(std::filesystem::read_symlink(link, error), "/dev/null") << "descriptor " << fd;
    // Standard input is read, the outputs are written.
    const int mode = accessMode(pid, fd);
    if (fd == 0) {
      EXPECT_TRUE(mode == O_RDONLY || mode == O_RDWR) << "descriptor 0, mode " << mode;
    } else {
      EXPECT_TRUE(mode == O_WRONLY || mode == O_RDWR) << "descriptor " << fd << ", mode " << mode;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ClosedStandardStreams, testing::ValuesIn(programCases),
                         caseName);

}  // namespace
