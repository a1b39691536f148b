#include "ExportImage.h"

#include <QtCore/QCoreApplication>

#include "BattlefieldPainter.h"
#include "DeflateJoin.h"
#include "ObjectImage.h"
#include "ParallelWork.h"
#include "SaveFile.h"
#include "basMap.h"

#include <libdeflate.h>
#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

namespace {

RenderSettings ExportSettings(int zoomLevel, const DisplayLayers& layers) {
    RenderSettings settings;
    settings.ZoomLevel = std::clamp(zoomLevel, 1, 11);
    settings.PixelsPerTwip = 1.0 / TwipsPerPixel;
    settings.Layers = layers;
    settings.CursorVisible = false;
    settings.WholeLastRow = true;
    return settings;
}

}  // namespace

std::string CouldNotSave(const std::string& path, const std::string& reason) {
    const QString file = QString::fromStdString(path);
    if (reason.empty())
        return QCoreApplication::translate("ExportImage", "Could not save '%1'.").arg(file).toStdString();
    return QCoreApplication::translate("ExportImage", "Could not save '%1': %2")
        .arg(file, QString::fromStdString(reason))
        .toStdString();
}

namespace {

// Why the image cannot be made: empty when it can. The image is drawn and
// written a band at a time, so only the format's own limit stands.
std::string SizeProblem(const Battlefield& m, int zoomLevel) {
    if (m.TotalWidth <= 0 || m.TotalHeight <= 0)
        return QCoreApplication::translate("ExportImage", "There is no battlefield to export.").toStdString();
    const QSize size = BattlefieldRenderer::MapDeviceSize(m, ExportSettings(zoomLevel, {}));
    return ExportSizeProblem(size.width(), size.height(), std::clamp(zoomLevel, 1, 11));
}

// ---- PNG encoding ----
//
// The image is cut into bands of rows. Each band is drawn, its rows filtered
// and deflated on its own (with libdeflate), on as many threads as the
// program may use; every band's deflate stream but the last is made to go on
// and end on a byte boundary, so written one after the other behind one zlib
// header they make one valid stream, whose check value is combined from the
// bands' own. Only a few bands are held at a time.

constexpr std::size_t kBandBytes = 8u << 20;  // pixels of a band, about
// A band is drawn a few rows at a time, into a picture of about a megabyte
// used again for every piece, and each piece is filtered into the band's
// rows while its pixels are still in the processor's caches: a picture of
// the whole band would go out to memory and be read back from there.
constexpr std::size_t kPieceBytes = 1u << 20;
constexpr int kPieceRows = 4;  // at least
// libdeflate's fastest level: on the filtered rows of battlefields it is both
// quicker and smaller than zlib's level 2, and its files are within a per cent
// of those of its levels 2 and 3.
constexpr int kCompressionLevel = 1;

void PutBigEndian(unsigned char* out, std::uint32_t value) {
    out[0] = static_cast<unsigned char>(value >> 24);
    out[1] = static_cast<unsigned char>(value >> 16);
    out[2] = static_cast<unsigned char>(value >> 8);
    out[3] = static_cast<unsigned char>(value);
}

// Writes one PNG chunk: length, type, data, CRC of type and data.
// The CRC of the data may be given (computed elsewhere, without the type).
bool WriteChunk(SaveFile& file, const char type[4], const unsigned char* data, std::size_t length,
                std::optional<uLong> dataCrc = std::nullopt) {
    unsigned char head[8];
    PutBigEndian(head, static_cast<std::uint32_t>(length));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(crc32(0L, Z_NULL, 0), head + 4, 4);
    if (dataCrc) {
        crc = crc32_combine(crc, *dataCrc, static_cast<z_off_t>(length));
    } else if (length > 0) {
        crc = libdeflate_crc32(static_cast<std::uint32_t>(crc), data, length);
    }
    unsigned char tail[4];
    PutBigEndian(tail, static_cast<std::uint32_t>(crc));
    return file.Write(head, sizeof head) && (length == 0 || file.Write(data, length)) && file.Write(tail, sizeof tail);
}

// The four bytes of a pixel less those of another, byte by byte (each
// modulo 256, no borrow from one byte into the next).
inline std::uint32_t BytewiseDifference(std::uint32_t a, std::uint32_t b) {
    constexpr std::uint32_t kHigh = 0x80808080u;
    return ((a | kHigh) - (b & ~kHigh)) ^ ((a ^ ~b) & kHigh);
}

#if defined(__x86_64__)
// The same with SSSE3's byte shuffle: four pixels at a time, sixteen bytes
// loaded and sixteen stored, of which twelve are kept (the next four pixels
// overwrite the rest), so the last four pixels are left to the plain loop.
__attribute__((target("ssse3"))) int PackRowShuffled(const unsigned char* pixels, int width, unsigned char* out) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int x = 0;
    for (; x + 8 <= width; x += 4, pixels += 16, out += 12) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(four, order));
    }
    return x;
}

