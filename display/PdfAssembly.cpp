#include "PdfAssembly.h"

#include "ParallelWork.h"
#include "Sha256.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QPageLayout>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_set>

namespace {

// A text of this file (marked with QT_TRANSLATE_NOOP) in the user's language.
std::string Tr(const char* text) { return QCoreApplication::translate("PdfAssembly", text).toStdString(); }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
// Tells where a key or an operator ends: a letter or digit right after "/Width" or "R" means that
// a longer word was found.
bool IsRegular(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; }

// Skips blanks and line ends, reads a number and leaves at just behind it, so that successive
// calls walk along a row. When there is no number, or a negative one, at has moved past the blanks
// only.
std::optional<long long> NumberAt(std::string_view text, std::size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r')) ++at;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (ec != std::errc() || value < 0) return std::nullopt;
    at = static_cast<std::size_t>(end - text.data());
    return value;
}

// The part of an object before its stream's data (all of it when it has
// none): the only part that holds references to other objects.
std::string_view Head(std::string_view object) {
    // The search also hits the tail of "endstream", which is passed over; the keyword that opens
    // the data is told by the line end right after it.
    for (std::size_t at = object.find("stream"); at != std::string_view::npos; at = object.find("stream", at + 6)) {
        const bool ending = at >= 3 && object.substr(at - 3, 3) == "end";
        const std::size_t after = at + 6;
        const bool lineEnds = after < object.size() && (object[after] == '\n' || object[after] == '\r');
        // The cut falls just before the word "stream", so callers get the untouched rest of the
        // object, keyword included, from substr(head.size()).
        if (!ending && lineEnds) return object.substr(0, at);
        if (!ending) break;
    }
    return object;
}

// Calls found(number, begin, end) for every reference "N 0 R" in head, with
// the place of its number.
template <typename Found>
void ForEachReference(std::string_view head, Found&& found) {
    for (std::size_t i = 0; i < head.size(); ++i) {
        // A number starts only where no digit or dot stands before it: in "1.25" the 25 is not
        // taken for an object number.
        if (!IsDigit(head[i]) || (i > 0 && (IsDigit(head[i - 1]) || head[i - 1] == '.'))) continue;
        std::size_t j = i;
        while (j < head.size() && IsDigit(head[j])) ++j;
        // In "/Parent 3 0 R" the digits end at j and " 0 R" must follow. The check behind the R
        // keeps "0 0 RG" from counting. The end passed to found is that of the number alone, so
        // callers that replace it copy " 0 R" along with the rest.
        if (head.substr(j, 4) == " 0 R" && (j + 4 == head.size() || !IsRegular(head[j + 4]))) {
            int number = 0;
            std::from_chars(head.data() + i, head.data() + j, number);
            found(number, i, j);
        }
        i = j;
    }
}

// The whole number after key in head ("/Width 347"), or nothing.
std::optional<long long> KeyNumber(std::string_view head, std::string_view key) {
    std::size_t at = head.find(key);
    while (at != std::string_view::npos) {
        const std::size_t after = at + key.size();
        // For the key "/Width" in "/Widths 40 /Width 7", the first hit is followed by an s and
        // skipped, and the second yields 7.
        if (after < head.size() && !IsRegular(head[after])) {
            std::size_t p = after;
            return NumberAt(head, p);
        }
        at = head.find(key, after);
    }
    return std::nullopt;
}

// An object's text after its "N 0 obj" line.
std::string_view Body(std::string_view object) {
    // Starts right behind the first "obj", so the object's old number is left out and can be
    // replaced or kept out of a hash.
    const std::size_t line = object.find("obj");
    return line == std::string_view::npos ? std::string_view() : object.substr(line + 3);
}

bool IsImage(std::string_view head) { return head.find("/Subtype /Image") != std::string_view::npos; }

// This matches the start of a type name, so an object of "/Type /FontDescriptor" passes too and
// can be shared in the same way.
bool IsFont(std::string_view head) { return head.find("/Type /Font") != std::string_view::npos; }

// Object root of objects and everything it refers to, its references
// numbered in the order they are met and a font's subset name left out,
// hashed: two fonts of the same text with the same glyphs are the same
// font. Empty when root refers to an object that is not there.
std::string ClosureHash(const PdfObjects& objects, int root) {
    // Local numbers follow the order of discovery. If root 12 refers to 15, 9 and 15 again, its
    // text gets @1, @2 and @1, the same as for a font numbered 20 with parts 31 and 4 on another
    // page.
    std::unordered_map<int, int> local{{root, 0}};
    std::vector<int> order{root};
    std::string text;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto found = objects.Objects.find(order[i]);
        if (found == objects.Objects.end()) return {};
        const std::string_view body = Body(found->second);
        const std::string_view head = Head(body);
        std::size_t copied = 0;
        ForEachReference(head, [&](int ref, std::size_t begin, std::size_t end) {
            text.append(head.substr(copied, begin - copied));
            // A new reference gets the next free place in order and is queued; a known one keeps
            // its number, so references that lead back to an earlier object end the walk instead
            // of looping.
            const auto [at, added] = local.emplace(ref, static_cast<int>(order.size()));
            if (added) order.push_back(ref);
            text += '@' + std::to_string(at->second);
            copied = end;
        });
        text.append(head.substr(copied));
        // The writer names a font's subset after the object's number in its
        // own PDF ("/FontName /QNCAAA+DejaVuSans"): the name is no part of the glyphs.
        const std::string_view key = "/FontName /";
        // The search goes backwards through the text gathered so far. An object without a font
        // name may hit that of an earlier object, whose prefix is already AAAAAA, and changes
        // nothing.
        const std::size_t name = text.rfind(key);
        if (name != std::string::npos && text.size() > name + key.size() + 7 && text[name + key.size() + 6] == '+')
            text.replace(name + key.size(), 6, "AAAAAA");
        // Stream data enters the hash byte for byte, since digits in it that look like a reference
        // are not one.
        text.append(body.substr(head.size()));
        text += '\0';
    }
    return Sha256Hex(text);
}

