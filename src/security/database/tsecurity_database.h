#pragma once

#include "timpquery.h"

#include <QString>

class DBConn;
class TSecureImp;
struct TProgram;

// The security tables (SEG_*) of the family's security database: their first preparation,
// the fixed administrator rows, the conversion of legacy passwords and the schema levels, with
// the levels recorded in the switch table of the data database.
class TSecurityDatabase
{
public:
    enum class Resultado
    {
        Lista,              // tables ready; start-up goes on
        ReiniciarPrograma,  // tables prepared for the first time: the program must end
    };

    TSecurityDatabase(DBConn *seguridad, TSecureImp &interruptor);

    // Start-up steps on the security database for the executable at `exePath`: first
    // preparation when it is not registered, legacy passwords, user 0, then every schema step
    // from `ultima_act` (while the program id is still 0). Returns the reached level through
    // `nivel`.
    Resultado preparo_base(const QString &exePath, int ultima_act, int &nivel);

    // Creates every security table (existing ones are left as they are), registers the
    // executable when the family knows it, creates the fixed rows and tells the user to start
    // again: "Se ha inicializado la Seguridad - Reinicie el Programa".
    Resultado creo_tablas_seguridad(const QString &exePath);
    // User 0 "admin" (full name "Administrador", the installation's administrator password),
    // group 0 "Administradores" and the membership, each only when missing.
    void creo_administrador();
    // Adds `passwrd` when missing and fills it from each user's legacy `passwd`; unreadable
    // legacy passwords are left as they are.
    void migro_passwords(const QString &clave_encriptacion);
    // One schema step from `nivel` (0 to 5), recorded in secure_imp; `sistema` is the running
    // program's id. Returns the new level; other levels are returned unchanged.
    int actualizo_version(int nivel, int sistema);
    // Stores the password of that login name in the current form, on tables with or without
    // the legacy `passwd` column.
    void salvo_password(const QString &usuario, const QString &password);

    // Registers the program with control 1 unless a row with its id and path exists; only
    // programs the family knows (id above 0). True when the program is known.
    bool registro_programa(const TProgram &programa);

private:
    bool programa_registrado(const QString &exePath);
    bool tiene_passwrd();
    bool existe_usuario_cero();
    void ejecuto_tolerando(const QStringList &sentencias);
    void inserto_si_falta(const QString &consulta, const QString &insercion);
    void asigno_sistema_a_componentes(int sistema);
    void ejecuto_paso(int nivel);

    TImpQuery Cons;
    TImpQuery Cons1;
    TSecureImp &interruptor_;
};