const bool kHasShuffle = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}();
#endif

// Packs a row of 32-bit pixels (blue first in memory) into PNG's RGB bytes,
// four pixels into twelve bytes at a time: each pixel's bytes reversed put
// red first, and the three of them are shifted together into two words.
void PackRow(const unsigned char* pixels, int width, unsigned char* out) {
    int x = 0;
#if defined(__x86_64__)
    if (kHasShuffle) {
        x = PackRowShuffled(pixels, width, out);
        pixels += 4 * static_cast<std::size_t>(x);
        out += 3 * static_cast<std::size_t>(x);
    }
#endif
    for (; x + 4 <= width; x += 4, pixels += 16, out += 12) {
        std::uint32_t p[4];
        std::memcpy(p, pixels, sizeof p);
        std::uint64_t q[4];
        for (int k = 0; k < 4; ++k) q[k] = __builtin_bswap32(p[k]) >> 8;  // red, green, blue from the lowest byte
        const std::uint64_t first = q[0] | (q[1] << 24) | (q[2] << 48);
        const auto second = static_cast<std::uint32_t>((q[2] >> 16) | (q[3] << 8));
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out, &first, 8);
            std::memcpy(out + 8, &second, 4);
        } else {
            for (int k = 0; k < 8; ++k) out[k] = static_cast<unsigned char>(first >> (8 * k));
            for (int k = 0; k < 4; ++k) out[8 + k] = static_cast<unsigned char>(second >> (8 * k));
        }
    }
    for (; x < width; ++x, pixels += 4, out += 3) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, pixels, 4);
        out[0] = static_cast<unsigned char>(pixel >> 16);
        out[1] = static_cast<unsigned char>(pixel >> 8);
        out[2] = static_cast<unsigned char>(pixel);
    }
}

// Filters rows of 32-bit pixels (blue first in memory, as RGB32 lies in
// memory) into PNG's RGB rows, each led by its filter type. None and Sub
// keep every row to itself; Up looks at the row above (prior, null above the
// first row). Each pixel is taken as one 32-bit word (blue in its lowest
// byte), its difference made for all its bytes at once and written red first.
void FilterRow(const unsigned char* pixels, const unsigned char* prior, int width, PngRowFilter filter,
               unsigned char* out) {
    if (filter == PngRowFilter::None) {
        *out++ = 0;
        PackRow(pixels, width, out);
        return;
    }
    auto put = [](unsigned char* at, std::uint32_t difference) {
        at[0] = static_cast<unsigned char>(difference >> 16);
        at[1] = static_cast<unsigned char>(difference >> 8);
        at[2] = static_cast<unsigned char>(difference);
    };
    auto word = [](const unsigned char* at) {
        std::uint32_t value = 0;
        std::memcpy(&value, at, 4);
        return value;
    };
    if (filter == PngRowFilter::Sub) {
        *out++ = 1;
        std::uint32_t left = 0;
        for (int x = 0; x < width; ++x, pixels += 4, out += 3) {
            const std::uint32_t pixel = word(pixels);
            put(out, BytewiseDifference(pixel, left));
            left = pixel;
        }
    } else {
        *out++ = 2;
        for (int x = 0; x < width; ++x, pixels += 4, out += 3)
            put(out, prior ? BytewiseDifference(word(pixels), word(prior + 4 * x)) : word(pixels));
    }
}

