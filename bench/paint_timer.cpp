// Preloaded into a program under a real X server: times each paint from its glClear to the end of
// its drawing and appends a line to the file $VEMRA_PAINT_TIMES for each paint: the seconds, and
// the process's peak resident memory in kB (VmHWM) as the paint ends.
#include <GL/gl.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

template <class Function>
Function* realFunction(const char* name) {
  // dlsym hands back an object pointer; the library's own symbol is a function.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void finish() {
  static auto* const real = realFunction<void()>("glFinish");
  real();
}

std::chrono::steady_clock::time_point paintStart;
bool painting = false;

long peakResidentKilobytes() {
  long kilobytes = -1;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
      if (std::strncmp(line, "VmHWM:", 6) == 0) kilobytes = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
  }
  return kilobytes;
}

void record(double seconds) {
  const char* path = std::getenv("VEMRA_PAINT_TIMES");
  if (path == nullptr) return;
  const long peak = peakResidentKilobytes();
  if (std::FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "%.6f %ld\n", seconds, peak);
    std::fclose(file);
  }
}

}  // namespace

extern "C" {

void glClear(GLbitfield mask) {
  static auto* const real = realFunction<void(GLbitfield)>("glClear");
  finish();  // whatever GL still had queued is not this paint's
  paintStart = std::chrono::steady_clock::now();
  painting = true;
  real(mask);
}

void glFlush() {
  static auto* const real = realFunction<void()>("glFlush");
  real();
  if (!painting) return;
  finish();  // the drawing has ended only once GL has carried out every call
  const auto end = std::chrono::steady_clock::now();
  painting = false;
  record(std::chrono::duration<double>(end - paintStart).count());
}

}  // extern "C"