// A picture's stand-in: one pixel high, without a mask (the writer may
// store its grey as colour).
bool IsStandIn(std::string_view head) {
    return IsImage(head) && KeyNumber(head, "/Height") == 1 && head.find("/SMask") == std::string_view::npos &&
           head.find("/Mask") == std::string_view::npos;
}

}  // namespace

// Reads the plain cross-reference table at the end of the PDF, cuts the objects out by their
// offsets and finds the root and info objects. False means that the layout was not as expected,
// and objects may then be partly filled.
bool ReadPdfObjects(std::string_view pdf, PdfObjects& objects) {
    objects = PdfObjects{};
    const std::size_t start = pdf.rfind("startxref");
    if (start == std::string_view::npos) return false;
    std::size_t at = start + 9;
    const auto table = NumberAt(pdf, at);
    if (!table || static_cast<std::size_t>(*table) >= start || pdf.substr(static_cast<std::size_t>(*table), 4) != "xref")
        return false;
    at = static_cast<std::size_t>(*table) + 4;
    const auto first = NumberAt(pdf, at);
    const auto count = NumberAt(pdf, at);
    // The table must be a single section starting at object 0, because the row number k below
    // serves as the object number. The upper bound limits the loop when the count is absurd.
    if (!first || !count || *first != 0 || *count > 10000000) return false;
    std::vector<std::pair<std::size_t, int>> places;
    for (long long k = 0; k < *count; ++k) {
        // A row such as "0000000017 00000 n" gives offset, generation and kind. Rows of kind n are
        // objects in use; the others are read past but not kept.
        const auto offset = NumberAt(pdf, at);
        const auto generation = NumberAt(pdf, at);
        while (at < pdf.size() && pdf[at] == ' ') ++at;
        if (!offset || !generation || at >= pdf.size()) return false;
        const char kind = pdf[at++];
        if (kind == 'n') {
            if (static_cast<std::size_t>(*offset) >= static_cast<std::size_t>(*table)) return false;
            places.emplace_back(static_cast<std::size_t>(*offset), static_cast<int>(k));
        }
    }
    const std::size_t trailer = pdf.find("trailer", at);
    if (trailer == std::string_view::npos) return false;
    const std::string_view dictionary = pdf.substr(trailer, start - trailer);
    ForEachReference(dictionary, [&](int number, std::size_t begin, std::size_t) {
        // The key of a reference is the last name before it: for "/Root 2 0 R" the nearest slash
        // before the 2 begins "/Root".
        const std::string_view before = dictionary.substr(0, begin);
        const std::size_t key = before.find_last_of('/');
        if (key == std::string_view::npos) return;
        const std::string_view name = before.substr(key);
        if (name.substr(0, 5) == "/Root") objects.Root = number;
        if (name.substr(0, 5) == "/Info") objects.Info = number;
    });
    // An object's length is not in the table, so each one runs to the start of the next. With
    // offsets 17 and 90 and the table at 200, the objects are bytes 17 to 89 and 90 to 199.
    std::sort(places.begin(), places.end());
    for (std::size_t k = 0; k < places.size(); ++k) {
        const std::size_t begin = places[k].first;
        const std::size_t end = k + 1 < places.size() ? places[k + 1].first : static_cast<std::size_t>(*table);
        const std::string_view object = pdf.substr(begin, end - begin);
        const std::string header = std::to_string(places[k].second) + " 0 obj";
        // Confirms that the offset really leads to this object. Two rows with the same offset fail
        // here as well, since the first of them gets an empty text.
        if (object.substr(0, header.size()) != header) return false;
        objects.Objects[places[k].second] = object;
    }
    return objects.Root > 0 && objects.Objects.count(objects.Root) > 0;
}

