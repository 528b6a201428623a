/*
 * Defines the seven shared quotation object pointers, each null until something assigns it.
 */
#include "cotizaciones_globales.h"

Tcotizacion *Cotizacion = nullptr;
Tcotizacion *Cotizacion2 = nullptr;
Tcoti_cliente *CotiCliente = nullptr;
Tautorizaciones *Autorizaciones = nullptr;
Tno_aceptacion *NoAceptacion = nullptr;
Tlista_cotis *ListaCotis = nullptr;
Tvariables *Variables = nullptr;
