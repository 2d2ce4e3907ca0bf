// Makes the help's keyword index for the program from the help project while the program builds:
//   helpkeywords <vorneta.qhp> <folder>/help/keywords.h
// The header lists every <keyword name=".." ref=".."/> of the project, in its order, and the root
// of the help's pages (qthelp://<namespace>/<virtualFolder>/), so that the help viewer finds the
// page of a keyword without reading the built help file. A project that is not well-formed XML,
// or that lacks any of these, stops the build with a message saying where; the header is then
// left as it was.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>

namespace {

QString projectName;

[[noreturn]] void stop(const QString &message)
{
    std::fprintf(stderr, "helpkeywords: %s: %s\n", qPrintable(projectName), qPrintable(message));
    std::exit(1);
}

[[noreturn]] void stopAt(const QXmlStreamReader &xml, const QString &message)
{
    stop(QStringLiteral("line %1, column %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(message));
}

// The text as a C++ string literal in UTF-8: quotes and backslashes escaped, control characters
// (which only a character reference can put into an attribute) written as octal escapes.
QByteArray cppLiteral(const QString &text)
{
    QByteArray literal = "\"";
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            literal += '\\' + QByteArray(1, c);
        else if (byte < 0x20 || byte == 0x7f)
            literal += '\\' + QByteArray::number(byte, 8).rightJustified(3, '0');
        else
            literal += c;
    }
    return literal + '"';
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: helpkeywords <project.qhp> <keywords.h>\n");
        return 2;
    }
    projectName = QString::fromLocal8Bit(argv[1]);
    QFile project(projectName);
    if (!project.open(QIODevice::ReadOnly))
        stop(project.errorString());

    QString helpNamespace;
    QString folder;
    QByteArray entries;
    QXmlStreamReader xml(&project);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("namespace") && helpNamespace.isEmpty()) {
            helpNamespace = xml.readElementText().trimmed();
        } else if (xml.name() == QLatin1String("virtualFolder") && folder.isEmpty()) {
            folder = xml.readElementText().trimmed();
        } else if (xml.name() == QLatin1String("keyword")) {
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            const QString ref = xml.attributes().value(QLatin1String("ref")).toString();
            if (name.isEmpty() || ref.isEmpty())
                stopAt(xml, QStringLiteral("a <keyword> needs a name and a ref"));
            entries += "    {" + cppLiteral(name) + ", " + cppLiteral(ref) + "},\n";
        }
    }
    if (xml.hasError())
        stopAt(xml, xml.errorString());
    if (helpNamespace.isEmpty())
        stop(QStringLiteral("no <namespace>"));
    if (folder.isEmpty())
        stop(QStringLiteral("no <virtualFolder>"));
    if (entries.isEmpty())
        stop(QStringLiteral("no keywords"));

    const QByteArray root = cppLiteral(QStringLiteral("qthelp://%1/%2/").arg(helpNamespace, folder));
    const QByteArray header =
        "// The help's keyword index, made by tools/helpkeywords.cpp from help/vorneta.qhp while the\n"
        "// program builds: change those, not this file.\n"
        "#pragma once\n"
        "\n"
        "namespace vorneta::helpindex {\n"
        "\n"
        "// The help's pages are found under this root: qthelp://<namespace>/<virtual folder>/.\n"
        "inline constexpr char root[] = "
        + root
        + ";\n"
          "\n"
          "struct Keyword\n"
          "{\n"
          "    const char *name;  // as the index lists it\n"
          "    const char *ref;   // its page, relative to the root, with its anchor if it has one\n"
          "};\n"
          "\n"
          "inline constexpr Keyword keywords[] = {\n"
        + entries
        + "};\n"
          "\n"
          "}  // namespace vorneta::helpindex\n";

    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(header) != header.size() || !out.commit()) {
        std::fprintf(stderr, "helpkeywords: cannot write %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
