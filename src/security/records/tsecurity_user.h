#pragma once

#include <QList>
#include <QString>

// The user logged in through the security component: login name, id, full name, address, the
// password in clear as loaded, the date of the last password and the user's groups.
class TSecurityUser
{
public:
    // The user's group ids, ascending as loaded.
    class TGruposUsuario
    {
    public:
        struct TGrupo
        {
            int grupo = 0;
        };

        TGrupo &add(int grupo);
        int count() const { return items_.size(); }
        const TGrupo &getitem(int posicion) const { return items_.at(posicion); }
        bool contiene(int grupo) const;
        void clear() { items_.clear(); }

    private:
        QList<TGrupo> items_;
    };

    // The administrators' group.
    static constexpr int kGrupoAdministradores = 0;

    const QString &Name() const { return FUserName; }
    void setName(const QString &value) { FUserName = value; }
    int Id() const { return FIdUser; }
    void setId(int value) { FIdUser = value; }
    const QString &LongName() const { return FUserDesc; }
    void setLongName(const QString &value) { FUserDesc = value; }
    const QString &Mail() const { return FUserMail; }
    void setMail(const QString &value) { FUserMail = value; }
    const QString &Password() const { return FPassword; }
    void setPassword(const QString &value) { FPassword = value; }
    // "yyyymmdd"
    const QString &UltimaFechaPass() const { return FUltimaFechaPass; }
    void setUltimaFechaPass(const QString &value) { FUltimaFechaPass = value; }

    bool es_administrador() const;
    bool pertenece_grupo(int idGrupo) const;

    TGruposUsuario Grupos;

private:
    QString FUserName = QStringLiteral("User");
    int FIdUser = 0;
    QString FUserDesc;
    QString FUserMail;
    QString FPassword;
    QString FUltimaFechaPass;
};
