#pragma once
// A descriptor standing in for standard input: a regular file, a pipe or a stream socket that
// yields given bytes and then the end of the input. The test keeps it after the reader is done
// and looks at what the reader left.

#include <sys/types.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>

enum class FeedKind { file, pipe, socket };

struct InputFeed {
  // The descriptor to read, or to hand to a program as its standard input. Close-on-exec: a
  // program started meanwhile inherits it only where it is made its standard input.
  int reader = -1;
  std::thread writing;  // pipe and socket: writes the bytes into the other end, then closes it

  // Pipe and socket: the writer runs `beforeWriting` first, so that the reader can be made to wait.
  InputFeed(FeedKind kind, std::string bytes, std::function<void()> beforeWriting = {});
  ~InputFeed();
  InputFeed(const InputFeed&) = delete;
  InputFeed& operator=(const InputFeed&) = delete;

  // What no reader has taken, up to the end of the input.
  std::string rest();
};

// The feed kind's name for test names: "File", "Pipe" or "Socket".
void PrintTo(FeedKind kind, std::ostream* out);