// A band's part of the zlib stream: raw deflate data ending on a byte
// boundary (the last band's ends the stream), and the check value of its
// uncompressed bytes.
struct EncodedBand {
    // The chunk's data: Size bytes from Begin in a buffer of Room bytes,
    // which is kept from band to band (neither given back nor cleared), with
    // room for the zlib header before the deflate data and the check value
    // and the stream's continuation after it.
    std::unique_ptr<unsigned char[]> Buffer;
    std::size_t Room = 0;
    std::size_t Begin = 0;
    std::size_t Size = 0;
    uLong Crc = 0;  // of the band's deflate data, for its chunk
    uLong Adler = 1;
    z_off_t RawLength = 0;
    bool Failed = false;

    unsigned char* Data() { return Buffer.get() + Begin; }
};

constexpr std::size_t kZlibHeaderRoom = 2;
constexpr std::size_t kTailRoom = 16;  // the empty block that lets the stream go on, or the check value

struct FreeCompressor {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, FreeCompressor>;

bool DeflateBand(libdeflate_compressor* compressor, const std::vector<unsigned char>& raw, bool last,
                 EncodedBand& band) {
    if (!compressor) return false;
    const std::size_t bound = libdeflate_deflate_compress_bound(compressor, raw.size());
    const std::size_t room = kZlibHeaderRoom + bound + kTailRoom;
    if (band.Room < room) {
        band.Buffer.reset();
        band.Buffer.reset(new (std::nothrow) unsigned char[room]);
        band.Room = band.Buffer ? room : 0;
        if (!band.Buffer) return false;
    }
    band.Begin = kZlibHeaderRoom;
    std::size_t size = libdeflate_deflate_compress(compressor, raw.data(), raw.size(), band.Data(), bound);
    if (size == 0) return false;
    band.Adler = libdeflate_adler32(1, raw.data(), raw.size());
    band.RawLength = static_cast<z_off_t>(raw.size());
    // The stream of every band but the last goes on into the next band's.
    if (!last) {
        size = LetDeflateStreamGoOn(band.Data(), size, bound + kTailRoom);
        if (size == 0) return false;
    }
    band.Size = size;
    band.Crc = libdeflate_crc32(0, band.Data(), band.Size);
    return true;
}

// Rows of a band drawn at once: some kPieceBytes of pixels.
int PieceRows(int width) {
    return static_cast<int>(std::max<std::size_t>(kPieceRows, kPieceBytes / (4 * static_cast<std::size_t>(width))));
}

// What drawing a band takes: a painter sharing the index of the renderer
// that drew first, the pixels of a piece of the band with the row above it
// (the Up filter refers to it) and the band's filtered rows. Painters are
// made as threads need them and handed back after each band, so there are
// never more than the threads drawing at once.
struct BandPainter {
    BandPainter(const Battlefield& m, const BattlefieldRenderer& first, int width, int bandRows)
        : Renderer(m), Image(width, std::min(bandRows, PieceRows(width)) + 1, QImage::Format_RGB32),
          Deflater(libdeflate_alloc_compressor(kCompressionLevel)) {
        Renderer.ShareIndexOf(first);
    }
    BattlefieldRenderer Renderer;
    QImage Image;
    std::vector<unsigned char> Raw;
    Compressor Deflater;
};

class BandPainters {
public:
    BandPainters(const Battlefield& m, const BattlefieldRenderer& first, int width, int bandRows)
        : map_(m), first_(first), width_(width), bandRows_(bandRows) {}
    std::unique_ptr<BandPainter> Take() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!spare_.empty()) {
                std::unique_ptr<BandPainter> painter = std::move(spare_.back());
                spare_.pop_back();
                return painter;
            }
        }
        return std::make_unique<BandPainter>(map_, first_, width_, bandRows_);
    }
    void GiveBack(std::unique_ptr<BandPainter> painter) {
        const std::lock_guard<std::mutex> lock(mutex_);
        spare_.push_back(std::move(painter));
    }

private:
    const Battlefield& map_;
    const BattlefieldRenderer& first_;
    const int width_;
    const int bandRows_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<BandPainter>> spare_;
};

