// Lesson files: the "Id=value" pairs checked against a table of controls, the file around them
// (header, UTF-8, line ends, the size limit), and reading and writing the file on the disk.

#include "common/lesson.h"
#include "export/lessonfile.h"
#include "tests/common/failures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorneta;
using namespace std::string_literals;
using vorneta::test::failureOf;
namespace fs = std::filesystem;

namespace {

using Kind = LessonControl::Kind;

// A few controls of every kind; "pojemnosc" holds at most five characters.
const LessonControls kControls = {
    {"PageControl1", Kind::Pages, 0, 0, 0, {"TabSheet1", "TabSheet2", "TabSheet6"}},
    {"TrackBar1", Kind::Slider, -50, 50, 0, {}},
    {"TrackBar15", Kind::Slider, 0, 180, 0, {}},
    {"CzasRC", Kind::EditBox, 0, 0, 32767, {}},
    {"pojemnosc", Kind::EditBox, 0, 0, 5, {}},
};

const std::string kName = "/home/ala/lekcja.vorneta";
const std::string kLead = "Plik lekcji „/home/ala/lekcja.vorneta”";

std::vector<LessonSetting> decode(const std::string &bytes)
{
    return decodeLessonFile(bytes, kControls, kName);
}

std::string decodeFailure(const std::string &bytes)
{
    return failureOf([&] { decode(bytes); });
}

}  // namespace

TEST(LessonFile, EveryKindOfValueComesBackAsItWasWritten)
{
    // Texts as an edit box may hold them: spaces kept, "=" and "#" inside, Polish letters, a
    // character beyond U+FFFF, a tab, nothing at all.
    const std::vector<LessonPair> pairs = {
        {"PageControl1", "TabSheet6"},       {"TrackBar1", "-50"}, {"TrackBar15", "180"},
        {"CzasRC", " 0,06 = 6E-2 # ąę 😀\t"}, {"pojemnosc", ""},
    };
    const std::string bytes = encodeLessonFile(pairs, kName);
    EXPECT_EQ(bytes,
              "# Vorneta 1\nPageControl1=TabSheet6\nTrackBar1=-50\nTrackBar15=180\n"
              "CzasRC= 0,06 = 6E-2 # ąę 😀\t\npojemnosc=\n");
    const std::vector<LessonSetting> expected = {
        {0, "TabSheet6", 2}, {1, "-50", -50}, {2, "180", 180}, {3, " 0,06 = 6E-2 # ąę 😀\t", 0}, {4, "", 0},
    };
    EXPECT_EQ(decode(bytes), expected);
}

