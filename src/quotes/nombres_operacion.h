#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class TImpQuery;

// The catalogue names of a quotation row (operation type, operation, sub-operation, customs
// office), remembered for the length of one list fill so that repeated codes are looked up
// once.
class NombresOperacion
{
public:
    // The four names of the current row of q.
    QStringList de_fila(const TImpQuery &q);

private:
    QString aduana(int codigo);

    QHash<QString, QStringList> operaciones_;
    QHash<int, QString> aduanas_;
};
