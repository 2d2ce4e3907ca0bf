// The help file: its sources hang together, and the collection the build made from them answers
// every keyword the program and a pupil ask for with a page that exists.

#include "app/ui/assistanthelpviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Both paths come from compile definitions: one is the folder of the help project's sources, the
// other is where the build puts the generated collection and help file.
const QString kSourceDir = QStringLiteral(VORNETA_HELP_SOURCE_DIR);
const QString kBuildDir = QStringLiteral(VORNETA_HELP_BUILD_DIR);

// The keywords the program asks for (the window's "1" and TrackBar1's "gdgdgdg") and the words
// a pupil or a teacher looks up (a lesson's message begins "Plik lekcji"), each with the page it
// must lead to.
const std::map<QString, QString> kRequiredKeywords = {
    {QStringLiteral("1"), QStringLiteral("index.html")},
    {QStringLiteral("gdgdgdg"), QStringLiteral("prawo-ohma.html")},
    {QStringLiteral("prawo Ohma"), QStringLiteral("prawo-ohma.html")},
    {QStringLiteral("węzeł"), QStringLiteral("prawo-kirchhoffa-1.html")},
    {QStringLiteral("I prawo Kirchhoffa"), QStringLiteral("prawo-kirchhoffa-1.html")},
    {QStringLiteral("oczko"), QStringLiteral("prawo-kirchhoffa-2.html")},
    {QStringLiteral("II prawo Kirchhoffa"), QStringLiteral("prawo-kirchhoffa-2.html")},
    {QStringLiteral("moc czynna"), QStringLiteral("pomiar-mocy.html")},
    {QStringLiteral("moc bierna"), QStringLiteral("pomiar-mocy.html")},
    {QStringLiteral("moc pozorna"), QStringLiteral("pomiar-mocy.html")},
    {QStringLiteral("stała czasowa"), QStringLiteral("ladowanie-kondensatora.html")},
    {QStringLiteral("kondensator"), QStringLiteral("ladowanie-kondensatora.html")},
    {QStringLiteral("obwód RC"), QStringLiteral("obwod-rc.html")},
    {QStringLiteral("wykres"), QStringLiteral("wykresy.html")},
    {QStringLiteral("CSV"), QStringLiteral("zapis-tabeli.html")},
    {QStringLiteral("Zapis tabeli"), QStringLiteral("zapis-tabeli.html")},
    {QStringLiteral("separator dziesiętny"), QStringLiteral("liczby.html")},
    {QStringLiteral("is not a valid floating point value"), QStringLiteral("komunikaty.html")},
    {QStringLiteral("Floating point division by zero"), QStringLiteral("komunikaty.html")},
    {QStringLiteral("File access denied"), QStringLiteral("zapis-tabeli.html")},
    {QStringLiteral("lekcja"), QStringLiteral("lekcje.html")},
    {QStringLiteral("Plik lekcji"), QStringLiteral("lekcje.html")},
    {QStringLiteral("--no-splash"), QStringLiteral("lekcje.html")},
};

// One page of each tab, in the order of the tabs.
const QStringList kTabPages = {
    QStringLiteral("prawo-ohma.html"),
    QStringLiteral("prawo-kirchhoffa-1.html"),
    QStringLiteral("prawo-kirchhoffa-2.html"),
    QStringLiteral("pomiar-mocy.html"),
    QStringLiteral("ladowanie-kondensatora.html"),
    QStringLiteral("obwod-rc.html"),
};

// A reference split at its first '#': the page file, and the anchor after it, which is empty when
// there is none.
struct Link
{
    QString file;
    QString anchor;
};

// "prawo-ohma.html#regulacja-pradu" gives file "prawo-ohma.html" and anchor "regulacja-pradu". A
// ref that starts with '#' gives an empty file.
Link splitRef(const QString &ref)
{
    const qsizetype hash = ref.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return {ref, {}};
    return {ref.left(hash), ref.mid(hash + 1)};
}

// What the help project declares.
struct Project
{
    // Compared by the tests with the host of the viewer's start page URL.
    QString helpNamespace;
    QString virtualFolder;
    // The ref of every section element in document order, nested sections included, since the
    // reader visits every start element.
    QStringList tocRefs;
    // Kept as a vector rather than a map, so a repeated name stays visible to the duplicate check.
    std::vector<std::pair<QString, QString>> keywords;  // name, ref
    // Names relative to kSourceDir, as written in the file elements.
    QStringList files;
};

