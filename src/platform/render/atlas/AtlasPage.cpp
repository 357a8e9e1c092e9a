/*
 * Decodes a PNG into premultiplied pixels of four bytes, at full size or halved on the way.
 * `ReadAtlasPage` has a `PngReader` read the header first and then row after row from the top, and
 * a failure at any point gives an empty bitmap. Interlaced files are refused, since their rows
 * don't come out finished in one pass.
 */
#include "platform/render/atlas/AtlasPage.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <png.h>

namespace lake {
namespace {

/// libpng leaves a failing call by a long jump, so each step here holds nothing that needs destroying.
class PngReader {
public:
    explicit PngReader(std::FILE* file) { png_init_io(_png, file); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&_png, &_info, nullptr); }

    bool ReadHeader() {
        // Each method sets its own jump target, because one set by a function that has returned
        // can't be jumped to.
        if (setjmp(png_jmpbuf(_png))) return false;
        // Set before the header is read, so that a picture with a longer side fails there, before
        // any bitmap is allocated.
        png_set_user_limits(_png, kLargestPictureSide, kLargestPictureSide);
        png_read_info(_png, _info);
        // Palettes, grey, 16-bit channels and missing alpha are all turned into 8-bit RGBA, so
        // that a row fits a span of `Pixel` exactly.
        png_set_expand(_png);
        png_set_strip_16(_png);
        png_set_gray_to_rgb(_png);
        png_set_add_alpha(_png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(_png, _info);
        return png_get_interlace_type(_png, _info) == PNG_INTERLACE_NONE;
    }

    [[nodiscard]] int Width() const { return static_cast<int>(png_get_image_width(_png, _info)); }
    [[nodiscard]] int Height() const { return static_cast<int>(png_get_image_height(_png, _info)); }

    bool ReadRow(std::span<Pixel> row) {
        if (setjmp(png_jmpbuf(_png))) return false;
        png_read_row(_png, reinterpret_cast<png_bytep>(row.data()), nullptr);
        // Done before any halving, so that the hidden colour of transparent pixels doesn't bleed
        // into the means.
        Premultiply(row);
        return true;
    }

private:
    static void Fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

    png_structp _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr);
    png_infop _info = png_create_info_struct(_png);
};

}  // namespace

Bitmap ReadAtlasPage(const std::filesystem::path& path, Resolution resolution) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return {};
    PngReader reader(file.get());
    if (!reader.ReadHeader()) return {};

    if (resolution == Resolution::Full) {
        Bitmap page(reader.Width(), reader.Height());
        for (int y = 0; y < page.height; ++y) {
            if (!reader.ReadRow(page.Row(y))) return {};
        }
        return page;
    }

    Bitmap page((reader.Width() + 1) / 2, (reader.Height() + 1) / 2);
    Bitmap rows(reader.Width(), 2);
    for (int y = 0; y < page.height; ++y) {
        const bool isPair = 2 * y + 1 < reader.Height();
        if (!reader.ReadRow(rows.Row(0)) || (isPair && !reader.ReadRow(rows.Row(1)))) return {};
        // An odd last row is averaged with itself: a height of 5 gives 3 rows, the last of them
        // from row 4 alone.
        HalveRows(rows.Row(0), rows.Row(isPair ? 1 : 0), page.Row(y));
    }
    return page;
}

}  // namespace lake
