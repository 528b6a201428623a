/*
 * Walks a shown window's widgets breadth-first, descending only into children that have a layout
 * and skipping hidden widgets and separate windows. It records each label or button that is
 * smaller than its size hint, and each overlapping pair among the visible direct children of one
 * parent.
 */
#include "layout_checks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace {

QString name(const QWidget *widget)
{
    const QString text = widget->property("text").toString();
    // Gives the object name and the widget's text in quotes. Widgets with no text property get
    // empty quotes.
    return QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text.isEmpty() ? QString() : text);
}

bool shows_text(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) != nullptr
           || qobject_cast<const QAbstractButton *>(widget) != nullptr;
}

void check_size(const QWidget *widget, QStringList &problems)
{
    const QSize needed = widget->sizeHint();
    if (shows_text(widget) && (widget->width() < needed.width() || widget->height() < needed.height()))
        problems << QStringLiteral("%1 cut: %2x%3 of %4x%5")
                        .arg(name(widget))
                        .arg(widget->width())
                        .arg(widget->height())
                        .arg(needed.width())
                        .arg(needed.height());
}

void check_siblings(const QList<QWidget *> &siblings, QStringList &problems)
{
    for (qsizetype i = 0; i < siblings.size(); ++i) {
        for (qsizetype j = i + 1; j < siblings.size(); ++j) {
            // Each pair is compared once, with j > i. Geometries share the parent's coordinates
            // only among siblings, which is why only siblings are compared.
            if (siblings.at(i)->geometry().intersects(siblings.at(j)->geometry()))
                problems << QStringLiteral("%1 overlaps %2").arg(name(siblings.at(i)), name(siblings.at(j)));
        }
    }
}

}  // namespace

QStringList cut_or_crowded(const QWidget *window)
{
    QStringList problems;
    QList<const QWidget *> parents{window};
    while (!parents.isEmpty()) {
        const QWidget *parent = parents.takeFirst();
        QList<QWidget *> siblings;
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // A hidden child is skipped together with all of its descendants.
            if (!child->isVisible() || child->isWindow())
                continue;
            siblings << child;
            if (child->layout() != nullptr)  // a panel of controls, not a control's own parts
                parents << child;
            check_size(child, problems);
        }
        check_siblings(siblings, problems);
    }
    return problems;
}
