// Build tool: renders each SVG picture of the program into PNG files of the
// sizes a tool bar, a title bar and a task bar ask for, and writes the
// resource file that lists them. The program then shows its pictures
// without loading the SVG renderer at start.
//   telk_iconrender OUT_DIR QRC_NAME SVG...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

const int kSizes[] = {16, 24, 32, 48, 64};

bool Render(const QString& svg, const QString& png, int size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(png, "PNG");
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: telk_iconrender OUT_DIR QRC_NAME SVG...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("icons"));
    QFile qrc(out.filePath(QString::fromLocal8Bit(argv[2])));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (int i = 3; i < argc; ++i) {
        const QString svg = QString::fromLocal8Bit(argv[i]);
        const QString base = QFileInfo(svg).completeBaseName();
        for (const int size : kSizes) {
            const QString name = QStringLiteral("icons/%1-%2.png").arg(base).arg(size);
            if (!Render(svg, out.filePath(name), size)) {
                std::fprintf(stderr, "telk_iconrender: cannot render %s\n", argv[i]);
                return 1;
            }
            list << "  <file>" << name << "</file>\n";
        }
    }
    list << "</qresource>\n</RCC>\n";
    list.flush();
    return qrc.error() == QFileDevice::NoError && qrc.flush() ? 0 : 1;
}