// ---- Pictures ----

void PdfPictures::DrawStandIn(QPainter& painter, const QRectF& rect, const QImage& image, StandIns& seen) {
    // The image's cacheKey spares hashing its pixels again for each place it is drawn at.
    auto it = seen.images_.find(image.cacheKey());
    if (it == seen.images_.end()) {
        const int number = NumberOf(image);
        // Encoding happens here, while the page is drawn, so that AddPage later finds the result
        // ready. A failure is not reported here; it shows when AddPage asks for the picture.
        EncodedOnce(number);
        // Picture 7 becomes an image of 7 x 1 pixels. The format has no alpha channel, so it calls
        // for no mask, which IsStandIn relies on.
        QImage standIn(number, 1, QImage::Format_Grayscale8);
        standIn.fill(0);
        it = seen.images_.emplace(image.cacheKey(), std::move(standIn)).first;
    }
    painter.drawImage(rect, it->second);
}

void PdfPictures::Number(const std::vector<QImage>& images) {
    std::vector<Key> keys(images.size());
    // Each job writes only its own slot of keys. The numbers are given afterwards in list order,
    // so they do not depend on which job ends first.
    RunJobs(images.size(), [&](std::size_t k) { keys[k] = KeyOf(images[k]); });
    for (std::size_t k = 0; k < images.size(); ++k) NumberOf(keys[k], images[k]);
}

PdfPictures::Key PdfPictures::KeyOf(const QImage& image) {
    // Two independent 64-bit sums of the pixels and the shape name a picture.
    Key key;
    key.First = 1469598103934665603ull;
    // Width goes in the upper 32 bits and height in the lower, so the same bytes laid out as 64 x
    // 56 and as 56 x 64 pixels start from different sums.
    key.Second = static_cast<std::uint64_t>(image.width()) << 32 | static_cast<std::uint32_t>(image.height());
    key.Second ^= static_cast<std::uint64_t>(image.format()) << 56;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        const std::size_t bytes = static_cast<std::size_t>(image.bytesPerLine());
        for (std::size_t i = 0; i < bytes; ++i) {
            key.First = (key.First ^ line[i]) * 1099511628211ull;
            key.Second = key.Second * 6364136223846793005ull + line[i] + 1442695040888963407ull;
        }
    }
    return key;
}