// Draws band b (rows from b * bandRows), filters and deflates it.
void EncodeBand(BandPainter& painter, const RenderSettings& settings, QSize size, int bandRows, int bands,
                PngRowFilter filter, int b, EncodedBand& band) {
    // The band's buffer is kept for the next band made in its place.
    band.Begin = band.Size = 0;
    band.Crc = 0;
    band.Adler = 1;
    band.RawLength = 0;
    const int width = size.width();
    const int top = b * bandRows;
    const int rows = std::min(bandRows, size.height() - top);
    band.Failed = painter.Image.isNull();
    if (band.Failed) return;
    QImage& image = painter.Image;
    const int pieceRows = image.height() - 1;
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    std::vector<unsigned char>& raw = painter.Raw;
    raw.resize(rowBytes * static_cast<std::size_t>(rows));
    // Line 0 of the picture holds the row above the piece, for the Up filter:
    // drawn with the band's first piece, kept from the piece before for the
    // others.
    const bool up = filter == PngRowFilter::Up;
    for (int done = 0; done < rows; done += pieceRows) {
        const int pieceTop = top + done;
        const int count = std::min(pieceRows, rows - done);
        const bool drawAbove = up && done == 0 && pieceTop > 0;
        if (up && done > 0) std::memcpy(image.scanLine(0), image.constScanLine(pieceRows), 4 * static_cast<std::size_t>(width));
        const int first = drawAbove ? 0 : 1;
        QImage strip(image.scanLine(first), width, count + 1 - first, image.bytesPerLine(), QImage::Format_RGB32);
        painter.Renderer.Render(strip, QPoint(0, pieceTop + first - 1), settings);
        for (int r = 0; r < count; ++r) {
            const unsigned char* prior = pieceTop + r > 0 ? image.constScanLine(r) : nullptr;
            FilterRow(image.constScanLine(r + 1), prior, width, filter, raw.data() + rowBytes * static_cast<std::size_t>(done + r));
        }
    }
    band.Failed = !DeflateBand(painter.Deflater.get(), raw, b == bands - 1, band);
}

// Ends the writing of the bands when one cannot be written.
struct BandNotWritten {
    std::string Reason;
};

}  // namespace

std::string ExportSizeProblem(long long width, long long height, int zoomLevel) {
    if (width <= MaxExportSide && height <= MaxExportSide) return {};
    const QString text =
        zoomLevel > 1
            ? QCoreApplication::translate("ExportImage",
                                          "The image of this battlefield at zoom level %1 would be %2 x %3 "
                                          "pixels, too large to export. Choose a lower zoom level.")
            : QCoreApplication::translate("ExportImage",
                                          "The image of this battlefield at zoom level %1 would be %2 x %3 pixels, "
                                          "too large to export.");
    return text.arg(zoomLevel).arg(width).arg(height).toStdString();
}

std::string ExportImageProblem(const Battlefield& m, int zoomLevel) { return SizeProblem(m, zoomLevel); }

PngRowFilter FilterForLevel(int zoomLevel) { return zoomLevel >= 10 ? PngRowFilter::Up : PngRowFilter::None; }

