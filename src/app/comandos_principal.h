#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class TPageBuffer;
class Tcotizacion;
class TSecurityUser;

// The commands of the main window's menu and toolbar. Each opens its modal windows on the
// shared quotation objects, waits for them and releases them before it ends.
class ComandosPrincipal
{
public:
    // usuario gives the logged-in user once the security component has started; puedo_usar
    // whether the user may use the command of a control of the main window.
    ComandosPrincipal(QWidget *ventana, std::function<const TSecurityUser &()> usuario,
                      std::function<bool(const QString &control)> puedo_usar);

    // Cotización General
    void Nueva1Click();
    void Modificar1Click();
    void ModificarAceptadas2Click();
    void VerAcepadas1Click();
    void VerRechazadas1Click();
    void Eliminar1Click();
    void ImprimirRTF1Click();
    void Enviar1Click();
    void Responder1Click();
    void Prorrogar1Click();
    // Cotización Particular
    void Nueva2Click();
    void Modificacion1Click();
    void ModificarAceptadas1Click();
    void VerAceptadas1Click();
    void VerRechazadas2Click();
    void Eliminar2Click();
    void Enviar2Click();
    void Responder2Click();
    void Prorrogar2Click();
    void ReporteWord1Click();
    // Listados and Archivo
    void Listar1Click();
    void MostrarCotizPorCliente1Click();
    void Codigos1Click();
    void Configuracin1Click();

    // The commands on a quotation already chosen (the main window's home), without a picker.
    // Opening follows the editors' rule: read-only where the user may not modify it.
    void abro(int codigo, bool particular);
    void envio(int codigo, bool particular);
    void respondo(int codigo, bool particular);
    void prorrogo(int codigo, bool particular);
    void reporte(int codigo, bool particular);

private:
    // The chosen quotation's code; none when the picker is cancelled or nothing is chosen.
    std::optional<int> elijo_general(int estado_selec, const QString &titulo = {});
    std::optional<int> elijo_particular(int estado_selec, const QString &titulo = {},
                                        bool busco_ya = false);
    // Loads the quotation and opens its editor; nothing when it can no longer be loaded. A
    // quotation the user may not change opens read-only.
    void abro_general(int codigo, bool solo_ver);
    void abro_particular(int codigo, bool solo_ver);
    // Whether the user may change the loaded quotation: an accepted one through the command
    // "Modificar Aceptadas" of its kind, any other through "Modificar".
    bool puedo_modificar(const Tcotizacion &coti, bool particular) const;
    // The editors on the quotation already loaded; true when the user saved it.
    bool edito_general(bool alta, bool solo_ver);
    bool edito_particular(bool alta, bool solo_ver);
    void pido_aprobacion(std::optional<int> codigo, bool particular);
    // The quotation's document and the answer window, on the loaded quotation.
    void respondo(Tcotizacion &coti, std::unique_ptr<TPageBuffer> documento);
    void prorrogo_general(int padre);
    void prorrogo_particular(int codigo);
    void reporte_general(int codigo);
    void reporte_particular(int codigo);

    QWidget *ventana_;
    std::function<const TSecurityUser &()> usuario_;
    std::function<bool(const QString &control)> puedo_usar_;
};
