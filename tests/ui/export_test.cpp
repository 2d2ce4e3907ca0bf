/*
 * Tests TableExporter, which saves a TextTable to a file the user names in a save dialog. Most
 * tests build the exporter with a callback that gets the dialog, fills it as a user would through
 * typeName and returns whether it was accepted. The last test uses the default exporter, whose
 * dialog runs modally. The tests check how the dialog is set up at first use, how a typed name
 * gets its suffix from the filter, how the last name and filter are offered again, and that a
 * cancel or a failed write leaves the files as they were. Each saved file is compared with the
 * bytes that encodeTable gives.
 */
#include "common/errors.h"
#include "tests/ui/printers.h"
#include "export/tableencoding.h"
#include "export/ui/tableexporter.h"
#include "transients/texttable.h"
#include "tests/common/realfilesystem.h"
#include "tests/ui/dialogsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include <ostream>

using namespace vorneta;
using vorneta::test::contents;

namespace {

// A heading row and 419 data rows written with a comma as the decimal separator; row 12, for
// example, gives "0,12", "1E3" and "-0,002".
TextTable capacitorTable()
{
    TextTable table(3, 420);
    const char *headings[] = {"t [s]", "U [V]", "I [A]"};
    for (int column = 0; column < 3; ++column)
        table.setCell(column, 0, headings[column]);
    for (int row = 1; row < 420; ++row) {
        table.setCell(0, row, "0," + std::to_string(row));
        table.setCell(1, row, "1E3");
        table.setCell(2, row, "-0,00" + std::to_string(row % 10));
    }
    return table;
}

// Headings only, so its bytes differ from the capacitor table's and an overwrite shows in the
// file.
TextTable rcTable()
{
    TextTable table(4, 420);
    const char *headings[] = {"t [s]", "Uz [V]", "Uc [V]", "Ur [V]"};
    for (int column = 0; column < 4; ++column)
        table.setCell(column, 0, headings[column]);
    return table;
}

QByteArray bytesOf(const TextTable &table)
{
    const std::string bytes = encodeTable(table);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// ... and presses Save; true when the dialog closed as accepted.
bool typeAndAccept(QFileDialog &dialog, const QString &folder, const QString &name, int filterEntry = -1)
{
    if (!test::typeName(dialog, folder, name, filterEntry))
        return false;
    static_cast<QDialog &>(dialog).accept();  // as the Save button does
    // The result is Accepted only when the dialog took the name; a folder's name opens that folder
    // instead, and this returns false.
    return dialog.result() == QDialog::Accepted;
}

class Export : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path(const QString &name) const { return folder_.filePath(name); }
    // Hidden and system entries are listed too, so any stray file left in the folder shows up in
    // the comparison.
    QStringList files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir folder_;
    QWidget tab_;
};

}  // namespace

TEST_F(Export, DialogAtFirstUse)
{
    // A home of our own, first without a documents folder, then with one.
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    // HOME points at the temporary folder, which has no documents folder yet, so the first dialog
    // can only open in this home.
    qputenv("HOME", folder_.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    QStringList folders;
    int runs = 0;
    TableExporter exporter([&](QFileDialog &dialog) {
        ++runs;
        EXPECT_EQ(dialog.objectName(), "SaveDialog1");
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.defaultSuffix(), "csv");
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Dzielony przecinkami (*.csv)", "Tekstowy (*.txt)"}));
        EXPECT_TRUE(dialog.selectedNameFilter().startsWith("Dzielony przecinkami"))
            << dialog.selectedNameFilter().toStdString();
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(dialog.testOption(QFileDialog::HideNameFilterDetails));
        EXPECT_TRUE(dialog.isSizeGripEnabled());
        EXPECT_FALSE(dialog.windowTitle().isEmpty());  // the toolkit's own "save" title
        if (auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            EXPECT_EQ(types->currentText(), "Dzielony przecinkami");
        }
        folders << QDir(dialog.directory()).absolutePath();
        // Returning false saves nothing, which is why no name or filter is remembered at the end.
        return false;
    });
    exporter.save(capacitorTable(), &tab_);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    exporter.save(capacitorTable(), &tab_);
    // XDG_CONFIG_HOME is put back only if it held a value before; otherwise it stays unset.
    qputenv("HOME", home);
    if (!config.isNull())
        qputenv("XDG_CONFIG_HOME", config);

    EXPECT_EQ(runs, 2);
    // The first dialog opens in the home folder; once the documents folder exists, the second
    // opens there.
    EXPECT_EQ(folders, (QStringList{QDir(folder_.path()).absolutePath(), QDir(documents).absolutePath()}));
    EXPECT_TRUE(exporter.lastFileName().isEmpty());
    EXPECT_TRUE(exporter.lastFilter().isEmpty());
}

