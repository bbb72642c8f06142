#pragma once
// One project on the recent-projects page: a large image and the project's full name; it turns
// red while pointed at and asks to open its project when clicked.
#include <QLabel>
#include <QString>

namespace wf::ui {

class RecentEntry : public QLabel {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;

    RecentEntry(const QString& fullName, QWidget* parent);
    const QString& fullName() const { return fullName_; }

signals:
    void clicked(const QString& fullName);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHot(bool hot);

    QString fullName_;
    QPixmap image_;
};

}  // namespace wf::ui
