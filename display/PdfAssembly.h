#pragma once
// One PDF put together from pages made apart, so that pages can be drawn on
// several threads and each written to the file as soon as it is its turn.
// Every page is a one-page PDF of Qt's PDF writer; its objects are numbered
// anew into the file being written, and its pictures, drawn there as small
// stand-ins, become references to pictures embedded once for all pages. A
// font the same as one an earlier page brought (the same glyphs of the same
// face) is written once and shared.
//
//     PdfPictures pictures;           // shared by the threads drawing pages
//     PdfAssembly pdf(write);         // write: appends bytes to the file
//     ... on any thread: draw a page into a QPdfWriter whose target puts
//         pictures.StandIn(image) where each picture goes ...
//     pdf.AddPage(pageBytes, pictures);  // in page order, on one thread
//     pdf.Finish();
#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <deque>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;
class QRectF;

// The objects of a PDF as Qt's writer makes it, by number (views into its
// bytes), with its trailer's catalog and information dictionary.
struct PdfObjects {
    std::map<int, std::string_view> Objects;  // number -> "N 0 obj ... endobj"
    int Root = 0;
    int Info = 0;
};
// False when the bytes are not a PDF of that shape (a cross-reference
// table at the end, every object where the table says).
bool ReadPdfObjects(std::string_view pdf, PdfObjects& objects);

// The pictures of a PDF's pages, each embedded once. Thread-safe.
class PdfPictures {
public:
    // What one drawer of pages (one thread at a time) has seen: pictures by
    // their cache key, so that their pixels are looked at once.
    class StandIns {
    public:
        friend class PdfPictures;

    private:
        std::unordered_map<qint64, QImage> images_;
    };
    // Numbers image's pixels ahead, in the order of the calls (so that the
    // file is the same however the pages are spread over threads).
    void Number(const QImage& image) { NumberOf(image); }
    // The same for many pictures, in their order: their pixels are looked
    // at on every worker thread.
    void Number(const std::vector<QImage>& images);
    // Draws a stand-in for image into rect: a black picture one pixel high
    // whose width numbers the picture. The same pixels get the same number.
    // The picture is encoded here the first time it is drawn.
    void DrawStandIn(QPainter& painter, const QRectF& rect, const QImage& image, StandIns& seen);

    struct Encoded {
        QImage Source;
        std::once_flag Once;
        std::vector<std::pair<int, std::string>> Objects;  // as Qt wrote them, by their numbers there
        int Picture = 0;                                     // the image object among them
    };
    // The picture numbered by a stand-in's width, encoded; null for a number
    // never given out or a picture that could not be encoded.
    const Encoded* Picture(int width);

private:
    struct Key {
        std::uint64_t First = 0, Second = 0;
        bool operator==(const Key& other) const { return First == other.First && Second == other.Second; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return static_cast<std::size_t>(key.First ^ (key.Second << 1)); }
    };
    // What names image's pixels.
    static Key KeyOf(const QImage& image);
    // The number of image's pixels, given out the first time they are seen.
    int NumberOf(const QImage& image) { return NumberOf(KeyOf(image), image); }
    int NumberOf(const Key& key, const QImage& image);
    // Encodes the picture once (other threads asking meanwhile wait for it).
    Encoded& EncodedOnce(int number);

    std::mutex mutex_;
    std::unordered_map<Key, int, KeyHash> numbers_;
    std::deque<Encoded> encoded_;  // by number - 1; never moved once made
};

class PdfAssembly {
public:
    // write appends bytes to the file; false when that failed (then every
    // later call fails too).
    explicit PdfAssembly(std::function<bool(std::string_view)> write);

    // Puts the page of a one-page PDF next, its pictures from pictures.
    // False (with Error() set) when the page cannot be read or written.
    bool AddPage(const QByteArray& page, PdfPictures& pictures);
    // Writes the page tree, the catalog, the information of the first page
    // and the cross-reference table.
    bool Finish();
    const std::string& Error() const { return error_; }
    int Pages() const { return static_cast<int>(pages_.size()); }

private:
    bool Write(std::string_view bytes);
    bool Fail(const std::string& reason);
    // Writes object body (as numbered in its own PDF) under number, its
    // references numbered by renumber.
    bool WriteObject(int number, std::string_view object, const std::function<int(int)>& renumber);

    std::function<bool(std::string_view)> write_;
    std::int64_t offset_ = 0;
    std::vector<std::int64_t> offsets_;  // of objects 1 .. (0: not written yet)
    std::vector<int> pages_;             // page objects, in order
    std::unordered_map<int, int> pictures_;  // picture number -> its image object here
    std::unordered_map<std::string, int> fonts_;  // a font's text and glyphs (hashed) -> its object here
    std::string info_;                   // the first page's information dictionary
    std::string error_;
    bool failed_ = false;
    int next_ = 4;  // 1: information, 2: catalog, 3: page tree
};
