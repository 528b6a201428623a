#include "coti_documento.h"

#include "tcoti_cliente.h"
#include "tpagebuffer.h"

CotiDocumento::CotiDocumento(QString dir_actual) : dir_actual_(std::move(dir_actual)) {}

std::unique_ptr<TPageBuffer> CotiDocumento::general(const Tcotizacion &)
{
    return std::make_unique<TPageBuffer>();
}

std::unique_ptr<TPageBuffer> CotiDocumento::particular(const Tcoti_cliente &)
{
    return std::make_unique<TPageBuffer>();
}