int PdfPictures::NumberOf(const Key& key, const QImage& image) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = numbers_.find(key);
    if (found != numbers_.end()) return found->second;
    encoded_.emplace_back();
    encoded_.back().Source = image;
    const int number = static_cast<int>(encoded_.size());
    numbers_.emplace(key, number);
    return number;
}

// The lock covers only finding the entry, so different pictures can be encoded at the same time
// while callers for the same one wait in call_once. The entry is used after the lock is released,
// so encoded_ must not move its entries when it grows.
PdfPictures::Encoded& PdfPictures::EncodedOnce(int number) {
    Encoded* entry = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        entry = &encoded_[static_cast<std::size_t>(number) - 1];
    }
    std::call_once(entry->Once, [entry] {
        // Encoded as the PDF writer encodes a picture it draws: alone on a
        // page of its own, whose image objects are kept.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner scope ends the painter and then the writer, which completes the PDF before
            // the buffer is read.
            QPdfWriter writer(&buffer);
            QPainter painter(&writer);
            painter.drawImage(QRectF(0, 0, 100, 100), entry->Source);
        }
        buffer.close();
        // The pixels are no longer needed once encoded, and dropping them keeps memory down when
        // there are many pictures.
        entry->Source = QImage();
        PdfObjects objects;
        const QByteArray& bytes = buffer.data();
        // A plain return still counts as done for call_once, so a failed picture is not tried
        // again; its Picture number stays unset and Picture() returns null.
        if (!ReadPdfObjects(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), objects)) return;
        // The picture is the image no other image refers to (its mask is referred to by it).
        std::unordered_set<int> masks;
        for (const auto& [n, object] : objects.Objects) {
            const std::string_view head = Head(object);
            if (IsImage(head)) ForEachReference(head, [&](int ref, std::size_t, std::size_t) { masks.insert(ref); });
        }
        int picture = 0;
        for (const auto& [n, object] : objects.Objects)
            if (IsImage(Head(object)) && !masks.count(n)) picture = n;
        if (!picture) return;
        // It and what it refers to.
        std::deque<int> waiting{picture};
        std::unordered_set<int> taken;
        while (!waiting.empty()) {
            const int n = waiting.front();
            waiting.pop_front();
            const auto found = objects.Objects.find(n);
            // A reference to an object that is not there is passed over; AddPage later writes it
            // as object 0.
            if (!taken.insert(n).second || found == objects.Objects.end()) continue;
            entry->Objects.emplace_back(n, std::string(found->second));
            ForEachReference(Head(found->second), [&](int ref, std::size_t, std::size_t) { waiting.push_back(ref); });
        }
        entry->Picture = picture;
    });
    return *entry;
}

const PdfPictures::Encoded* PdfPictures::Picture(int width) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (width < 1 || static_cast<std::size_t>(width) > encoded_.size()) return nullptr;
    }
    const Encoded& encoded = EncodedOnce(width);
    return encoded.Picture ? &encoded : nullptr;
}

// ---- The file ----

PdfAssembly::PdfAssembly(std::function<bool(std::string_view)> write) : write_(std::move(write)) {
    // The index is the object number: 0 is the table's free entry, and 1, 2 and 3 are kept for the
    // info, the catalog and the page tree that Finish writes. An offset of 0 means not written,
    // which no object can have because the header comes first.
    offsets_.assign(4, 0);
    // The header of Qt's writer: the version, and a comment of bytes above
    // 127 that tells programs the file is binary.
    Write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
}

// Keeps the first reason, since later failures mostly follow from it, and returns false so that
// callers can return the call itself.
bool PdfAssembly::Fail(const std::string& reason) {
    if (error_.empty()) error_ = reason;
    failed_ = true;
    return false;
}

