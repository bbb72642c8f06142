#pragma once
// "请选择": one text chosen from a list (the enumeration chooser of the property sheet). Items may
// carry a picture, drawn in front of the text.
#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace wf::ui {

class SelectStringsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SelectStringsDialog(QWidget* parent = nullptr);
    void setPrompt(const QString& text);                       // the group box caption
    void setItems(const QStringList& texts, const QList<QIcon>& icons = {});
    QString chosen() const;                                    // after OK
    QListWidget* list() const { return list_; }
    QPushButton* chooseButton() const { return choose_; }

private:
    QGroupBox* box_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* choose_ = nullptr;
};

}  // namespace wf::ui