TEST_F(Export, NameWithoutExtensionGetsTheFiltersOne)
{
    TableExporter exporter([&](QFileDialog &dialog) { return typeAndAccept(dialog, folder_.path(), "wyniki"); });
    exporter.save(capacitorTable(), &tab_);
    EXPECT_EQ(contents(path("wyniki.csv")), bytesOf(capacitorTable()));

    // Filter entry 1 is the text filter, so "tekst" gets ".txt", while "dane.dat" keeps its own
    // extension under the default filter.
    TableExporter text([&](QFileDialog &dialog) { return typeAndAccept(dialog, folder_.path(), "tekst", 1); });
    text.save(capacitorTable(), &tab_);
    EXPECT_EQ(contents(path("tekst.txt")), bytesOf(capacitorTable()));

    TableExporter own([&](QFileDialog &dialog) { return typeAndAccept(dialog, folder_.path(), "dane.dat"); });
    own.save(capacitorTable(), &tab_);
    EXPECT_EQ(contents(path("dane.dat")), bytesOf(capacitorTable()));
    EXPECT_EQ(files(), (QStringList{"dane.dat", "tekst.txt", "wyniki.csv"}));
}

TEST_F(Export, SecondTableIsOfferedTheFirstNameAndCancelChangesNothing)
{
    // A longer earlier file stands under the chosen name.
    {
        QFile earlier(path("tabela.txt"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // The old file is far longer than the table, so any part of it left at the end of the file
        // would break the comparison.
        earlier.write(QByteArray(50000, 'x'));
    }
    // The exporter keeps a single callback for its whole life; each step swaps in what the dialog
    // should do.
    std::function<bool(QFileDialog &)> next;
    TableExporter exporter([&](QFileDialog &dialog) { return next(dialog); });

    next = [&](QFileDialog &dialog) { return typeAndAccept(dialog, folder_.path(), "tabela", 1); };
    const TextTable capacitor = capacitorTable();
    exporter.save(capacitor, &tab_);
    EXPECT_EQ(contents(path("tabela.txt")), bytesOf(capacitor));
    EXPECT_EQ(exporter.lastFileName(), path("tabela.txt"));
    EXPECT_EQ(exporter.lastFilter(), "Tekstowy (*.txt)");

    // A cancel, after the user had typed another name and picked another filter.
    next = [&](QFileDialog &dialog) {
        // The second dialog offers the name that was saved last.
        EXPECT_EQ(dialog.selectedFiles(), QStringList{path("tabela.txt")});
        EXPECT_TRUE(test::typeName(dialog, folder_.path(), "inna", 0));
        dialog.reject();
        return false;
    };
    const TextTable rc = rcTable();
    // The copy shows that neither a cancelled save nor an accepted one changes the table it was
    // given.
    const TextTable rcBefore = rc;
    exporter.save(rc, &tab_);
    EXPECT_EQ(contents(path("tabela.txt")), bytesOf(capacitor));
    EXPECT_EQ(files(), QStringList{"tabela.txt"});
    EXPECT_EQ(rc, rcBefore);

    // The RC table's dialog offers the capacitor table's name and filter; accepting replaces it.
    next = [&](QFileDialog &dialog) {
        // The filter and the suffix come back together with the name, so accepting without typing
        // writes "tabela.txt".
        EXPECT_EQ(dialog.selectedFiles(), QStringList{path("tabela.txt")});
        EXPECT_TRUE(dialog.selectedNameFilter().startsWith("Tekstowy")) << dialog.selectedNameFilter().toStdString();
        EXPECT_EQ(dialog.defaultSuffix(), "txt");
        static_cast<QDialog &>(dialog).accept();  // as the Save button does
        return dialog.result() == QDialog::Accepted;
    };
    exporter.save(rc, &tab_);
    EXPECT_EQ(contents(path("tabela.txt")), bytesOf(rc));
    EXPECT_EQ(files(), QStringList{"tabela.txt"});
    EXPECT_EQ(rc, rcBefore);
}

TEST_F(Export, FailureIsThrownAndTheNameIsOfferedAgain)
{
    // A folder stands under the name "dane.csv", so typing that name opens the folder rather than
    // saving.
    ASSERT_TRUE(QDir(folder_.path()).mkdir("dane.csv"));
    std::function<bool(QFileDialog &)> next;
    TableExporter exporter([&](QFileDialog &dialog) { return next(dialog); });
    const auto failureOf = [&](const QString &typed) -> std::string {
        next = [&](QFileDialog &dialog) { return typeAndAccept(dialog, folder_.path(), typed); };
        return test::messageOf([&] { exporter.save(capacitorTable(), &tab_); });
    };

    // Typing a folder's name opens that folder, as in any save dialog; nothing is saved.
    EXPECT_EQ(failureOf("dane.csv"), "(no failure)");
    EXPECT_TRUE(exporter.lastFileName().isEmpty());
    EXPECT_EQ(failureOf("brak/tabela"), "Invalid filename");
    // The failed name, with its suffix added, is still remembered, so the user can correct it.
    EXPECT_EQ(exporter.lastFileName(), path("brak/tabela.csv"));
    // Nothing was created, neither a file nor the missing folder.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"dane.csv"});

    // The next dialog offers the name again; its folder does not exist, so the name alone.
    next = [&](QFileDialog &dialog) {
        const QStringList offered = dialog.selectedFiles();
        EXPECT_EQ(offered.size(), 1);
        EXPECT_TRUE(offered.value(0).endsWith("/tabela.csv")) << offered.value(0).toStdString();
        // The remembered name's folder does not exist, so the dialog offers only the file name, in
        // the folder it opens in.
        EXPECT_FALSE(offered.value(0).contains("brak")) << offered.value(0).toStdString();
        return false;
    };
    exporter.save(capacitorTable(), &tab_);
}

TEST_F(Export, RealDialogShownModallyAndDrivenByTheUser)
{
    // The program's own exporter: its dialog runs its event loop until the user answers.
    TableExporter exporter;
    bool seen = false;
    const auto answer = [&](bool save) {
        // save blocks while the dialog runs its own event loop, and a zero-delay timer fires
        // inside that loop once the dialog is showing.
        QTimer::singleShot(0, [&, save] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            EXPECT_EQ(dialog->objectName(), "SaveDialog1");
            if (save)
                typeAndAccept(*dialog, folder_.path(), "z_okna");
            else
                dialog->reject();
        });
    };
    // The first dialog is cancelled and nothing is saved; the second is given a name and saves it.
    answer(false);
    exporter.save(capacitorTable(), &tab_);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(files().isEmpty());

    seen = false;
    answer(true);
    exporter.save(capacitorTable(), &tab_);
    EXPECT_TRUE(seen);
    EXPECT_EQ(contents(path("z_okna.csv")), bytesOf(capacitorTable()));
}
