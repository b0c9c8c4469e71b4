// Build tool: renders the application's SVG icon into a PNG of a given size,
// for the icon theme's fixed-size directories.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "gebruik: %s BRON.svg DOEL.png GROOTTE\n", argv[0]);
    return 2;
  }
  // No display is needed to paint into an image.
  if (!std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const int grootte = std::atoi(argv[3]);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid() || grootte <= 0) {
    std::fprintf(stderr, "%s: kan %s niet lezen\n", argv[0], argv[1]);
    return 1;
  }
  QImage beeld(grootte, grootte, QImage::Format_ARGB32_Premultiplied);
  beeld.fill(Qt::transparent);
  {
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
  }
  if (!beeld.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "%s: kan %s niet schrijven\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
