/*
 * Tests how a text table becomes file bytes and how those bytes reach the disk. Encoding is
 * checked for CR LF line ends, which cells get quotes, and the conversion of UTF-8 text to
 * Windows-1250, with the C library's iconv as a reference. The writing tests run in a temporary
 * folder that the TableFile fixture creates per test. They pass writeTableFile a FileCalls set
 * where chosen system calls are replaced by stubs that fail or write short, then check the
 * message, that the earlier file's bytes survive, and that no temporary file is left. Tests that
 * must save as an ordinary user run the save in a forked child that drops the superuser's identity
 * and sends the failure text back through a pipe.
 */
#include "common/errors.h"
#include "export/filewriter.h"
#include "export/tableencoding.h"
#include "export/tablefile.h"
#include "transients/texttable.h"
#include "tests/common/realfilesystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <iconv.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorneta;
using vorneta::test::messageOf;
using vorneta::test::SmallFileSystem;
namespace fs = std::filesystem;

namespace {

// Three columns by 420 rows, with only the header row filled; every other cell stays empty, which
// encodes as ",," per row.
TextTable capacitorTable()
{
    // The arguments are (columns, rows), matching setCell(column, row, text) below.
    TextTable table(3, 420);
    table.setCell(0, 0, "t [s]");
    table.setCell(1, 0, "U [V]");
    table.setCell(2, 0, "I [A]");
    return table;
}

// Same as capacitorTable with four columns, so an empty row encodes as ",,,".
TextTable rcTable()
{
    TextTable table(4, 420);
    table.setCell(0, 0, "t [s]");
    table.setCell(1, 0, "Uz [V]");
    table.setCell(2, 0, "Uc [V]");
    table.setCell(3, 0, "Ur [V]");
    return table;
}

// The RC table with every cell as long as a number gets: some 40 kB in the file.
TextTable longestRcTable()
{
    // Rows start at 1 so the header stays. Each cell holds a comma and is quoted: 4 × 23 bytes + 3
    // commas + CR LF = 97 bytes a row, × 419 rows ≈ 40.6 kB.
    TextTable table = rcTable();
    for (int row = 1; row < 420; ++row)
        for (int column = 0; column < 4; ++column)
            table.setCell(column, row, "-1,23456789012346E-15");
    return table;
}

std::string repeat(const std::string &line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// The file cut into its lines; every line must end with CR LF and hold no other CR or LF.
std::vector<std::string> crlfLines(const std::string &file)
{
    // Splits the file at each CR LF in turn, so "a\r\nb\r\n" gives {"a", "b"}. It stops when start
    // reaches the end, so a file ending in CR LF gives no trailing empty line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        const auto end = file.find("\r\n", start);
        // Bytes left over with no CR LF after them mean the last line was not terminated; they are
        // reported and dropped.
        if (end == std::string::npos) {
            ADD_FAILURE() << "the file's end is not CR LF";
            break;
        }
        const std::string line = file.substr(start, end - start);
        // A CR or LF inside a line means a bare line break got into the file, for example from a
        // cell that was not quoted.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

std::string readFile(const fs::path &path)
{
    // Binary mode, so the bytes compared are exactly the bytes on disk.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path &path, const std::string &bytes)
{
    // The temporary stream is flushed and closed at the end of the statement, before the next step
    // reads or replaces the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A set, so directory order does not matter; the tests compare it before and after a save to catch
// temporary files left behind.
std::set<std::string> namesIn(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

// ---- The file's bytes -------------------------------------------------------------------------

TEST(TableEncoding, ExampleTableUnderCommaAndFullStop)
{
    // Under the comma separator every number contains a comma, so each cell must be quoted.
    TextTable comma = capacitorTable();
    comma.setCell(0, 1, "0,010");
    comma.setCell(1, 1, "0,100");
    comma.setCell(2, 1, "0,009900");
    // 420 rows: the header, one data row and 418 empty rows, each of three empty cells joined by
    // two commas.
    EXPECT_EQ(encodeTable(comma),
              "\"t [s]\",\"U [V]\",\"I [A]\"\r\n"
              "\"0,010\",\"0,100\",\"0,009900\"\r\n"
                  + repeat(",,\r\n", 418));

    // The same values under the full stop need no quotes at all.
    TextTable stop = capacitorTable();
    stop.setCell(0, 1, "0.010");
    stop.setCell(1, 1, "0.100");
    stop.setCell(2, 1, "0.009900");
    EXPECT_EQ(encodeTable(stop),
              "\"t [s]\",\"U [V]\",\"I [A]\"\r\n"
              "0.010,0.100,0.009900\r\n"
                  + repeat(",,\r\n", 418));
}

TEST(TableEncoding, TablesBeforeAnyPress)
{
    // Nothing pressed yet: the header plus 419 empty rows.
    EXPECT_EQ(encodeTable(capacitorTable()), "\"t [s]\",\"U [V]\",\"I [A]\"\r\n" + repeat(",,\r\n", 419));
    EXPECT_EQ(encodeTable(rcTable()), "\"t [s]\",\"Uz [V]\",\"Uc [V]\",\"Ur [V]\"\r\n" + repeat(",,,\r\n", 419));
}

TEST(TableEncoding, FilledTableHasOneLinePerRowMatchingItsCells)
{
    // Texts the formats make under both separators, each with the form it takes in the file.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"0,010", "\"0,010\""}, {"-0,001", "\"-0,001\""},   {"1E3", "1E3"}, {"1,5E-5", "\"1,5E-5\""},
        {"0.25", "0.25"},       {"-3.125E-7", "-3.125E-7"}, {"0", "0"},     {"12,300", "\"12,300\""},
    };
    // Cell (column, row) takes text (row + column) mod 8, so each text lands in each column across
    // the rows.
    TextTable table = rcTable();
    for (int row = 1; row < 420; ++row)
        for (int column = 0; column < 4; ++column)
            table.setCell(column, row, texts[static_cast<std::size_t>(row + column) % texts.size()].first);

    const std::string file = encodeTable(table);
    // The file must start directly with the header, not with a UTF-8 byte order mark.
    ASSERT_NE(file.substr(0, 3), "\xEF\xBB\xBF");
    const auto lines = crlfLines(file);
    // The header line plus one line per row, so no row was merged or split.
    ASSERT_EQ(lines.size(), 420u);
    EXPECT_EQ(lines[0], "\"t [s]\",\"Uz [V]\",\"Uc [V]\",\"Ur [V]\"");
    for (int row = 1; row < 420; ++row) {
        std::string expected;
        for (int column = 0; column < 4; ++column)
            expected += (column ? "," : "") + texts[static_cast<std::size_t>(row + column) % texts.size()].second;
        ASSERT_EQ(lines[static_cast<std::size_t>(row)], expected) << "row " << row;
    }
}

TEST(TableEncoding, QuotingTriggersAndCharacters)
{
    // Quotes are added for a comma, a space, a quote or a byte below 0x20, and inner quotes are
    // doubled. DEL, ';', an apostrophe and the no-break space leave a cell bare. A well-formed
    // character outside the code page becomes a single '?', while a malformed sequence gives one
    // '?' per byte.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"abc", "abc"},
        {"a,b", "\"a,b\""},
        {"a b", "\"a b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"\x01", "\"\x01\""},
        {"a\tb", "\"a\tb\""},
        {"a\r\nb", "\"a\r\nb\""},
        {"\x1F", "\"\x1F\""},
        {"\x7F", "\x7F"},  // DEL is not a control character here
        {"a;b'c", "a;b'c"},
        {"\xC5\x82\xC3\xB3\xC5\xBC", "\xB3\xF3\xBF"},  // "łóż": no quotes, Windows-1250 bytes
        {"\xC4\x84\xC4\x99", "\xA5\xEA"},              // "Ąę"
        {"\xC5\x81 \xC5\x9A", "\"\xA3 \x8C\""},        // "Ł Ś": quoted for the space only
        {"\xC2\xA0", "\xA0"},                          // no-break space is no trigger
        {"\xE2\x82\xAC", "\x80"},                      // euro sign
        {"\xCE\xA9", "?"},                             // Ω is not in the code page
        {"\xF0\x9F\x99\x82", "?"},                     // nor anything beyond the BMP
        {std::string("a\xFF"
                     "b"),
         "a?b"},        // a broken sequence
        {"\xC3", "?"},  // cut short at the end
        {"\xE2\x82", "??"},
        {"\xC0\xAF", "??"},       // over-long "/"
        {"\xED\xA0\x80", "???"},  // a surrogate
    };
    // PrintToString shows the cell with its bytes escaped, so a failure is readable.
    for (const auto &[cell, written] : cases)
        EXPECT_EQ(encodeCell(cell), written) << "cell " << testing::PrintToString(cell);
}

TEST(TableEncoding, SingleEmptyCellIsNotAnEmptyLine)
{
    // One column, two rows; the second row's only cell is empty.
    TextTable table(1, 2);
    table.setCell(0, 0, "x");
    // An empty cell is normally written as nothing, but a lone empty cell would leave a blank
    // line, so it is written as "".
    EXPECT_EQ(encodeTable(table), "x\r\n\"\"\r\n");
}

TEST(TableEncoding, CodePageAgreesWithTheCLibrary)
{
    // The C library's own Windows-1250 table is the reference; a system without that converter
    // skips the test instead of failing.
    iconv_t converter = iconv_open("UTF-8", "WINDOWS-1250");
    if (converter == reinterpret_cast<iconv_t>(-1))
        GTEST_SKIP() << "the C library has no Windows-1250 converter here";
    int compared = 0;
    // Each byte from 0x80 to 0xFF is converted on its own to UTF-8, and toWindows1250 must turn
    // that UTF-8 back into the same single byte.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        char in = static_cast<char>(byte);
        char out[8] = {};
        char *inPointer = &in;
        char *outPointer = out;
        std::size_t inLeft = 1, outLeft = sizeof out;
        // Resets the converter's state so one byte's outcome cannot affect the next.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        // iconv returns (size_t)-1 for a byte it cannot convert.
        const bool known = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != static_cast<std::size_t>(-1);
        if (!known) {
            // A byte the C library leaves undefined must also map to 0 in this code's reverse
            // table.
            EXPECT_EQ(fromWindows1250(static_cast<unsigned char>(byte)), 0u) << std::hex << byte;
            continue;
        }
        // The UTF-8 length is how far iconv moved the output pointer.
        const std::string utf8(out, static_cast<std::size_t>(outPointer - out));
        EXPECT_EQ(toWindows1250(utf8), std::string(1, in)) << std::hex << byte;
        ++compared;
    }
    iconv_close(converter);
    // Pins how many of the 128 high bytes were actually compared, so a converter that refused most
    // of them could not pass unnoticed.
    EXPECT_EQ(compared, 123);
}

// ---- Writing the file -------------------------------------------------------------------------

namespace {

class TableFile : public testing::Test
{
protected:
    // mkdtemp replaces the X's in place and creates the folder, so pattern then holds its real
    // name.
    void SetUp() override
    {
        char pattern[] = "/tmp/vorneta-export-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // Non-empty and different from any table, so a test can tell whether a failed save touched
        // the file.
        earlier_ = "an earlier file, longer than nothing, which must survive every failure\r\n";
    }
    void TearDown() override
    {
        std::error_code ignored;
        // Tests leave folders read-only; the owner's permission is restored first so remove_all
        // can delete inside them. The error_code overloads keep teardown from throwing.
        fs::permissions(folder_, fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    std::string earlier_;
};

// Starts from the real system calls and lets change replace only the ones a case wants to fail.
FileCalls failing(std::function<void(FileCalls &)> change)
{
    FileCalls calls = FileCalls::system();
    change(calls);
    return calls;
}

// Whether this process may become another user (the superuser, on a system with processes and
// users: WebAssembly under node has neither).
bool maySwitchUser()
{
#if defined(__EMSCRIPTEN__)
    return false;
#else
    // Switching to another user needs an effective user id of 0.
    return ::geteuid() == 0;
#endif
}

// The ordinary user the folder tests save as: the superuser may create files in any folder.
struct OrdinaryUser
{
    // Used only when the system has no "nobody" entry.
    uid_t uid = 65534;
    gid_t gid = 65534;
};

OrdinaryUser nobody()
{
    OrdinaryUser user;
    if (const passwd *entry = ::getpwnam("nobody")) {
        user.uid = entry->pw_uid;
        user.gid = entry->pw_gid;
    }
    return user;
}

// The message of action's failure, run by a child process as that user (as "setpriv" would
// run it), or why the child could not tell.
std::string messageAs(const OrdinaryUser &user, const std::function<void()> &action)
{
    // O_CLOEXEC keeps the pipe out of any program the child might run.
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return "(no pipe)";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string message;
        // Supplementary groups and the group id must go before the user id: once the user id is
        // dropped, the process may no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(user.gid, user.gid, user.gid) != 0
            || ::setresuid(user.uid, user.uid, user.uid) != 0) {
            message = "(could not become the ordinary user)";
        } else {
            try {
                // The child runs the action with the ordinary user's rights; the cases expect "(no
                // failure)" for a save that succeeds.
                message = messageOf(action);
            } catch (const std::exception &error) {
                message = std::string("(") + error.what() + ")";
            }
        }
        (void)!::write(channel[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[256];
    // Reading stops at end of file, which comes only once every write end is closed; that is why
    // the parent closed its own copy first. An interrupted read is retried, and any other error
    // stops the loop.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno != EINTR)
            break;
        if (got > 0)
            message.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    // If fork failed, nothing was read and this reports that the child did not finish.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return "(the child did not finish)";
    return message;
}

struct stat statusOf(const fs::path &path)
{
    // Zero-initialised, so a failed stat records a test failure and returns zeros instead of
    // garbage.
    struct stat status
    {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

}  // namespace

TEST_F(TableFile, NewFileHoldsTheTableAndOrdinaryPermissions)
{
    // A name that did not exist yet: the save must create it.
    const fs::path file = folder_ / "wykres.csv";
    TextTable table = capacitorTable();
    table.setCell(0, 1, "0,010");
    writeTableFile(file, table);
    EXPECT_EQ(readFile(file), encodeTable(table));
    // Only the table's file remains, with no temporary file beside it.
    EXPECT_EQ(namesIn(folder_), std::set<std::string>{"wykres.csv"});

    // umask can only be read by setting it, so it is set and put straight back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat status
    {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // A new file gets the ordinary mode under the umask, so a mask of 022 gives 0644.
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
}

// The 100000-byte earlier file is far longer than the table, so any tail of it left behind would
// show in the comparison.
TEST_F(TableFile, LongerEarlierFileLeavesNoTailAndKeepsItsMode)
{
    const fs::path file = folder_ / "stary.txt";
    writeFile(file, std::string(100000, 'x'));
    ::chmod(file.c_str(), 0640);
    writeTableFile(file, rcTable());
    EXPECT_EQ(readFile(file), encodeTable(rcTable()));
    // 0640 was set by hand before the save, and the save must keep it.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(folder_), std::set<std::string>{"stary.txt"});
}

TEST_F(TableFile, AnyBytesAreWrittenAsTheyAre)
{
    // A picture's bytes: zero bytes, line ends and every other value, none cut or translated.
    std::string bytes("\x89PNG\r\n\x1A\n", 8);
    // Each of the 256 byte values four times, the zero byte included.
    for (int i = 0; i < 4 * 256; ++i)
        bytes += static_cast<char>(i);
    const fs::path file = folder_ / "wykres.png";
    writeFile(file, earlier_);
    // Replaces an existing file with raw bytes through the same path that tables take.
    writeFileReplacing(file, bytes);
    EXPECT_EQ(readFile(file), bytes);
    EXPECT_EQ(namesIn(folder_), std::set<std::string>{"wykres.png"});
}

TEST_F(TableFile, SymbolicLinkReplacesTheFileItPointsTo)
{
    // skrot2.csv points to skrot.csv, which points to dane/tabela.csv; a relative target resolves
    // from the link's own folder.
    fs::create_directory(folder_ / "dane");
    writeFile(folder_ / "dane" / "tabela.csv", earlier_);
    fs::create_symlink("dane/tabela.csv", folder_ / "skrot.csv");
    fs::create_symlink(folder_ / "skrot.csv", folder_ / "skrot2.csv");  // a link to a link
    writeTableFile(folder_ / "skrot2.csv", capacitorTable());

    // The links themselves must stay links; only the file at the end of the chain gets the new
    // content.
    EXPECT_TRUE(fs::is_symlink(folder_ / "skrot.csv"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "skrot2.csv"));
    EXPECT_EQ(readFile(folder_ / "dane" / "tabela.csv"), encodeTable(capacitorTable()));
    // No temporary file is left in the target's folder either.
    EXPECT_EQ(namesIn(folder_ / "dane"), std::set<std::string>{"tabela.csv"});

    // A link to nothing yet creates the file it names.
    fs::create_symlink("dane/nowy.csv", folder_ / "pusty.csv");
    // The link exists but its target does not.
    writeTableFile(folder_ / "pusty.csv", rcTable());
    EXPECT_TRUE(fs::is_symlink(folder_ / "pusty.csv"));
    EXPECT_EQ(readFile(folder_ / "dane" / "nowy.csv"), encodeTable(rcTable()));
}

TEST_F(TableFile, NamesThatCannotBeWritten)
{
    // Obstacles for the cases: a folder with a file's name, a plain file used as a folder, and two
    // links pointing at each other.
    fs::create_directory(folder_ / "folder.csv");
    writeFile(folder_ / "plik", "");
    fs::create_symlink("petla2", folder_ / "petla1");
    fs::create_symlink("petla1", folder_ / "petla2");
    // Snapshot of the folder, so that no failed save may add a name to it.
    const std::set<std::string> before = namesIn(folder_);
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {folder_ / "brak" / "tabela.csv", "Invalid filename"},  // missing folder
        {folder_ / "plik" / "tabela.csv", "Invalid filename"},  // a file where a folder should be
        {folder_ / (std::string(300, 'n') + ".csv"), "Invalid filename"},
        {folder_ / "petla1", "Invalid filename"},        // links in a circle
        {folder_ / "", "Invalid filename"},              // no name at all
        {folder_ / "folder.csv", "File access denied"},  // a folder in the file's place
        {"/dev/null", "File access denied"},             // never swapped for a file
    };
    for (const auto &[path, message] : cases) {
        const fs::path &named = path;  // (a lambda takes no structured binding in clang 14)
        EXPECT_EQ(messageOf([&] { writeTableFile(named.string(), capacitorTable()); }), message) << path;
    }
    EXPECT_EQ(namesIn(folder_), before);
    // The folder in the file's place must be neither replaced nor given a file inside it.
    EXPECT_TRUE(fs::is_directory(folder_ / "folder.csv"));
    EXPECT_TRUE(fs::is_empty(folder_ / "folder.csv"));
}

TEST_F(TableFile, ReadOnlyExistingFileIsRefusedAndKept)
{
    // The folder is writable but the file is not.
    const fs::path file = folder_ / "tylko.csv";
    writeFile(file, earlier_);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(messageOf([&] { writeTableFile(file, capacitorTable()); }), "File access denied");
    EXPECT_EQ(readFile(file), earlier_);
    EXPECT_EQ(namesIn(folder_), std::set<std::string>{"tylko.csv"});
    // The file's read-only mode is kept as well as its bytes.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(TableFile, ReadOnlyFolderIsRefused)
{
    // SmallFileSystem gives the folder a file system of its own when mounts are possible.
    const fs::path folder = folder_ / "ro";
    FileCalls calls = FileCalls::system();
    const SmallFileSystem fileSystem(folder);
    writeFile(folder / "tabela.csv", earlier_);
    if (!fileSystem.remountReadOnly()) {
        // No mounts here (and the superuser ignores a folder's permission bits): the folder's
        // file system refuses, as a read-only one does, below the writer.
        calls.makeTemporary = [](char *) {
            errno = EROFS;
            return -1;
        };
    }
    // Both an existing file and a new name in the folder must be refused.
    EXPECT_EQ(messageOf([&] { writeTableFile(folder / "tabela.csv", capacitorTable(), calls); }), "File access denied");
    EXPECT_EQ(messageOf([&] { writeTableFile(folder / "nowa.csv", capacitorTable(), calls); }), "File access denied");
    EXPECT_EQ(readFile(folder / "tabela.csv"), earlier_);
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"tabela.csv"});
}

TEST_F(TableFile, FullFileSystemKeepsTheEarlierFile)
{
    // About 40 kB, which cannot fit once the disk is full.
    const TextTable table = longestRcTable();
    const fs::path folder = folder_ / "full";
    FileCalls calls = FileCalls::system();
    const SmallFileSystem fileSystem(folder);
    writeFile(folder / "tabela.csv", earlier_);
    if (fileSystem.mounted()) {
        ASSERT_NO_FATAL_FAILURE(fileSystem.fillUp());
    } else {
        // Created here so the folder holds the same names that the test expects below.
        writeFile(folder / "wypelnienie", "");
        // No mounts here: the disk fills up below the writer after the first 1000 bytes.
        calls.write = [written = std::size_t(0)](int fd, const void *data, std::size_t size) mutable -> ssize_t {
            if (written >= 1000) {
                errno = ENOSPC;
                return -1;
            }
            const ssize_t n = ::write(fd, data, std::min<std::size_t>(size, 1000 - written));
            written += n > 0 ? static_cast<std::size_t>(n) : 0;
            return n;
        };
    }
    // Filling the disk must leave the earlier file whole, not half-replaced by the table.
    EXPECT_EQ(messageOf([&] { writeTableFile(folder / "tabela.csv", table, calls); }), "I/O error 28");
    EXPECT_EQ(readFile(folder / "tabela.csv"), earlier_);
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"tabela.csv", "wypelnienie"}));
}

TEST_F(TableFile, FailuresBelowTheWriterKeepTheEarlierFile)
{
    // A generic lambda that takes any arguments, so one fault fits any FileCalls member. It sets
    // errno and returns -1.
    const auto fault = [](int number) {
        return [number](auto...) {
            errno = number;
            return -1;
        };
    };
    // One failure at each step of a save: creating the temporary file, writing, syncing, closing
    // and renaming. Each expects the message that fileErrorFor gives for that number.
    const std::vector<std::tuple<std::string, FileCalls, std::string>> cases = {
        {"temporary file: too many files", failing([&](FileCalls &c) { c.makeTemporary = fault(EMFILE); }),
         "Too many open files"},
        {"temporary file: system table full", failing([&](FileCalls &c) { c.makeTemporary = fault(ENFILE); }),
         "Too many open files"},
        {"temporary file: no inodes", failing([&](FileCalls &c) { c.makeTemporary = fault(ENOSPC); }), "I/O error 28"},
        {"write: device error", failing([&](FileCalls &c) { c.write = fault(EIO); }), "I/O error 5"},
        {"write: quota", failing([&](FileCalls &c) { c.write = fault(EDQUOT); }), "I/O error 122"},
        {"sync: device error", failing([&](FileCalls &c) { c.sync = fault(EIO); }), "I/O error 5"},
        {"close: full disk", failing([&](FileCalls &c) {
             // Really closes the descriptor before reporting failure, so no descriptor is left
             // open while the save gives up.
             c.close = [](int fd) {
                 ::close(fd);
                 errno = ENOSPC;
                 return -1;
             };
         }),
         "I/O error 28"},
        {"rename: refused", failing([&](FileCalls &c) { c.rename = fault(EACCES); }), "File access denied"},
        {"rename: busy", failing([&](FileCalls &c) { c.rename = fault(EBUSY); }), "I/O error 16"},
    };
    const fs::path file = folder_ / "tabela.csv";
    writeFile(file, earlier_);
    // The same file serves every case, so each failure must leave earlier_ in place and no
    // temporary file behind.
    for (const auto &[name, calls, message] : cases) {
        const auto &failingCalls = calls;  // (a lambda takes no structured binding in clang 14)
        EXPECT_EQ(messageOf([&] { writeTableFile(file, capacitorTable(), failingCalls); }), message) << name;
        EXPECT_EQ(readFile(file), earlier_) << name;
        EXPECT_EQ(namesIn(folder_), std::set<std::string>{"tabela.csv"}) << name;
    }
}

TEST_F(TableFile, ShortWritesAndInterruptionsStillWriteEverything)
{
    // Every third call is interrupted, and the others write at most 7 bytes, so the writer must
    // retry EINTR and keep going after a short write.
    int calls = 0;
    FileCalls slow = failing([&](FileCalls &c) {
        c.write = [&calls](int fd, const void *data, std::size_t size) -> ssize_t {
            if (++calls % 3 == 0) {
                errno = EINTR;
                return -1;
            }
            return ::write(fd, data, std::min<std::size_t>(size, 7));
        };
    });
    const fs::path file = folder_ / "tabela.csv";
    writeFile(file, earlier_);
    writeTableFile(file, rcTable(), slow);
    EXPECT_EQ(readFile(file), encodeTable(rcTable()));
    // The encoded RC table is 36 + 419 × 5 = 2131 bytes, so at 7 bytes a call it needs about 305
    // successful writes; more than 100 calls shows the stub was really used.
    EXPECT_GT(calls, 100);
}

TEST_F(TableFile, FolderTakingNoNewFilesFromTheUserGetsTheFileWrittenInPlace)
{
    if (!maySwitchUser())
        GTEST_SKIP() << "setting up another user's files and saving as an ordinary user needs the superuser";
    const OrdinaryUser user = nobody();
    // mkdtemp's folder is 0700, and the ordinary user needs to reach the folders inside it.
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    TextTable table = capacitorTable();
    table.setCell(0, 1, "0,010");

    // Who owns the earlier file in a case: no file at all, the saving user, or the superuser.
    enum Owner { noFile, theUser, anotherUser };
    struct Case
    {
        std::string name;
        mode_t folderMode;
        Owner owner;
        mode_t fileMode;
        std::string earlier;
        std::string message;
    };
    // A 0555 folder takes no new files from the user, so a writable file there can only be written
    // in place; the longer earlier file checks that its tail is cut. In a sticky 01777 folder, the
    // user may create files but not replace another user's file.
    const std::vector<Case> cases = {
        {"shared folder, own file", 0555, theUser, 0644, earlier_, "(no failure)"},
        {"shared folder, another user's writable file, longer than the table", 0555, anotherUser, 0666,
         std::string(100000, 'x'), "(no failure)"},
        {"sticky folder, another user's writable file", 01777, anotherUser, 0666, earlier_, "(no failure)"},
        {"shared folder, a new name", 0555, noFile, 0, "", "File access denied"},
        {"shared folder, another user's file not to be written", 0555, anotherUser, 0644, earlier_,
         "File access denied"},
        {"shared folder, a file to be written but not read", 0555, anotherUser, 0622, earlier_, "File access denied"},
    };
    int number = 0;
    for (const Case &c : cases) {
        const fs::path folder = folder_ / std::to_string(++number);
        const fs::path file = folder / "tabela.csv";
        fs::create_directory(folder);
        if (c.owner != noFile) {
            writeFile(file, c.earlier);
            // The file goes either to the ordinary user or to the superuser (0).
            ASSERT_EQ(::chown(file.c_str(), c.owner == theUser ? user.uid : 0, c.owner == theUser ? user.gid : 0), 0);
            ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
        }
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        const std::set<std::string> names = namesIn(folder);
        struct stat before
        {};
        if (c.owner != noFile)
            before = statusOf(file);

        // Saves as the ordinary user in a forked child; the superuser would pass every permission
        // check.
        EXPECT_EQ(messageAs(user, [&] { writeTableFile(file, table); }), c.message) << c.name;
        EXPECT_EQ(namesIn(folder), names) << c.name;  // no temporary file left behind
        if (c.owner == noFile)
            continue;
        EXPECT_EQ(readFile(file), c.message == "(no failure)" ? encodeTable(table) : c.earlier) << c.name;
        const struct stat after = statusOf(file);
        // Same inode, owner and mode: the file was written in place, not replaced by a new file.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_uid, before.st_uid) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
    }
}

TEST_F(TableFile, FailureWhileWritingInPlacePutsTheEarlierContentBack)
{
    if (!maySwitchUser())
        GTEST_SKIP() << "saving as an ordinary user needs the superuser to switch to one";
    const OrdinaryUser user = nobody();
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    // The table is longer than the earlier file, so writing in place runs past what the earlier
    // file held.
    const TextTable table = longestRcTable();  // longer than the page the earlier file holds

    // A file system of its own whose root takes no new files from the user, filled up around the
    // user's file there: the table runs out of room part-way through. Without mounts, a folder
    // that takes no new files and a disk that has room for no more than the file already holds.
    const fs::path full = folder_ / "full";
    FileCalls noRoom = FileCalls::system();
    // The extra arguments are mount options: a 64k file system whose root takes no new files.
    const SmallFileSystem fileSystem(full, "size=64k,mode=0555");
    const fs::path shared = folder_ / "shared";
    fs::create_directory(shared);
    // The user owns the earlier file in both folders but may add no name to either.
    for (const fs::path &folder : {full, shared}) {
        writeFile(folder / "tabela.csv", earlier_);
        ASSERT_EQ(::chown((folder / "tabela.csv").c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }
    if (fileSystem.mounted()) {
        ASSERT_NO_FATAL_FAILURE(fileSystem.fillUp());
    } else {
        // Refuses any write that starts at or after the file's current end and cuts a write short
        // at that end. This leaves room only for what the file already holds; as soon as the table
        // reaches the old end, writing fails with ENOSPC.
        noRoom.write = [](int fd, const void *data, std::size_t size) -> ssize_t {
            struct stat status
            {};
            const off_t at = ::lseek(fd, 0, SEEK_CUR);
            if (::fstat(fd, &status) != 0 || at < 0 || at >= status.st_size) {
                errno = ENOSPC;
                return -1;
            }
            return ::write(fd, data, std::min<std::size_t>(size, static_cast<std::size_t>(status.st_size - at)));
        };
    }

    // The first case fails part-way through the table; the second writes the whole table and fails
    // only at the flush. Both must put earlier_ back.
    const std::vector<std::tuple<std::string, fs::path, FileCalls, std::string>> cases = {
        {"full file system", full, noRoom, "I/O error 28"},
        {"device error on the flush, after the whole table", shared, failing([](FileCalls &c) {
             c.sync = [](int) {
                 errno = EIO;
                 return -1;
             };
         }),
         "I/O error 5"},
    };
    for (const auto &[name, folder, calls, message] : cases) {
        const fs::path file = folder / "tabela.csv";
        const std::set<std::string> names = namesIn(folder);
        // Taken before the save, so the inode check below shows the earlier content was restored
        // into the same file.
        const struct stat before = statusOf(file);
        const auto &failingCalls = calls;  // (a lambda takes no structured binding in clang 14)
        EXPECT_EQ(messageAs(user, [&] { writeTableFile(file, table, failingCalls); }), message) << name;
        EXPECT_EQ(readFile(file), earlier_) << name;
        EXPECT_EQ(statusOf(file).st_ino, before.st_ino) << name;
        EXPECT_EQ(namesIn(folder), names) << name;
    }
}

TEST(FileErrors, SystemNumbersBecomeTheirMessages)
{
    // Several numbers share one message. A number without its own text is shown as "I/O error"
    // plus the system's errno value, so 28, 5 and 122 are ENOSPC, EIO and EDQUOT as Linux numbers
    // them.
    const std::vector<std::pair<int, std::string>> cases = {
        {ENOENT, "Invalid filename"},
        {ENOTDIR, "Invalid filename"},
        {ENAMETOOLONG, "Invalid filename"},
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EROFS, "File access denied"},
        {EISDIR, "File access denied"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {ENOSPC, "I/O error 28"},
        {EIO, "I/O error 5"},
        {EDQUOT, "I/O error 122"},
    };
    for (const auto &[number, message] : cases)
        EXPECT_EQ(fileErrorFor(number).message(), message) << number;
}
