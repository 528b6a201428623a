#pragma once

#include "record_collection.h"
#include "record_sql.h"
#include "timpquery.h"

class DBConn;

// The SEG_GRUPO_USER rows of one owner, a user or a group: each item holds the id at the
// other end of the membership in its field `Member`.
template <typename Item, int Item::*Member>
class MembershipCollection : public RecordCollection<Item>
{
public:
    enum class Owner { Usuario, Grupo };

    MembershipCollection(DBConn *db, Owner owner) : cons(db, true), owner_(owner) {}

    // Replaces the items by the owner's memberships.
    void cargo(int id)
    {
        this->clear();
        for (record_sql::abro(cons, {QStringLiteral("select * from SEG_GRUPO_USER where %1=%2")
                                         .arg(ownerColumn())
                                         .arg(id)});
             !cons.Eof(); cons.Next())
            this->add().*Member = cons.FieldByName(memberColumn()).AsInteger();
        cons.Close();
    }

    // Replaces every membership row of the owner by the items.
    void salvo(int id)
    {
        record_sql::ejecuto(cons, {QStringLiteral("delete from SEG_GRUPO_USER where %1=%2")
                                       .arg(ownerColumn())
                                       .arg(id)});
        for (int i = 0; i < this->Count(); ++i) {
            const int member = this->getitem(i).*Member;
            const bool byUser = owner_ == Owner::Usuario;
            record_sql::ejecuto(cons, {QStringLiteral("insert into SEG_GRUPO_USER "
                                                      "(id_usuario,id_grupo) values (%1,%2)")
                                           .arg(byUser ? id : member)
                                           .arg(byUser ? member : id)});
        }
    }

    TImpQuery cons;

private:
    QString ownerColumn() const
    {
        return owner_ == Owner::Usuario ? QStringLiteral("id_usuario") : QStringLiteral("id_grupo");
    }
    QString memberColumn() const
    {
        return owner_ == Owner::Usuario ? QStringLiteral("id_grupo") : QStringLiteral("id_usuario");
    }

    Owner owner_;
};