// All output passes through here, because offset_ must match the bytes handed out or the
// cross-reference table would point to wrong places.
bool PdfAssembly::Write(std::string_view bytes) {
    if (failed_) return false;
    if (!write_(bytes)) return Fail(Tr(QT_TRANSLATE_NOOP("PdfAssembly", "The file could not be written.")));
    offset_ += static_cast<std::int64_t>(bytes.size());
    return true;
}

// Writes an object under a new number and passes the references in its head through renumber: with
// 8 mapped to 21, "/Length 8 0 R" becomes "/Length 21 0 R". Stream data is copied unchanged. A
// result of 0 points at the free entry, which PDF readers take as null.
bool PdfAssembly::WriteObject(int number, std::string_view object, const std::function<int(int)>& renumber) {
    if (static_cast<std::size_t>(number) >= offsets_.size()) offsets_.resize(static_cast<std::size_t>(number) + 1, 0);
    offsets_[static_cast<std::size_t>(number)] = offset_;
    const std::string_view body = Body(object);
    const std::string_view head = Head(body);
    std::string text = std::to_string(number) + " 0 obj";
    std::size_t copied = 0;
    ForEachReference(head, [&](int ref, std::size_t begin, std::size_t end) {
        text.append(head.substr(copied, begin - copied));
        text += std::to_string(renumber(ref));
        copied = end;
    });
    text.append(head.substr(copied));
    return Write(text) && Write(body.substr(head.size()));
}

// The new page follows those added before, so calls must come in page order, and one at a time
// since the numbers and maps here have no lock. A failure is final: later calls return false at
// once.
bool PdfAssembly::AddPage(const QByteArray& page, PdfPictures& pictures) {
    if (failed_) return false;
    PdfObjects objects;
    if (!ReadPdfObjects(std::string_view(page.constData(), static_cast<std::size_t>(page.size())), objects))
        return Fail(Tr(QT_TRANSLATE_NOOP("PdfAssembly", "A page could not be read back from the PDF writer.")));
    const std::string_view catalog = Head(Body(objects.Objects[objects.Root]));
    int tree = 0;
    // The last reference in the catalog wins, so the page tree has to be the one named last there.
    ForEachReference(catalog, [&](int ref, std::size_t, std::size_t) { tree = ref; });
    int pageObject = 0;
    for (const auto& [n, object] : objects.Objects) {
        const std::string_view head = Head(Body(object));
        // "/Type /Page" is also the beginning of "/Type /Pages", so the tree's nodes are ruled out
        // separately.
        if (head.find("/Type /Page") != std::string_view::npos && head.find("/Type /Pages") == std::string_view::npos)
            pageObject = n;
    }
    if (!pageObject)
        return Fail(Tr(QT_TRANSLATE_NOOP("PdfAssembly", "A page could not be read back from the PDF writer.")));
    // The document information comes from the first page that has any; Finish writes it as object
    // 1.
    if (info_.empty() && objects.Info) info_ = std::string(objects.Objects[objects.Info]);

    // Numbers here for the page and what it refers to, in the order they were
    // written; a stand-in becomes its picture, written here the first time.
    std::unordered_map<int, int> renumbered{{tree, 3}, {objects.Root, 2}, {objects.Info, 1}};
    std::vector<int> order;
    std::deque<int> waiting{pageObject};
    while (!waiting.empty()) {
        const int n = waiting.front();
        waiting.pop_front();
        // Besides repeats, this stops at the page's parent, which was entered as 3 beforehand. The
        // page thus hangs in the new tree and its own PDF's tree is not copied.
        if (renumbered.count(n)) continue;
        const auto found = objects.Objects.find(n);
        if (found == objects.Objects.end())
            return Fail(Tr(QT_TRANSLATE_NOOP("PdfAssembly", "A page refers to an object it does not hold.")));
        const std::string_view head = Head(Body(found->second));
        if (IsStandIn(head)) {
            // A missing width becomes 0, for which Picture returns null, so the page fails rather
            // than showing a wrong picture.
            const int width = static_cast<int>(KeyNumber(head, "/Width").value_or(0));
            auto written = pictures_.find(width);
            if (written == pictures_.end()) {
                const PdfPictures::Encoded* picture = pictures.Picture(width);
                if (!picture) return Fail(Tr(QT_TRANSLATE_NOOP("PdfAssembly", "A picture could not be embedded.")));
                std::unordered_map<int, int> own;
                // All parts get their numbers before the first is written, since the picture may
                // refer to a mask that comes later in the list.
                for (const auto& object : picture->Objects) own[object.first] = next_++;
                for (const auto& [old, object] : picture->Objects) {
                    if (!WriteObject(own[old], object, [&](int ref) { return own.count(ref) ? own[ref] : 0; }))
                        return false;
                }
                written = pictures_.emplace(width, own[picture->Picture]).first;
            }
            renumbered[n] = written->second;
            continue;
        }
        // A font the same as one written for an earlier page (the same glyphs
        // of the same face) is that one: each page's PDF carries the subset
        // of its own, and pages that draw the same glyphs first share it.
        std::string font;
        if (IsFont(head)) {
            font = ClosureHash(objects, n);
            const auto written = fonts_.find(font);
            // An empty hash means that a part of the font is missing. Such fonts must not be
            // matched with each other, so they take the normal path.
            if (!font.empty() && written != fonts_.end()) {
                renumbered[n] = written->second;
                continue;
            }
        }
        renumbered[n] = next_++;
        if (!font.empty()) fonts_.emplace(std::move(font), renumbered[n]);
        order.push_back(n);
        ForEachReference(head, [&](int ref, std::size_t, std::size_t) { waiting.push_back(ref); });
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) { return renumbered[a] < renumbered[b]; });
    // Writing waits until the walk is over, because an object may refer to one that gets its
    // number later.
    for (const int n : order) {
        if (!WriteObject(renumbered[n], objects.Objects[n], [&](int ref) {
                const auto found = renumbered.find(ref);
                return found == renumbered.end() ? 0 : found->second;
            }))
            return false;
    }
    pages_.push_back(renumbered[pageObject]);
    return true;
}

