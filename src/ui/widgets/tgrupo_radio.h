#pragma once

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;

// A captioned group of radio buttons, one per item; the index of the chosen one is the value.
class TGrupoRadio : public QGroupBox
{
    Q_OBJECT

public:
    TGrupoRadio(const QString &titulo, const QStringList &items, QWidget *parent = nullptr);

    // -1 when none is chosen.
    int itemIndex() const;
    // Chooses the item (-1: none); a new choice is announced as a click.
    void setItemIndex(int indice);
    QAbstractButton *boton(int indice) const;

signals:
    // The chosen item changed, by the user or by setItemIndex.
    void click(int indice);

private:
    QButtonGroup *botones_;
};
