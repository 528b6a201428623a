#pragma once

#include <QComboBox>
#include <QList>
#include <QString>

class ItemList;

// A name and the code it stands for.
struct TDatoComboImp
{
    int codigo = 0;
    QString nombre;
};

using TDatosComboImp = QList<TDatoComboImp>;

// A combo box that keeps a code with every name, shows the names sorted and, in its filtering
// mode, narrows its list to the names that contain what the user typed.
class TComboBoxImp : public QComboBox
{
    Q_OBJECT

public:
    explicit TComboBoxImp(QWidget *AOwner = nullptr);

    // The mode new combo boxes start in, for the whole program.
    static void setFiltradoPorDefecto(bool filtrado);

    TDatosComboImp Datos;

    void AddItem(const QString &s, int Cod = 0);
    // Every item of the list with its data as code.
    void AddStrings(const ItemList &Source);
    // Replaces the contents by a copy of another combo box's names and codes.
    void AddData(const TComboBoxImp &Source);
    // true: filtering mode; false: drop-down list completing what is typed.
    void SetSmart(bool Smart);
    bool Smart() const { return smart_; }
    // The code of the selected item; -1 when none is selected.
    int GetCodigo() const;
    void Clear();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void insertSorted(const TDatoComboImp &dato);
    void filtro(const QString &texto);

    bool smart_ = false;
};
