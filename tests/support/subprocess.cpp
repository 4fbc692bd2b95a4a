/*
 * Runs a program with its standard streams on pipes, writing the input text and collecting both
 * outputs. After posix_spawn, one poll loop serves all three pipes until each is closed or the
 * timeout passes, which kills the child; the child is then reaped and its exit status or ending
 * signal recorded.
 */
#include "subprocess.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace {

void closeIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

// The directory of the running binary, read from the kernel's link to its executable.
std::string binaryDirectory() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

ProcessResult runProcess(const std::string& path, const ProcessOptions& options) {
  int in[2], out[2], err[2];
  // Every end is close-on-exec, so the child keeps only the copies the dup2 actions put under 0, 1
  // and 2.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  // When merged, nothing writes the error pipe, so its reading end sees end of file at once and
  // result.err stays empty.
  posix_spawn_file_actions_adddup2(&actions, options.mergeStandardError ? out[1] : err[1], 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The child starts with default SIGPIPE handling whatever the test runner set.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> argvText{options.argv0.empty() ? path : options.argv0};
  argvText.insert(argvText.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  for (std::string& text : argvText) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText;
  for (char** entry = environ; *entry != nullptr; ++entry) envText.emplace_back(*entry);
  // The given entries follow the inherited ones; an inherited entry of the same name is not
  // removed.
  envText.insert(envText.end(), options.environment.begin(), options.environment.end());
  std::vector<char*> envp;
  for (std::string& text : envText) envp.push_back(text.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // Dropping the child's ends here lets the output pipes reach end of file once the child closes
  // its own.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    close(err[0]);
    throw std::runtime_error("cannot start " + path);
  }
  // With no reader left, the child's writes to standard output fail and raise SIGPIPE in it.
  if (options.closeStandardOutput) closeIfOpen(out[0]);

  ProcessResult result;
  int inFd = in[1], outFd = out[0], errFd = err[0];
  fcntl(inFd, F_SETFL, O_NONBLOCK);
  std::size_t written = 0;
  // Empty input is closed at once, so the child reads end of file instead of waiting.
  if (options.input.empty()) closeIfOpen(inFd);
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  // The writer side of stdin ignores a child that exits without reading.
  signal(SIGPIPE, SIG_IGN);
  while (outFd >= 0 || errFd >= 0 || inFd >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    // poll ignores negative descriptors, so streams already closed drop out of the set.
    pollfd fds[3] = {{inFd, POLLOUT, 0}, {outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    if (inFd >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(inFd, options.input.data() + written, options.input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // A failed write, as when the child has exited, ends the input just as finishing it does.
      if (n < 0 || written == options.input.size()) closeIfOpen(inFd);
    }
    for (auto [index, fd, text] : {std::tuple{1, &outFd, &result.out}, {2, &errFd, &result.err}}) {
      if (*fd >= 0 && (fds[index].revents & (POLLIN | POLLHUP | POLLERR))) {
        char buffer[65536];
        const ssize_t n = read(*fd, buffer, sizeof buffer);
        if (n > 0) {
          text->append(buffer, static_cast<std::size_t>(n));
        } else {
          closeIfOpen(*fd);
        }
      }
    }
  }
  closeIfOpen(inFd);
  closeIfOpen(outFd);
  closeIfOpen(errFd);
  int status = 0;
  // Blocks until the child ends; after a timeout the SIGKILL above ends it.
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}
