/*
 * Draws the four 16×16 object-list images with QPainter on transparent pixmaps and hands them out
 * as icons, built once and cached in a function-local array on first use.
 */
#include "workbench/ui/object_icons.h"

#include <QPainter>
#include <QPixmap>

namespace wf::ui {

namespace {

constexpr int kSize = 16;

// A small grid for tables (a dashed one for views), a bar for fields, a key for key fields.
QPixmap draw(NodeImage image) {
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // Only the key image has a curve; the table, view and field shapes are straight lines that
    // stay crisp without antialiasing.
    p.setRenderHint(QPainter::Antialiasing, image == NodeImage::KeyField);
    switch (image) {
        case NodeImage::Table:
        case NodeImage::View: {
            // Tables get a solid blue frame and views a dotted green one; the header strip and
            // grid lines reuse the frame colour.
            const QColor frame = image == NodeImage::Table ? QColor(0x2A, 0x5C, 0xAA) : QColor(0x2E, 0x8B, 0x57);
            p.setPen(QPen(frame, 1, image == NodeImage::Table ? Qt::SolidLine : Qt::DotLine));
            p.setBrush(QColor(0xF4, 0xF8, 0xFF));
            p.drawRect(1, 2, 13, 11);
            // The filled strip stands for the header row, and the two lines below it mark the grid
            // cells.
            p.fillRect(2, 3, 12, 3, frame);
            p.setPen(frame);
            p.drawLine(1, 9, 14, 9);
            p.drawLine(7, 6, 7, 13);
            break;
        }
        case NodeImage::Field:
            p.setPen(QColor(0x55, 0x55, 0x55));
            p.setBrush(QColor(0xFF, 0xF3, 0xC4));
            p.drawRect(2, 5, 11, 6);
            break;
        case NodeImage::KeyField: {
            const QColor gold(0xC8, 0x96, 0x00);
            p.setPen(QPen(gold, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(5, 8), 3, 3);
            p.drawLine(8, 8, 14, 8);
            p.drawLine(12, 8, 12, 11);
            p.drawLine(14, 8, 14, 11);
            break;
        }
    }
    return pm;
}

}  // namespace

QIcon objectNodeIcon(NodeImage image) {
    // Built once, on the first call, which therefore has to happen after the GUI application
    // exists. The array is indexed by the enum's numeric value, so its order must follow
    // NodeImage.
    static const QIcon icons[] = {QIcon(draw(NodeImage::Table)), QIcon(draw(NodeImage::View)),
                                  QIcon(draw(NodeImage::Field)), QIcon(draw(NodeImage::KeyField))};
    return icons[static_cast<int>(image)];
}

}  // namespace wf::ui