// Streams vorneta.qhp once and takes elements by name wherever they occur, without checking how
// they nest. A missing or malformed file is only an EXPECT failure, so the caller gets a partly or
// wholly empty Project and its own checks fail afterwards.
Project readProject()
{
    QFile file(kSourceDir + QStringLiteral("/vorneta.qhp"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "vorneta.qhp";
    Project project;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("namespace"))
            project.helpNamespace = xml.readElementText();
        else if (name == QLatin1String("virtualFolder"))
            project.virtualFolder = xml.readElementText();
        else if (name == QLatin1String("section"))
            project.tocRefs << xml.attributes().value(QLatin1String("ref")).toString();
        else if (name == QLatin1String("keyword"))
            project.keywords.emplace_back(xml.attributes().value(QLatin1String("name")).toString(),
                                          xml.attributes().value(QLatin1String("ref")).toString());
        else if (name == QLatin1String("file"))
            project.files << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return project;
}

// A page that cannot be opened reads as an empty string. anchorsOf and hrefsOf then find nothing,
// and the calling check fails instead of the test stopping.
QString readPage(const QString &name)
{
    QFile file(kSourceDir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QSet<QString> anchorsOf(const QString &html)
{
    QSet<QString> anchors;
    // An id or name attribute counts as an anchor only when whitespace precedes it. The expression
    // is static, so it is compiled once for all pages.
    static const QRegularExpression id(QStringLiteral(R"re(\s(?:id|name)="([^"]+)")re"));
    for (const auto &match : id.globalMatch(html))
        anchors.insert(match.captured(1));
    return anchors;
}

QStringList hrefsOf(const QString &html)
{
    QStringList hrefs;
    // Unlike the anchor pattern, this one also captures an empty href, which then goes to resolves
    // like any other.
    static const QRegularExpression href(QStringLiteral(R"re(\shref="([^"]*)")re"));
    for (const auto &match : href.globalMatch(html))
        hrefs << match.captured(1);
    return hrefs;
}

// Whether ref names a page of the project and, when it has an anchor, an anchor in that page.
::testing::AssertionResult resolves(const Project &project, const QString &ref)
{
    // The page must be listed in the project, not merely present on disk. The anchor is searched
    // in the source page, which is read again for every ref.
    const Link link = splitRef(ref);
    if (!project.files.contains(link.file))
        return ::testing::AssertionFailure() << "no page " << link.file.toStdString();
    if (!link.anchor.isEmpty() && !anchorsOf(readPage(link.file)).contains(link.anchor))
        return ::testing::AssertionFailure()
            << "no anchor " << link.anchor.toStdString() << " in " << link.file.toStdString();
    return ::testing::AssertionSuccess();
}

// Checks both directions between vorneta.qhp and the source folder: each listed file exists, and
// every .html and .css file in the folder is listed.
TEST(HelpSources, EveryFileOfTheProjectExistsAndEveryPageIsInIt)
{
    const Project project = readProject();
    for (const QString &file : project.files)
        EXPECT_TRUE(QFileInfo(kSourceDir + QLatin1Char('/') + file).isFile()) << file.toStdString();
    const QStringList pages =
        QDir(kSourceDir).entryList({QStringLiteral("*.html"), QStringLiteral("*.css")}, QDir::Files);
    for (const QString &page : pages)
        EXPECT_TRUE(project.files.contains(page)) << page.toStdString() << " is not in vorneta.qhp";
    // The start page URL must have the project's namespace as its host. The folder "doc" is fixed
    // here, so any other virtualFolder fails.
    EXPECT_EQ(project.helpNamespace + QLatin1Char('/') + project.virtualFolder,
              QUrl(vorneta::AssistantHelpViewer::startPage()).host() + QLatin1String("/doc"));
}

TEST(HelpSources, ContentsAndKeywordsLeadToPagesAndAnchorsThatExist)
{
    const Project project = readProject();
    // An ASSERT, so that a project that was not read cannot pass with nothing checked.
    ASSERT_FALSE(project.tocRefs.isEmpty());
    for (const QString &ref : project.tocRefs)
        EXPECT_TRUE(resolves(project, ref)) << "contents entry " << ref.toStdString();
    ASSERT_FALSE(project.keywords.empty());
    for (const auto &[name, ref] : project.keywords)
        EXPECT_TRUE(resolves(project, ref)) << "keyword " << name.toStdString();
}

// Names are compared case-folded, so "CSV" and "csv" count as the same keyword given twice.
TEST(HelpSources, EveryKeywordIsOneEntrySoThatItNeverAsksToChooseATopic)
{
    QSet<QString> seen;
    for (const auto &[name, ref] : readProject().keywords) {
        EXPECT_FALSE(name.trimmed().isEmpty());
        EXPECT_FALSE(seen.contains(name.toCaseFolded())) << "twice: " << name.toStdString();
        seen.insert(name.toCaseFolded());
    }
}

TEST(HelpSources, TheProgramsKeywordsAndThePupilsWordsLeadToTheirPages)
{
    std::map<QString, QString> keywords;
    // A later duplicate would overwrite an earlier one here; the test above catches duplicates.
    // Only the file part of the ref is compared, so the anchor is free.
    for (const auto &[name, ref] : readProject().keywords)
        keywords[name] = splitRef(ref).file;
    for (const auto &[name, page] : kRequiredKeywords) {
        // Stops at the first missing keyword, before the lookup below would insert an empty entry
        // for it.
        ASSERT_TRUE(keywords.count(name)) << "missing keyword " << name.toStdString();
        EXPECT_EQ(keywords[name], page) << name.toStdString();
    }
}

TEST(HelpSources, NoPageLinksToAPageOrAnchorThatDoesNotExist)
{
    const Project project = readProject();
    for (const QString &file : project.files) {
        if (!file.endsWith(QLatin1String(".html")))
            continue;
        const QString html = readPage(file);
        // Matched as literal text, so each page must declare its encoding with exactly this tag.
        EXPECT_TRUE(html.contains(QLatin1String("<meta charset=\"utf-8\">"))) << file.toStdString();
        for (QString href : hrefsOf(html)) {
            // Catches https too. Pages may link only inside the help.
            ASSERT_FALSE(href.startsWith(QLatin1String("http")))
                << file.toStdString() << " links outside the help: " << href.toStdString();
            // An anchor of the same page gets this page's file name in front, so that resolves
            // looks for it here.
            if (href.startsWith(QLatin1Char('#')))
                href.prepend(file);
            EXPECT_TRUE(resolves(project, href)) << "in " << file.toStdString();
        }
    }
}

TEST(HelpSources, TheStartPageLeadsToEveryTabsPageAndEachTabPageBackToIt)
{
    const QStringList fromStart = hrefsOf(readPage(QStringLiteral("index.html")));
    for (const QString &page : kTabPages) {
        EXPECT_TRUE(fromStart.contains(page)) << page.toStdString();
        // Each tab page must also link back to the start page and carry a "komunikaty" anchor.
        EXPECT_TRUE(hrefsOf(readPage(page)).contains(QStringLiteral("index.html"))) << page.toStdString();
        // Every tab's page says what can go wrong there.
        EXPECT_TRUE(anchorsOf(readPage(page)).contains(QStringLiteral("komunikaty"))) << page.toStdString();
    }
}

// The built files, read with Qt's help engine from copies in a folder of their own: each
// collection with the help file beside it, as they are installed.
class HelpCollection : public ::testing::Test
{
protected:
    // Index 0 is the build folder and index 1 its install subfolder. SetUp, copy and engine all
    // use the same index.
    static const inline QString kDirs[] = {kBuildDir, kBuildDir + QStringLiteral("/install")};

    // Copies each collection and help file into its own numbered folder of the temporary
    // directory. The engine therefore opens only copies, and each collection can find only the
    // help file beside it. A file that was not built fails the copy and stops the test.
    void SetUp() override
    {
        ASSERT_TRUE(copies_.isValid());
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(QDir(copies_.path()).mkpath(QString::number(i)));
            for (const QString &name : {QStringLiteral("vorneta.qhc"), QStringLiteral("vorneta.qch")}) {
                ASSERT_TRUE(QFile::copy(kDirs[i] + QLatin1Char('/') + name, copy(i, name)))
                    << (kDirs[i] + QLatin1Char('/') + name).toStdString() << " was not built";
            }
        }
    }

    QString copy(int i, const QString &name) const
    {
        return copies_.filePath(QString::number(i) + QLatin1Char('/') + name);
    }

    // The help engine on collection i, read only.
    std::unique_ptr<QHelpEngineCore> engine(int i) const
    {
        // setReadOnly comes before setupData, so the engine treats the copy as read only from the
        // start.
        auto engine = std::make_unique<QHelpEngineCore>(copy(i, QStringLiteral("vorneta.qhc")));
        engine->setReadOnly(true);
        // A failed setup is only an EXPECT: the engine is still returned, and the later checks
        // show what is missing.
        EXPECT_TRUE(engine->setupData()) << engine->error().toStdString();
        return engine;
    }

    // QTemporaryDir removes the folder and the copies when the fixture is destroyed.
    QTemporaryDir copies_;
};

TEST_F(HelpCollection, EveryRequiredKeywordResolvesToAPageWithContent)
{
    // Only the built collection is checked here. Each required keyword must give exactly one
    // topic, on the expected page, whose file holds more than 100 bytes.
    const auto help = engine(0);
    for (const auto &[name, page] : kRequiredKeywords) {
        const QList<QHelpLink> topics = help->documentsForKeyword(name);
        ASSERT_FALSE(topics.isEmpty()) << "keyword " << name.toStdString() << " is not in the index";
        EXPECT_EQ(topics.size(), 1) << "keyword " << name.toStdString() << " has more than one topic";
        EXPECT_EQ(topics.first().url.fileName(), page) << name.toStdString();
        // The fragment is removed because fileData looks up a whole file, not a place in it.
        EXPECT_GT(help->fileData(topics.first().url.adjusted(QUrl::RemoveFragment)).size(), 100) << name.toStdString();
    }
    // The start page, the topic of context 0 and the viewer's home.
    EXPECT_GT(help->fileData(QUrl(vorneta::AssistantHelpViewer::startPage())).size(), 100);
    // Exactly one documentation is registered, under the namespace taken from the start page's
    // host.
    EXPECT_EQ(help->registeredDocumentations(), QStringList{QUrl(vorneta::AssistantHelpViewer::startPage()).host()});
}

TEST_F(HelpCollection, TheViewersKeywordIndexGivesThePageTheCollectionsIndexGivesForEveryKeyword)
{
    EXPECT_EQ(vorneta::AssistantHelpViewer::pageForKeyword(QStringLiteral("1")),
              vorneta::AssistantHelpViewer::startPage());
    // The program's fixed keyword is checked against a full URL, anchor included. The loop below
    // compares only paths.
    EXPECT_EQ(vorneta::AssistantHelpViewer::pageForKeyword(QStringLiteral("gdgdgdg")),
              QStringLiteral("qthelp://vorneta.pomoc/doc/prawo-ohma.html#regulacja-pradu"));
    for (const auto &[name, page] : kRequiredKeywords) {
        const QUrl url(vorneta::AssistantHelpViewer::pageForKeyword(name));
        EXPECT_EQ(url.path(), QStringLiteral("/doc/") + page) << name.toStdString();
    }
    EXPECT_EQ(vorneta::AssistantHelpViewer::pageForKeyword(QStringLiteral("nieznane")), QString());
    // The lookup is case sensitive: the upper-case form gives an empty string, just like an
    // unknown word.
    EXPECT_EQ(vorneta::AssistantHelpViewer::pageForKeyword(QStringLiteral("GDGDGDG")), QString());

    // Every keyword of the project, in both collections; the index is made from the project
    // by the build, the collections by Qt's help generator.
    const Project project = readProject();
    ASSERT_FALSE(project.keywords.empty());
    // For every keyword of the project, each collection must give exactly one topic. That topic
    // must match the viewer's own index and the URL built from namespace, virtual folder and the
    // ref as written, anchor included.
    for (int i = 0; i < 2; ++i) {
        const auto help = engine(i);
        for (const auto &[name, ref] : project.keywords) {
            const QList<QHelpLink> topics = help->documentsForKeyword(name);
            ASSERT_EQ(topics.size(), 1) << name.toStdString();
            EXPECT_EQ(vorneta::AssistantHelpViewer::pageForKeyword(name), topics.first().url.toString())
                << name.toStdString();
            EXPECT_EQ(topics.first().url.toString(),
                      QStringLiteral("qthelp://%1/%2/%3").arg(project.helpNamespace, project.virtualFolder, ref));
        }
    }
}

TEST_F(HelpCollection, BothCollectionsRegisterTheHelpFileBesideThemWithTheirOwnCacheFolders)
{
    QString caches[2];
    for (int i = 0; i < 2; ++i) {
        const auto help = engine(i);
        EXPECT_EQ(help->registeredDocumentations(), QStringList{QStringLiteral("vorneta.pomoc")});
        // Registered by a path relative to the collection: the copy finds the copy beside it,
        // so that the two can be installed together anywhere.
        EXPECT_EQ(QFileInfo(help->documentationFileName(QStringLiteral("vorneta.pomoc"))).canonicalFilePath(),
                  QFileInfo(copy(i, QStringLiteral("vorneta.qch"))).canonicalFilePath());
        // Each collection's default homepage must be the viewer's start page.
        EXPECT_EQ(help->customValue(QStringLiteral("defaultHomepage")).toString(),
                  vorneta::AssistantHelpViewer::startPage());
        caches[i] = help->customValue(QStringLiteral("CacheDirectory")).toString();
    }
    EXPECT_FALSE(caches[0].isEmpty());
    // The two collections need distinct cache folders, so the built and installed ones never share
    // a cache.
    EXPECT_NE(caches[0], caches[1]);
}

}  // namespace

int main(int argc, char **argv)
{
    // Created before the tests run, so an application object exists while the help engines are
    // used.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
