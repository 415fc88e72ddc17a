#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <array>
#include <string>

// The pictures live in a static library; make sure its resources are registered.
static void InitContentResources() {
    Q_INIT_RESOURCE(content);
#ifdef ORBIKA_DRAWN_PICTURES
    Q_INIT_RESOURCE(drawn);
#endif
}

namespace orbika {

namespace {

constexpr std::array<const char*, 12> kSignFiles = {
    "01-aries", "02-taurus",  "03-gemini",      "04-cancer",    "05-leo",      "06-virgo",
    "07-libra", "08-scorpio", "09-sagittarius", "10-capricorn", "11-aquarius", "12-pisces"};

// Every picture is read through this, so that the resources are registered first.
QString Resource(const QString& path) {
    static const bool registered = (InitContentResources(), true);
    Q_UNUSED(registered);
    return path;
}

#ifdef ORBIKA_DRAWN_PICTURES
// Where Qt's SVG module is not to be had, the build drew each picture to PNGs at the sizes
// ORBIKA_DRAWN_PICTURES lists (the windows' size at 1x, 1.5x and 2x), named after the SVG:
// ":/signs/05-leo.svg" became ":/signs/05-leo-300.png".
QPixmap RenderSvg(const QString& path, int size) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString stem = path.chopped(int(std::char_traits<char>::length(".svg")));
    QIcon icon;
    for (const int drawn : {ORBIKA_DRAWN_PICTURES})
        icon.addFile(Resource(QStringLiteral("%1-%2.png").arg(stem).arg(drawn)),
                     QSize(drawn, drawn));
    QPixmap pixmap = icon.pixmap(QSize(size, size), ratio);
    if (pixmap.size() != QSize(size, size) * ratio)
        pixmap = pixmap.scaled(QSize(size, size) * ratio, Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
#else
// Drawn by Qt's SVG image plugin, which loads the SVG library the first time a large picture is
// needed instead of at every start.
QPixmap RenderSvg(const QString& path, int size) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QImageReader reader(Resource(path), "svg");
    reader.setScaledSize(QSize(size, size) * ratio);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
#endif

} // namespace

QPixmap SignPicture(int signIndex, int size) {
    if (signIndex < 0 || signIndex >= int(kSignFiles.size()))
        return {};
    return RenderSvg(
        QStringLiteral(":/signs/%1.svg").arg(QLatin1String(kSignFiles[std::size_t(signIndex)])),
        size);
}

QPixmap SignDecoration(int signIndex, int size) {
    if (signIndex < 0 || signIndex >= int(kSignFiles.size()))
        return {};
    const QString path = Resource(QStringLiteral(":/decorations/%1.png")
                                      .arg(QLatin1String(kSignFiles[std::size_t(signIndex)])));
    if (!QFile::exists(path))
        return {};
    return QIcon(path).pixmap(QSize(size, size)); // picks the @2x file where the screen needs it
}

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(Resource(QStringLiteral(":/icons/orbika-%1.png").arg(size)),
                     QSize(size, size));
    return icon;
}

QPixmap AppIconPixmap(int size) {
    if (size <= 64)
        return AppIcon().pixmap(QSize(size, size));
    return RenderSvg(QStringLiteral(":/icons/orbika.svg"), size);
}

} // namespace orbika
