/*
 * Builds the lines of the proposal strip. proposalText words a lookup or a detail-table proposal
 * from its fields. showProposals empties the strip's layout, then adds a heading and one line of
 * text and button per proposal, and each button calls accept with its own proposal.
 */
#include "workbench/ui/proposal_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QWidget>

#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

// The pressed button may be among the lines: they leave the strip at once and die later.
void clearLayout(QLayout* layout) {
    // takeAt(0) is called until the layout is empty, and every layout item is freed whether or not
    // it holds a widget.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}

}  // namespace

QString proposalText(const RelationProposal& p) {
    if (p.kind == RelationProposal::Kind::Lookup)
        return QStringLiteral("%1 从 %2 下拉选取: 显示 %3, 保存 %4")
            .arg(qs(p.field), qs(p.refTable), qs(p.displayField), qs(p.refField));
    // Any kind other than Lookup is worded as a detail table, and the table name fills both %1
    // places.
    return QStringLiteral("%1 作为 %2 的明细表: %1.%3 = %2.%4").arg(qs(p.table), qs(p.refTable), qs(p.field), qs(p.refField));
}

void showProposals(QWidget* strip, const std::vector<RelationProposal>& proposals,
                   const std::function<void(const RelationProposal&)>& accept) {
    QLayout* column = strip->layout();
    clearLayout(column);
    column->setContentsMargins(4, 2, 4, 2);
    strip->setVisible(!proposals.empty());
    if (proposals.empty()) return;
    column->addWidget(new QLabel(QStringLiteral("数据库外键建议:"), strip));
    for (const RelationProposal& p : proposals) {
        auto* line = new QWidget(strip);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        auto* text = new QLabel(proposalText(p), line);
        text->setWordWrap(true);
        auto* take = new QPushButton(QStringLiteral("采用"), line);
        take->setObjectName(QStringLiteral("btnAcceptProposal"));
        take->setToolTip(qs(p.Id()));
        // The lambda copies the proposal, so it stays valid after the caller's vector is gone; the
        // connection ends when the button is deleted.
        QObject::connect(take, &QPushButton::clicked, strip, [accept, p] { accept(p); });
        row->addWidget(text, 1);
        row->addWidget(take);
        column->addWidget(line);
    }
}

}  // namespace wf::ui
