/*
 * Turns lesson files into settings and back, with every failure thrown as a LessonError whose
 * Polish message starts with the shown name and, where known, the line. readLessonFile only loads
 * the raw bytes, up to kLessonFileLimit. decodeLessonFile checks the header and each line's text,
 * splits the rest into pairs, and lets checkLesson judge them. encodeLessonFile builds the header
 * line and one "id=value" line per pair, which writeLessonFile passes to writeFileReplacing.
 */
#include "export/lessonfile.h"

#include "common/utf8.h"

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorneta {

namespace {

// shownName is only put into messages; it is never opened.
std::string fileLead(const std::string &shownName)
{
    return "Plik lekcji „" + shownName + "”";
}

[[noreturn]] void failFile(const std::string &shownName, const std::string &problem)
{
    throw LessonError(fileLead(shownName) + ": " + problem);
}

[[noreturn]] void failLine(const std::string &shownName, std::size_t line, const std::string &problem)
{
    throw LessonError(fileLead(shownName) + ", wiersz " + std::to_string(line) + ": " + problem);
}

std::string tooLarge()
{
    return "plik jest większy niż 64 KiB (" + std::to_string(kLessonFileLimit) + " bajtów) – to nie jest plik lekcji";
}

// Upper and lower four bits as digits: 200 gives "0xC8".
std::string hexByte(unsigned char byte)
{
    constexpr char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

// What keeps a line (without its line end) from being text of a lesson, "" when nothing does.
std::string textProblem(std::string_view line)
{
    // Columns count characters, not bytes: decodeUtf8 moves i past a whole sequence, so a two-byte
    // letter takes one column.
    std::size_t column = 1;
    for (std::size_t i = 0; i < line.size(); ++column) {
        const auto byte = static_cast<unsigned char>(line[i]);
        const std::string where = " w kolumnie " + std::to_string(column);
        // NUL and CR are tested before decoding, as decodeUtf8 accepts both as single characters.
        if (byte == 0)
            return "bajt zerowy" + where + " – to nie jest plik tekstowy";
        if (byte == '\r')
            return "znak CR" + where + " nie kończy wiersza: wiersze kończą się znakiem LF albo parą CR LF";
        bool ok = false;
        decodeUtf8(line, i, ok);
        if (!ok)
            return "bajt " + hexByte(byte) + where + " nie należy do tekstu UTF-8 – plik trzeba zapisać w UTF-8";
    }
    return {};
}

bool blank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string readProblem(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR: return "nie ma takiego pliku";
    case EACCES:
    case EPERM: return "brak prawa do odczytu";
    case ENAMETOOLONG: return "nazwa pliku jest za długa";
    default: return "błąd odczytu nr " + std::to_string(errorNumber);
    }
}

// Closes the file on every way out of readLessonFile, including each failFile thrown after the
// open.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::vector<LessonSetting> decodeLessonFile(std::string_view bytes, const LessonControls &controls,
                                            const std::string &shownName)
{
    if (bytes.size() > kLessonFileLimit)
        failFile(shownName, tooLarge());
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());

    std::vector<LessonPair> pairs;
    std::vector<std::size_t> lineOf;
    // The first line that is no text, which ends the reading; a bad pair before it comes first.
    std::optional<std::pair<std::size_t, std::string>> brokenText;
    std::size_t number = 0;
    for (std::size_t start = 0; start < bytes.size() || number == 0;) {
        ++number;
        // A last line without LF ends at the text's end; start then passes the size and the loop
        // stops. A final LF adds no empty line.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        // Only one CR before the LF is taken off; any other CR fails in textProblem.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (number == 1) {
            if (line == kLessonHeader)
                continue;
            // A first line that is valid text and agrees with the header in all but its last
            // character is reported as another version; any other is reported as no header.
            if (line.substr(0, kLessonHeader.size() - 1) == kLessonHeader.substr(0, kLessonHeader.size() - 1)
                && textProblem(line).empty())
                failLine(shownName, 1,
                         "nagłówek " + lessonQuote(line)
                             + " zapowiada inną wersję pliku lekcji, a program czyta tylko wersję 1");
            failLine(shownName, 1, "brak nagłówka „" + std::string(kLessonHeader) + "” – to nie jest plik lekcji");
        }
        if (std::string problem = textProblem(line); !problem.empty()) {
            // Reading stops here, but the pairs already read are still checked, and a bad pair
            // before this line is reported first.
            brokenText.emplace(number, std::move(problem));
            break;
        }
        // blank is tested first, so front() is never called on an empty line.
        if (blank(line) || line.front() == '#')
            continue;
        pairs.push_back(splitLessonPair(line));
        // lineOf[k] is the file line of pairs[k], used for checkLesson's places and messages.
        lineOf.push_back(number);
    }

    LessonCheck check = checkLesson(
        controls, pairs, [&lineOf](std::size_t pair) { return "w wierszu " + std::to_string(lineOf[pair]); });
    if (check.badPair)
        failLine(shownName, lineOf[*check.badPair], check.problem);
    if (brokenText)
        failLine(shownName, brokenText->first, brokenText->second);
    return std::move(check.settings);
}

std::string encodeLessonFile(const std::vector<LessonPair> &pairs, const std::string &shownName)
{
    std::string text(kLessonHeader);
    text += '\n';
    for (const LessonPair &pair : pairs) {
        // A pair without a value is written as "id=".
        const std::string value = pair.value.value_or(std::string());
        // The view is given its length because the literal's first NUL would otherwise end it; any
        // of these three would break the line or fail textProblem when read back.
        if (value.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos)
            failFile(shownName,
                     "tekstu pola " + pair.id
                         + " nie da się zapisać w pliku lekcji: zawiera koniec wiersza albo znak o kodzie 0");
        text += pair.id;
        text += '=';
        text += value;
        text += '\n';
    }
    // The limit applies to the whole text, header and line ends included, as decodeLessonFile
    // applies it.
    if (text.size() > kLessonFileLimit)
        failFile(shownName,
                 "lekcja zajęłaby " + std::to_string(text.size())
                     + " bajtów, a plik lekcji może mieć najwyżej 64 KiB, czyli " + std::to_string(kLessonFileLimit)
                     + " bajtów");
    return text;
}

std::string readLessonFile(const std::string &path, const std::string &shownName)
{
    // Not blocking: a named pipe or a device would otherwise keep the open waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        failFile(shownName, readProblem(errno));
    const Descriptor file(fd);
    struct stat status
    {};
    if (::fstat(file.get(), &status) != 0)
        failFile(shownName, readProblem(errno));
    // A folder is told apart before the general test for anything but a regular file.
    if (S_ISDIR(status.st_mode))
        failFile(shownName, "to folder, a nie plik");
    if (!S_ISREG(status.st_mode))
        failFile(shownName, "to nie jest zwykły plik");

    // One byte past the limit tells a file that is too large, whatever its size claims to be.
    std::string bytes(kLessonFileLimit + 1, '\0');
    std::size_t done = 0;
    // Reads until end of file or a full buffer; an interrupted read is tried again.
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failFile(shownName, readProblem(errno));
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    // More than the limit means at least the one byte past it was read.
    if (done > kLessonFileLimit)
        failFile(shownName, tooLarge());
    bytes.resize(done);
    return bytes;
}

void writeLessonFile(const std::string &path, const std::vector<LessonPair> &pairs, const std::string &shownName,
                     const FileCalls &calls)
{
    // Encoding comes first, so a value that cannot be written fails before the file is touched.
    writeFileReplacing(path, encodeLessonFile(pairs, shownName), calls);
}

}  // namespace vorneta
