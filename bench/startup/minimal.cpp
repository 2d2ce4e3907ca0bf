// The measure of a bare Qt 6 Widgets start: an application object and one label, shown.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Vorneta"));
    label.resize(409, 402);
    label.show();
    return QApplication::exec();
}
