/*
 * Writes a Picture to an 8-bit RGB PNG through libpng, passing each of the Picture's rows straight
 * to libpng as a PNG row. The unique_ptr closes the file on every path, and the libpng structures
 * are destroyed explicitly both after the last row and in the setjmp failure branch.
 */
#include "tests/e2e/png_file.hpp"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

void writePng(const std::string& path, const Picture& picture) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) throw std::runtime_error("cannot create " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng could not start");
  }
  // libpng reports a failure by jumping here; nothing with a destructor lives between.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  static_assert(sizeof(Rgb8) == 3, "a row of Rgb8 is the PNG row itself");
  // PNG rows run from the top down, as Picture's do, so no row is flipped.
  for (int row = 0; row < picture.height; ++row) {
    const Rgb8* start =
        &picture.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width)];
    png_write_row(png, reinterpret_cast<png_const_bytep>(start));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The deleter discards fclose's result, so a buffered write that fails can show only here.
  if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}