TEST(LessonFile, TakesTheFilesEditorsWrite)
{
    struct Case
    {
        const char *what;
        std::string bytes;
        std::vector<LessonSetting> settings;
    };
    const std::vector<Case> cases = {
        {"header only", "# Vorneta 1\n", {}},
        {"no line end after the last line", "# Vorneta 1\nTrackBar1=5", {{1, "5", 5}}},
        {"any order, any subset",
         "# Vorneta 1\nCzasRC=1\nPageControl1=TabSheet1\n",
         {{3, "1", 0}, {0, "TabSheet1", 0}}},
        {"CR LF line ends", "# Vorneta 1\r\nTrackBar1=05\r\nCzasRC=2,5\r\n", {{1, "05", 5}, {3, "2,5", 0}}},
        {"a byte-order mark", "\xEF\xBB\xBF# Vorneta 1\nTrackBar15=90\n", {{2, "90", 90}}},
        {"blank lines and notes",
         "# Vorneta 1\n\n  \t\n# Lekcja 3: dzielnik napięcia\nTrackBar1=-1\n#TrackBar1=7\n",
         {{1, "-1", -1}}},
        {"a text of five characters, one of them beyond U+FFFF counted twice",
         "# Vorneta 1\npojemnosc=ą😀bc\n",
         {{4, "ą😀bc", 0}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decode(c.bytes), c.settings) << c.what;
}

TEST(LessonFile, BadFilesAndTheirMessages)
{
    struct Case
    {
        std::string bytes;
        std::string message;  // after the file's name
    };
    const std::vector<Case> cases = {
        {"", ", wiersz 1: brak nagłówka „# Vorneta 1” – to nie jest plik lekcji"},
        {"TrackBar1=5\n", ", wiersz 1: brak nagłówka „# Vorneta 1” – to nie jest plik lekcji"},
        {"\x89PNG\r\n\x1A\n", ", wiersz 1: brak nagłówka „# Vorneta 1” – to nie jest plik lekcji"},
        {"# Vorneta 2\nTrackBar1=5\n",
         ", wiersz 1: nagłówek „# Vorneta 2” zapowiada inną wersję pliku lekcji, a program czyta tylko wersję 1"},
        {"# Vorneta 1\nTrackBar1=5\nTrackBar99=1\n", ", wiersz 3: nieznany element „TrackBar99”"},
        {"# Vorneta 1\ntrackbar1=1\n", ", wiersz 2: nieznany element „trackbar1”"},
        {"# Vorneta 1\nTrackBar1 =1\n", ", wiersz 2: nieznany element „TrackBar1 ”"},
        {"# Vorneta 1\n=5\n", ", wiersz 2: brak nazwy elementu przed znakiem „=”"},
        {"# Vorneta 1\nTrackBar1 5\n", ", wiersz 2: „TrackBar1 5” nie ma postaci nazwa=wartość"},
        {"# Vorneta 1\nTrackBar1=51\n",
         ", wiersz 2: pozycja „51” suwaka TrackBar1 leży poza jego zakresem od -50 do 50"},
        {"# Vorneta 1\nTrackBar15=-1\n",
         ", wiersz 2: pozycja „-1” suwaka TrackBar15 leży poza jego zakresem od 0 do 180"},
        {"# Vorneta 1\nTrackBar1=-99999999999999999999999\n",
         ", wiersz 2: pozycja „-99999999999999999999999” suwaka TrackBar1 leży poza jego zakresem od -50 do 50"},
        {"# Vorneta 1\nTrackBar1=1,5\n",
         ", wiersz 2: „1,5” nie jest pozycją suwaka TrackBar1: pozycja to liczba całkowita od -50 do 50"},
        {"# Vorneta 1\nTrackBar1= 5\n",
         ", wiersz 2: „ 5” nie jest pozycją suwaka TrackBar1: pozycja to liczba całkowita od -50 do 50"},
        {"# Vorneta 1\nTrackBar1=+5\n",
         ", wiersz 2: „+5” nie jest pozycją suwaka TrackBar1: pozycja to liczba całkowita od -50 do 50"},
        {"# Vorneta 1\nTrackBar1=-\n",
         ", wiersz 2: „-” nie jest pozycją suwaka TrackBar1: pozycja to liczba całkowita od -50 do 50"},
        {"# Vorneta 1\nTrackBar1=\n",
         ", wiersz 2: brak pozycji suwaka TrackBar1: pozycja to liczba całkowita od -50 do 50"},
        {"# Vorneta 1\nPageControl1=TabSheet9\n",
         ", wiersz 2: „TabSheet9” nie jest zakładką elementu PageControl1; zakładki to TabSheet1, TabSheet2, "
         "TabSheet6"},
        {"# Vorneta 1\nPageControl1=\n",
         ", wiersz 2: „” nie jest zakładką elementu PageControl1; zakładki to TabSheet1, TabSheet2, TabSheet6"},
        {"# Vorneta 1\npojemnosc=123456\n", ", wiersz 2: tekst pola pojemnosc ma 6 znaków, a pole mieści najwyżej 5"},
        {"# Vorneta 1\npojemnosc=😀😀😀\n", ", wiersz 2: tekst pola pojemnosc ma 6 znaków, a pole mieści najwyżej 5"},
        {"# Vorneta 1\nTrackBar1=5\nCzasRC=1\n\nTrackBar1=6\n",
         ", wiersz 5: element TrackBar1 podano drugi raz, pierwszy raz w wierszu 2"},
        // Not UTF-8: a Windows-1250 "ł", a surrogate, an overlong "/", a sequence cut short.
        {"# Vorneta 1\nCzasRC=ma\xB3o\n",
         ", wiersz 2: bajt 0xB3 w kolumnie 10 nie należy do tekstu UTF-8 – plik trzeba zapisać w UTF-8"},
        {"# Vorneta 1\nCzasRC=\xED\xA0\x80\n",
         ", wiersz 2: bajt 0xED w kolumnie 8 nie należy do tekstu UTF-8 – plik trzeba zapisać w UTF-8"},
        {"# Vorneta 1\nCzasRC=\xC0\xAF\n",
         ", wiersz 2: bajt 0xC0 w kolumnie 8 nie należy do tekstu UTF-8 – plik trzeba zapisać w UTF-8"},
        {"# Vorneta 1\nCzasRC=ą\xC4",
         ", wiersz 2: bajt 0xC4 w kolumnie 9 nie należy do tekstu UTF-8 – plik trzeba "
         "zapisać w UTF-8"},
        {"# Vorneta 1\nCzasRC=a\0b\n"s, ", wiersz 2: bajt zerowy w kolumnie 9 – to nie jest plik tekstowy"},
        {"# Vorneta 1\rTrackBar1=5\r", ", wiersz 1: brak nagłówka „# Vorneta 1” – to nie jest plik lekcji"},
        {"# Vorneta 1\nTrackBar1=5\rTrackBar15=5\n",
         ", wiersz 2: znak CR w kolumnie 12 nie kończy wiersza: wiersze kończą się znakiem LF albo parą CR LF"},
        // The first fault in the file is the one reported, whichever kind it is.
        {"# Vorneta 1\nTrackBar9=1\nCzasRC=\xB3\n", ", wiersz 2: nieznany element „TrackBar9”"},
        {"# Vorneta 1\nCzasRC=\xB3\nTrackBar9=1\n",
         ", wiersz 2: bajt 0xB3 w kolumnie 8 nie należy do tekstu UTF-8 – plik trzeba zapisać w UTF-8"},
        // A long line is quoted in part.
        {"# Vorneta 1\n" + std::string(100, 'x') + "=1\n",
         ", wiersz 2: nieznany element „" + std::string(40, 'x') + "…”"},
    };
    for (const Case &c : cases) {
        const std::string message = decodeFailure(c.bytes);
        EXPECT_EQ(message, kLead + c.message) << c.bytes;
        // The error box ends it with a full stop only after a letter, a digit or a quotation mark.
        EXPECT_EQ(errorBoxText(message), message + ".");
    }
}

TEST(LessonFile, SixtyFourKibibytesAtMost)
{
    // A file of 64 KiB exactly, most of it a note.
    const std::string start = "# Vorneta 1\nTrackBar1=5\n#";
    const std::string full = start + std::string(kLessonFileLimit - start.size(), 'x');
    ASSERT_EQ(full.size(), 65536U);
    EXPECT_EQ(decode(full), (std::vector<LessonSetting>{{1, "5", 5}}));
    const std::string tooLarge = kLead + ": plik jest większy niż 64 KiB (65536 bajtów) – to nie jest plik lekcji";
    EXPECT_EQ(decodeFailure(full + "\n"), tooLarge);

    // The program never writes a file it would not open again.
    const std::size_t room = kLessonFileLimit - "# Vorneta 1\nCzasRC=\n"s.size();
    EXPECT_EQ(encodeLessonFile({{"CzasRC", std::string(room, '1')}}, kName).size(), kLessonFileLimit);
    EXPECT_EQ(failureOf([&] {
                  encodeLessonFile({{"CzasRC", std::string(room + 1, '1')}}, kName);
              }),
              kLead + ": lekcja zajęłaby 65537 bajtów, a plik lekcji może mieć najwyżej 64 KiB, czyli 65536 bajtów");
    for (const std::string &text : {"1\n2"s, "1\r"s, "\0"s})
        EXPECT_EQ(failureOf([&] {
                      encodeLessonFile({{"TrackBar1", "1"}, {"CzasRC", text}}, kName);
                  }),
                  kLead
                      + ": tekstu pola CzasRC nie da się zapisać w pliku lekcji: zawiera koniec wiersza albo znak o "
                        "kodzie 0");
}

// The pairs alone, as any carrier of them checks them: the message has no place but the one the
// carrier names.
TEST(LessonPairs, CheckedWithoutAFile)
{
    const std::vector<LessonPair> pairs = {splitLessonPair("CzasRC=a=b"), splitLessonPair("CzasRC=c")};
    EXPECT_EQ(pairs[0], (LessonPair{"CzasRC", "a=b"}));
    const LessonCheck check =
        checkLesson(kControls, pairs, [](std::size_t pair) { return "w parze " + std::to_string(pair + 1); });
    EXPECT_TRUE(check.settings.empty());
    EXPECT_EQ(check.badPair, 1U);
    EXPECT_EQ(check.problem, "element CzasRC podano drugi raz, pierwszy raz w parze 1");
}

class LessonDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("vorneta-lesson-" + std::to_string(::getpid()));
        fs::create_directories(folder);
#if defined(__EMSCRIPTEN__)
        // WebAssembly's C library starts with a umask of 0777: every file saved would be
        // read-only, and saving it again refused. A user's shell gives 022.
        ::umask(022);
#endif
    }
    void TearDown() override
    {
        fs::remove_all(folder);
    }

    std::string path(const char *name) const
    {
        return (folder / name).string();
    }

    static void put(const std::string &path, const std::string &bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string readFailure(const std::string &path)
    {
        return failureOf([&] { readLessonFile(path, "x.vorneta"); });
    }

    fs::path folder;
};

TEST_F(LessonDisk, FilesThatCannotBeReadSayWhy)
{
    const std::string lead = "Plik lekcji „x.vorneta”: ";
    EXPECT_EQ(readFailure(path("nie-ma.vorneta")), lead + "nie ma takiego pliku");
    EXPECT_EQ(readFailure(path("nie-ma/lekcja.vorneta")), lead + "nie ma takiego pliku");
    fs::create_directories(folder / "folder.vorneta");
    EXPECT_EQ(readFailure(path("folder.vorneta")), lead + "to folder, a nie plik");
#if !defined(__EMSCRIPTEN__)  // node's files under WebAssembly have no named pipes and no rights
    // A named pipe nobody writes to would keep a blocking open waiting for ever.
    ASSERT_EQ(::mkfifo(path("rura.vorneta").c_str(), 0600), 0);
    EXPECT_EQ(readFailure(path("rura.vorneta")), lead + "to nie jest zwykły plik");
#endif
    put(path("duzy.vorneta"), "# Vorneta 1\n" + std::string(kLessonFileLimit, '#'));
    EXPECT_EQ(readFailure(path("duzy.vorneta")),
              lead + "plik jest większy niż 64 KiB (65536 bajtów) – to nie jest plik lekcji");
#if !defined(__EMSCRIPTEN__)
    put(path("tajny.vorneta"), "# Vorneta 1\n");
    ::chmod(path("tajny.vorneta").c_str(), 0);
    if (::access(path("tajny.vorneta").c_str(), R_OK) != 0) {  // the superuser reads it all the same
        EXPECT_EQ(readFailure(path("tajny.vorneta")), lead + "brak prawa do odczytu");
    }
#endif
}

TEST_F(LessonDisk, SavedAllOrNothing)
{
    const std::string file = path("lekcja.vorneta");
    writeLessonFile(file, {{"TrackBar1", "7"}, {"CzasRC", "1 = 1"}}, "lekcja.vorneta");
    const std::string saved = readLessonFile(file, "lekcja.vorneta");
    EXPECT_EQ(saved, "# Vorneta 1\nTrackBar1=7\nCzasRC=1 = 1\n");

    // A lesson the file cannot hold, and a disk that fails: the earlier file stays as it was.
    EXPECT_NE(failureOf([&] { writeLessonFile(file, {{"CzasRC", "a\nb"}}, "lekcja.vorneta"); }), "");
    FileCalls failing = FileCalls::system();
    failing.write = [](int, const void *, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_EQ(failureOf([&] {
                  writeLessonFile(file, {{"TrackBar1", "8"}}, "lekcja.vorneta", failing);
              }),
              "I/O error 28");
    EXPECT_EQ(readLessonFile(file, "lekcja.vorneta"), saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}
