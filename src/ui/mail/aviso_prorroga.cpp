/*
 * Lists the particular quotations derived from general quotation padre and offers their authors
 * the extension notice in a TEnvio window.
 */
#include "aviso_prorroga.h"

#include "cotizaciones_globales.h"
#include "globales.h"
#include "paginas_correo.h"
#include "tcotizacion.h"
#include "tenvio.h"
#include "tlista_cotis.h"
#include "tusuario.h"

AvisoProrroga::AvisoProrroga(const TSecurityUser &usuario, QWidget *padre)
    : usuario_(usuario), padre_(padre)
{
}

bool AvisoProrroga::envio(int padre)
{
    // The derived quotations are loaded into the shared ListaCotis, which the loop below reads.
    ListaCotis->cargo_clientes_con_padre(padre);
    if (ListaCotis->count() == 0)
        return false;
    const QString nombre_padre = Cotizacion->doy_nombre(padre);
    TEnvio ventana(usuario_, dir_html, padre_);
    Tusuario autor(DbCoti);
    for (int i = 0; i < ListaCotis->count(); ++i) {
        const Titem_lista_cotis &derivada = ListaCotis->getitem(i);
        const QString pagina =
            PaginasCorreo::aviso_extension(derivada.nombre, derivada.cliente, nombre_padre);
        autor.cargo(derivada.usuario);
        // There is one row per derived quotation, so an author of several gets several rows; false
        // leaves each row unticked.
        ventana.agrego(mensaje{autor.mail, autor.nombre, pagina}, false);
    }
    // These flags select the notification mode of EnvioCotizacion.
    ventana.notificacion = true;
    ventana.particular = false;
    ventana.exec();
    // True means the window was shown, whatever was sent.
    return true;
}
