#include "tests/vemra5/input_feed.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// An unnamed regular file holding the bytes, its offset at the start.
int fileOf(const std::string& bytes) {
  std::string name = testing::TempDir() + "vemra5_input_XXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("mkostemp failed");
  unlink(name.c_str());
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) throw std::runtime_error("cannot write the input file");
    done += static_cast<std::size_t>(n);
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

}  // namespace

InputFeed::InputFeed(FeedKind kind, std::string bytes, std::function<void()> beforeWriting) {
  if (kind == FeedKind::file) {
    reader = fileOf(bytes);
    return;
  }
  int ends[2];
  const bool made = kind == FeedKind::pipe
                        ? pipe2(ends, O_CLOEXEC) == 0
                        : socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0;
  if (!made) throw std::runtime_error("cannot make the input descriptor");
  reader = ends[0];
  // A reader that closes early makes the writer fail with EPIPE instead of ending the test.
  signal(SIGPIPE, SIG_IGN);
  // Input longer than the pipe or socket holds is written while it is read.
  writing = std::thread([fd = ends[1], bytes = std::move(bytes), first = std::move(beforeWriting)] {
    if (first) first();
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    close(fd);
  });
}

InputFeed::~InputFeed() {
  close(reader);
  if (writing.joinable()) writing.join();
}

std::string InputFeed::rest() {
  std::string text;
  char buffer[65536];
  for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

void PrintTo(FeedKind kind, std::ostream* out) {
  switch (kind) {
    case FeedKind::file:
      *out << "File";
      break;
    case FeedKind::pipe:
      *out << "Pipe";
      break;
    case FeedKind::socket:
      *out << "Socket";
      break;
  }
}
