/*
 * Paints the application icon at run time as a bold white "W" on a blue rounded square, at 16, 32
 * and 64 pixels in one QIcon.
 */
#include "workbench/ui/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace wf::ui {

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x2A, 0x5C, 0xAA));
        p.setPen(Qt::NoPen);
        // The corner radius is a sixth of the side, about 5.3 at 32 px.
        p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        QFont f;
        f.setBold(true);
        // The letter is three quarters of the side, so 48 px at 64.
        f.setPixelSize(size * 3 / 4);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("W"));
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace wf::ui
