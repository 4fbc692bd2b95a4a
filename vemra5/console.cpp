#include "vemra5/console.hpp"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <new>
#include <stdexcept>
#include <vector>

// A decoded wchar_t is the character's Unicode code point only where the C library says so
// (glibc: UCS-4).
#if !defined(__STDC_ISO_10646__)
#error "wchar_t must hold Unicode code points"
#endif
static_assert(sizeof(wchar_t) == 4);

namespace vemra5 {

namespace {

constexpr char endOfInputMessage[] = "standard input: end of input reached while reading a line";
constexpr char invalidInputMessage[] = "standard input: invalid byte sequence";
constexpr char lineTooLongMessage[] = "standard input: line too long to be held in memory";

// The locale and the buffering of standard output are settled once, before the console's first
// byte goes out or comes in: setvbuf must precede every other use of the stream.
void prepareConsole() {
  static const bool prepared = [] {
    std::setlocale(LC_CTYPE, "");
    std::setvbuf(stdout, nullptr, isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, BUFSIZ);
    return true;
  }();
  static_cast<void>(prepared);
}

// glibc's C and POSIX locales reject every byte from 0x80 up, though POSIX makes every byte a
// character there. In them such a byte becomes a code point of its own in the lone-surrogate
// range U+DF80..U+DFFF: the line is read whole, and the byte is never a digit, letter or white
// space of a number.
bool bytesAreCharacters() { return std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968"; }

// How the bytes of one line are taken from a descriptor without taking any byte after its LF.
enum class TakeMethod {
  seekBack,    // a file: read a block, then move the offset back to just after the LF
  peekPipe,    // a pipe: tee its buffered bytes into a private pipe, then read up to the LF
  peekSocket,  // a stream socket: recv with MSG_PEEK, then read up to the LF
  byteByByte,  // anything else, a terminal for one: the line discipline keeps what is not read
};

constexpr std::size_t chunkSize = 65536;  // a whole default pipe buffer

void closeIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// A descriptor and the way its lines are taken, settled when a line's reading begins.
struct LineSource {
  int fd;
  TakeMethod method = TakeMethod::byteByByte;
  int copy[2] = {-1, -1};  // peekPipe: the private pipe that tee fills

  explicit LineSource(int input) : fd(input) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return;  // its reads fail too: the end of the input
    if (S_ISREG(status.st_mode) || S_ISBLK(status.st_mode)) {
      if (lseek(fd, 0, SEEK_CUR) >= 0) method = TakeMethod::seekBack;
    } else if (S_ISFIFO(status.st_mode)) {
      if (pipe2(copy, O_CLOEXEC) == 0) method = TakeMethod::peekPipe;
    } else if (S_ISSOCK(status.st_mode)) {
      // Only a stream keeps what a read leaves: any read of a datagram takes all of it.
      int type = 0;
      socklen_t length = sizeof type;
      if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_STREAM) {
        method = TakeMethod::peekSocket;
      }
    }
  }
  ~LineSource() {
    closeIfOpen(copy[0]);
    closeIfOpen(copy[1]);
  }
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;
};

// The call's result, the call made again while a signal interrupts it.
template <typename Call>
ssize_t uninterrupted(Call call) {
  ssize_t result = 0;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

// A reading call's result, on a descriptor that does not block made again once input has come:
// it waits only while nothing is buffered. -1 for any other error.
template <typename Call>
ssize_t waited(int fd, Call call) {
  for (;;) {
    const ssize_t result = uninterrupted(call);
    if (result >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return result;
    pollfd ready{fd, POLLIN, 0};
    if (uninterrupted([&] { return static_cast<ssize_t>(poll(&ready, 1, -1)); }) < 0) return -1;
  }
}

// All `size` bytes that are already in the pipe `fd`, or false.
bool readExactly(int fd, char* buffer, std::size_t size) {
  while (size > 0) {
    const ssize_t got = waited(fd, [&] { return read(fd, buffer, size); });
    if (got <= 0) return false;
    buffer += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// The length up to and including the first LF of the bytes, or all of them.
std::size_t throughLineEnd(const char* bytes, std::size_t size) {
  const void* lineEnd = std::memchr(bytes, '\n', size);
  return lineEnd == nullptr
             ? size
             : static_cast<std::size_t>(static_cast<const char*>(lineEnd) - bytes) + 1;
}

// Up to `capacity` bytes of the current line, its LF the last of them when it is reached; no byte
// after that LF is taken from the descriptor. 0 at the end of the input and at a read error.
std::size_t takeLineBytes(LineSource& source, char* buffer, std::size_t capacity) {
  const int fd = source.fd;
  ssize_t taken = 0;
  switch (source.method) {
    case TakeMethod::seekBack: {
      taken = waited(fd, [&] { return read(fd, buffer, capacity); });
      if (taken <= 0) return 0;
      const std::size_t wanted = throughLineEnd(buffer, static_cast<std::size_t>(taken));
      // The offset was found movable when the source was opened.
      if (static_cast<ssize_t>(wanted) < taken)
        lseek(fd, static_cast<off_t>(wanted) - taken, SEEK_CUR);
      return wanted;
    }
    case TakeMethod::peekPipe: {
      // tee copies what the pipe holds without consuming it, and never waits.
      const ssize_t copied =
          uninterrupted([&] { return tee(fd, source.copy[1], capacity, SPLICE_F_NONBLOCK); });
      if (copied < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        // Nothing is buffered: wait in a read of one byte, which cannot take more than that.
        taken = waited(fd, [&] { return read(fd, buffer, 1); });
        break;
      }
      if (copied < 0) {
        // tee is not available here (a seccomp filter, an emulated kernel): fall back.
        source.method = TakeMethod::byteByByte;
        return takeLineBytes(source, buffer, capacity);
      }
      if (copied == 0) return 0;  // empty, and no writer left
      if (!readExactly(source.copy[0], buffer, static_cast<std::size_t>(copied))) return 0;
      const std::size_t wanted = throughLineEnd(buffer, static_cast<std::size_t>(copied));
      taken = waited(fd, [&] { return read(fd, buffer, wanted); });
      break;
    }
    case TakeMethod::peekSocket: {
      const ssize_t peeked = waited(fd, [&] { return recv(fd, buffer, capacity, MSG_PEEK); });
      if (peeked <= 0) return 0;
      const std::size_t wanted = throughLineEnd(buffer, static_cast<std::size_t>(peeked));
      taken = waited(fd, [&] { return recv(fd, buffer, wanted, 0); });
      break;
    }
    case TakeMethod::byteByByte:
      taken = waited(fd, [&] { return read(fd, buffer, 1); });
      break;
  }
  return taken > 0 ? static_cast<std::size_t>(taken) : 0;
}

}  // namespace

void writeConsoleLine(std::string_view text) {
  prepareConsole();
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputs("\r\n", stdout);
}

std::u32string readLine(int input) {
  const bool plainBytes = bytesAreCharacters();
  LineSource source(input);
  std::vector<char> chunk(chunkSize);
  std::u32string line;
  std::mbstate_t state{};
  // A read error ends the input as its end does: no further byte can come.
  for (std::size_t size; (size = takeLineBytes(source, chunk.data(), chunk.size())) > 0;) {
    for (const char octet : std::string_view(chunk.data(), size)) {
      wchar_t wide = 0;
      const std::size_t used = std::mbrtowc(&wide, &octet, 1, &state);
      if (used == static_cast<std::size_t>(-2)) continue;  // a character of several bytes goes on
      if (used == static_cast<std::size_t>(-1)) {
        if (!plainBytes) throw std::runtime_error(invalidInputMessage);
        state = std::mbstate_t{};
        line.push_back(static_cast<char32_t>(0xDF00 + static_cast<unsigned char>(octet)));
        continue;
      }
      const auto character = static_cast<char32_t>(wide);  // a NUL byte gives U+0000 and stays
      if (character == U'\n') {
        if (!line.empty() && line.back() == U'\r') line.pop_back();
        return line;  // the LF was the chunk's last byte
      }
      line.push_back(character);
    }
  }
  // Input that ends inside a character of several bytes ends in a sequence that does not decode.
  if (!std::mbsinit(&state)) throw std::runtime_error(invalidInputMessage);
  if (line.empty()) throw std::runtime_error(endOfInputMessage);
  return line;
}

std::u32string readConsoleLine() {
  prepareConsole();
  try {
    return readLine(STDIN_FILENO);
  } catch (const std::bad_alloc&) {
    // The line's memory is already released here: the message can still be made.
    throw std::runtime_error(lineTooLongMessage);
  }
}

ConsoleLines consoleDialogue() {
  ConsoleLines lines;
  writeConsoleLine(realPartPrompt);
  lines.realPartLine = readConsoleLine();
  writeConsoleLine(imagePartPrompt);
  lines.imagePartLine = readConsoleLine();
  return lines;
}

}  // namespace vemra5
