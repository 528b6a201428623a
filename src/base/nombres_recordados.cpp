/*
 * Caches busco_'s answer per code; even an empty name is stored, so busco_ is asked about each
 * code once.
 */
#include "nombres_recordados.h"

#include <utility>

NombresRecordados::NombresRecordados(std::function<QString(int codigo)> busco)
    : busco_(std::move(busco))
{
}

QString NombresRecordados::de(int codigo)
{
    auto encontrado = nombres_.constFind(codigo);
    if (encontrado == nombres_.cend())
        encontrado = nombres_.insert(codigo, busco_(codigo));
    return *encontrado;
}