std::string ExportBattlefieldImage(const Battlefield& m, const std::string& path, int zoomLevel,
                                   const DisplayLayers& layers,
                                   const std::function<void(int rowsDone, int rowsInAll)>& progress,
                                   const ExportOptions& options) {
    const std::string why = SizeProblem(m, zoomLevel);
    if (!why.empty()) return why;
    const RenderSettings settings = ExportSettings(zoomLevel, layers);
    const PngRowFilter filter = options.Filter.value_or(FilterForLevel(settings.ZoomLevel));
    const QSize size = BattlefieldRenderer::MapDeviceSize(m, settings);
    int threads = options.Threads > 0 ? options.Threads : WorkerThreads();
    // Every thread draws with a painter of its own, which shares one index of
    // the battlefield's pictures but keeps the hex numbers it draws, up to 8
    // bytes a hex: no more painters than fit in about a gigabyte.
    const std::int64_t painterBytes = 8 * static_cast<std::int64_t>(m.HexCount());
    threads = static_cast<int>(std::clamp<std::int64_t>((1ll << 30) / std::max<std::int64_t>(1, painterBytes), 1, std::max(1, threads)));
    // Bands of at most kBandBytes of pixels, and some four for each thread.
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(size.width());
    const int perThread = (size.height() + 4 * threads - 1) / (4 * threads);
    const int bandRows = static_cast<int>(std::clamp<std::size_t>(
        std::min<std::size_t>(kBandBytes / rowBytes, static_cast<std::size_t>(perThread)), 1, 4096));
    threads = std::clamp(threads, 1, (size.height() + bandRows - 1) / bandRows);

    // The pictures every painter shares, and the index of the battlefield,
    // are made here, before any thread draws.
    ObjectPictureSource(0);
    BattlefieldRenderer first(m);
    {
        QImage corner(1, 1, QImage::Format_RGB32);
        first.Render(corner, QPoint(0, 0), settings);
    }

    // Written beside the target and put in its place only when complete, so a
    // failed export never leaves half a picture or destroys an older one.
    SaveFile file(path);
    auto failed = [&](const std::string& reason) {
        file.Cancel();
        return CouldNotSave(path, reason);
    };
    if (!file.Open()) return failed(file.Error());

    unsigned char header[13];
    PutBigEndian(header, static_cast<std::uint32_t>(size.width()));
    PutBigEndian(header + 4, static_cast<std::uint32_t>(size.height()));
    header[8] = 8;   // bits per channel
    header[9] = 2;   // RGB
    header[10] = 0;  // deflate
    header[11] = 0;  // adaptive filtering (each row names its filter)
    header[12] = 0;  // not interlaced
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!file.Write(signature, sizeof signature) || !WriteChunk(file, "IHDR", header, sizeof header)) {
        return failed(file.Error());
    }

    // Bands are drawn on worker threads (and on this one while the next is
    // not ready) and written here in order as each is done.
    const int bands = (size.height() + bandRows - 1) / bandRows;
    BandPainters painters(m, first, size.width(), bandRows);
    uLong adler = adler32(0L, Z_NULL, 0);
    int rowsDone = 0;
    try {
        RunJobsInOrder<EncodedBand>(
            static_cast<std::size_t>(bands), static_cast<std::size_t>(std::max(2, 2 * threads)),
            [&](std::size_t b, EncodedBand& band) {
                std::unique_ptr<BandPainter> painter = painters.Take();
                EncodeBand(*painter, settings, size, bandRows, bands, filter, static_cast<int>(b), band);
                painters.GiveBack(std::move(painter));
            },
            [&](std::size_t b, EncodedBand& band) {
                if (band.Failed) throw BandNotWritten{"not enough free memory to draw the image"};
                // The band's check value was computed with it; the header and
                // trailer put around it here are combined into it.
                uLong crc = band.Crc;
                if (b == 0) {
                    // The zlib header (deflate with a 32K window, fastest compression) before the first band.
                    static const unsigned char zlibHeader[2] = {0x78, 0x01};
                    crc = crc32_combine(crc32(0L, zlibHeader, 2), crc, static_cast<z_off_t>(band.Size));
                    band.Begin -= sizeof zlibHeader;
                    band.Size += sizeof zlibHeader;
                    std::memcpy(band.Data(), zlibHeader, sizeof zlibHeader);
                }
                adler = adler32_combine(adler, band.Adler, band.RawLength);
                if (static_cast<int>(b) == bands - 1) {
                    unsigned char trailer[4];
                    PutBigEndian(trailer, static_cast<std::uint32_t>(adler));
                    crc = crc32(crc, trailer, 4);
                    std::memcpy(band.Data() + band.Size, trailer, sizeof trailer);
                    band.Size += sizeof trailer;
                }
                if (band.Size > 0 && !WriteChunk(file, "IDAT", band.Data(), band.Size, crc)) {
                    throw BandNotWritten{file.Error()};
                }
                rowsDone += std::min(bandRows, size.height() - static_cast<int>(b) * bandRows);
                if (progress) progress(rowsDone, size.height());
            },
            // The painters drawing at once, this thread's among them.
            threads > 1 ? threads - 1 : -1);
    } catch (const BandNotWritten& stopped) {
        return failed(stopped.Reason);
    }
    if (!WriteChunk(file, "IEND", nullptr, 0) || !file.Commit()) return failed(file.Error());
    return {};
}
