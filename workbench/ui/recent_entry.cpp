/*
 * Draws one recent project as a label: the full name follows eight spaces, and the image is
 * painted over that gap after the label itself has painted. Entering and leaving with the pointer
 * switches the text colour. A left-button release inside the label emits clicked with the full
 * name.
 */
#include "workbench/ui/recent_entry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace wf::ui {

RecentEntry::RecentEntry(const QString& fullName, QWidget* parent) : QLabel(parent), fullName_(fullName) {
    // Eight blanks leave room for the image drawn at (16, 6).
    setText(QString(8, QLatin1Char(' ')) + fullName);
    setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(13);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(kHeight);
    setIndent(20);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    image_ = QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32);
    setToolTip(fullName);
    setHot(false);
}

void RecentEntry::setHot(bool hot) {
    QPalette p = palette();
    // Hot text is red; otherwise the text takes the application palette's highlight colour.
    p.setColor(QPalette::WindowText, hot ? QColor(Qt::red) : QApplication::palette().color(QPalette::Highlight));
    setPalette(p);
}

void RecentEntry::enterEvent(QEnterEvent* event) {
    setHot(true);
    QLabel::enterEvent(event);
}

void RecentEntry::leaveEvent(QEvent* event) {
    setHot(false);
    QLabel::leaveEvent(event);
}

void RecentEntry::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label, after the press was dragged off it, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(fullName_);
    QLabel::mouseReleaseEvent(event);
}

void RecentEntry::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(16, 6, image_);
}

}  // namespace wf::ui