bool PdfAssembly::Finish() {
    if (failed_) return false;
    if (info_.empty()) info_ = "1 0 obj\n<<\n>>\nendobj\n";
    // References in the information are turned into 0, as the objects they named in the page's own
    // PDF were not copied.
    if (!WriteObject(1, info_, [](int) { return 0; })) return false;
    // The catalog and the tree are written without WriteObject, so their offsets are noted by hand
    // just before.
    offsets_[2] = offset_;
    if (!Write("2 0 obj\n<<\n/Type /Catalog\n/Pages 3 0 R\n>>\nendobj\n")) return false;
    offsets_[3] = offset_;
    std::string tree = "3 0 obj\n<<\n/Type /Pages\n/Kids \n[\n";
    for (const int page : pages_) tree += std::to_string(page) + " 0 R\n";
    tree += "]\n/Count " + std::to_string(pages_.size()) + "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\nendobj\n";
    if (!Write(tree)) return false;
    const std::int64_t table = offset_;
    // PDF readers find a row by its number, so each must be exactly 20 bytes: ten digits, a space,
    // five digits, a space, the kind, a space and the line end.
    std::string xref = "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
    char entry[32];
    for (std::size_t n = 1; n < offsets_.size(); ++n) {
        // A number that was given out but never written is marked free, so the rows after it keep
        // their places.
        if (offsets_[n] > 0)
            std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offsets_[n]));
        else
            std::snprintf(entry, sizeof entry, "0000000000 65535 f \n");
        xref += entry;
    }
    // Size is the highest object number plus one, which is the length of offsets_ with entry 0
    // included.
    xref += "trailer\n<<\n/Size " + std::to_string(offsets_.size()) + "\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
            std::to_string(table) + "\n%%EOF\n";
    return Write(xref);
}
