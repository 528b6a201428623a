/*
 * Builds a captioned group with one radio button per item, stacked vertically. Each button goes
 * into a QButtonGroup with its position as id, so the checked id is the group's value. The group's
 * idToggled is turned into click carrying the newly chosen index. setItemIndex checks buttons of
 * that same group, so a choice made in code also emits click.
 */
#include "tgrupo_radio.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TGrupoRadio::TGrupoRadio(const QString &titulo, const QStringList &items, QWidget *parent)
    : QGroupBox(titulo, parent), botones_(new QButtonGroup(this))
{
    auto *disposicion = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *boton = new QRadioButton(items.at(i), this);
        // The id is the item's index, which checkedId and button(indice) both rely on.
        botones_->addButton(boton, i);
        disposicion->addWidget(boton);
    }
    connect(botones_, &QButtonGroup::idToggled, this, [this](int indice, bool elegido) {
        // idToggled fires for both the button unchecked and the one checked; only the checked one
        // is announced.
        if (elegido)
            emit click(indice);
    });
}

int TGrupoRadio::itemIndex() const
{
    return botones_->checkedId();
}

void TGrupoRadio::setItemIndex(int indice)
{
    // An index with no button, such as -1, falls through to unchecking every button.
    if (QAbstractButton *boton = botones_->button(indice)) {
        boton->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; none is chosen only outside that rule.
    botones_->setExclusive(false);
    for (QAbstractButton *boton : botones_->buttons())
        boton->setChecked(false);
    botones_->setExclusive(true);
}

QAbstractButton *TGrupoRadio::boton(int indice) const
{
    return botones_->button(indice);
}
