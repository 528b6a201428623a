#pragma once

#include "consulta_inicio.h"
#include "tdatetime.h"

#include <QElapsedTimer>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class DBConn;
class QAction;
class QLineEdit;
class QStackedWidget;
class QTimer;
class SeccionInicio;

// The main window's home: what needs the user today, in sections (requests waiting for a
// manager's answer, the user's quotations answered since their last log-in, waiting or being
// prepared, those whose validity ends soon or ended lately), and a search field above them that
// finds any quotation as the user types. A row opens its quotation (double click or Enter); its
// context menu offers the main window's commands that apply to it. Sections, search field and
// menu commands are components of the window for the security component, by object name.
class PanelInicio : public QWidget
{
    Q_OBJECT

public:
    enum class Accion { Abrir, Enviar, Responder, Prorrogar, Reporte };

    struct Sesion
    {
        DBConn *db = nullptr;
        int usuario = -1;
        bool gerente = false;                   // sees the requests waiting for an answer
        std::optional<TDateTime> ultimo_ingreso;  // none: every answer is news
        // Whether the user may use a control of the window, as the components say.
        std::function<bool(const QString &control)> permitido;
    };

    static constexpr int kDiasVencidas = 30;
    static constexpr int kMilisegundosEntreLecturas = 1000;
    static constexpr int kMilisegundosTecleo = 100;
    // The longest text searched: that of the longest column searched, the observation.
    static constexpr int kLargoBusqueda = 250;

    explicit PanelInicio(QWidget *parent = nullptr);

    // Starts showing the sections of the session's user, read at once.
    void inicio(const Sesion &sesion);
    // Reads every section again soon: at once when the last reading is a second old, else when
    // it is; requests meanwhile join that one.
    void pido_refresco();
    // Reads every section in use now, and the search shown.
    void refresco();

    SeccionInicio *seccion(const QString &nombre) const;
    QLineEdit *busqueda() const { return busqueda_; }
    bool buscando() const;
    // The menu commands that apply to the row, for its kind (general or particular) and state.
    QList<QAction *> acciones_para(const ConsultaInicio::Fila &fila) const;
    // Days ahead the validity section looks ("DiasAvisoVencimiento" of the installation, 7 when
    // missing or not a positive whole number).
    static int dias_aviso();

signals:
    void pedido(PanelInicio::Accion accion, const ConsultaInicio::Fila &fila);

private:
    void creo_acciones();
    SeccionInicio *agrego(QWidget *pagina, const char *nombre, const QString &titulo,
                          const QString &titulo_fecha);
    void conecto(SeccionInicio *seccion);
    void lleno(SeccionInicio *seccion, const std::function<QList<ConsultaInicio::Fila>()> &lectura);
    void busco();
    void muestro_menu(const ConsultaInicio::Fila &fila, const QPoint &posicion);
    QAction *accion(Accion accion, bool particular) const;
    bool permitido(const QString &control) const;

    std::optional<Sesion> sesion_;
    QLineEdit *busqueda_;
    QStackedWidget *paginas_;
    QList<SeccionInicio *> secciones_;
    SeccionInicio *resultados_ = nullptr;
    QTimer *refresco_;
    QTimer *tecleo_;
    QElapsedTimer ultima_lectura_;
    std::optional<ConsultaInicio::Fila> fila_elegida_;
};
