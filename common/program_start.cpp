#include "common/program_start.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "common/command_line.hpp"

namespace {

void openClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open takes the lowest free number, and the lower standard ones are open by now: fd itself.
    // Without /dev/null the number would go to the next file opened and no write would be safe:
    // end quietly, with the failure status.
    if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd) _exit(1);
  }
}

}  // namespace

void startProgram(int argc, char* argv[]) {
  openClosedStandardDescriptors();
  keepCommandLine(argc, argv);
}
